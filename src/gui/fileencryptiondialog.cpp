#include "fileencryptiondialog.h"

#include "certifycommand.h"
#include "filecommand.h"
#include "filedrop.h"
#include "importcommand.h"
#include "jobslot.h"
#include "keylist.h"
#include "keymodel.h"
#include "mnemonics.h"
#include "plainbox.h"
#include "safefile.h"
#include "signaturebar.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString startFolder(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
}

// `path` without the first of `endings` it ends with, in any letter case; empty for none.
QString withoutEnding(const QString &path, std::initializer_list<QLatin1String> endings)
{
    for (const QLatin1String &ending : endings) {
        if (path.endsWith(ending, Qt::CaseInsensitive))
            return path.left(path.size() - ending.size());
    }
    return QString();
}

// The file a signature signs, and the file an encrypted one holds, by their names.
QString signedFileOf(const QString &signaturePath)
{
    return withoutEnding(signaturePath, {QLatin1String(".asc"), QLatin1String(".sig")});
}

QString encryptedFileOf(const QString &path)
{
    return withoutEnding(path, {QLatin1String(".asc"), QLatin1String(".gpg"), QLatin1String(".pgp")});
}

} // namespace

FileEncryptionDialog::FileEncryptionDialog(AppServices &services, QWidget *parent) : QDialog(parent), shared(services)
{
    setWindowTitle(tr("Encrypt / Decrypt File"));
    resize(600, 200);
    setModal(true);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &FileEncryptionDialog::executeAction);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &FileEncryptionDialog::reject);

    QGroupBox *fileGroupBox = new QGroupBox(tr("File"));
    QGroupBox *actionGroupBox = new QGroupBox(tr("Action"));

    inputLabel = new QLabel(tr("Input"));
    inputFileEdit = new QLineEdit();
    inputFileEdit->setObjectName(QStringLiteral("inputFileEdit"));
    inputLabel->setBuddy(inputFileEdit);
    // A typed input gets an output proposed as a chosen one does.
    connect(inputFileEdit, &QLineEdit::textEdited, this,
            [this](const QString &path) { proposeOutputFile(path, true); });
    QPushButton *inputBrowse = new QPushButton(QStringLiteral("..."));
    inputBrowse->setObjectName(QStringLiteral("inputBrowseButton"));
    connect(inputBrowse, &QPushButton::clicked, this, &FileEncryptionDialog::selectInputFile);

    outputLabel = new QLabel(tr("Output"));
    outputFileEdit = new QLineEdit();
    outputFileEdit->setObjectName(QStringLiteral("outputFileEdit"));
    outputLabel->setBuddy(outputFileEdit);
    QPushButton *outputBrowse = new QPushButton(tr("..."));
    outputBrowse->setObjectName(QStringLiteral("outputBrowseButton"));
    connect(outputBrowse, &QPushButton::clicked, this, &FileEncryptionDialog::selectOutputFile);

    QGridLayout *grid = new QGridLayout();
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(inputFileEdit, 0, 1);
    grid->addWidget(inputBrowse, 0, 2);
    grid->addWidget(outputLabel, 1, 0);
    grid->addWidget(outputFileEdit, 1, 1);
    grid->addWidget(outputBrowse, 1, 2);
    fileGroupBox->setLayout(grid);

    keyList = new KeyList(shared.keys());
    // Room for eight keys without scrolling.
    QTableView *keyView = keyList->view();
    keyView->setMinimumHeight(keyView->horizontalHeader()->sizeHint().height() +
                              keyView->verticalHeader()->defaultSectionSize() * 8 + keyView->frameWidth() * 2 +
                              keyView->horizontalScrollBar()->sizeHint().height());
    keyList->setColumnWidth(KeyModel::NameColumn, 150);
    keyList->setColumnWidth(KeyModel::EmailColumn, 150);

    decryptRadio = new QRadioButton(tr("&Decrypt"));
    decryptRadio->setObjectName(QStringLiteral("decryptRadio"));
    encryptRadio = new QRadioButton(tr("&Encrypt"));
    encryptRadio->setObjectName(QStringLiteral("encryptRadio"));
    signRadio = new QRadioButton(tr("&Sign"));
    signRadio->setObjectName(QStringLiteral("signRadio"));
    verifyRadio = new QRadioButton(tr("Verif&y"));
    verifyRadio->setObjectName(QStringLiteral("verifyRadio"));
    decryptRadio->setChecked(true);
    for (QRadioButton *radio : {decryptRadio, encryptRadio, signRadio, verifyRadio})
        connect(radio, &QRadioButton::toggled, this, &FileEncryptionDialog::updateMode);

    signCheck = new QCheckBox(tr("Sign with my key as well"));
    signCheck->setObjectName(QStringLiteral("signCheck"));
    signCheck->setChecked(!shared.signing().signer().isEmpty());
    // For someone without a key: whoever knows the passphrase can decrypt the file.
    passphraseCheck = new QCheckBox(tr("Encrypt with a &passphrase instead of keys"));
    passphraseCheck->setObjectName(QStringLiteral("passphraseCheck"));
    connect(passphraseCheck, &QCheckBox::toggled, this, &FileEncryptionDialog::updateMode);
    // Armoured text goes into mail and editors; binary packets are smaller.
    binaryCheck = new QCheckBox(tr("&Binary output instead of armoured text"));
    binaryCheck->setObjectName(QStringLiteral("binaryCheck"));
    connect(binaryCheck, &QCheckBox::toggled, this, [this] { proposeOutputFile(inputFileEdit->text(), true); });

    QHBoxLayout *actionLayout = new QHBoxLayout();
    actionLayout->addWidget(decryptRadio);
    actionLayout->addWidget(encryptRadio);
    actionLayout->addWidget(signRadio);
    actionLayout->addWidget(verifyRadio);
    actionGroupBox->setLayout(actionLayout);

    signatureBar = new SignatureBar(this);
    connect(signatureBar, &SignatureBar::importFromClipboardRequested, this,
            [this] { importKey(new ImportCommand(ImportCommand::Clipboard, shared, this)); });
    connect(signatureBar, &SignatureBar::importFromFileRequested, this, [this] {
        auto *command = new ImportCommand(ImportCommand::FileDialog, shared, this);
        command->setStartFolder(startFolder(inputFileEdit));
        importKey(command);
    });
    connect(signatureBar, &SignatureBar::certifyRequested, this, &FileEncryptionDialog::certifySigners);

    QVBoxLayout *mainLayout = new QVBoxLayout();
    mainLayout->addWidget(actionGroupBox);
    mainLayout->addWidget(fileGroupBox);
    progressBar = new QProgressBar();
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 1000);
    progressBar->hide();
    // What the last operation came to when the dialog stays open ("Cancelled").
    statusLabel = new QLabel();
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->hide();

    mainLayout->addWidget(passphraseCheck);
    mainLayout->addWidget(keyList);
    mainLayout->addWidget(signCheck);
    mainLayout->addWidget(binaryCheck);
    mainLayout->addWidget(signatureBar);
    mainLayout->addWidget(progressBar);
    mainLayout->addWidget(statusLabel);
    mainLayout->addWidget(buttonBox);
    mainLayout->addStretch(0);
    setLayout(mainLayout);
    Mnemonics::makeLatinReachable(this);

    // Key files dropped on the list are imported, as on every key list of the program.
    new FileDrop(keyList->view()->viewport(),
                 [this](const QStringList &paths) { importKey(new ImportCommand(paths, shared, this)); });

    // One operation at a time: an import, or the file operation OK started.
    jobSlot = new JobSlot(this, nullptr);
    connect(jobSlot, &JobSlot::busyChanged, this,
            [this](bool busy) { buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!busy); });
    connect(jobSlot, &JobSlot::statusShown, this, [this](const QString &text) {
        statusLabel->setText(text);
        statusLabel->setVisible(!text.isEmpty());
    });
    updateMode();
}

// A command still running when the dialog goes goes with it: its job is cancelled, and its
// worker removes the partial output.
FileEncryptionDialog::~FileEncryptionDialog() = default;

void FileEncryptionDialog::selectInputFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), startFolder(inputFileEdit));
    inputFileEdit->setText(path);
    proposeOutputFile(path);
}

void FileEncryptionDialog::setInputFile(const QString &path)
{
    bool openPgp = path.endsWith(QStringLiteral(".gpg"), Qt::CaseInsensitive) ||
                   path.endsWith(QStringLiteral(".pgp"), Qt::CaseInsensitive);
    QFile file;
    if (!openPgp && SafeFile::openForReading(file, path, nullptr))
        openPgp = FileDrop::startsEncryptedMessage(file.read(1));
    (openPgp ? decryptRadio : encryptRadio)->setChecked(true);
    inputFileEdit->setText(path);
    outputFileEdit->clear();
    proposeOutputFile(path);
}

void FileEncryptionDialog::proposeOutputFile(const QString &path, bool typed)
{
    // An output the user wrote stays; one proposed for an earlier input follows the input.
    if (!outputFileEdit->text().isEmpty() && outputFileEdit->text() != proposedOutput)
        return;
    outputFileEdit->clear();
    proposedOutput.clear();
    if (path.isEmpty())
        return;
    if (verifyRadio->isChecked()) {
        // The signature, or the file it signs with the signature beside it.
        QString signedFile = signedFileOf(path);
        // The input is not changed under the user's typing.
        if (signedFile.isEmpty() && !typed) {
            for (const QString &ending : {QStringLiteral(".asc"), QStringLiteral(".sig")}) {
                if (QFileInfo::exists(path + ending)) {
                    inputFileEdit->setText(path + ending);
                    signedFile = path;
                    break;
                }
            }
        }
        if (QFileInfo::exists(signedFile))
            outputFileEdit->setText(signedFile);
    } else if (binaryCheck->isChecked() && (encryptRadio->isChecked() || signRadio->isChecked()))
        outputFileEdit->setText(path + (encryptRadio->isChecked() ? QStringLiteral(".gpg") : QStringLiteral(".sig")));
    else if (encryptRadio->isChecked() || signRadio->isChecked())
        outputFileEdit->setText(path + QStringLiteral(".asc"));
    else if (const QString plain = encryptedFileOf(path); !plain.isEmpty())
        outputFileEdit->setText(plain);
    else
        outputFileEdit->setText(path + QStringLiteral(".out"));
    proposedOutput = outputFileEdit->text();
}

void FileEncryptionDialog::selectOutputFile()
{
    // OK asks before an existing file is replaced, also for a typed name: not here as well.
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"), startFolder(outputFileEdit), QString(),
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    outputFileEdit->setText(path);
}

FileCommand::Mode FileEncryptionDialog::mode() const
{
    if (encryptRadio->isChecked())
        return FileCommand::Encrypt;
    if (signRadio->isChecked())
        return FileCommand::Sign;
    if (verifyRadio->isChecked())
        return FileCommand::Verify;
    return FileCommand::Decrypt;
}

void FileEncryptionDialog::executeAction()
{
    // Refused with a message, the bar and status of the running operation left as they are.
    if (jobSlot->isBusy()) {
        jobSlot->refuse();
        return;
    }
    signatureBar->dismiss();
    statusLabel->hide();
    auto *command = new FileCommand(mode(), inputFileEdit->text(), outputFileEdit->text(), shared, this);
    if (command->mode() == FileCommand::Encrypt) {
        command->setRecipients(keyList->checkedKeys());
        command->setSigned(signCheck->isChecked());
        command->setWithPassphrase(passphraseCheck->isChecked());
    }
    command->setArmored(!binaryCheck->isChecked());
    // The bar goes when GnuPG has ended, before a box tells how.
    connect(command, &FileCommand::working, this, [this, command](bool job) {
        running = job ? command : nullptr;
        progressBar->setRange(0, 0);
        progressBar->setVisible(job);
    });
    connect(command, &FileCommand::progress, this, [this](qint64 current, qint64 total) {
        if (total > 0 && current <= total) {
            progressBar->setRange(0, 1000);
            progressBar->setValue(int(current * 1000 / total));
        }
    });
    connect(command, &Command::finished, this, [this, command] {
        if (command->succeeded())
            showOutcome(*command);
    });
    command->start();
}

void FileEncryptionDialog::showOutcome(const FileCommand &command)
{
    if (command.mode() == FileCommand::Verify) {
        // The dialog stays: the bar says what the signatures are worth.
        signatureBar->showSignatures(command.signatures(), SignatureBar::File);
        for (const QString &note : command.unsignedNotes())
            signatureBar->addNote(note, SignatureBar::Warning);
        return;
    }
    // What the decrypted file's signatures say; a box has no room for a bar.
    QStringList lines;
    if (command.mode() == FileCommand::Decrypt) {
        for (const Core::Signature &signature : command.signatures())
            lines.append(SignatureBar::describe(signature, SignatureBar::File));
        if (lines.isEmpty())
            lines.append(SignatureBar::notSigned(SignatureBar::File));
    }
    const QString outputPath = command.outputPath();
    accept();
    // A file name and user ids are no markup.
    QMessageBox done(QMessageBox::Information, tr("Done"), tr("Output saved to %1").arg(outputPath), QMessageBox::Ok,
                     this);
    done.setTextFormat(Qt::PlainText);
    // A file signed many times would make a box taller than the screen: the first lines, and
    // all of them in the details.
    if (lines.size() > PlainBox::MaxLines) {
        done.setDetailedText(lines.join(QLatin1Char('\n')));
        lines = lines.mid(0, PlainBox::MaxLines - 2);
        lines.append(QStringLiteral("..."));
    }
    if (!lines.isEmpty())
        done.setInformativeText(lines.join(QLatin1Char('\n')));
    done.exec();
}

void FileEncryptionDialog::reject()
{
    // Cancel while GnuPG works stops GnuPG; the dialog stays for another try.
    if (running) {
        running->cancel();
        return;
    }
    QDialog::reject();
}

void FileEncryptionDialog::hideKeyList()
{
    decryptRadio->setChecked(true);
}

bool FileEncryptionDialog::isBusy() const
{
    return jobSlot->isBusy();
}

void FileEncryptionDialog::showKeyList()
{
    encryptRadio->setChecked(true);
}

void FileEncryptionDialog::importKey(ImportCommand *command)
{
    // A signature checked against a key that was missing is checked again.
    connect(command, &Command::finished, this, [this, command] {
        if (command->result().changedKeyCount > 0 && verifyRadio->isChecked() && signatureBar->isVisible())
            executeAction();
    });
    command->start();
}

void FileEncryptionDialog::certifySigners(const QStringList &keyIds)
{
    auto *command = new CertifyCommand(CertifyCommand::keysWithIds(shared.keys(), keyIds), shared, this);
    // The signature is checked again once the key is certified.
    connect(command, &Command::finished, this, [this, command] {
        if (!command->certifiedKeys().isEmpty() && verifyRadio->isChecked() && !signatureBar->isHidden())
            QMetaObject::invokeMethod(this, &FileEncryptionDialog::executeAction, Qt::QueuedConnection);
    });
    command->start();
}

void FileEncryptionDialog::updateMode()
{
    const bool verifying = verifyRadio->isChecked();
    const bool forKeys = encryptRadio->isChecked() && !passphraseCheck->isChecked();
    passphraseCheck->setVisible(encryptRadio->isChecked());
    keyList->setVisible(forKeys);
    signCheck->setVisible(forKeys);
    binaryCheck->setVisible(encryptRadio->isChecked() || signRadio->isChecked());
    // A proposed output takes the ending of the new action; the signature check's input is the
    // user's, and its output the signed file, both left as they are.
    if (!verifying)
        proposeOutputFile(inputFileEdit->text(), true);
    inputLabel->setText(verifying ? tr("Signature") : tr("Input"));
    outputLabel->setText(verifying ? tr("Signed file") : tr("Output"));
    signatureBar->dismiss();
}
