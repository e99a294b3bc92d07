#include "keymgmt.h"

#include "deletejob.h"
#include "exportjob.h"
#include "filedrop.h"
#include "icons.h"
#include "importcommand.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "keydetailsdialog.h"
#include "keyfiledialog.h"
#include "keygenjob.h"
#include "keylist.h"
#include "keymodel.h"
#include "keytext.h"
#include "mnemonics.h"
#include "passphraseprompt.h"
#include "safefile.h"
#include "secrets.h"
#include "setexpiryjob.h"
#include "settings.h"
#include "themecolors.h"
#include "visibletext.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// A delete question names this many keys at most; a longer list would not fit the screen.
constexpr int MaxNamedKeys = 12;

// GnuPG reads the parameter block line by line: a line break or NUL inside an entry would
// start a parameter line of its own, and GnuPG answers a passphrase question with one line.
bool breaksLines(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

// GnuPG trims the values of the parameter block: an entry that begins or ends with white
// space would make a user id other than the one typed.
bool padded(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// Brackets would make GnuPG read the user id "Name (comment) <mail>" differently, and a tag
// could close the block GPGME hands to GnuPG.
bool hasUserIdBrackets(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            return true;
    }
    return false;
}

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression address(
        QStringLiteral("^[^\\s@<>()\\[\\],;:\"]+@[^\\s@<>()\\[\\],;:\".]+(\\.[^\\s@<>()\\[\\],;:\".]+)+$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return address.match(text).hasMatch();
}

// GnuPG 2.2 rounds a size up to a multiple of 32; the box offers only sizes it keeps as
// asked. Below 2048 bits RSA and ElGamal are no longer safe; DSA stops at 3072 bits.
constexpr int MinKeySize = 2048;
constexpr int MaxKeySize = 4096;
constexpr int DefaultKeySize = 3072;
constexpr int MaxDsaSize = 3072;
constexpr int KeySizeGranule = 32;

// GnuPG asks once more for the passphrase of the key it is making when the agent has
// forgotten it between the primary key and the subkey (an agent that caches nothing): the
// answer is the passphrase the user has just typed, never a second, unexplained prompt.
class NewKeyPassphrase : public Core::PassphraseProvider
{
public:
    explicit NewKeyPassphrase(const QString &passphrase) : value(passphrase.toUtf8()) {}
    ~NewKeyPassphrase() override { Secrets::wipe(value); }

    bool passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase) override
    {
        if (request.previousWasBad || value.isEmpty())
            return false;
        // A copy of its own: the caller overwrites what it is given.
        *passphrase = QByteArray(value.constData(), value.size());
        return true;
    }

private:
    QByteArray value;
};

} // namespace

KeyMgmt::KeyMgmt(AppServices &services)
    : QMainWindow(nullptr), shared(services), settings(services.settings()), iconPath(services.iconPath())
{
    keyList = new KeyList(shared.keys());
    keyList->setColumnWidth(KeyModel::NameColumn, 250);
    keyList->setColumnWidth(KeyModel::EmailColumn, 250);
    keyList->setUnusableTickable(true);
    setCentralWidget(keyList);

    createActions();
    createMenus();
    createToolBars();

    applyToolBarLook();
    connect(&settings, &Settings::changed, this, [this](Settings::Entry entry) {
        if (entry == Settings::IconSize || entry == Settings::IconStyle)
            applyToolBarLook();
    });
    restoreState(settings.value(Settings::KeyMgmtState).toByteArray(), 0);
    if (settings.windowSave() && settings.contains(Settings::key(Settings::KeyMgmtSize))) {
        WindowPlacement::restore(this, settings.value(Settings::KeyMgmtPos).toPoint(),
                                 settings.value(Settings::KeyMgmtSize).toSize());
    } else {
        // Wide enough for the tool bar's buttons in the interface's language.
        resize(sizeHint().expandedTo(QSize(800, 400)));
    }

    setWindowTitle(tr("Key Management"));
    setWindowIcon(Icons::application(iconPath));

    jobProgress = new JobProgress(this);
    statusBar()->addPermanentWidget(jobProgress);
    jobSlot = new JobSlot(this, jobProgress);
    // A key deleted while the list is read would come back with the listing.
    jobSlot->setAlsoBusy([this] { return shared.keys()->isListing(); });
    connect(shared.keys(), &KeyModel::listingChanged, jobSlot, &JobSlot::update);
    for (QAction *action :
         {importFromFileAction, importFromClipboardAction, exportToFileAction, exportToClipboardAction,
          deleteCheckedAction, deleteSelectedAction, generateKeyAction, changeExpiryAction})
        jobSlot->addAction(action);

    keyList->addMenuAction(deleteSelectedAction);
    keyList->addMenuAction(showDetailsAction);
    keyList->addMenuAction(changeExpiryAction);

    // Key files dragged from a file manager onto the list are imported, whatever their name.
    new FileDrop(keyList->view()->viewport(),
                 [this](const QStringList &paths) { (new ImportCommand(paths, shared, this))->start(); });
    Mnemonics::makeLatinReachable(this);
}

KeyMgmt::~KeyMgmt() = default;

void KeyMgmt::applyToolBarLook()
{
    setIconSize(settings.iconSize());
    setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(settings.iconStyle()));
}

bool KeyMgmt::startJob(Core::Job *job)
{
    // Refused with a message while another one runs.
    if (!jobSlot->take(job)) {
        delete job;
        return false;
    }
    jobProgress->track(job, tr("Working..."));
    job->setPassphraseProvider(shared.prompt());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    connect(job, &Core::Job::finished, this, [this, job] {
        QApplication::restoreOverrideCursor();
        jobSlot->release(job);
        job->deleteLater();
    });
    return true;
}

void KeyMgmt::createActions()
{
    struct ActionInfo
    {
        QAction **member;
        const char *name;
        QString text;
        const char *icon;
        QString toolTip;
    };
    const ActionInfo infos[] = {
        {&closeAction, "closeAction", tr("&Close Key Management"), "exit.png", tr("Close Key Management")},
        {&importFromFileAction, "importFromFileAction", tr("Import From &File"), "import_key_from_file.png",
         tr("Import New Key From File")},
        {&importFromClipboardAction, "importFromClipboardAction", tr("Import From &Clipboard"),
         "import_key_from_clipboard.png", tr("Import New Key From Clipboard")},
        {&exportToClipboardAction, "exportToClipboardAction", tr("Export To &Clipboard"), "export_key_to_clipbaord.png",
         tr("Export Selected Key(s) To Clipboard")},
        {&exportToFileAction, "exportToFileAction", tr("Export To &File"), "export_key_to_file.png",
         tr("Export Selected Key(s) To File")},
        {&deleteSelectedAction, "deleteSelectedAction", tr("Delete Selected Key(s)"), nullptr,
         tr("Delete the selected keys")},
        {&deleteCheckedAction, "deleteCheckedAction", tr("Delete Checked Key(s)"), "button_cancel.png",
         tr("Delete the checked keys")},
        {&generateKeyAction, "generateKeyAction", tr("Generate Key"), "key_generate.png", tr("Generate New Key")},
        {&showDetailsAction, "showDetailsAction", tr("Show Key Details"), nullptr, tr("Show Details for this Key")},
        {&changeExpiryAction, "changeExpiryAction", tr("Change Expir&y Date..."), nullptr,
         tr("Change the expiry date of the selected key pair")},
    };
    for (const ActionInfo &info : infos) {
        QAction *action = new QAction(info.text, this);
        action->setObjectName(QLatin1String(info.name));
        if (info.icon)
            action->setIcon(Icons::load(iconPath, QLatin1String(info.icon)));
        action->setToolTip(info.toolTip);
        *info.member = action;
    }
    closeAction->setShortcut(QKeySequence(tr("Ctrl+Q")));

    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    connect(importFromFileAction, &QAction::triggered, this, &KeyMgmt::importKeyFromFile);
    connect(importFromClipboardAction, &QAction::triggered, this, &KeyMgmt::importKeyFromClipboard);
    connect(exportToClipboardAction, &QAction::triggered, this, &KeyMgmt::exportKeyToClipboard);
    connect(exportToFileAction, &QAction::triggered, this, &KeyMgmt::exportKeyToFile);
    connect(deleteSelectedAction, &QAction::triggered, this, &KeyMgmt::deleteSelectedKeys);
    connect(deleteCheckedAction, &QAction::triggered, this, &KeyMgmt::deleteCheckedKeys);
    connect(generateKeyAction, &QAction::triggered, this, &KeyMgmt::generateKeyDialog);
    connect(showDetailsAction, &QAction::triggered, this, &KeyMgmt::showKeyDetails);
    connect(changeExpiryAction, &QAction::triggered, this, &KeyMgmt::changeExpiry);
}

void KeyMgmt::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(closeAction);

    keyMenu = menuBar()->addMenu(tr("&Key"));
    keyMenu->addAction(importFromFileAction);
    keyMenu->addAction(importFromClipboardAction);
    keyMenu->addSeparator();
    keyMenu->addAction(exportToFileAction);
    keyMenu->addAction(exportToClipboardAction);
    keyMenu->addSeparator();
    keyMenu->addAction(deleteCheckedAction);
    keyMenu->addAction(generateKeyAction);
    keyMenu->addAction(changeExpiryAction);
    // Otherwise only in the key list's context menu.
    keyMenu->addSeparator();
    keyMenu->addAction(deleteSelectedAction);
    keyMenu->addAction(showDetailsAction);
}

void KeyMgmt::createToolBars()
{
    QToolBar *keyToolBar = addToolBar(tr("Crypt"));
    // saveState/restoreState match tool bars by object name.
    keyToolBar->setObjectName(QStringLiteral("cryptToolBar"));
    keyToolBar->addAction(importFromFileAction);
    keyToolBar->addAction(importFromClipboardAction);
    keyToolBar->addSeparator();
    keyToolBar->addAction(deleteCheckedAction);
    keyToolBar->addSeparator();
    keyToolBar->addAction(exportToFileAction);
    keyToolBar->addAction(exportToClipboardAction);
}

void KeyMgmt::closeEvent(QCloseEvent *event)
{
    settings.setValue(Settings::KeyMgmtState, saveState(0));
    settings.setValue(Settings::KeyMgmtPos, pos());
    settings.setValue(Settings::KeyMgmtSize, size());
    settings.sync();
    event->accept();
}

// ---- Import and export ----------------------------------------------------------------------

void KeyMgmt::importKeyFromFile()
{
    (new ImportCommand(ImportCommand::FileDialog, shared, this))->start();
}

void KeyMgmt::importKeyFromClipboard()
{
    (new ImportCommand(ImportCommand::Clipboard, shared, this))->start();
}

void KeyMgmt::exportChecked(bool toClipboard)
{
    QStringList keyIds = keyList->getChecked();
    if (keyIds.isEmpty()) {
        keyIds = keyList->getSelected();
        if (keyIds.isEmpty()) {
            QMessageBox::warning(this, tr("Export Keys"),
                                 tr("No key is ticked: tick the boxes of the keys to export."));
            return;
        }
        statusBar()->showMessage(tr("No key is ticked: exporting the selected keys."), 5000);
    }
    auto *job = new Core::ExportJob(shared.engine(), this);
    auto outcome = std::make_shared<Core::ExportResult>();
    connect(job, &Core::ExportJob::result, this, [outcome](const Core::ExportResult &result) { *outcome = result; });
    if (!startJob(job))
        return;
    // Handled once the job has ended: the save dialog and the boxes come without the wait cursor.
    connect(job, &Core::Job::finished, this, [this, toClipboard, outcome] {
        const Core::ExportResult &result = *outcome;
        if (result.cancelled)
            return;
        if (!result.ok()) {
            QMessageBox::warning(this, tr("Export Keys Error"),
                                 tr("The keys could not be exported:\n%1").arg(result.message));
            return;
        }
        const int count = result.keyCount;
        if (toClipboard) {
            QApplication::clipboard()->setText(result.text(), QClipboard::Clipboard);
            statusBar()->showMessage(tr("%n key(s) exported to the clipboard", nullptr, count), 5000);
            return;
        }
        const QString fileName = KeyFileDialog::save(this);
        if (fileName.isEmpty())
            return;
        QString reason;
        if (!SafeFile::write(fileName, result.data, &reason)) {
            QMessageBox::warning(this, tr("Export Key To File"),
                                 tr("Cannot write file %1:\n%2.").arg(fileName, reason));
            return;
        }
        statusBar()->showMessage(tr("%n key(s) exported to %1", nullptr, count).arg(fileName), 5000);
    });
    job->start(keyIds);
}

void KeyMgmt::exportKeyToClipboard()
{
    exportChecked(true);
}

void KeyMgmt::exportKeyToFile()
{
    exportChecked(false);
}

// ---- Deletion and details -------------------------------------------------------------------

void KeyMgmt::deleteSelectedKeys()
{
    confirmAndDeleteKeys(keyList->selectedKeys(), tr("No key is selected: select one in the list first."));
}

void KeyMgmt::deleteCheckedKeys()
{
    QList<Core::Key> keys = keyList->checkedKeys();
    const QList<Core::Key> selected = keyList->selectedKeys();
    // Ticks left from an earlier export while another row is selected: the user says which.
    const auto fingerprints = [](const QList<Core::Key> &list) {
        QStringList result;
        for (const Core::Key &key : list)
            result.append(key.fingerprint());
        result.sort();
        return result;
    };
    if (!keys.isEmpty() && !selected.isEmpty() && fingerprints(keys) != fingerprints(selected)) {
        QMessageBox box(QMessageBox::Question, tr("Delete Keys"),
                        tr("The ticked keys are not the selected ones. Which keys do you want to delete?"),
                        QMessageBox::Cancel, this);
        QPushButton *tickedButton = box.addButton(tr("&Ticked Keys"), QMessageBox::AcceptRole);
        QPushButton *selectedButton = box.addButton(tr("&Selected Keys"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == selectedButton)
            keys = selected;
        else if (box.clickedButton() != tickedButton)
            return;
    }
    if (keys.isEmpty() && !selected.isEmpty()) {
        keys = selected;
        statusBar()->showMessage(tr("No key is ticked: deleting the selected keys."), 5000);
    }
    confirmAndDeleteKeys(keys, tr("No key is ticked: tick the boxes of the keys to delete."));
}

void KeyMgmt::confirmAndDeleteKeys(const QList<Core::Key> &keys, const QString &noKeyText)
{
    if (keys.isEmpty()) {
        QMessageBox::information(this, tr("Delete Keys"), noKeyText);
        return;
    }
    // The user must see what goes, and above all which secret keys go with it.
    QStringList names;
    bool secret = false;
    for (const Core::Key &key : keys) {
        secret = secret || key.hasSecret();
        // A line break inside a name would start a line that looks like another key.
        QStringList parts;
        if (!key.name().simplified().isEmpty())
            parts.append(Core::visibleText(key.name().simplified()));
        if (!key.email().simplified().isEmpty())
            parts.append(QLatin1Char('<') + Core::visibleText(key.email().simplified()) + QLatin1Char('>'));
        parts.append(QLatin1Char('(') + key.keyId() + QLatin1Char(')'));
        QString line = parts.join(QLatin1Char(' '));
        if (key.hasSecret())
            line += tr(", with its secret key");
        names.append(line);
    }
    // Every key that goes is named; a list too long for the box goes into its details, shown open.
    const bool longList = keys.size() > MaxNamedKeys;
    QString text =
        longList
            ? tr("Are you sure that you want to delete these %1 keys? Each of them is listed below.").arg(keys.size())
            : tr("Are you sure that you want to delete these keys?\n\n%1").arg(names.join(QLatin1Char('\n')));
    if (secret)
        text += QStringLiteral("\n\n") + tr("Secret keys are deleted too and cannot be recovered without a backup.");
    text += QStringLiteral("\n\n") + tr("The action cannot be undone.");
    QMessageBox box(secret ? QMessageBox::Warning : QMessageBox::Question, tr("Delete Keys"), text,
                    QMessageBox::Yes | QMessageBox::No, this);
    // Names and addresses come from the keys: never markup.
    box.setTextFormat(Qt::PlainText);
    // Enter deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    if (longList) {
        box.setDetailedText(names.join(QLatin1Char('\n')));
        for (QAbstractButton *button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
    }
    if (box.exec() != QMessageBox::Yes)
        return;
    auto *job = new Core::DeleteJob(shared.engine(), this);
    connect(job, &Core::DeleteJob::result, this, [this](const Core::DeleteResult &result) {
        shared.keys()->removeKeys(result.deleted);
        // A key that could not be deleted is listed again as GnuPG now has it.
        QStringList failed;
        for (const Core::RefusedRecipient &f : result.failed)
            failed.append(f.fingerprint);
        shared.keys()->refresh(failed);
    });
    if (startJob(job))
        job->start(keys);
}

void KeyMgmt::showKeyDetails()
{
    const QList<Core::Key> selected = keyList->selectedKeys();
    if (selected.isEmpty())
        return;
    KeyDetailsDialog dialog(shared, selected.first(), this);
    dialog.exec();
}

void KeyMgmt::changeExpiry()
{
    const QList<Core::Key> selected = keyList->selectedKeys();
    if (selected.isEmpty()) {
        QMessageBox::information(this, tr("Change Expiry Date"),
                                 tr("No key is selected: select one in the list first."));
        return;
    }
    const Core::Key key = selected.first();
    if (!key.hasSecret()) {
        QMessageBox::information(this, tr("Change Expiry Date"),
                                 tr("Only the expiry date of an own key pair can be changed."));
        return;
    }

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Change Expiry Date"));
    QLabel *keyLabel =
        new QLabel(tr("Key: %1\nKey ID: %2").arg(Core::visibleText(key.userIds().value(0).text), key.keyId()), &dialog);
    keyLabel->setTextFormat(Qt::PlainText);
    QDateEdit *dateEdit = new QDateEdit(&dialog);
    dateEdit->setObjectName(QStringLiteral("newExpiryDateEdit"));
    dateEdit->setMinimumDate(QDate::currentDate().addDays(1));
    dateEdit->setDisplayFormat(KeyText::dateFormat());
    dateEdit->setCalendarPopup(true);
    dateEdit->setDate(key.expires().isValid() && key.expires().date() > QDate::currentDate()
                          ? key.expires().date()
                          : QDate::currentDate().addYears(2));
    QCheckBox *neverBox = new QCheckBox(tr("Never Expire"), &dialog);
    neverBox->setObjectName(QStringLiteral("newNeverExpireCheckBox"));
    neverBox->setChecked(!key.expires().isValid() && !key.isExpired());
    dateEdit->setEnabled(!neverBox->isChecked());
    connect(neverBox, &QCheckBox::toggled, dateEdit, [dateEdit](bool never) { dateEdit->setEnabled(!never); });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(keyLabel);
    layout->addWidget(dateEdit);
    layout->addWidget(neverBox);
    layout->addWidget(buttons);
    WindowPlacement::fitTitle(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The end of the chosen day, in local time.
    const QDateTime expires = neverBox->isChecked() ? QDateTime() : QDateTime(dateEdit->date(), QTime(23, 59, 59));

    auto *job = new Core::SetExpiryJob(shared.engine(), this);
    const QString fingerprint = key.fingerprint();
    auto outcome = std::make_shared<Core::Result>();
    connect(job, &Core::SetExpiryJob::result, this, [outcome](const Core::Result &result) { *outcome = result; });
    if (!startJob(job))
        return;
    connect(job, &Core::Job::finished, this, [this, outcome, fingerprint] {
        shared.keys()->refresh({fingerprint});
        if (outcome->cancelled)
            return;
        if (!outcome->ok()) {
            QMessageBox box(QMessageBox::Warning, tr("Change Expiry Date"),
                            tr("The expiry date could not be changed:\n%1").arg(outcome->message), QMessageBox::Ok,
                            this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
        statusBar()->showMessage(tr("The expiry date has been changed."), 5000);
    });
    job->start(key, expires);
}

// ---- Key generation -------------------------------------------------------------------------

void KeyMgmt::generateKeyDialog()
{
    generateDialog = new QDialog(this);
    generateDialog->setWindowTitle(tr("Generate Key"));
    generateDialog->setModal(true);

    QDialogButtonBox *buttonBox =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, generateDialog);

    nameLabel = new QLabel(tr("Name:"));
    emailLabel = new QLabel(tr("E-Mail Address:"));
    commentLabel = new QLabel(tr("Comment:"));
    keySizeLabel = new QLabel(tr("Key Size (in Bits):"));
    passwordLabel = new QLabel(tr("Password:"));
    repeatPasswordLabel = new QLabel(tr("Repeat Password:"));
    errorLabel = new QLabel(QString());
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    expiryLabel = new QLabel(tr("Expiration Date:"));
    neverExpireLabel = new QLabel(tr("Never Expire"));
    strengthLabel = new QLabel(tr("Password Strength:\nWeak -> Strong"));

    nameEdit = new QLineEdit(generateDialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    emailEdit = new QLineEdit(generateDialog);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    commentEdit = new QLineEdit(generateDialog);
    commentEdit->setObjectName(QStringLiteral("commentEdit"));

    keySizeSpinBox = new QSpinBox(generateDialog);
    keySizeSpinBox->setObjectName(QStringLiteral("keySizeSpinBox"));
    keySizeSpinBox->setRange(MinKeySize, MaxKeySize);
    keySizeSpinBox->setValue(DefaultKeySize);
    keySizeSpinBox->setSingleStep(256);

    algorithmLabel = new QLabel(tr("Algorithm:"));
    algorithmComboBox = new QComboBox(generateDialog);
    algorithmComboBox->setObjectName(QStringLiteral("algorithmComboBox"));
    algorithmComboBox->addItem(tr("Curve 25519 (recommended)"), int(Curve25519));
    algorithmComboBox->addItem(tr("RSA"), int(Rsa));
    algorithmComboBox->addItem(tr("DSA and ElGamal (old)"), int(DsaElGamal));
    connect(algorithmComboBox, &QComboBox::currentIndexChanged, this, &KeyMgmt::algorithmChanged);

    // A key that outlives its owner's care expires on its own; the date can be moved later.
    expiryDateEdit = new QDateEdit(generateDialog);
    expiryDateEdit->setObjectName(QStringLiteral("expiryDateEdit"));
    expiryDateEdit->setMinimumDate(QDate::currentDate().addDays(1));
    expiryDateEdit->setDate(QDate::currentDate().addYears(2));
    expiryDateEdit->setDisplayFormat(KeyText::dateFormat());
    expiryDateEdit->setCalendarPopup(true);
    expiryDateEdit->setEnabled(true);

    neverExpireCheckBox = new QCheckBox(generateDialog);
    neverExpireCheckBox->setObjectName(QStringLiteral("neverExpireCheckBox"));
    neverExpireCheckBox->setCheckState(Qt::Unchecked);

    passwordEdit = new QLineEdit(generateDialog);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    repeatPasswordEdit = new QLineEdit(generateDialog);
    repeatPasswordEdit->setObjectName(QStringLiteral("repeatPasswordEdit"));
    repeatPasswordEdit->setEchoMode(QLineEdit::Password);

    strengthSlider = new QSlider(generateDialog);
    strengthSlider->setObjectName(QStringLiteral("strengthSlider"));
    strengthSlider->setOrientation(Qt::Horizontal);
    strengthSlider->setMinimum(0);
    strengthSlider->setMaximum(6);
    strengthSlider->setValue(0);
    strengthSlider->setEnabled(false);
    strengthSlider->setToolTip(tr("Password Strength"));
    strengthSlider->setTickPosition(QSlider::TicksBelow);

    QGridLayout *grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(emailLabel, 1, 0);
    grid->addWidget(commentLabel, 2, 0);
    grid->addWidget(expiryLabel, 3, 0);
    grid->addWidget(neverExpireLabel, 3, 3);
    grid->addWidget(keySizeLabel, 4, 0);
    grid->addWidget(passwordLabel, 5, 0);
    grid->addWidget(repeatPasswordLabel, 6, 0);
    grid->addWidget(algorithmLabel, 7, 0);
    grid->addWidget(algorithmComboBox, 7, 1);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(emailEdit, 1, 1);
    grid->addWidget(commentEdit, 2, 1);
    grid->addWidget(expiryDateEdit, 3, 1);
    grid->addWidget(neverExpireCheckBox, 3, 2);
    grid->addWidget(keySizeSpinBox, 4, 1);
    grid->addWidget(passwordEdit, 5, 1);
    grid->addWidget(repeatPasswordEdit, 6, 1);
    grid->addWidget(strengthLabel, 5, 3);
    grid->addWidget(strengthSlider, 6, 3);

    QWidget *group = new QWidget(generateDialog);
    group->setLayout(grid);

    QVBoxLayout *dialogLayout = new QVBoxLayout;
    dialogLayout->addWidget(group);
    dialogLayout->addWidget(errorLabel);
    dialogLayout->addWidget(buttonBox);
    generateDialog->setLayout(dialogLayout);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &KeyMgmt::keyGenAccept);
    connect(buttonBox, &QDialogButtonBox::rejected, generateDialog, &QDialog::reject);
    connect(neverExpireCheckBox, &QCheckBox::stateChanged, this, &KeyMgmt::expireBoxChanged);
    connect(passwordEdit, &QLineEdit::textChanged, this, &KeyMgmt::passwordEditChanged);
    connect(keySizeSpinBox, &QSpinBox::editingFinished, this, &KeyMgmt::roundKeySize);

    // The button box was made before the inputs, so it would take the focus first: typing
    // would go nowhere and a space would press OK.
    algorithmChanged();
    nameEdit->setFocus();
    generateDialog->show();
    generateDialog->exec();

    // Nothing of this use is carried over to the next one.
    delete generateDialog;
    generateDialog = nullptr;
    algorithmComboBox = nullptr;
}

KeyMgmt::Algorithm KeyMgmt::chosenAlgorithm() const
{
    return algorithmComboBox ? Algorithm(algorithmComboBox->currentData().toInt()) : Curve25519;
}

void KeyMgmt::algorithmChanged()
{
    // Curve 25519 has one size.
    const bool sized = chosenAlgorithm() != Curve25519;
    keySizeSpinBox->setEnabled(sized);
    keySizeLabel->setEnabled(sized);
}

void KeyMgmt::expireBoxChanged()
{
    expiryDateEdit->setEnabled(neverExpireCheckBox->checkState() == Qt::Unchecked);
}

void KeyMgmt::passwordEditChanged()
{
    strengthSlider->setValue(passwordStrength());
}

int KeyMgmt::passwordStrength() const
{
    if (!generateDialog)
        return 0;
    const QString password = passwordEdit->text();
    int strength = 0;
    if (password.length() >= 8)
        strength += 2;
    // Unicode semantics: a digit, letter or mark of any script counts as a word character;
    // PCRE's own \W would also count combining marks as non-word characters.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\\d"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[a-z]"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[A-Z]"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}\\p{M}_]"), QRegularExpression::UseUnicodePropertiesOption),
    };
    for (const QRegularExpression &pattern : patterns) {
        if (password.contains(pattern))
            ++strength;
    }
    return strength;
}

void KeyMgmt::roundKeySize()
{
    if (!generateDialog)
        return;
    keySizeSpinBox->interpretText();
    const int size = keySizeSpinBox->value();
    if (size % KeySizeGranule != 0)
        keySizeSpinBox->setValue((size / KeySizeGranule + 1) * KeySizeGranule);
}

QString KeyMgmt::validateKeyGenEntries() const
{
    const QString name = nameEdit->text();
    const QString email = emailEdit->text();
    const QString comment = commentEdit->text();
    const QString password = passwordEdit->text();
    QString errorString;
    if (name.length() < 5)
        errorString.append(tr("  Name must contain at least five characters.  \n"));
    if (breaksLines(name) || breaksLines(email) || breaksLines(comment) || breaksLines(password))
        errorString.append(tr("  Name, E-Mail Address, Comment and Password must not contain line breaks.  \n"));
    // Control characters and the bidirectional controls have no place in a new user id: every
    // view would show them escaped.
    else if (Core::hasHiddenCharacters(name) || Core::hasHiddenCharacters(email) || Core::hasHiddenCharacters(comment))
        errorString.append(tr("  Name, E-Mail Address and Comment must not contain control characters.  \n"));
    if (padded(name) || padded(email) || padded(comment))
        errorString.append(tr("  Name, E-Mail Address and Comment must not begin or end with a space.  \n"));
    if (hasUserIdBrackets(name) || hasUserIdBrackets(comment))
        errorString.append(tr("  Name and Comment must not contain the characters < > ( ).  \n"));
    if (!email.isEmpty() && !breaksLines(email) && !looksLikeAddress(email))
        errorString.append(tr("  The e-mail address must look like name@example.org.  \n"));
    if (password != repeatPasswordEdit->text())
        errorString.append(tr("  Password and Repeat don't match.  "));
    return errorString;
}

QString KeyMgmt::keyGenParameters() const
{
    if (!generateDialog)
        return QString();
    const QString size = keySizeSpinBox->cleanText();
    QString keyGenParams = QStringLiteral("<GnupgKeyParms format=\"internal\">\n");
    switch (chosenAlgorithm()) {
    case Curve25519:
        keyGenParams += QStringLiteral("Key-Type: EDDSA\nKey-Curve: ed25519\nKey-Usage: sign\n"
                                       "Subkey-Type: ECDH\nSubkey-Curve: cv25519\nSubkey-Usage: encrypt\n");
        break;
    case Rsa:
        keyGenParams += QStringLiteral("Key-Type: RSA\nKey-Length: %1\nKey-Usage: sign\n"
                                       "Subkey-Type: RSA\nSubkey-Length: %1\nSubkey-Usage: encrypt\n")
                            .arg(size);
        break;
    case DsaElGamal:
        keyGenParams += QStringLiteral("Key-Type: DSA\nKey-Length: %1\nKey-Usage: sign\n"
                                       "Subkey-Type: ELG-E\nSubkey-Length: %2\nSubkey-Usage: encrypt\n")
                            .arg(qMin(keySizeSpinBox->value(), MaxDsaSize))
                            .arg(size);
        break;
    }
    keyGenParams += QStringLiteral("Name-Real: ") + nameEdit->text() + QStringLiteral("\n");
    if (!commentEdit->text().isEmpty())
        keyGenParams += QStringLiteral("Name-Comment: ") + commentEdit->text() + QStringLiteral("\n");
    if (!emailEdit->text().isEmpty())
        keyGenParams += QStringLiteral("Name-Email: ") + emailEdit->text() + QStringLiteral("\n");
    if (neverExpireCheckBox->checkState() != Qt::Unchecked) {
        keyGenParams += QStringLiteral("Expire-Date: 0\n");
    } else {
        // QDate's format strings always give ASCII digits, which is what GnuPG parses.
        keyGenParams += QStringLiteral("Expire-Date: ") +
                        expiryDateEdit->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("\n");
    }
    // GnuPG trims a passphrase in the block and keeps it in memory: it is never written here.
    // GnuPG asks for it through the prompt's callback, which hands over the bytes typed.
    if (passwordEdit->text().isEmpty())
        keyGenParams += QStringLiteral("%no-protection\n");
    keyGenParams += QStringLiteral("</GnupgKeyParms>");
    return keyGenParams;
}

void KeyMgmt::keyGenAccept()
{
    roundKeySize();
    const QString errorString = validateKeyGenEntries();
    if (!errorString.isEmpty()) {
        ThemeColors::markError(errorLabel, true);
        errorLabel->setText(errorString);
        return;
    }
    if (passwordEdit->text().isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("Generate Key"),
                        tr("You have entered no password. The secret key will be stored without protection: "
                           "anyone who gets a copy of it can use it.\n\nGenerate the key without a password?"),
                        QMessageBox::Yes | QMessageBox::No, generateDialog);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    // Lives until the job has finished: the loop below waits for that.
    NewKeyPassphrase newKeyPassphrase(passwordEdit->text());
    auto *job = new Core::KeyGenJob(shared.engine(), this);
    job->setPassphraseProvider(&newKeyPassphrase);
    QPointer<Core::KeyGenJob> running(job);
    // Woken by the job's end: the loop sleeps while GnuPG works.
    QEventLoop waitLoop;
    Core::KeyGenResult outcome;
    connect(job, &Core::KeyGenJob::result, this, [&outcome](const Core::KeyGenResult &result) { outcome = result; });
    connect(job, &Core::Job::finished, &waitLoop, &QEventLoop::quit);
    job->start(keyGenParameters());

    generateDialog->accept();

    QDialog *progressDialog = new QDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progressDialog->setModal(true);
    progressDialog->setWindowTitle(tr("Generating Key..."));
    QLabel *waitMessage =
        new QLabel(tr("Collecting random data for key generation.\n This may take a while.\n To speed up the process "
                      "use your computer\n (e.g. browse the net, listen to music,...)"));
    QProgressBar *progressBar = new QProgressBar();
    progressBar->setRange(0, 0);
    QVBoxLayout *waitLayout = new QVBoxLayout;
    waitLayout->addWidget(waitMessage);
    waitLayout->addWidget(progressBar);
    // Cancel stops GnuPG; the dialog goes when the job has ended.
    QPushButton *cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelGenerationButton"));
    connect(cancelButton, &QPushButton::clicked, job, &Core::Job::cancel);
    waitLayout->addWidget(cancelButton);
    progressDialog->setLayout(waitLayout);
    // Escape would hide the dialog while GnuPG still works: it stays up until the job has ended.
    connect(progressDialog, &QDialog::rejected, progressDialog, [progressDialog, running] {
        if (running && running->isRunning())
            progressDialog->show();
    });
    progressDialog->show();

    if (job->isRunning())
        waitLoop.exec();

    progressDialog->close();
    delete progressDialog;
    delete job;
    // GnuPG has the passphrase: the field's text goes, overwritten where it was stored.
    for (QLineEdit *field : {passwordEdit, repeatPasswordEdit}) {
        QString typed = field->text();
        Secrets::wipe(typed);
        field->clear();
    }
    // Only the new key is listed again.
    if (!outcome.fingerprint.isEmpty())
        shared.keys()->refresh({outcome.fingerprint});

    if (outcome.cancelled)
        return;
    if (!outcome.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Generate Key"),
                        tr("The key could not be generated:\n%1").arg(outcome.message), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    // A lost secret key cannot be made again: the user learns at once how to keep a copy.
    QMessageBox box(
        QMessageBox::Information, tr("Generate Key"),
        tr("The key pair has been generated.\n\nFingerprint:\n%1\n\nExport a backup of its secret key and keep it in a "
           "safe place: open the key's details (Show Key Details) and choose \"Export Private Key\".")
            .arg(KeyDetailsDialog::groupFingerprint(outcome.fingerprint)),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
