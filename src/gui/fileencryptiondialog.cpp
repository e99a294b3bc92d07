#include "fileencryptiondialog.h"

#include "cryptoreport.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "filedrop.h"
#include "importcommand.h"
#include "importreport.h"
#include "jobslot.h"
#include "keylist.h"
#include "keymodel.h"
#include "mnemonics.h"
#include "passphraseprompt.h"
#include "safefile.h"
#include "signaturebar.h"
#include "signerbox.h"
#include "signjob.h"
#include "verifyjob.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDebug>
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

// A signature file's name without its ending, or empty when it has none of the usual ones.
QString signedFileOf(const QString &signaturePath)
{
    for (const QString &ending : {QStringLiteral(".asc"), QStringLiteral(".sig")}) {
        if (signaturePath.endsWith(ending, Qt::CaseInsensitive))
            return signaturePath.left(signaturePath.size() - 4);
    }
    return QString();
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
    keyList->hide();
    // Room for eight keys without scrolling.
    QTableView *keyView = keyList->view();
    keyView->setMinimumHeight(keyView->horizontalHeader()->sizeHint().height() +
                              keyView->verticalHeader()->defaultSectionSize() * 8 + keyView->frameWidth() * 2 +
                              keyView->horizontalScrollBar()->sizeHint().height());
    keyList->setColumnWidth(KeyModel::NameColumn, 150);
    keyList->setColumnWidth(KeyModel::EmailColumn, 150);

    decryptRadio = new QRadioButton(tr("&Decrypt"));
    decryptRadio->setObjectName(QStringLiteral("decryptRadio"));
    connect(decryptRadio, &QRadioButton::clicked, this, &FileEncryptionDialog::hideKeyList);
    encryptRadio = new QRadioButton(tr("&Encrypt"));
    encryptRadio->setObjectName(QStringLiteral("encryptRadio"));
    connect(encryptRadio, &QRadioButton::clicked, this, &FileEncryptionDialog::showKeyList);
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
    signCheck->hide();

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

    QVBoxLayout *mainLayout = new QVBoxLayout();
    mainLayout->addWidget(actionGroupBox);
    mainLayout->addWidget(fileGroupBox);
    progressBar = new QProgressBar();
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setRange(0, 1000);
    progressBar->hide();

    mainLayout->addWidget(keyList);
    mainLayout->addWidget(signCheck);
    mainLayout->addWidget(signatureBar);
    mainLayout->addWidget(progressBar);
    mainLayout->addWidget(buttonBox);
    mainLayout->addStretch(0);
    setLayout(mainLayout);
    Mnemonics::makeLatinReachable(this);

    // Key files dropped on the list are imported, as on every key list of the program.
    new FileDrop(keyList->view()->viewport(),
                 [this](const QStringList &paths) { importKey(new ImportCommand(paths, shared, this)); });

    // One operation at a time: an import, or the job OK started.
    jobSlot = new JobSlot(this, nullptr);
    jobSlot->setAlsoBusy([this] { return !job.isNull(); });
    connect(jobSlot, &JobSlot::busyChanged, this,
            [this](bool busy) { buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!busy); });
}

// A job still running when the dialog goes is cancelled: its worker removes the partial output.
FileEncryptionDialog::~FileEncryptionDialog()
{
    if (job)
        job->cancel();
}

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
    QFile file(path);
    if (!openPgp && file.open(QIODevice::ReadOnly))
        openPgp = FileDrop::startsEncryptedMessage(file.read(1));
    if (openPgp) {
        decryptRadio->setChecked(true);
        hideKeyList();
    } else {
        encryptRadio->setChecked(true);
        showKeyList();
    }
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
    } else if (encryptRadio->isChecked() || signRadio->isChecked())
        outputFileEdit->setText(path + QStringLiteral(".asc"));
    else if (path.endsWith(QStringLiteral(".asc"), Qt::CaseInsensitive))
        outputFileEdit->setText(path.left(path.size() - 4));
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

bool FileEncryptionDialog::signerFor(Core::Key *signer)
{
    *signer = shared.signing().signingKey();
    if (!signer->isNull())
        return true;
    CryptoReport::showNoSigner(this);
    return false;
}

void FileEncryptionDialog::executeAction()
{
    if (jobSlot->isBusy()) {
        jobSlot->refuse();
        return;
    }
    const QString inputPath = inputFileEdit->text();
    const QString outputPath = outputFileEdit->text();
    signatureBar->dismiss();
    // Said before GnuPG reads a byte: a large file would go through all of it first.
    if (!verifyRadio->isChecked() && !outputWritable(outputPath))
        return;
    if (signRadio->isChecked()) {
        Core::Key signer;
        if (!signerFor(&signer) || !mayReplace(outputPath))
            return;
        auto *signJob = new Core::SignJob(shared.engine(), this);
        connect(signJob, &Core::SignJob::result, this, [this, outputPath](const Core::SignResult &result) {
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                shared.prompt()->forgetAll();
                CryptoReport::showError(this, tr("Error signing"), result.message);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            finishJob(result, outputPath);
        });
        startJob(signJob);
        signJob->startFile(signer, inputPath, outputPath);
    } else if (verifyRadio->isChecked()) {
        auto *verifyJob = new Core::VerifyJob(shared.engine(), this);
        connect(verifyJob, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) {
            if (result.ok()) {
                // The dialog stays: the bar says what the signatures are worth.
                finishJob(Core::Result::cancelledResult(), QString());
                signatureBar->showSignatures(result.signatures, SignatureBar::File);
                return;
            }
            if (!result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                const QString text = result.failure() == Core::Failure::NoData
                                         ? tr("There is no signature in the file.")
                                         : result.message;
                CryptoReport::showError(this, tr("Error verifying"), text);
                finishJob(Core::Result::cancelledResult(), QString());
                return;
            }
            finishJob(result, QString());
        });
        startJob(verifyJob);
        verifyJob->startFile(inputPath, outputPath);
    } else if (encryptRadio->isChecked()) {
        const QList<Core::Key> ticked = keyList->checkedKeys();
        if (ticked.isEmpty()) {
            QMessageBox::warning(this, tr("Encrypt"),
                                 tr("No recipient is ticked: tick the boxes of the recipients' keys."));
            return;
        }
        Core::Key signer;
        if (signCheck->isChecked() && !signerFor(&signer))
            return;
        const QList<Core::Key> keys = shared.signing().recipients(ticked);
        if (!mayReplace(outputPath))
            return;
        auto *encryptJob = new Core::EncryptJob(shared.engine(), this);
        connect(encryptJob, &Core::EncryptJob::result, this, [this, outputPath](const Core::EncryptResult &result) {
            // Refused: the output file stays as it was.
            if (!result.refused.isEmpty() && result.fileProblem == Core::Result::NoFileProblem) {
                CryptoReport::showRefusal(this, result, shared.keys());
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                shared.prompt()->forgetAll();
                CryptoReport::showError(this, CryptoReport::encryptTitle(), result.message);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            finishJob(result, outputPath);
        });
        startJob(encryptJob);
        encryptJob->startFile(keys, inputPath, outputPath, signer);
    } else {
        if (!mayReplace(outputPath))
            return;
        auto *decryptJob = new Core::DecryptJob(shared.engine(), this);
        connect(decryptJob, &Core::DecryptJob::result, this, [this, outputPath](const Core::DecryptResult &result) {
            if (!result.unsupportedAlgorithm.isEmpty() && result.fileProblem == Core::Result::NoFileProblem) {
                QMessageBox::critical(this, tr("Unsupported algorithm"), result.unsupportedAlgorithm);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            if (!result.ok()) {
                shared.prompt()->forgetAll();
                if (!result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                    CryptoReport::showError(this, CryptoReport::decryptTitle(),
                                            CryptoReport::decryptFailure(result, CryptoReport::File));
                    finishJob(Core::Result::cancelledResult(), outputPath);
                    return;
                }
            }
            QStringList lines;
            for (const Core::Signature &signature : result.signatures)
                lines.append(SignatureBar::describe(signature, SignatureBar::File));
            if (lines.isEmpty())
                lines.append(SignatureBar::notSigned(SignatureBar::File));
            finishJob(result, outputPath, lines.join(QLatin1Char('\n')));
        });
        startJob(decryptJob);
        decryptJob->startFile(inputPath, outputPath);
    }
}

bool FileEncryptionDialog::outputWritable(const QString &outputPath)
{
    if (outputPath.isEmpty()) {
        QMessageBox::warning(this, tr("Encrypt / Decrypt File"),
                             tr("There is no output file: enter the file to write to under Output."));
        return false;
    }
    // The output is written beside its place and renamed into it: its folder must take a file.
    const QFileInfo info(outputPath);
    const QFileInfo folder(info.absolutePath());
    QString reason;
    if (info.isDir())
        reason = tr("It is a folder");
    else if (!folder.isDir())
        reason = tr("No such folder");
    else if (!folder.isWritable())
        reason = tr("The folder is read-only");
    if (reason.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("File"), tr("Cannot write file %1:\n%2.").arg(outputPath, reason),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

bool FileEncryptionDialog::mayReplace(const QString &outputPath)
{
    const QFileInfo info(outputPath);
    if (outputPath.isEmpty() || !info.exists() || info.isDir())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Encrypt / Decrypt File"),
                    tr("The file %1 exists. Replace it?").arg(outputPath), QMessageBox::Yes | QMessageBox::No, this);
    // A file name is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void FileEncryptionDialog::startJob(Core::Job *started)
{
    job = started;
    jobSlot->update();
    started->setPassphraseProvider(shared.prompt());
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    progressBar->setRange(0, 0);
    progressBar->show();
    connect(started, &Core::Job::progress, this, [this](qint64 current, qint64 total) {
        if (total > 0 && current <= total) {
            progressBar->setRange(0, 1000);
            progressBar->setValue(int(current * 1000 / total));
        }
    });
    connect(started, &Core::Job::finished, started, &QObject::deleteLater);
}

void FileEncryptionDialog::finishJob(const Core::Result &result, const QString &outputPath, const QString &details)
{
    job = nullptr;
    jobSlot->update();
    progressBar->hide();
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    if (result.fileProblem == Core::Result::CannotRead) {
        qDebug().noquote() << tr("couldn't open file: ") + result.problemFile;
        QMessageBox::warning(this, tr("Application"),
                             tr("Cannot read file %1:\n%2.").arg(result.problemFile, result.message));
        return;
    }
    if (result.fileProblem == Core::Result::CannotWrite) {
        QMessageBox::warning(this, tr("File"),
                             tr("Cannot write file %1:\n%2.").arg(result.problemFile, result.message));
        return;
    }
    if (!result.ok()) {
        if (!result.cancelled)
            qDebug() << "[Error] file encryption:" << result.message;
        return;
    }
    accept();
    // A file name and user ids are no markup.
    QMessageBox done(QMessageBox::Information, tr("Done"), tr("Output saved to %1").arg(outputPath), QMessageBox::Ok,
                     this);
    done.setTextFormat(Qt::PlainText);
    // What the decrypted file's signatures say; a box has no room for a bar.
    if (!details.isEmpty())
        done.setInformativeText(details);
    done.exec();
}

void FileEncryptionDialog::reject()
{
    // Cancel while GnuPG works stops GnuPG; the dialog stays for another try.
    if (job) {
        job->cancel();
        return;
    }
    QDialog::reject();
}

void FileEncryptionDialog::hideKeyList()
{
    keyList->hide();
}

bool FileEncryptionDialog::isBusy() const
{
    return jobSlot->isBusy();
}

void FileEncryptionDialog::showKeyList()
{
    keyList->show();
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

void FileEncryptionDialog::updateMode()
{
    const bool verifying = verifyRadio->isChecked();
    keyList->setVisible(encryptRadio->isChecked());
    signCheck->setVisible(encryptRadio->isChecked());
    inputLabel->setText(verifying ? tr("Signature") : tr("Input"));
    outputLabel->setText(verifying ? tr("Signed file") : tr("Output"));
    signatureBar->dismiss();
}
