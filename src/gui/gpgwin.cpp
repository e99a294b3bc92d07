/*
 * Ties the editor, the key list, the signature bar and the docks into one main window and turns
 * its actions into commands. Text goes in and out through the EditorSession, while most crypto and
 * key actions create a command object and start it. The JobSlot tells whether a job or a text on
 * its way into the editor keeps the window busy, and a signature check that falls into that time
 * is put off until it is free. Results come back through signals, some of them queued so that a
 * question opens only after the sender is done. Closing asks about unsaved text first, then
 * cancels the window's jobs and stores its state.
 */
#include "gpgwin.h"

#include "aboutbox.h"
#include "actiontable.h"
#include "attachments.h"
#include "certifycommand.h"
#include "command.h"
#include "decryptcommand.h"
#include "editorsession.h"
#include "encryptcommand.h"
#include "exportcommand.h"
#include "filecommand.h"
#include "filedrop.h"
#include "fileencryptiondialog.h"
#include "findbar.h"
#include "helpwindow.h"
#include "icons.h"
#include "importcommand.h"
#include "importsourcedialog.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "keyhint.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "keytext.h"
#include "lookupcommand.h"
#include "messageheaders.h"
#include "mimemessage.h"
#include "mnemonics.h"
#include "passphraseencryptcommand.h"
#include "passphraseprompt.h"
#include "plainbox.h"
#include "recheckcommand.h"
#include "secrets.h"
#include "settingsdialog.h"
#include "signaturebar.h"
#include "signcommand.h"
#include "signerbox.h"
#include "texteditor.h"
#include "textswap.h"
#include "verifycommand.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

// The order of the steps matters: the session needs the editor, the signature bar and the
// attachments, the create methods need the session and one another's results, and the stored state
// can be applied only to bars and docks that exist. The key listing is asked for last, when its
// listeners are connected.
GpgWin::GpgWin(AppServices &services)
    : QMainWindow(nullptr), settings(services.settings()), shared(services), keyMgmt(nullptr)
{
    iconPath = shared.iconPath();
    setWindowIcon(QApplication::windowIcon());

    // The signature bar above the editor, the find bar under it.
    QWidget *central = new QWidget(this);
    signatureBar = new SignatureBar(central);
    auto *editor = new TextEditor(central);
    edit = editor;
    // Docks beside or below take what is left once the editor shows a few lines.
    edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * 6 + 2 * edit->frameWidth());
    findBar = new FindBar(edit, central);
    QVBoxLayout *centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(signatureBar);
    MessageHeaders *messageHeaders = new MessageHeaders(central);
    centralLayout->addWidget(messageHeaders);
    centralLayout->addWidget(edit);
    centralLayout->addWidget(findBar);
    setCentralWidget(central);
    // These three have no parent yet. createDockWindows() puts them into the docks, which then own
    // them.
    keyList = new KeyList(shared.keys());
    keyHint = new KeyHint(shared.keys());
    attachments = new Attachments(iconPath);
    session = new EditorSession(edit, signatureBar, attachments, settings, this);
    editor->setLongTextHandler([this](const QString &text) { session->insertLongText(text); });
    connect(session, &EditorSession::fileNameChanged, this, &GpgWin::updateTitle);
    connect(session, &EditorSession::statusMessage, statusBar(), &QStatusBar::showMessage);
    connect(session, &EditorSession::protectedHeaders, messageHeaders, &MessageHeaders::showLines);
    // A file named on the command line comes before the window shows.
    connect(session, &EditorSession::notText, this, &GpgWin::openInFileDialog, Qt::QueuedConnection);
    // A key imported from the bar is checked against the message at once.
    connect(signatureBar, &SignatureBar::importFromClipboardRequested, this,
            [this] { importFromBar(new ImportCommand(ImportCommand::Clipboard, shared, this)); });
    connect(signatureBar, &SignatureBar::importFromFileRequested, this,
            [this] { importFromBar(new ImportCommand(ImportCommand::FileDialog, shared, this)); });
    connect(signatureBar, &SignatureBar::certifyRequested, this, &GpgWin::certifyFromBar);
    // Each new listing may bring a changed certification, so the signatures on show are compared
    // with it.
    connect(shared.keys(), &KeyModel::listed, this, &GpgWin::recheckChangedSigners);
    signatureBar->offerKeyServerLookUp(true);
    connect(signatureBar, &SignatureBar::lookUpRequested, this, &GpgWin::lookUpSigners);
    // The title's marker follows the document's modified flag. A replaced text comes in a new
    // document, whose flag the editor does not announce: the text change that comes with every
    // document change catches it.
    connect(edit, &QPlainTextEdit::modificationChanged, this, &QWidget::setWindowModified);
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { setWindowModified(edit->document()->isModified()); });

    // The side docks get the bottom corners: the key list keeps the full height and the
    // attachments below the editor take only the width between the sides.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // The menus take the action pointers set here, the tool bars and docks add their toggles to
    // the View menu made by createMenus(), and the status bar hands actions to the job slot.
    // Moving a call up would pass on pointers that are not set yet.
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();

    updateTitle();
    keyList->addMenuAction(appendSelectedKeysAction);
    // restoreState() finds tool bars and docks by object name, so all of them must have been made
    // and named by now.
    restoreSettings();

    // Files dragged from a file manager: on the editor and the window they are opened, on the
    // key list imported. A drag of text still goes into the editor as text.
    auto open = [this](const QStringList &paths) { openDroppedFiles(paths); };
    // From here on `open` is the lambda above, which hides the member open(). The editor and the
    // key list get a handler on their viewport, the child widget of a scroll area that receives
    // the drops.
    new FileDrop(this, open);
    new FileDrop(edit->viewport(), open);
    new FileDrop(keyList->view()->viewport(), [this](const QStringList &paths) { importKeyFiles(paths); });
    connect(keyHint, &KeyHint::generateRequested, this, &GpgWin::generateKeyPair);
    connect(keyHint, &KeyHint::importRequested, this, &GpgWin::importKeyDialog);
    Mnemonics::makeLatinReachable(this);

    // The first entry is the program itself, so the file is at index 1. Further arguments are not
    // looked at, and a first one that begins with a dash or names no existing file is passed over.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-')) && QFile::exists(args.at(1)))
        session->load(args.at(1));

    // An empty list says nothing of why: a key database GnuPG cannot read, or no GnuPG at all,
    // is told once.
    connect(shared.keys(), &KeyModel::listingFailed, this, [this](const Core::Result &result) {
        // Every reload may fail in the same way. The last message told is kept, so the same one
        // opens no second box, while a different one does.
        if (result.cancelled || result.message == listingProblem)
            return;
        listingProblem = result.message;
        // It comes whenever the listing ends: a box that does not hold up the window.
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Key Database"),
                                    tr("The keys cannot be listed:\n%1").arg(result.message), QMessageBox::Ok, this);
        // The message is shown letter by letter: text in angle brackets would otherwise be taken
        // for markup and vanish.
        box->setTextFormat(Qt::PlainText);
        // open() below returns at once and nothing keeps the pointer, so the box deletes itself
        // when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // A GnuPG that hung may answer the next time.
        if (result.timedOut()) {
            box->setInformativeText(tr("The key list stays empty until the keys are listed."));
            box->addButton(QMessageBox::Retry);
            connect(box, &QMessageBox::finished, this, [this](int answer) {
                if (answer != QMessageBox::Retry)
                    return;
                // Forgetting the message first lets a second failure with the same words be told
                // again.
                listingProblem.clear();
                shared.keys()->reload();
            });
        }
        box->open();
    });
    // The window shows at once; the key list fills when the listing arrives.
    shared.keys()->reload();
}

// A window that is deleted takes its key management window along; jobs still running are
// cancelled with their owners.
GpgWin::~GpgWin()
{
    // openKeyManagement() makes that window without a parent, so Qt does not delete it with this
    // one. The pointer is null if it was never opened, and delete then does nothing.
    delete keyMgmt;
}

// Each row holds the address of the member for the action, its object name, text, icon, shortcut,
// tip and handler. The handlers capture only `this`, so they read members such as edit and findBar
// when the action is triggered, not when the table is built.
void GpgWin::createActions()
{
    ActionTable::create(
        this, iconPath,
        {
            {&openAction, "openAction", tr("&Open..."), "fileopen.png", QKeySequence::Open, tr("Open an existing file"),
             [this] { open(); }},
            {&saveAction, "saveAction", tr("&Save"), "filesave.png", QKeySequence::Save, tr("Save the current file"),
             [this] { save(); }},
            // Not the platform's SaveAs: it has no key on some desktops.
            {&saveAsAction, "saveAsAction", tr("Save &As"), "filesaveas.png",
             QKeySequence(QStringLiteral("Ctrl+Shift+S")), tr("Save the current file as..."), [this] { saveAs(); }},
            {&printAction, "printAction", tr("&Print"), "fileprint.png", QKeySequence::Print, tr("Print Document"),
             [this] { print(); }},
            {&quitAction, "quitAction", tr("&Quit"), "exit.png", QKeySequence(QStringLiteral("Ctrl+Q")),
             tr("Quit Program"), [this] { close(); }},
            {&undoAction, "undoAction", tr("&Undo"), nullptr, QKeySequence::Undo, tr("Undo Last Edit Action"),
             [this] { undo(); }},
            {&redoAction, "redoAction", tr("&Redo"), nullptr, QKeySequence::Redo, tr("Redo the Last Undone Edit"),
             [this] { edit->redo(); }},
            {&findAction, "findAction", tr("F&ind..."), nullptr, QKeySequence(QStringLiteral("Ctrl+F")),
             tr("Find a Text in the Editor"), [this] { findBar->open(); }},
            {&findNextAction, "findNextAction", tr("Find &Next"), nullptr, QKeySequence(QStringLiteral("F3")),
             tr("Find the Next Place of the Text"), [this] { findBar->findAgain(false); }},
            {&findPreviousAction, "findPreviousAction", tr("Find Pre&vious"), nullptr,
             QKeySequence(QStringLiteral("Shift+F3")), tr("Find the Previous Place of the Text"),
             [this] { findBar->findAgain(true); }},
            {&pasteAction, "pasteAction", tr("&Paste"), "button_paste.png", QKeySequence::Paste,
             tr("Paste Text From Clipboard"), [this] { edit->paste(); }},
            {&cutAction, "cutAction", tr("Cu&t"), "button_cut.png", QKeySequence::Cut,
             tr("Cut the current selection's contents to the clipboard"), [this] { edit->cut(); }},
            {&copyAction, "copyAction", tr("&Copy"), "button_copy.png", QKeySequence::Copy,
             tr("Copy the current selection's contents to the clipboard"), [this] { edit->copy(); }},
            {&selectAllAction, "selectAllAction", tr("Select &All"), "edit.png", QKeySequence::SelectAll,
             tr("Select the whole text"), [this] { edit->selectAll(); }},
            {&openSettingsAction, "openSettingsAction", tr("Se&ttings"), nullptr, QKeySequence(),
             tr("Open settings dialog"), [this] { openSettingsDialog(); }},
            {&encryptAction, "encryptAction", tr("&Encrypt"), "encrypted.png", QKeySequence(QStringLiteral("Ctrl+E")),
             tr("Encrypt Message"), [this] { encrypt(); }},
            {&encryptWithPassphraseAction, "encryptWithPassphraseAction", tr("Encrypt with &Passphrase..."), nullptr,
             QKeySequence(), tr("Encrypt the text with a passphrase alone, for no key: whoever knows it can read it"),
             [this] { encryptWithPassphrase(); }},
            {&decryptAction, "decryptAction", tr("&Decrypt"), "decrypted.png", QKeySequence(QStringLiteral("Ctrl+D")),
             tr("Decrypt Message"), [this] { decrypt(); }},
            {&signAction, "signAction", tr("&Sign"), "sign.png", QKeySequence(QStringLiteral("Ctrl+Shift+G")),
             tr("Sign the text with your key; it stays readable"), [this] { sign(); }},
            {&encryptSignAction, "encryptSignAction", tr("Encrypt and Si&gn"), "encrypt_sign.png",
             QKeySequence(QStringLiteral("Ctrl+Shift+E")), tr("Encrypt the text for the ticked keys and sign it"),
             [this] { encryptAndSign(); }},
            {&verifyAction, "verifyAction", tr("Verif&y"), "verify.png", QKeySequence(QStringLiteral("Ctrl+Shift+D")),
             tr("Check the signatures of a signed text"), [this] { verify(); }},
            {&fileEncryptionAction, "fileEncryptionAction", tr("&File Encryption"), "fileencrytion.png", QKeySequence(),
             tr("Encrypt/Decrypt File"), [this] { fileEncryption(); }},
            {&forgetPassphrasesAction, "forgetPassphrasesAction", tr("Fo&rget Passphrases"), nullptr, QKeySequence(),
             tr("Have GnuPG forget every passphrase it keeps for a while"), [this] { forgetPassphrases(); }},
            {&importKeyFromFileAction, "importKeyFromFileAction", tr("&File"), "misc_doc.png", QKeySequence(),
             tr("Import New Key From File"), [this] { importKeyFromFile(); }},
            {&importKeyFromEditAction, "importKeyFromEditAction", tr("&Editor"), "txt.png", QKeySequence(),
             tr("Import New Key From Editor"), [this] { importKeyFromEdit(); }},
            {&importKeyFromClipboardAction, "importKeyFromClipboardAction", tr("&Clipboard"), "button_paste.png",
             QKeySequence(), tr("Import New Key From Clipboard"), [this] { importKeyFromClipboard(); }},
            {&openKeyManagementAction, "openKeyManagementAction", tr("Key Management"), "keymgmt.png", QKeySequence(),
             tr("Open Key Management"), [this] { openKeyManagement(); }},
            {&importKeyDialogAction, "importKeyDialogAction", tr("Import Key"), "key_import.png", QKeySequence(),
             tr("Open Import New Key Dialog"), [this] { importKeyDialog(); }},
            {&generateKeyPairAction, "generateKeyPairAction", tr("&Generate Key Pair..."), "key_generate.png",
             QKeySequence(), tr("Generate a New Key Pair of Your Own"), [this] { generateKeyPair(); }},
            {&lookUpKeyServerAction, "lookUpKeyServerAction", tr("&Look Up on Key Server..."), nullptr, QKeySequence(),
             tr("Find keys on the key server and import them"), [this] { (new LookUpCommand(shared, this))->start(); }},
            {&aboutAction, "aboutAction", tr("&About"), "help.png", QKeySequence(),
             tr("Show the application's About box"), [this] { about(); }},
            {&openTutorialAction, "openTutorialAction", tr("&User Guide"), "help.png", QKeySequence::HelpContents,
             tr("Show the user guide"), [this] { openTutorial(); }},
            {&appendSelectedKeysAction, "appendSelectedKeysAction", tr("Append Selected Key(s) To Text"), nullptr,
             QKeySequence(), tr("Append The Selected Keys To Text in Editor"), [this] { appendSelectedKeys(); }},
        });
}

// A null action stands for a separator.
static void fillMenu(QMenu *menu, std::initializer_list<QAction *> actions)
{
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
}

void GpgWin::createMenus()
{
    fillMenu(menuBar()->addMenu(tr("&File")), {openAction, saveAction, saveAsAction, printAction, nullptr, quitAction});
    fillMenu(menuBar()->addMenu(tr("&Edit")),
             {undoAction, redoAction, nullptr, copyAction, cutAction, pasteAction, selectAllAction, nullptr, findAction,
              findNextAction, findPreviousAction, nullptr, openSettingsAction});
    fillMenu(menuBar()->addMenu(tr("&Crypt")),
             {encryptAction, encryptWithPassphraseAction, decryptAction, nullptr, signAction, encryptSignAction,
              verifyAction, nullptr, fileEncryptionAction, nullptr, forgetPassphrasesAction});
    // The import actions sit in a submenu of their own, while the tool bar has
    // importKeyDialogAction, which asks for the same three sources in a dialog.
    QMenu *keyMenu = menuBar()->addMenu(tr("&Keys"));
    QMenu *importKeyMenu =
        keyMenu->addMenu(Icons::load(iconPath, QStringLiteral("key_import.png")), tr("&Import Key From..."));
    fillMenu(importKeyMenu, {importKeyFromFileAction, importKeyFromEditAction, importKeyFromClipboardAction});
    // Append Selected Keys is otherwise only in the key list's context menu.
    fillMenu(keyMenu, {openKeyManagementAction, generateKeyPairAction, nullptr, lookUpKeyServerAction, nullptr,
                       appendSelectedKeysAction});
    // Kept as a member because createToolBars() and createDockWindows() add their show and hide
    // actions to it later.
    viewMenu = menuBar()->addMenu(tr("&View"));
    fillMenu(menuBar()->addMenu(tr("&Help")), {openTutorialAction, aboutAction});
}

// Passphrases are held in two places: the program's own prompt is cleared at once, GnuPG's on a
// worker thread. The action stays disabled until the worker ends, so two of them never run side by
// side from here.
void GpgWin::forgetPassphrases()
{
    shared.prompt()->forgetAll();
    // gpgconf may take its time with a busy agent: never on this thread.
    forgetPassphrasesAction->setEnabled(false);
    // The lambda holds an engine object of its own, so the worker does not reach into the window
    // or its services.
    QThread *thread = QThread::create([engine = shared.engine()] { engine.forgetPassphrases(); });
    // With the window as context this runs on the window's thread, where widgets may be touched,
    // and not at all once the window is gone.
    connect(thread, &QThread::finished, this, [this] {
        forgetPassphrasesAction->setEnabled(true);
        statusBar()->showMessage(tr("GnuPG keeps no passphrase now."), 5000);
    });
    // The thread has no parent, so it has to delete itself when it is done.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void GpgWin::createToolBars()
{
    // Makes one bar, names it and adds its toggle to the View menu. The bars are kept in members
    // because defaultSize() and restoreSettings() measure them.
    const auto addBar = [this](const QString &title, const char *name, std::initializer_list<QAction *> actions) {
        QToolBar *bar = addToolBar(title);
        // Object names let saveState/restoreState match them across runs.
        bar->setObjectName(QLatin1String(name));
        bar->addActions(QList<QAction *>(actions));
        viewMenu->addAction(bar->toggleViewAction());
        return bar;
    };
    cryptToolBar =
        addBar(tr("Crypt"), "cryptToolBar",
               {encryptAction, decryptAction, signAction, encryptSignAction, verifyAction, fileEncryptionAction});
    keyToolBar = addBar(tr("Key"), "keyToolBar", {importKeyDialogAction, openKeyManagementAction});
    editToolBar = addBar(tr("Edit"), "editToolBar", {copyAction, pasteAction, selectAllAction});
}

void GpgWin::createStatusBar()
{
    jobProgress = new JobProgress(this);
    statusBar()->addPermanentWidget(jobProgress);
    jobSlot = new JobSlot(this, jobProgress);
    // A text on its way into the editor is part of the job that made it.
    jobSlot->setAlsoBusy([this] { return session->textSwap()->isBusy(); });
    // A recheck put off by recheckChangedSigners() is taken up when the slot is free. It is queued
    // so that a new command does not start while the slot is still announcing that the last one
    // ended.
    connect(jobSlot, &JobSlot::busyChanged, this, [this](bool busy) {
        if (!busy && recheckPending)
            QMetaObject::invokeMethod(this, &GpgWin::recheckChangedSigners, Qt::QueuedConnection);
    });
    // The slot asks for the state of the text swap through the function above, but has no way to
    // notice a change by itself: this signal makes it look again.
    connect(session->textSwap(), &TextSwap::busyChanged, jobSlot, &JobSlot::update);
    // File encryption is not in this list, as its dialog has a job slot of its own, and neither is
    // key generation, which is started in the key management window.
    for (QAction *action : {encryptAction, encryptWithPassphraseAction, decryptAction, signAction, encryptSignAction,
                            verifyAction, importKeyDialogAction, importKeyFromFileAction, importKeyFromEditAction,
                            importKeyFromClipboardAction, appendSelectedKeysAction, lookUpKeyServerAction})
        jobSlot->addAction(action);
    // Offered for a MIME message decrypted with splitting switched off.
    auto *split = new QPushButton(tr("Split"), statusBar());
    split->setObjectName(QStringLiteral("splitMimeButton"));
    split->hide();
    statusBar()->addPermanentWidget(split);
    // The session alone decides when the offer stands; the button only follows its signal and
    // stays hidden until then.
    connect(session, &EditorSession::splitOfferChanged, split, &QWidget::setVisible);
    connect(split, &QPushButton::clicked, session, &EditorSession::acceptSplit);
    statusBar()->showMessage(tr("Ready"));
}

// Fills the View menu further, so it must run after createMenus(). Both docks get object names, by
// which the stored window state finds them again.
void GpgWin::createDockWindows()
{
    keyListDock = new QDockWidget(tr("Encrypt for:"), this);
    keyListDock->setObjectName(QStringLiteral("keyListDock"));
    keyListDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::RightDockWidgetArea, keyListDock);
    QWidget *dockContents = new QWidget;
    signerBox = new SignerBox(shared.keys());
    signerBox->followSigningKey(shared);
    // The settings dialog, or another window, changed them.
    connect(&settings, &Settings::changed, this, [this](Settings::Entry entry) {
        if (entry == Settings::IconSize || entry == Settings::IconStyle)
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
    // The list comes up a few rows high: the editor and the signature bar keep their room.
    connect(session, &EditorSession::attachmentsAdded, this, [this] {
        // A dock that is already up keeps the height the user gave it. isHidden() is also right
        // before the window shows, as with a file from the command line, when isVisible() would be
        // false for every dock.
        if (!attachmentDock->isHidden())
            return;
        attachmentDock->show();
        resizeDocks({attachmentDock}, {attachments->sizeHint().height()}, Qt::Vertical);
    });
}

void GpgWin::about()
{
    AboutBox::show(this, shared.engine());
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
    // The session runs the function only when the present text may go, which can be after open()
    // has returned. Asking for the file name inside it means that no file is chosen in vain. An
    // empty name means that the file dialog was cancelled.
    session->maybeSave([this] {
        const QString fileName = QFileDialog::getOpenFileName(this);
        if (!fileName.isEmpty())
            session->load(fileName);
    });
}

void GpgWin::save()
{
    session->save();
}

void GpgWin::saveAs()
{
    session->saveAs();
}

void GpgWin::print()
{
    session->print();
}

// Qt shows the modified mark at the place of [*]. The arg() with two strings fills both places in
// one pass, so a file called a%2b.txt keeps its name: with two calls in a row the second would
// also replace the %2 in it.
void GpgWin::updateTitle()
{
    setWindowModified(edit->document()->isModified());
    setWindowTitle(tr("%1[*] - %2").arg(session->shownName(), QCoreApplication::applicationName()));
}

void GpgWin::undo()
{
    session->undo();
}

// Key files are imported whatever else was dropped, but only one more file is opened. A drop of a
// key, a text and some other file imports the key and opens the text; the other file is used only
// when there is no text.
void GpgWin::openDroppedFiles(const QStringList &paths)
{
    const FileDrop::Sorted files = FileDrop::sort(paths, this);
    if (!files.keyFiles.isEmpty())
        importKeyFiles(files.keyFiles);
    if (!files.document.isEmpty()) {
        // A copy for the lambda, because a save on a worker can make it run after `files` is gone.
        const QString document = files.document;
        session->maybeSave([this, document] { session->load(document); });
    } else if (!files.otherFile.isEmpty()) {
        openInFileDialog(files.otherFile);
    }
}

// Takes the files that are not for the editor, from a drop or from the session's notText signal.
// The dialog chooses between encrypting and decrypting by the file itself, and exec() keeps this
// call waiting until it is closed.
void GpgWin::openInFileDialog(const QString &fileName)
{
    FileEncryptionDialog dialog(shared, this);
    dialog.setInputFile(fileName);
    dialog.exec();
}

void GpgWin::importKeyFiles(const QStringList &paths)
{
    (new ImportCommand(paths, shared, this))->start();
}

void GpgWin::generateKeyPair()
{
    // This call also makes sure that keyMgmt is not null, so it has to come first.
    openKeyManagement();
    keyMgmt->generateKeyDialog();
}

bool GpgWin::isBusy() const
{
    return jobSlot->isBusy();
}

// ---- Text crypto and key commands -----------------------------------------------------------

void GpgWin::encrypt()
{
    (new EncryptCommand(keyList->checkedKeys(), keyList->selectedKeys(), false, *session, shared))->start();
}

void GpgWin::encryptWithPassphrase()
{
    (new PassphraseEncryptCommand(*session, shared))->start();
}

// Differs from encrypt() only in the third argument, which asks for a signature. Both hand over
// the ticked and the selected keys and leave the choice between them to the command.
void GpgWin::encryptAndSign()
{
    (new EncryptCommand(keyList->checkedKeys(), keyList->selectedKeys(), true, *session, shared))->start();
}

void GpgWin::sign()
{
    (new SignCommand(*session, shared))->start();
}

void GpgWin::verify()
{
    (new VerifyCommand(*session, shared))->start();
}

// The three signals stand for results that do not go into the editor. They are queued, so each
// question box opens after the command has returned from its signal rather than in the middle of
// its work.
void GpgWin::decrypt()
{
    auto *command = new DecryptCommand(*session, shared);
    connect(command, &DecryptCommand::tooLarge, this, &GpgWin::offerDecryptionToFile, Qt::QueuedConnection);
    connect(command, &DecryptCommand::binaryData, this, &GpgWin::offerBinarySave, Qt::QueuedConnection);
    connect(command, &DecryptCommand::mailTooLarge, this, &GpgWin::offerMailSave, Qt::QueuedConnection);
    command->start();
}

// The limit comes in bytes and is shown in whole MiB: 67108864 / (1024 * 1024) gives 64. With any
// answer but Yes nothing further happens.
void GpgWin::offerDecryptionToFile(const QString &message, qint64 limit)
{
    const auto answer = PlainBox::question(
        this, tr("Message Too Large"),
        tr("The decrypted message is larger than %1 MiB, the most the editor takes. The editor keeps its "
           "text.\n\nDecrypt the message into a file instead?")
            .arg(limit / (1024 * 1024)));
    if (answer != QMessageBox::Yes)
        return;
    FileCommand *command = FileCommand::decryptMessage(message, shared, this);
    // The file command has no signature bar to write to, so its result is carried over here. After
    // a failure or a cancel the bar keeps what it showed before.
    connect(command, &Command::finished, this, [this, command] {
        if (command->succeeded())
            signatureBar->showSignatures(command->signatures());
    });
    // Started once the decryption that asked has let go of the window's job slot.
    QMetaObject::invokeMethod(command, &Command::start, Qt::QueuedConnection);
}

void GpgWin::offerBinarySave(QByteArray bytes)
{
    const auto answer = PlainBox::question(
        this, tr("Binary Data"),
        tr("The decrypted message holds binary data, which the editor cannot show. The editor keeps its "
           "text.\n\nSave the data to a file?"));
    if (answer == QMessageBox::Yes)
        QMetaObject::invokeMethod(FileCommand::savePlainData(std::move(bytes), shared, this), &Command::start,
                                  Qt::QueuedConnection);
    // Reached with either answer, so that decrypted bytes this parameter still holds do not stay
    // behind in memory. It must come after the Yes branch, which passes the bytes on to the
    // command.
    Secrets::wipe(bytes);
}

// Works like offerBinarySave(), for a mail beyond MimeMessage::MaxSplitBytes. The bytes are passed
// on whole, and the figure in the question is that limit in MiB.
void GpgWin::offerMailSave(QByteArray bytes)
{
    const auto answer = PlainBox::question(
        this, tr("Mail Too Large"),
        tr("The decrypted mail is larger than %1 MiB, the most that is split into its text and files here. The "
           "editor keeps its text.\n\nSave the decrypted mail to a file? A mail program can open it.")
            .arg(MimeMessage::MaxSplitBytes / (1024 * 1024)));
    if (answer == QMessageBox::Yes)
        QMetaObject::invokeMethod(FileCommand::savePlainData(std::move(bytes), shared, this), &Command::start,
                                  Qt::QueuedConnection);
    Secrets::wipe(bytes);
}

// An armoured key is plain ASCII, so Latin-1 holds every character of it.
void GpgWin::importKeyFromEdit()
{
    (new ImportCommand(edit->toPlainText().toLatin1(), shared, this))->start();
}

void GpgWin::importKeyFromClipboard()
{
    (new ImportCommand(ImportCommand::Clipboard, shared, this))->start();
}

// Takes a command that is not started yet. The handler is connected before start(), so even a
// command that ends at once is noticed. Only an import that changed a key leads to a new check,
// since otherwise the signatures would read as before.
void GpgWin::importFromBar(ImportCommand *command)
{
    connect(command, &Command::finished, this, [this, command] {
        if (command->result().changedKeyCount > 0)
            (new RecheckCommand(*session, shared))->start();
    });
    command->start();
}

void GpgWin::certifyFromBar(const QStringList &keyIds)
{
    (new CertifyCommand(CertifyCommand::keysWithIds(shared.keys(), keyIds), shared, this))->start();
}

// Compares what the bar says of each signer with the key list as it is now, and checks the message
// again if one differs. If the bar shows a signer as not certified and the user then certifies
// that key, the next listing has true against false, and the check runs.
void GpgWin::recheckChangedSigners()
{
    // With the bar hidden no signature is on show that could be out of date.
    if (signatureBar->isHidden())
        return;
    bool changed = false;
    for (const Core::Signature &signature : signatureBar->signatures()) {
        // These two are not compared by certification. For a missing key, the import and the
        // look-up started from the bar run a recheck themselves.
        if (signature.status == Core::Signature::KeyMissing || signature.status == Core::Signature::KeyRevoked)
            continue;
        // A key that the list does not hold gives an empty result and counts as unchanged; first()
        // must not be called on it.
        const QList<Core::Key> keys = CertifyCommand::keysWithIds(shared.keys(), {signature.keyId});
        changed = changed || (!keys.isEmpty() && KeyText::isCertified(keys.first()) != signature.certified);
    }
    if (!changed)
        return;
    // The wish is only noted, and the busyChanged handler from createStatusBar() calls this method
    // again. The comparison is then made afresh, so nothing runs if the difference has gone in the
    // meantime.
    if (jobSlot->isBusy()) {
        recheckPending = true;
        return;
    }
    recheckPending = false;
    (new RecheckCommand(*session, shared))->start();
}

// Follows the pattern of importFromBar(), with the keys coming from a look-up limited to these
// fingerprints. A look-up that changes no key leaves the signatures alone.
void GpgWin::lookUpSigners(const QStringList &fingerprints)
{
    auto *command = new LookUpCommand(fingerprints, shared, this);
    connect(command, &Command::finished, this, [this, command] {
        if (command->result().changedKeyCount > 0)
            (new RecheckCommand(*session, shared))->start();
    });
    command->start();
}

void GpgWin::importKeyFromFile()
{
    (new ImportCommand(ImportCommand::FileDialog, shared, this))->start();
}

void GpgWin::importKeyDialog()
{
    ImportSourceDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each choice ends in the same method as its entry in the Keys menu, so both ways behave
    // alike.
    switch (dialog.source()) {
    case ImportSourceDialog::File:
        importKeyFromFile();
        break;
    case ImportSourceDialog::Editor:
        importKeyFromEdit();
        break;
    case ImportSourceDialog::Clipboard:
        importKeyFromClipboard();
        break;
    }
}

void GpgWin::appendSelectedKeys()
{
    (new ExportCommand(edit, keyList, shared, this))->start();
}

// ---- Other windows --------------------------------------------------------------------------

void GpgWin::openKeyManagement()
{
    // The window is made on first use and then kept, so later calls bring back the same one.
    if (!keyMgmt) {
        keyMgmt = new KeyMgmt(shared);
        // Quitting there asks here first about unsaved text.
        connect(keyMgmt, &KeyMgmt::quitRequested, this, &QWidget::close);
    }
    // show() alone does nothing for a window that is already open behind others; raise() and
    // activateWindow() bring it forward and give it the keyboard.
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
    // Nothing is read back after the dialog: a new icon size or style arrives through
    // Settings::changed, connected in createDockWindows().
    SettingsDialog dialog(settings, shared.keys(), this);
    dialog.exec();
}

// ---- Window state ---------------------------------------------------------------------------

void GpgWin::applyToolBarLook()
{
    // QMainWindow passes both values on to its tool bars, so they need not be set bar by bar. The
    // style is stored as a number and has to be cast back to Qt's enum.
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
        // Polishing may change the sizes, and the layout may still hold a hint reckoned before it.
        // Without invalidate() the sum could rest on the old widths.
        bar->ensurePolished();
        bar->layout()->invalidate();
        width += bar->sizeHint().width();
    }
    // Bars of 400, 120 and 180 pixels give 716, which is raised to 800; bars of 900 pixels in all
    // give 916. The height is 450 either way.
    return QSize(width + 16, 450).expandedTo(QSize(800, 450));
}

// Brings back the arrangement of bars and docks, then either the stored place and size or a
// reckoned first size, and last the look and the ticked keys.
void GpgWin::restoreSettings()
{
    // With nothing stored this is empty, and restoreState() then changes nothing. The 0 is the
    // version of the state and must equal the one in saveSettings(), or the state is refused.
    const QByteArray state = settings.value(Settings::WindowState).toByteArray();
    restoreState(state, 0);
    // Kept by default; a first start has nothing stored yet.
    if (settings.windowSave() && settings.contains(Settings::key(Settings::WindowSize))) {
        WindowPlacement::restore(this, settings.value(Settings::WindowPos).toPoint(),
                                 settings.value(Settings::WindowSize).toSize());
    } else {
        // The look has to be set before defaultSize() measures, because icon size and button style
        // decide how wide the bars are.
        applyToolBarLook();
        QSize size = defaultSize();
        // On a screen too narrow for one row of tool bars a tool bar that would not fit
        // starts a new row, unless the user has arranged them.
        if (screen() && size.width() > screen()->availableGeometry().width()) {
            const int available = screen()->availableGeometry().width() - 16;
            if (state.isEmpty()) {
                // Take bars of 700, 200 and 250 pixels and 984 available. The first two make a row
                // of 900; the third would bring it to 1150, so it starts a new row, which then
                // counts 250. Testing row > 0 keeps a break from being put before the first bar.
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
            // The lower limit is applied last and so wins: 1166 on a screen of 1000 becomes 1000,
            // but a screen of 700 still gives a window of 800.
            size = size.boundedTo(screen()->availableGeometry().size()).expandedTo(QSize(800, 450));
        }
        // The key list opens as wide as its column headings, so that the empty list of a first
        // start needs no scroll bar, while the editor keeps room for a line of text.
        constexpr int EditorStartWidth = 360;
        const QTableView *table = keyList->view();
        // Adds up all that takes width beside the columns: the vertical scroll bar, the frames and
        // the margins of the list's layout, if it has one.
        const int listWidth = table->horizontalHeader()->length() + table->verticalScrollBar()->sizeHint().width() +
                              2 * table->frameWidth() + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                              (keyList->layout() ? keyList->layout()->contentsMargins().left() +
                                                       keyList->layout()->contentsMargins().right()
                                                 : 0) +
                              8;
        // With a list of 500, the window needs 500 + 360 + 100 = 960, so a width of 916 grows to
        // 960. The width of the screen is the upper limit.
        if (screen())
            size.setWidth(
                qMin(qMax(size.width(), listWidth + EditorStartWidth + 100), screen()->availableGeometry().width()));
        resize(size);
        move(QPoint(100, 100));
        // Only a first start sets the dock's width; later it comes from the stored state. At a
        // window width of 960 the list gets its full 500, at 800 only 800 - 360 = 440, so the
        // editor keeps its share.
        if (state.isEmpty())
            resizeDocks({keyListDock}, {qMin(listWidth, size.width() - EditorStartWidth)}, Qt::Horizontal);
    }
    // Needed for the branch with a stored size, which has not set the look so far.
    applyToolBarLook();
    if (settings.keySave())
        keyList->setChecked(settings.keyList());
}

// Place, size and arrangement are written even when windowSave() is off; that setting is looked at
// when they are restored. The ticked keys, in contrast, are stored only when keySave() is on.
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
        // With the setting switched off, the ticks stored by an earlier run are removed as well.
        settings.remove(Settings::KeyList);
    }
    // Writes the values out now, as the program may end right after its main window closes.
    settings.sync();
}

// A close can take two passes. If the session answers within maybeSave(), the window closes in
// this pass. If the text is still being saved, this event is refused, and the answer that comes
// later sets closeApproved and calls close() again. If no answer comes, the window stays open.
void GpgWin::closeEvent(QCloseEvent *event)
{
    // A long text is saved on a worker: the window closes once it is written.
    bool mayClose = closeApproved;
    if (!mayClose) {
        // Tells the lambda whether this call is still running. It is shared because the lambda may
        // outlive the call, and mayClose, a local held by reference, may be written only while the
        // flag is true.
        auto asking = std::make_shared<bool>(true);
        session->maybeSave([this, asking, &mayClose] {
            if (*asking) {
                mayClose = true;
            } else {
                // Set before close(), which sends the new close event at once; otherwise that
                // event would ask about the text again.
                closeApproved = true;
                close();
            }
        });
        *asking = false;
    }
    // The approval counts for one close only, so a later one asks again.
    closeApproved = false;
    if (mayClose) {
        // Nothing this window started goes on without it.
        for (Command *command : findChildren<Command *>(QString(), Qt::FindDirectChildrenOnly))
            command->cancel();
        // Direct children only: jobs that belong to a command or to another object are left to
        // their owner.
        for (Core::Job *job : findChildren<Core::Job *>(QString(), Qt::FindDirectChildrenOnly))
            job->cancel();
        // Done while the window still stands, so that position, size and bars are stored as the
        // user left them.
        saveSettings();
        // The key management window belongs to this run: it closes with the main window,
        // so the program ends when the user closes its main window.
        if (keyMgmt)
            keyMgmt->close();
        event->accept();
    } else {
        // Keeps the window open, either for good or until a save under way calls close() again.
        event->ignore();
    }
}
