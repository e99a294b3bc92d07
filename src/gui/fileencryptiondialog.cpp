#include "fileencryptiondialog.h"

#include "cryptoreport.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "filedrop.h"
#include "importjob.h"
#include "importreport.h"
#include "keylist.h"
#include "keymodel.h"
#include "mnemonics.h"
#include "passphraseprompt.h"
#include "safefile.h"
#include "settings.h"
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

#include <gpgme.h>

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

FileEncryptionDialog::FileEncryptionDialog(const Session &session, QWidget *parent) : QDialog(parent), shared(session)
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

    keyList = new KeyList(shared.keys);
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

    const Settings settings;
    signCheck = new QCheckBox(tr("Sign with my key as well"));
    signCheck->setObjectName(QStringLiteral("signCheck"));
    signCheck->setChecked(!SignerBox::signer(settings, shared.keys).isEmpty());
    signCheck->hide();

    QHBoxLayout *actionLayout = new QHBoxLayout();
    actionLayout->addWidget(decryptRadio);
    actionLayout->addWidget(encryptRadio);
    actionLayout->addWidget(signRadio);
    actionLayout->addWidget(verifyRadio);
    actionGroupBox->setLayout(actionLayout);

    signatureBar = new SignatureBar(this);
    connect(signatureBar, &SignatureBar::importFromClipboardRequested, this,
            [this] { importKey(QApplication::clipboard()->text(QClipboard::Clipboard).toLatin1()); });
    connect(signatureBar, &SignatureBar::importFromFileRequested, this, [this] {
        const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Key"), startFolder(inputFileEdit),
                                                              tr("Key Files") + QStringLiteral(" (*.asc *.txt);;") +
                                                                  tr("All Files") + QStringLiteral(" (*)"));
        if (fileName.isNull())
            return;
        QByteArray keyData;
        QString error;
        if (!SafeFile::read(fileName, &keyData, &error, ImportReport::MaxKeyFileSize)) {
            QMessageBox::warning(this, tr("Import Key"), tr("Cannot read file %1:\n%2.").arg(fileName, error));
            return;
        }
        importKey(keyData);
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
    new FileDrop(keyList->view()->viewport(), [this](const QStringList &paths) {
        const QByteArray keyData = FileDrop::readKeyFiles(paths, this);
        if (keyData.isEmpty())
            return;
        auto *import = new Core::ImportJob(shared.engine, this);
        import->setPassphraseProvider(shared.prompt);
        ImportReport::follow(this, import, shared.keys);
        connect(import, &Core::Job::finished, import, &QObject::deleteLater);
        import->start(keyData);
    });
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
    if (!openPgp && file.open(QIODevice::ReadOnly)) {
        // The first packet's tag, in the old or the new packet format: a public-key (1) or a
        // symmetric-key (3) encrypted session key starts an encrypted message.
        char first = 0;
        if (file.getChar(&first) && (first & 0x80)) {
            const int tag = (first & 0x40) ? (first & 0x3f) : ((first >> 2) & 0x0f);
            openPgp = tag == 1 || tag == 3;
        }
    }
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

void FileEncryptionDialog::proposeOutputFile(const QString &path)
{
    if (path.isEmpty() || !outputFileEdit->text().isEmpty())
        return;
    if (verifyRadio->isChecked()) {
        // The signature, or the file it signs with the signature beside it.
        QString signedFile = signedFileOf(path);
        if (signedFile.isEmpty()) {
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
    *signer = SignerBox::signingKey(Settings(), shared.keys);
    if (!signer->isNull())
        return true;
    QMessageBox::warning(this, tr("No Signing Key"),
                         tr("No key to sign with is chosen. Choose one of your keys under \"Sign with\" in the main "
                            "window or in the settings."));
    return false;
}

void FileEncryptionDialog::executeAction()
{
    if (job)
        return;
    const QString inputPath = inputFileEdit->text();
    const QString outputPath = outputFileEdit->text();
    signatureBar->dismiss();
    if (signRadio->isChecked()) {
        Core::Key signer;
        if (!signerFor(&signer) || !mayReplace(outputPath))
            return;
        auto *signJob = new Core::SignJob(shared.engine, this);
        connect(signJob, &Core::SignJob::result, this, [this, outputPath](const Core::SignResult &result) {
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                shared.prompt->forgetAll();
                CryptoReport::showError(this, tr("Error signing"), result.message);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            finishJob(result, outputPath);
        });
        startJob(signJob);
        signJob->startFile(signer, inputPath, outputPath);
    } else if (verifyRadio->isChecked()) {
        auto *verifyJob = new Core::VerifyJob(shared.engine, this);
        connect(verifyJob, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) {
            if (result.ok()) {
                // The dialog stays: the bar says what the signatures are worth.
                finishJob(Core::Result::cancelledResult(), QString());
                signatureBar->showSignatures(result.signatures, SignatureBar::File);
                return;
            }
            if (!result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                const QString text = gpgme_err_code(result.code) == GPG_ERR_NO_DATA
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
                                 tr("Nothing has been encrypted: tick the box of each recipient in the key list."));
            return;
        }
        Core::Key signer;
        if (signCheck->isChecked() && !signerFor(&signer))
            return;
        const QList<Core::Key> keys = SignerBox::recipients(ticked, Settings(), shared.keys);
        if (!mayReplace(outputPath))
            return;
        auto *encryptJob = new Core::EncryptJob(shared.engine, this);
        connect(encryptJob, &Core::EncryptJob::result, this, [this, outputPath](const Core::EncryptResult &result) {
            // Refused: the output file stays as it was.
            if (!result.refused.isEmpty() && result.fileProblem == Core::Result::NoFileProblem) {
                CryptoReport::showRefusal(this, result, shared.keys);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                shared.prompt->forgetAll();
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
        auto *decryptJob = new Core::DecryptJob(shared.engine, this);
        connect(decryptJob, &Core::DecryptJob::result, this, [this, outputPath](const Core::DecryptResult &result) {
            if (!result.unsupportedAlgorithm.isEmpty() && result.fileProblem == Core::Result::NoFileProblem) {
                QMessageBox::critical(this, tr("Unsupported algorithm"), result.unsupportedAlgorithm);
                finishJob(Core::Result::cancelledResult(), outputPath);
                return;
            }
            if (!result.ok()) {
                shared.prompt->forgetAll();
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

bool FileEncryptionDialog::mayReplace(const QString &outputPath)
{
    // A folder is never replaced: the job reports that it cannot write there.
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
    started->setPassphraseProvider(shared.prompt);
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
    progressBar->hide();
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    if (result.fileProblem == Core::Result::CannotRead) {
        qDebug().noquote() << tr("couldn't open file: ") + result.problemFile;
        QMessageBox::warning(this, tr("Encrypt / Decrypt File"),
                             tr("Cannot read file %1:\n%2.").arg(result.problemFile, result.message));
        return;
    }
    if (result.fileProblem == Core::Result::CannotWrite) {
        QMessageBox::warning(this, tr("Encrypt / Decrypt File"),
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

void FileEncryptionDialog::showKeyList()
{
    keyList->show();
}

void FileEncryptionDialog::importKey(const QByteArray &keyData)
{
    if (job)
        return;
    auto *importJob = new Core::ImportJob(shared.engine, this);
    startJob(importJob);
    connect(importJob, &Core::ImportJob::result, this,
            [this](const Core::ImportResult &) { finishJob(Core::Result::cancelledResult(), QString()); });
    ImportReport::follow(this, importJob, shared.keys);
    importJob->start(keyData);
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
