#include "gpgwin.h"

#include "attachments.h"
#include "busycursor.h"
#include "cryptoreport.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "exportcommand.h"
#include "filecommand.h"
#include "filedrop.h"
#include "fileencryptiondialog.h"
#include "findbar.h"
#include "helpwindow.h"
#include "icons.h"
#include "importcommand.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "keyhint.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "mimemessage.h"
#include "mnemonics.h"
#include "passphraseprompt.h"
#include "safefile.h"
#include "secrets.h"
#include "settingsdialog.h"
#include "signaturebar.h"
#include "signerbox.h"
#include "signjob.h"
#include "textswap.h"
#include "verifyjob.h"
#include "windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

GpgWin::GpgWin(AppServices &services)
    : QMainWindow(nullptr), settings(services.settings()), shared(services), keyMgmt(nullptr)
{
    iconPath = shared.iconPath();
    setWindowIcon(QApplication::windowIcon());

    // The signature bar above the editor, the find bar under it.
    QWidget *central = new QWidget(this);
    signatureBar = new SignatureBar(central);
    edit = new QPlainTextEdit(central);
    findBar = new FindBar(edit, central);
    QVBoxLayout *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(signatureBar);
    centralLayout->addWidget(edit);
    centralLayout->addWidget(findBar);
    setCentralWidget(central);
    // A key imported from the bar is checked against the message at once.
    connect(signatureBar, &SignatureBar::importFromClipboardRequested, this,
            [this] { importFromBar(new ImportCommand(ImportCommand::Clipboard, shared, this)); });
    connect(signatureBar, &SignatureBar::importFromFileRequested, this,
            [this] { importFromBar(new ImportCommand(ImportCommand::FileDialog, shared, this)); });
    textSwap = new TextSwap(edit);
    // The title's marker follows the document's modified flag. A replaced text comes in a new
    // document, whose flag the editor does not announce: the text change that comes with every
    // document change catches it.
    connect(edit, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { setWindowModified(edit->document()->isModified()); });
    // What the bar says holds for the text as it was checked: an edit, another text or an undo
    // makes it stale. A text swapped in by the program shows its bar when it is in.
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!textSwap->isBusy()) {
            signatureBar->dismiss();
            checkedMessage.clear();
        }
    });
    // Ctrl+Z in the editor goes to the editor, not to the Undo action.
    edit->installEventFilter(this);

    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    keyList = new KeyList(shared.keys());
    keyHint = new KeyHint(shared.keys());
    attachments = new Attachments(iconPath);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();

    setCurrentFile(QString());
    keyList->addMenuAction(appendSelectedKeysAction);
    restoreSettings();

    // Files dragged from a file manager: on the editor and the window they are opened, on the
    // key list imported. A drag of text still goes into the editor as text.
    auto open = [this](const QStringList &paths) { openDroppedFiles(paths); };
    new FileDrop(this, open);
    new FileDrop(edit->viewport(), open);
    new FileDrop(keyList->view()->viewport(), [this](const QStringList &paths) { importKeyFiles(paths); });
    connect(keyHint, &KeyHint::generateRequested, this, &GpgWin::generateKeyPair);
    connect(keyHint, &KeyHint::importRequested, this, &GpgWin::importKeyDialog);
    Mnemonics::makeLatinReachable(this);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-')) && QFile::exists(args.at(1)))
        loadFile(args.at(1));

    // An empty list says nothing of why: a key database GnuPG cannot read, or no GnuPG at all,
    // is told once.
    connect(shared.keys(), &KeyModel::listingFailed, this, [this](const Core::Result &result) {
        if (result.cancelled || result.message == listingProblem)
            return;
        listingProblem = result.message;
        // It comes whenever the listing ends: a box that does not hold up the window.
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Key Database"),
                                    tr("The keys cannot be listed:\n%1").arg(result.message), QMessageBox::Ok, this);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // The window shows at once; the key list fills when the listing arrives.
    shared.keys()->reload();
}

// A window that is deleted takes its key management window along; jobs still running are
// cancelled with their owners.
GpgWin::~GpgWin()
{
    delete keyMgmt;
}

void GpgWin::createActions()
{
    struct ActionInfo
    {
        QAction **member;
        const char *name;
        QString text;
        const char *icon;
        QKeySequence shortcut;
        QString toolTip;
    };
    const ActionInfo infos[] = {
        {&openAction, "openAction", tr("&Open..."), "fileopen.png", QKeySequence::Open, tr("Open an existing file")},
        {&saveAction, "saveAction", tr("&Save"), "filesave.png", QKeySequence::Save, tr("Save the current file")},
        // Not the platform's SaveAs: it has no key on some desktops.
        {&saveAsAction, "saveAsAction", tr("Save &As"), "filesaveas.png", QKeySequence(QStringLiteral("Ctrl+Shift+S")),
         tr("Save the current file as...")},
        {&printAction, "printAction", tr("&Print"), "fileprint.png", QKeySequence::Print, tr("Print Document")},
        {&quitAction, "quitAction", tr("&Quit"), "exit.png", QKeySequence(QStringLiteral("Ctrl+Q")),
         tr("Quit Program")},
        {&undoAction, "undoAction", tr("&Undo"), nullptr, QKeySequence::Undo, tr("Undo Last Edit Action")},
        {&redoAction, "redoAction", tr("&Redo"), nullptr, QKeySequence::Redo, tr("Redo the Last Undone Edit")},
        {&findAction, "findAction", tr("F&ind..."), nullptr, QKeySequence(QStringLiteral("Ctrl+F")),
         tr("Find a Text in the Editor")},
        {&findNextAction, "findNextAction", tr("Find &Next"), nullptr, QKeySequence(QStringLiteral("F3")),
         tr("Find the Next Place of the Text")},
        {&findPreviousAction, "findPreviousAction", tr("Find Pre&vious"), nullptr,
         QKeySequence(QStringLiteral("Shift+F3")), tr("Find the Previous Place of the Text")},
        {&pasteAction, "pasteAction", tr("&Paste"), "button_paste.png", QKeySequence::Paste,
         tr("Paste Text From Clipboard")},
        {&cutAction, "cutAction", tr("Cu&t"), "button_cut.png", QKeySequence::Cut,
         tr("Cut the current selection's contents to the clipboard")},
        {&copyAction, "copyAction", tr("&Copy"), "button_copy.png", QKeySequence::Copy,
         tr("Copy the current selection's contents to the clipboard")},
        {&selectAllAction, "selectAllAction", tr("Select &All"), "edit.png", QKeySequence::SelectAll,
         tr("Select the whole text")},
        {&openSettingsAction, "openSettingsAction", tr("Se&ttings"), nullptr, QKeySequence(),
         tr("Open settings dialog")},
        {&encryptAction, "encryptAction", tr("&Encrypt"), "encrypted.png", QKeySequence(QStringLiteral("Ctrl+E")),
         tr("Encrypt Message")},
        {&decryptAction, "decryptAction", tr("&Decrypt"), "decrypted.png", QKeySequence(QStringLiteral("Ctrl+D")),
         tr("Decrypt Message")},
        {&signAction, "signAction", tr("&Sign"), "sign.png", QKeySequence(QStringLiteral("Ctrl+Shift+G")),
         tr("Sign the text with your key; it stays readable")},
        {&encryptSignAction, "encryptSignAction", tr("Encrypt and Si&gn"), "encrypt_sign.png",
         QKeySequence(QStringLiteral("Ctrl+Shift+E")), tr("Encrypt the text for the ticked keys and sign it")},
        {&verifyAction, "verifyAction", tr("Verif&y"), "verify.png", QKeySequence(QStringLiteral("Ctrl+Shift+D")),
         tr("Check the signatures of a signed text")},
        {&fileEncryptionAction, "fileEncryptionAction", tr("&File Encryption"), "fileencrytion.png", QKeySequence(),
         tr("Encrypt/Decrypt File")},
        {&importKeyFromFileAction, "importKeyFromFileAction", tr("&File"), "misc_doc.png", QKeySequence(),
         tr("Import New Key From File")},
        {&importKeyFromEditAction, "importKeyFromEditAction", tr("&Editor"), "txt.png", QKeySequence(),
         tr("Import New Key From Editor")},
        {&importKeyFromClipboardAction, "importKeyFromClipboardAction", tr("&Clipboard"), "button_paste.png",
         QKeySequence(), tr("Import New Key From Clipboard")},
        {&openKeyManagementAction, "openKeyManagementAction", tr("Key Management"), "keymgmt.png", QKeySequence(),
         tr("Open Key Management")},
        {&importKeyDialogAction, "importKeyDialogAction", tr("Import Key"), "key_import.png", QKeySequence(),
         tr("Open Import New Key Dialog")},
        {&generateKeyPairAction, "generateKeyPairAction", tr("&Generate Key Pair..."), "key_generate.png",
         QKeySequence(), tr("Generate a New Key Pair of Your Own")},
        {&aboutAction, "aboutAction", tr("&About"), "help.png", QKeySequence(), tr("Show the application's About box")},
        {&openTutorialAction, "openTutorialAction", tr("&User Guide"), "help.png", QKeySequence::HelpContents,
         tr("Show the user guide")},
        {&appendSelectedKeysAction, "appendSelectedKeysAction", tr("Append Selected Key(s) To Text"), nullptr,
         QKeySequence(), tr("Append The Selected Keys To Text in Editor")},
    };
    for (const ActionInfo &info : infos) {
        QAction *action = new QAction(info.text, this);
        action->setObjectName(QLatin1String(info.name));
        if (info.icon)
            action->setIcon(Icons::load(iconPath, QLatin1String(info.icon)));
        if (!info.shortcut.isEmpty())
            action->setShortcut(info.shortcut);
        action->setToolTip(info.toolTip);
        *info.member = action;
    }

    connect(openAction, &QAction::triggered, this, &GpgWin::open);
    connect(saveAction, &QAction::triggered, this, &GpgWin::save);
    connect(saveAsAction, &QAction::triggered, this, &GpgWin::saveAs);
    connect(printAction, &QAction::triggered, this, &GpgWin::print);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    connect(undoAction, &QAction::triggered, this, &GpgWin::undo);
    connect(redoAction, &QAction::triggered, edit, &QPlainTextEdit::redo);
    connect(findAction, &QAction::triggered, findBar, &FindBar::open);
    // With a text to find, F3 finds it again also when the bar is closed.
    connect(findNextAction, &QAction::triggered, this, [this] {
        if (findBar->entry()->text().isEmpty())
            findBar->open();
        else
            findBar->findNext();
    });
    connect(findPreviousAction, &QAction::triggered, this, [this] {
        if (findBar->entry()->text().isEmpty())
            findBar->open();
        else
            findBar->findPrevious();
    });
    connect(generateKeyPairAction, &QAction::triggered, this, &GpgWin::generateKeyPair);
    connect(pasteAction, &QAction::triggered, edit, &QPlainTextEdit::paste);
    connect(cutAction, &QAction::triggered, edit, &QPlainTextEdit::cut);
    connect(copyAction, &QAction::triggered, edit, &QPlainTextEdit::copy);
    connect(selectAllAction, &QAction::triggered, edit, &QPlainTextEdit::selectAll);
    connect(openSettingsAction, &QAction::triggered, this, &GpgWin::openSettingsDialog);
    connect(encryptAction, &QAction::triggered, this, &GpgWin::encrypt);
    connect(decryptAction, &QAction::triggered, this, &GpgWin::decrypt);
    connect(signAction, &QAction::triggered, this, &GpgWin::sign);
    connect(encryptSignAction, &QAction::triggered, this, &GpgWin::encryptAndSign);
    connect(verifyAction, &QAction::triggered, this, &GpgWin::verify);
    connect(fileEncryptionAction, &QAction::triggered, this, &GpgWin::fileEncryption);
    connect(importKeyFromFileAction, &QAction::triggered, this, &GpgWin::importKeyFromFile);
    connect(importKeyFromEditAction, &QAction::triggered, this, &GpgWin::importKeyFromEdit);
    connect(importKeyFromClipboardAction, &QAction::triggered, this, &GpgWin::importKeyFromClipboard);
    connect(openKeyManagementAction, &QAction::triggered, this, &GpgWin::openKeyManagement);
    connect(importKeyDialogAction, &QAction::triggered, this, &GpgWin::importKeyDialog);
    connect(aboutAction, &QAction::triggered, this, &GpgWin::about);
    connect(openTutorialAction, &QAction::triggered, this, &GpgWin::openTutorial);
    connect(appendSelectedKeysAction, &QAction::triggered, this, &GpgWin::appendSelectedKeys);
}

void GpgWin::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAction);
    fileMenu->addAction(saveAsAction);
    fileMenu->addAction(printAction);
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    editMenu->addAction(copyAction);
    editMenu->addAction(cutAction);
    editMenu->addAction(pasteAction);
    editMenu->addAction(selectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(findAction);
    editMenu->addAction(findNextAction);
    editMenu->addAction(findPreviousAction);
    editMenu->addSeparator();
    editMenu->addAction(openSettingsAction);

    cryptMenu = menuBar()->addMenu(tr("&Crypt"));
    cryptMenu->addAction(encryptAction);
    cryptMenu->addAction(decryptAction);
    cryptMenu->addSeparator();
    cryptMenu->addAction(signAction);
    cryptMenu->addAction(encryptSignAction);
    cryptMenu->addAction(verifyAction);
    cryptMenu->addSeparator();
    cryptMenu->addAction(fileEncryptionAction);

    keyMenu = menuBar()->addMenu(tr("&Keys"));
    importKeyMenu = keyMenu->addMenu(tr("&Import Key From..."));
    importKeyMenu->setIcon(Icons::load(iconPath, QStringLiteral("key_import.png")));
    importKeyMenu->addAction(importKeyFromFileAction);
    importKeyMenu->addAction(importKeyFromEditAction);
    importKeyMenu->addAction(importKeyFromClipboardAction);
    keyMenu->addAction(openKeyManagementAction);
    keyMenu->addAction(generateKeyPairAction);
    keyMenu->addSeparator();
    // Otherwise only in the key list's context menu.
    keyMenu->addAction(appendSelectedKeysAction);

    viewMenu = menuBar()->addMenu(tr("&View"));

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(openTutorialAction);
    helpMenu->addAction(aboutAction);
}

void GpgWin::createToolBars()
{
    // Object names let saveState/restoreState match them across runs.
    cryptToolBar = addToolBar(tr("Crypt"));
    cryptToolBar->setObjectName(QStringLiteral("cryptToolBar"));
    cryptToolBar->addAction(encryptAction);
    cryptToolBar->addAction(decryptAction);
    cryptToolBar->addAction(signAction);
    cryptToolBar->addAction(encryptSignAction);
    cryptToolBar->addAction(verifyAction);
    cryptToolBar->addAction(fileEncryptionAction);
    viewMenu->addAction(cryptToolBar->toggleViewAction());

    keyToolBar = addToolBar(tr("Key"));
    keyToolBar->setObjectName(QStringLiteral("keyToolBar"));
    keyToolBar->addAction(importKeyDialogAction);
    keyToolBar->addAction(openKeyManagementAction);
    viewMenu->addAction(keyToolBar->toggleViewAction());

    editToolBar = addToolBar(tr("Edit"));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->addAction(copyAction);
    editToolBar->addAction(pasteAction);
    editToolBar->addAction(selectAllAction);
    viewMenu->addAction(editToolBar->toggleViewAction());
}

void GpgWin::createStatusBar()
{
    jobProgress = new JobProgress(this);
    statusBar()->addPermanentWidget(jobProgress);
    jobSlot = new JobSlot(this, jobProgress);
    // A text on its way into the editor is part of the job that made it.
    jobSlot->setAlsoBusy([this] { return textSwap->isBusy(); });
    connect(textSwap, &TextSwap::busyChanged, jobSlot, &JobSlot::update);
    for (QAction *action :
         {encryptAction, decryptAction, signAction, encryptSignAction, verifyAction, importKeyDialogAction,
          importKeyFromFileAction, importKeyFromEditAction, importKeyFromClipboardAction, appendSelectedKeysAction})
        jobSlot->addAction(action);
    statusBar()->showMessage(tr("Ready"));
}

void GpgWin::createDockWindows()
{
    keyListDock = new QDockWidget(tr("Encrypt for:"), this);
    keyListDock->setObjectName(QStringLiteral("keyListDock"));
    keyListDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, keyListDock);
    QWidget *dockContents = new QWidget;
    signerBox = new SignerBox(shared.keys());
    signerBox->setFingerprint(shared.signing().signer());
    // Until the first listing, the stored choice waits in the box.
    if (settings.signingKeyChosen())
        signerBox->setFingerprint(settings.signingKey().toUpper());
    connect(shared.keys(), &KeyModel::listed, signerBox,
            [this] { signerBox->setFingerprint(shared.signing().signer()); });
    connect(signerBox, &SignerBox::chosen, this, [this](const QString &fingerprint) {
        settings.setValue(Settings::SigningKey, fingerprint);
        settings.sync();
    });
    // The settings dialog, or another window, changed them.
    connect(&settings, &Settings::changed, this, [this](Settings::Entry entry) {
        if (entry == Settings::SigningKey)
            signerBox->setFingerprint(shared.signing().signer());
        else if (entry == Settings::IconSize || entry == Settings::IconStyle)
            applyToolBarLook();
    });
    QLabel *signerLabel = new QLabel(tr("Sign with:"));
    signerLabel->setBuddy(signerBox);
    QHBoxLayout *signerRow = new QHBoxLayout;
    signerRow->addWidget(signerLabel);
    signerRow->addWidget(signerBox, 1);
    QVBoxLayout *dockLayout = new QVBoxLayout(dockContents);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    dockLayout->addWidget(keyHint);
    dockLayout->addWidget(keyList, 1);
    dockLayout->addLayout(signerRow);
    keyListDock->setWidget(dockContents);
    viewMenu->addAction(keyListDock->toggleViewAction());

    attachmentDock = new QDockWidget(tr("Attached files:"), this);
    attachmentDock->setObjectName(QStringLiteral("attachmentDock"));
    attachmentDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, attachmentDock);
    attachmentDock->setWidget(attachments);
    viewMenu->addAction(attachmentDock->toggleViewAction());
    attachmentDock->hide();
}

void GpgWin::about()
{
    const QString name = QCoreApplication::applicationName();
    QString gnupg = shared.engine().version();
    if (gnupg.isEmpty())
        gnupg = tr("not found");
    // Whether the folder's own GnuPG is the one at work, or which one is.
    QString program = QFileInfo(shared.engine().program).canonicalFilePath();
    if (program.isEmpty())
        program = shared.engine().program;
    const QString engineLine =
        shared.engine().isFolders(QCoreApplication::applicationDirPath())
            ? tr("GnuPG %1 from this folder, GPGME %2").arg(gnupg.toHtmlEscaped(), Core::gpgmeVersion().toHtmlEscaped())
            : tr("GnuPG %1 from %2, GPGME %3")
                  .arg(gnupg.toHtmlEscaped(), QDir::toNativeSeparators(program).toHtmlEscaped(),
                       Core::gpgmeVersion().toHtmlEscaped());
    QMessageBox::about(this, tr("About ") + name,
                       QStringLiteral("<center><h2>") + name + QLatin1Char(' ') +
                           QCoreApplication::applicationVersion() + QStringLiteral("</h2></center>") +
                           tr("<center>This application allows simple encryption and decryption of text "
                              "messages or files.<br>It's licensed under the GNU General Public License "
                              "version 2.0.<br><br><b>Developer:</b><br>The sealpad developers<br><br>"
                              "<b>Translation:</b><br>The sealpad translators (pt_br, fr, ru, es)<br><br>"
                              "If you have any questions or suggestions, write to "
                              "sealpad@example.org.<br>Or join the chat at xmpp:sealpad@conference.example.org"
                              "</center>") +
                           QStringLiteral("<center><br>") + engineLine + QStringLiteral("</center>"));
}

void GpgWin::openTutorial()
{
    // The guide ships in the program's folder and shows in a window of its own: it needs
    // neither a network nor a browser.
    HelpWindow::showFor(this);
}

// ---- Document and file commands -------------------------------------------------------------

void GpgWin::open()
{
    if (!maybeSave())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this);
    if (!fileName.isEmpty())
        loadFile(fileName);
}

bool GpgWin::save()
{
    if (curFile.isEmpty())
        return saveAs();
    return writeToFile(curFile);
}

bool GpgWin::saveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(this);
    if (fileName.isEmpty())
        return false;
    return writeToFile(fileName);
}

void GpgWin::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    const QString docName = curFile.isEmpty() ? QStringLiteral("untitled.txt") : strippedName(curFile);
    printer.setDocName(docName);
    // With no printer installed the dialog offers only a PDF file, and outside X11 it proposes
    // a folder as that file's name: accepting it as offered would print nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString dir = curFile.isEmpty() ? QDir::currentPath() : QFileInfo(curFile).absolutePath();
        printer.setOutputFileName(dir + QLatin1Char('/') + QFileInfo(docName).completeBaseName() +
                                  QStringLiteral(".pdf"));
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    edit->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            QMessageBox::warning(this, tr("Print"),
                                 tr("Cannot write file %1:\n%2.").arg(printer.outputFileName(), tr("Printing failed")));
        return;
    }
    statusBar()->showMessage(tr("Ready"), 2000);
}

void GpgWin::loadFile(const QString &fileName)
{
    QByteArray bytes;
    QString error;
    if (!SafeFile::read(fileName, &bytes, &error, settings.plaintextLimit())) {
        QMessageBox::warning(this, tr("Open File"), tr("Cannot read file %1:\n%2.").arg(fileName, error));
        return;
    }
    {
        BusyCursor busy;
        QString text;
        const TextEncoding encoding = TextEncoding::detect(bytes, &text);
        // Binary data would load as Latin-1 garbage and a save would corrupt it: it goes to the
        // file dialog as a drop does, once the window is up (a file named on the command line
        // comes before it shows).
        if (text.contains(QChar(0)) ||
            (encoding.encoding() == QStringConverter::Latin1 && !FileDrop::looksLikeText(bytes))) {
            QMetaObject::invokeMethod(
                this,
                [this, fileName] {
                    FileEncryptionDialog dialog(shared, this);
                    dialog.setInputFile(fileName);
                    dialog.exec();
                },
                Qt::QueuedConnection);
            return;
        }
        fileEncoding = encoding;
        bytes.clear();
        // Line ends become LF, and saving writes LF: a CR goes, as a text-mode read drops it.
        text.remove(QLatin1Char('\r'));
        edit->setPlainText(text);
    }
    signatureBar->dismiss();
    setCurrentFile(fileName);
    // UTF-8, the common case, keeps the short message.
    if (fileEncoding == TextEncoding())
        statusBar()->showMessage(tr("File loaded"), 2000);
    else
        statusBar()->showMessage(tr("File loaded (%1)").arg(encodingName(fileEncoding)), 2000);
}

QString GpgWin::encodingName(const TextEncoding &encoding) const
{
    if (encoding.encoding() == QStringConverter::Utf8 && encoding.hasByteOrderMark())
        return tr("UTF-8 with BOM");
    return encoding.name();
}

bool GpgWin::writeToFile(const QString &fileName)
{
    // The text as it is: toPlainText() would turn a no-break space into a space, and change a
    // file that was only opened and saved.
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    TextEncoding encoding = fileEncoding;
    // Characters the file's encoding has no code for would be saved as question marks.
    // The decrypted text of a message does not quietly take the message's place.
    if (FileDrop::holdsEncryptedMessage(fileName) && !text.contains(QLatin1String("-----BEGIN PGP MESSAGE-----"))) {
        QMessageBox box(QMessageBox::Warning, tr("Replace Encrypted File"),
                        tr("This file holds an encrypted message. Replace it with the decrypted text?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    if (!encoding.canEncode(text)) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, tr("Save File"),
                                  tr("The text holds characters that %1 cannot store.\nSave the file as UTF-8 instead?")
                                      .arg(encodingName(encoding)),
                                  QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
        encoding = TextEncoding();
    }
    QString reason;
    bool written;
    {
        BusyCursor busy;
        written = SafeFile::write(fileName, encoding.encode(text), &reason);
    }
    if (!written) {
        QMessageBox::warning(this, tr("Save File"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    fileEncoding = encoding;
    setCurrentFile(fileName);
    statusBar()->showMessage(tr("Saved '%1'").arg(fileName), 2000);
    return true;
}

bool GpgWin::maybeSave()
{
    if (!edit->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, tr("Unsaved Changes"), tr("The document has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    if (answer == QMessageBox::Discard)
        return true;
    return false;
}

void GpgWin::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    edit->document()->setModified(false);
    setWindowModified(false);
    const QString shownName = curFile.isEmpty() ? QStringLiteral("untitled.txt") : strippedName(curFile);
    setWindowTitle(tr("%1[*] - %2").arg(shownName, QCoreApplication::applicationName()));
}

QString GpgWin::strippedName(const QString &fullFileName) const
{
    return QFileInfo(fullFileName).fileName();
}

// ---- Text crypto and key commands -----------------------------------------------------------

void GpgWin::undo()
{
    // Past the first edit of a replaced text, Undo brings back the text before the replacement,
    // with its own undo history.
    if (!edit->document()->isUndoAvailable() && textSwap->canRestore())
        textSwap->restore();
    else
        edit->undo();
}

bool GpgWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Undo) && !edit->document()->isUndoAvailable() && textSwap->canRestore()) {
        textSwap->restore();
        return true;
    }
    // Tab types a tab in the editor; Ctrl+Tab and Ctrl+Shift+Tab leave it.
    if (key->modifiers().testFlag(Qt::ControlModifier) &&
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
        // The editor refuses to give up the focus chain while it takes Tab itself: walk it here.
        QWidget *next = edit;
        do
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        while (next != edit && !(isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled() &&
                                 (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()));
        if (next != edit)
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void GpgWin::openDroppedFiles(const QStringList &paths)
{
    QStringList keyFiles;
    QString document;
    QString otherFile;
    for (const QString &path : paths) {
        switch (FileDrop::kindOf(path)) {
        case FileDrop::KeyFile:
            keyFiles.append(path);
            break;
        case FileDrop::MessageFile:
        case FileDrop::TextFile:
            if (document.isEmpty() && otherFile.isEmpty())
                document = path;
            break;
        case FileDrop::OtherFile:
            if (document.isEmpty() && otherFile.isEmpty())
                otherFile = path;
            break;
        case FileDrop::Unreadable:
            QMessageBox::warning(this, tr("Open File"), tr("Cannot read file %1.").arg(path));
            break;
        }
    }
    if (!keyFiles.isEmpty())
        importKeyFiles(keyFiles);
    if (!document.isEmpty()) {
        if (maybeSave())
            loadFile(document);
    } else if (!otherFile.isEmpty()) {
        FileEncryptionDialog dialog(shared, this);
        dialog.setInputFile(otherFile);
        dialog.exec();
    }
}

void GpgWin::importKeyFiles(const QStringList &paths)
{
    startCommand(new ImportCommand(paths, shared, this));
}

void GpgWin::generateKeyPair()
{
    openKeyManagement();
    keyMgmt->generateKeyDialog();
}

bool GpgWin::isBusy() const
{
    return jobSlot->isBusy();
}

void GpgWin::startCommand(Command *command)
{
    command->start();
}

bool GpgWin::startJob(Core::Job *job, const QString &text)
{
    // Refused with a message while another one runs.
    if (!jobSlot->take(job)) {
        delete job;
        return false;
    }
    job->setPassphraseProvider(shared.prompt());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    connect(job, &Core::Job::finished, this, [this, job] {
        QApplication::restoreOverrideCursor();
        jobSlot->release(job);
        job->deleteLater();
    });
    jobProgress->track(job, text);
    return true;
}

bool GpgWin::chooseSigner(Core::Key *signer)
{
    *signer = shared.signing().signingKey();
    if (!signer->isNull())
        return true;
    CryptoReport::showNoSigner(this);
    return false;
}

void GpgWin::encrypt()
{
    startEncrypt(false);
}

void GpgWin::encryptAndSign()
{
    startEncrypt(true);
}

void GpgWin::startEncrypt(bool signing)
{
    QList<Core::Key> ticked = keyList->checkedKeys();
    // A highlighted row is what the user points at when no box is ticked.
    if (ticked.isEmpty()) {
        ticked = keyList->selectedKeys();
        if (ticked.isEmpty()) {
            QMessageBox::warning(this, tr("Encrypt"),
                                 tr("No recipient is ticked: tick the boxes of the recipients' keys in the key list."));
            return;
        }
        statusBar()->showMessage(tr("No key is ticked: encrypting for the selected keys."), 5000);
    }
    Core::Key signer;
    if (signing && !chooseSigner(&signer))
        return;
    const QList<Core::Key> keys = shared.signing().recipients(ticked);
    auto *job = new Core::EncryptJob(shared.engine(), this);
    connect(job, &Core::EncryptJob::result, this, [this](const Core::EncryptResult &result) {
        if (result.ok()) {
            signatureBar->dismiss();
            replaceText(result.text);
        } else if (!result.refused.isEmpty()) {
            // The text stays as it is.
            CryptoReport::showRefusal(this, result, shared.keys());
        } else if (!result.cancelled) {
            shared.prompt()->forgetAll();
            CryptoReport::showError(this, CryptoReport::encryptTitle(), result.message);
        }
    });
    if (!startJob(job, signing ? tr("Encrypting and signing...") : tr("Encrypting...")))
        return;
    // A text of many megabytes is read in slices: the window keeps working meanwhile.
    QPointer<Core::EncryptJob> started(job);
    textSwap->read([started, keys, signer](const QString &text) {
        if (started)
            started->startText(keys, text, signer);
    });
}

void GpgWin::sign()
{
    Core::Key signer;
    if (!chooseSigner(&signer))
        return;
    auto *job = new Core::SignJob(shared.engine(), this);
    connect(job, &Core::SignJob::result, this, [this](const Core::SignResult &result) {
        if (result.ok()) {
            signatureBar->dismiss();
            replaceText(result.text);
        } else if (!result.cancelled) {
            shared.prompt()->forgetAll();
            CryptoReport::showError(this, tr("Error signing"), result.message);
        }
    });
    if (!startJob(job, tr("Signing...")))
        return;
    QPointer<Core::SignJob> started(job);
    textSwap->read([started, signer](const QString &text) {
        if (started)
            started->startText(signer, text);
    });
}

void GpgWin::verify()
{
    auto *job = new Core::VerifyJob(shared.engine(), this);
    connect(job, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) {
        if (result.cancelled)
            return;
        if (!result.ok()) {
            signatureBar->dismiss();
            QString text = result.message;
            if (result.failure() == Core::Failure::NoData)
                text = result.encryptedInput ? tr("The text is encrypted: decrypt it to check its signatures.")
                                             : tr("There is no signed message in the text.");
            CryptoReport::showError(this, tr("Error verifying"), text);
            return;
        }
        const QList<Core::Signature> signatures = result.signatures;
        const bool unsignedParts = result.unsignedParts;
        const auto showBar = [this, signatures, unsignedParts] {
            checkedMessage = std::move(readMessage);
            checkedByDecryption = false;
            signatureBar->showSignatures(signatures);
            if (unsignedParts)
                signatureBar->addNote(tr("The text holds more than the signed part: what stands before or after it "
                                         "is not covered by the signature."),
                                      SignatureBar::Warning);
        };
        // A clear-signed text stays as it is; a signed message gives way to what it says.
        if (result.clearSigned)
            showBar();
        else
            replaceText(result.text, showBar);
    });
    if (!startJob(job, tr("Verifying...")))
        return;
    QPointer<Core::VerifyJob> started(job);
    textSwap->read([this, started](const QString &text) {
        readMessage = text;
        if (started)
            started->startText(text);
    });
}

void GpgWin::decrypt()
{
    const bool splitMime = settings.parseMime();
    const qint64 limit = settings.plaintextLimit();
    // The message as it was read, for a plain text too large for the editor.
    auto message = std::make_shared<QString>();
    auto *job = new Core::DecryptJob(shared.engine(), this);
    connect(job, &Core::DecryptJob::result, this, [this, job, message, splitMime](const Core::DecryptResult &result) {
        if (result.tooLarge) {
            // The editor keeps its text; the message can still go to a file, by a job that
            // starts once this one is gone.
            const qint64 reachedLimit = result.limit;
            connect(job, &QObject::destroyed, this,
                    [this, message, reachedLimit] { offerDecryptionToFile(*message, reachedLimit); });
            return;
        }
        if (!result.ok()) {
            signatureBar->dismiss();
            shared.prompt()->forgetAll();
            showDecryptError(result);
            return;
        }
        if (!result.unsupportedAlgorithm.isEmpty()) {
            QMessageBox::critical(this, tr("Unsupported algorithm"), result.unsupportedAlgorithm);
            return;
        }
        const QList<Core::Signature> signatures = result.signatures;
        const auto showBar = [this, signatures, message] {
            checkedMessage = *message;
            checkedByDecryption = true;
            signatureBar->showSignatures(signatures);
        };
        // The decrypted text is a new document, saved nowhere: Save asks for a name. Undo
        // brings the message back but leaves it untitled, so nothing is written over the
        // encrypted file without the user naming it.
        const auto showDecrypted = [this, showBar] {
            setCurrentFile(QString());
            fileEncoding = TextEncoding();
            edit->document()->setModified(true);
            showBar();
        };
        if (result.binary && !(splitMime && MimeMessage::isMime(result.output))) {
            showBar();
            offerBinarySave(result.output);
            return;
        }
        if (result.output.isEmpty() && result.text.isEmpty()) {
            showBar();
            return;
        }
        if (result.text.isEmpty()) {
            if (!parseMime(result.output, showDecrypted))
                replaceText(QString::fromUtf8(Core::upToNul(result.output)), showDecrypted);
        } else {
            replaceText(result.text, showDecrypted);
        }
    });
    if (!startJob(job, tr("Decrypting...")))
        return;
    QPointer<Core::DecryptJob> started(job);
    textSwap->read([started, splitMime, limit, message](const QString &text) {
        *message = text;
        if (started)
            started->startText(text, splitMime, limit);
    });
}

void GpgWin::offerDecryptionToFile(const QString &message, qint64 limit)
{
    const auto answer = QMessageBox::question(
        this, tr("Message Too Large"),
        tr("The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its "
           "text.\n\nDecrypt the message into a file instead?")
            .arg(limit / (1024 * 1024)));
    if (answer != QMessageBox::Yes)
        return;
    FileCommand *command = FileCommand::decryptMessage(message, shared, this);
    connect(command, &Command::finished, this, [this, command] {
        if (command->succeeded())
            signatureBar->showSignatures(command->signatures());
    });
    // Started once the decryption that asked has let go of the window's job slot.
    QMetaObject::invokeMethod(command, &Command::start, Qt::QueuedConnection);
}

void GpgWin::offerBinarySave(QByteArray bytes)
{
    const auto answer = QMessageBox::question(
        this, tr("Binary Data"),
        tr("The decrypted message holds binary data, which the editor cannot show. The editor keeps its "
           "text.\n\nSave the data to a file?"));
    if (answer == QMessageBox::Yes)
        QMetaObject::invokeMethod(FileCommand::savePlainData(std::move(bytes), shared, this), &Command::start,
                                  Qt::QueuedConnection);
    Secrets::wipe(bytes);
}

void GpgWin::showDecryptError(const Core::DecryptResult &result)
{
    // A cancelled prompt: the user knows, no box.
    if (!result.cancelled)
        CryptoReport::showError(this, CryptoReport::decryptTitle(),
                                CryptoReport::decryptFailure(result, CryptoReport::Text));
}

void GpgWin::replaceText(const QString &text, const std::function<void()> &after)
{
    // A new text clears the modified flag: the new text is saved nowhere yet, so closing
    // must still ask about it.
    textSwap->replace(text, [this, after] {
        edit->document()->setModified(true);
        if (after)
            after();
    });
}

void GpgWin::importKeyFromEdit()
{
    startCommand(new ImportCommand(edit->toPlainText().toLatin1(), shared, this));
}

void GpgWin::importKeyFromClipboard()
{
    startCommand(new ImportCommand(ImportCommand::Clipboard, shared, this));
}

void GpgWin::importFromBar(ImportCommand *command)
{
    connect(command, &Command::finished, this, [this, command] {
        if (command->result().changedKeyCount > 0)
            recheckSignatures();
    });
    startCommand(command);
}

void GpgWin::recheckSignatures()
{
    if (checkedMessage.isEmpty())
        return;
    // The check the bar shows, once more, for the bar only: the editor keeps its text.
    const QString message = checkedMessage;
    if (checkedByDecryption) {
        auto *job = new Core::DecryptJob(shared.engine(), this);
        connect(job, &Core::DecryptJob::result, this, [this](const Core::DecryptResult &result) {
            if (result.ok())
                signatureBar->showSignatures(result.signatures);
        });
        if (startJob(job, tr("Verifying...")))
            job->startText(message, false, settings.plaintextLimit());
        return;
    }
    auto *job = new Core::VerifyJob(shared.engine(), this);
    connect(job, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) {
        if (result.ok())
            signatureBar->showSignatures(result.signatures);
    });
    if (startJob(job, tr("Verifying...")))
        job->startText(message);
}

void GpgWin::importKeyFromFile()
{
    startCommand(new ImportCommand(ImportCommand::FileDialog, shared, this));
}

void GpgWin::importKeyDialog()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Import Key"));
    dialog.setModal(true);

    QGroupBox *box = new QGroupBox(tr("Import Key From..."));
    QRadioButton *fromFile = new QRadioButton(tr("&File"));
    QRadioButton *fromEdit = new QRadioButton(tr("&Editor"));
    QRadioButton *fromClipboard = new QRadioButton(tr("&Clipboard"));
    fromFile->setChecked(true);
    QVBoxLayout *boxLayout = new QVBoxLayout;
    boxLayout->addWidget(fromFile);
    boxLayout->addWidget(fromEdit);
    boxLayout->addWidget(fromClipboard);
    box->setLayout(boxLayout);

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout;
    layout->addWidget(box);
    layout->addWidget(buttons);
    dialog.setLayout(layout);
    Mnemonics::makeLatinReachable(&dialog);
    WindowPlacement::fitTitle(&dialog);

    if (dialog.exec() != QDialog::Accepted)
        return;
    if (fromFile->isChecked())
        importKeyFromFile();
    else if (fromEdit->isChecked())
        importKeyFromEdit();
    else if (fromClipboard->isChecked())
        importKeyFromClipboard();
}

void GpgWin::appendSelectedKeys()
{
    startCommand(new ExportCommand(edit, keyList, shared, this));
}

bool GpgWin::parseMime(const QByteArray &message, const std::function<void()> &after)
{
    if (!MimeMessage::isMime(message)) {
        qDebug() << "no multipart";
        return false;
    }
    qDebug() << "multipart";
    const MimeMessage mime(message);
    if (!mime.isSplit())
        return false;
    for (const MimeAttachment &file : mime.attachments())
        attachments->addFile(file);
    replaceText(mime.text(), after);
    if (!mime.attachments().isEmpty())
        attachmentDock->show();
    if (!mime.unknownCharsets().isEmpty())
        statusBar()->showMessage(tr("The message names a character set that is not known here (%1); its text is "
                                    "shown as UTF-8.")
                                     .arg(mime.unknownCharsets().join(QStringLiteral(", "))));
    return true;
}

// ---- Other windows --------------------------------------------------------------------------

void GpgWin::openKeyManagement()
{
    if (!keyMgmt) {
        keyMgmt = new KeyMgmt(shared);
        // Quitting there asks here first about unsaved text.
        connect(keyMgmt, &KeyMgmt::quitRequested, this, &QWidget::close);
    }
    keyMgmt->show();
    keyMgmt->raise();
    keyMgmt->activateWindow();
}

void GpgWin::fileEncryption()
{
    FileEncryptionDialog dialog(shared, this);
    dialog.exec();
}

void GpgWin::openSettingsDialog()
{
    SettingsDialog dialog(settings, shared.keys(), this);
    dialog.exec();
}

// ---- Window state ---------------------------------------------------------------------------

void GpgWin::applyToolBarLook()
{
    setIconSize(settings.iconSize());
    setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(settings.iconStyle()));
}

QSize GpgWin::defaultSize() const
{
    // The tool bars stand in one row: the window is as wide as their buttons need in this
    // language and with this look, and never smaller than it always was.
    int width = 0;
    for (QToolBar *bar : {cryptToolBar, keyToolBar, editToolBar}) {
        // Before the window is first shown the buttons have not taken the style yet.
        for (QWidget *button : bar->findChildren<QWidget *>())
            button->ensurePolished();
        bar->ensurePolished();
        bar->layout()->invalidate();
        width += bar->sizeHint().width();
    }
    return QSize(width + 16, 450).expandedTo(QSize(800, 450));
}

void GpgWin::restoreSettings()
{
    const QByteArray state = settings.value(Settings::WindowState).toByteArray();
    restoreState(state, 0);
    if (settings.windowSave()) {
        WindowPlacement::restore(this, settings.value(Settings::WindowPos).toPoint(),
                                 settings.value(Settings::WindowSize).toSize());
    } else {
        applyToolBarLook();
        QSize size = defaultSize();
        // On a screen too narrow for one row of tool bars a tool bar that would not fit
        // starts a new row, unless the user has arranged them.
        if (screen() && size.width() > screen()->availableGeometry().width()) {
            const int available = screen()->availableGeometry().width() - 16;
            if (state.isEmpty()) {
                int row = 0;
                for (QToolBar *bar : {cryptToolBar, keyToolBar, editToolBar}) {
                    const int width = bar->sizeHint().width();
                    if (row > 0 && row + width > available) {
                        insertToolBarBreak(bar);
                        row = 0;
                    }
                    row += width;
                }
            }
            size = size.boundedTo(screen()->availableGeometry().size()).expandedTo(QSize(800, 450));
        }
        resize(size);
        move(QPoint(100, 100));
    }
    applyToolBarLook();
    if (settings.keySave())
        keyList->setChecked(settings.keyList());
}

void GpgWin::saveSettings()
{
    settings.setValue(Settings::WindowState, saveState(0));
    settings.setValue(Settings::WindowPos, pos());
    settings.setValue(Settings::WindowSize, size());
    if (settings.keySave()) {
        // Closed before the first listing arrived: the ticks are the stored ones still.
        if (shared.keys()->isLoaded()) {
            const QStringList keyIds = keyList->getPrivateChecked();
            if (keyIds.isEmpty())
                settings.setValue(Settings::KeyList, QString());
            else
                settings.setValue(Settings::KeyList, keyIds);
        }
    } else {
        settings.remove(Settings::KeyList);
    }
    settings.sync();
}

void GpgWin::closeEvent(QCloseEvent *event)
{
    if (maybeSave()) {
        saveSettings();
        // The key management window belongs to this run: it closes with the main window,
        // so the program ends when the user closes its main window.
        if (keyMgmt)
            keyMgmt->close();
        event->accept();
    } else {
        event->ignore();
    }
}
