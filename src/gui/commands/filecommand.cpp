/*
 * Runs one file operation from question to report, for three kinds of input. doStart() calls
 * prepare(), which asks and checks what can stop the operation beforehand; then plain data is
 * written directly by savePlain(), while a file or a message goes through startJob(). There the
 * handler of each job's result stores `outcome` and, for a failure that needs its own words, a
 * title and text. After the job has ended, report() reads these and picks the one thing to tell.
 * `success` is set only where plain data was written or a job ended well.
 */
#include "filecommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "plainbox.h"
#include "safefile.h"
#include "secrets.h"
#include "signjob.h"
#include "uncertifiedwarning.h"
#include "verifyjob.h"
#include "visibletext.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

FileCommand::FileCommand(Mode mode, const QString &inputPath, const QString &outputPath, AppServices &services,
                         QWidget *parent)
    : FileCommand(FromFile, mode, inputPath, outputPath, services, parent)
{
}

FileCommand::FileCommand(Source from, Mode mode, const QString &inputPath, const QString &outputPath,
                         AppServices &services, QWidget *parent)
    : Command(services, parent), source(from), operation(mode), input(inputPath), output(outputPath)
{
}

// Input and output stay empty: startJob() takes the text from `message`, and prepare() fills
// `output` from the file dialog.
FileCommand *FileCommand::decryptMessage(const QString &text, AppServices &services, QWidget *parent)
{
    auto *command = new FileCommand(FromMessage, Decrypt, QString(), QString(), services, parent);
    command->message = text;
    return command;
}

// Decrypt is only what mode() answers here; with this source doStart() goes to savePlain() and no
// job is run.
FileCommand *FileCommand::savePlainData(QByteArray data, AppServices &services, QWidget *parent)
{
    auto *command = new FileCommand(FromPlainData, Decrypt, QString(), QString(), services, parent);
    command->plain = std::move(data);
    return command;
}

FileCommand::~FileCommand()
{
    // Covers the command that ends before savePlain(), as when the file dialog is given up; after
    // a save it is a second wipe.
    Secrets::wipe(plain);
}

void FileCommand::doStart()
{
    if (!prepare()) {
        done();
        return;
    }
    if (source == FromPlainData)
        savePlain();
    else
        startJob();
}

// Goes from the output to the keys to the question about replacing, and the first no ends it. For
// a signed file encryption that is outputWritable(), the recipients, findSigner(),
// certifiedEnough(), mayReplace(): the user is not asked about replacing a file when a key is
// still wanting.
bool FileCommand::prepare()
{
    if (source != FromFile) {
        // The file dialog asks before it names an existing file.
        output = QFileDialog::getSaveFileName(parentWidget(), tr("Save File"));
        if (output.isEmpty())
            return false;
    } else if (operation != Verify && !outputWritable()) {
        // Said before GnuPG reads a byte: a large file would go through all of it first.
        return false;
    }
    // A passphrase overrides recipients and signing set earlier: with `signing` cleared, no signer
    // is looked for below and the progress text does not speak of signing.
    if (operation == Encrypt && withPassphrase) {
        recipients.clear();
        signing = false;
    } else if (operation == Encrypt && recipients.isEmpty()) {
        PlainBox::warning(parentWidget(), tr("Encrypt"),
                          tr("No recipient is ticked: tick the boxes of the recipients' keys."));
        return false;
    }
    if ((operation == Sign || (operation == Encrypt && signing)) && !findSigner())
        return false;
    if (operation == Encrypt && !certifiedEnough())
        return false;
    // For Verify `output` names the signed file, which is read and not replaced; for the other
    // sources the dialog has asked already.
    return source != FromFile || operation == Verify || mayReplace();
}

bool FileCommand::outputWritable()
{
    if (output.isEmpty()) {
        PlainBox::warning(parentWidget(), tr("Encrypt / Decrypt File"),
                          tr("There is no output file: enter the file to write to under Output."));
        return false;
    }
    // The output is written beside its place and renamed into it: its folder must take a file.
    const QFileInfo info(output);
    // For /tmp/a.gpg this is /tmp; a bare a.gpg is taken relative to the current directory. An
    // existing read-only output is not refused here, since only its folder is tested.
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
    warn(fileTitle(), tr("Cannot write file %1:\n%2.").arg(output, reason));
    return false;
}

bool FileCommand::mayReplace()
{
    const QFileInfo info(output);
    if (!info.exists() || info.isDir())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Encrypt / Decrypt File"),
                    tr("The file %1 exists. Replace it?").arg(output), QMessageBox::Yes | QMessageBox::No,
                    parentWidget());
    // A file name is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool FileCommand::certifiedEnough()
{
    QList<Core::Key> uncertified;
    switch (UncertifiedWarning::ask(services(), services().signing().recipients(recipients), parentWidget(),
                                    &uncertified)) {
    case UncertifiedWarning::Encrypt:
        return true;
    case UncertifiedWarning::Certify:
        UncertifiedWarning::certifyLater(uncertified, services(), parentWidget());
        return false;
    case UncertifiedWarning::Cancel:
        break;
    }
    return false;
}

bool FileCommand::findSigner()
{
    signer = services().signing().signingKey();
    if (!signer.isNull())
        return true;
    CryptoReport::showNoSigner(parentWidget());
    return false;
}

// Only stores the words. report() shows them after the job, and takes a non-empty `failureText` as
// the sign that there is a failure to tell.
void FileCommand::fail(const QString &title, const QString &text)
{
    failureTitle = title;
    failureText = text;
}

// Each case follows the same order: make the job, connect its result, track(), start. `outcome` is
// a plain Core::Result, so what only the job's own result type holds, such as refused keys or
// signatures, has to be used inside the handler.
void FileCommand::startJob()
{
    const Core::Engine &engine = services().engine();
    switch (operation) {
    case Encrypt: {
        auto *job = new Core::EncryptJob(engine, this);
        connect(job, &Core::EncryptJob::result, this, [this](const Core::EncryptResult &result) {
            outcome = result;
            // File problems are left to report(), which words them from `outcome`; a text stored
            // by fail() would be shown in their place.
            if (result.fileProblem != Core::Result::NoFileProblem)
                return;
            // Refused: the output file stays as it was, and the lists show the refused keys anew.
            if (!result.refused.isEmpty()) {
                fail(CryptoReport::encryptTitle(), CryptoReport::refusal(result));
                services().keys()->refresh(CryptoReport::refusedKeys(result));
            } else if (!result.ok() && !result.cancelled) {
                services().prompt()->forgetAll();
                fail(CryptoReport::encryptTitle(), result.message);
            }
        });
        track(job, signing ? tr("Encrypting and signing...") : tr("Encrypting..."));
        if (withPassphrase)
            job->startFileWithPassphrase(input, output, armored);
        else
            job->startFile(services().signing().recipients(recipients), input, output, signer, armored);
        break;
    }
    case Decrypt: {
        auto *job = new Core::DecryptJob(engine, this);
        connect(job, &Core::DecryptJob::result, this, [this](const Core::DecryptResult &result) {
            outcome = result;
            checked = result.signatures;
            // Also after a cancel or a file problem, for which Encrypt and Sign leave the prompt
            // alone.
            if (!result.ok())
                services().prompt()->forgetAll();
            if (result.fileProblem != Core::Result::NoFileProblem)
                return;
            // Tested before ok(), so a named algorithm is reported as a failure whatever else the
            // result says, and `success` stays false.
            if (!result.unsupportedAlgorithm.isEmpty())
                fail(tr("Unsupported algorithm"), result.unsupportedAlgorithm);
            else if (!result.ok() && !result.cancelled)
                fail(
                    CryptoReport::decryptTitle(),
                    CryptoReport::decryptFailure(result, source == FromFile ? CryptoReport::File : CryptoReport::Text));
        });
        track(job, tr("Decrypting..."));
        if (source == FromMessage)
            job->startTextToFile(message, output);
        else
            job->startFile(input, output);
        break;
    }
    case Sign: {
        auto *job = new Core::SignJob(engine, this);
        connect(job, &Core::SignJob::result, this, [this](const Core::SignResult &result) {
            outcome = result;
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem) {
                services().prompt()->forgetAll();
                fail(tr("Error signing"), result.message);
            }
        });
        track(job, tr("Signing..."));
        job->startFile(signer, input, output, armored);
        break;
    }
    case Verify: {
        auto *job = new Core::VerifyJob(engine, this);
        connect(job, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) {
            outcome = result;
            checked = result.signatures;
            notes.clear();
            if (result.ok() && result.unsignedParts) {
                // The general note gives way when the lines can be named. With textOutside false
                // and two unsigned lines there is one note, listing both; with textOutside true as
                // well there are two notes; with neither, the general one stands alone.
                if (result.textOutside || result.unsignedLines.isEmpty())
                    notes.append(tr("The file holds more than the signed part: what stands before or after it is "
                                    "not covered by the signature."));
                if (!result.unsignedLines.isEmpty()) {
                    QStringList lines;
                    for (const QString &line : result.unsignedLines)
                        lines.append(Core::visibleText(line));
                    notes.append(tr("These lines of the signed block are not covered by the signature, whatever "
                                    "they say: %1")
                                     .arg(lines.join(QStringLiteral(" | "))));
                }
            }
            if (!result.ok() && !result.cancelled && result.fileProblem == Core::Result::NoFileProblem)
                fail(tr("Error verifying"), result.failure() == Core::Failure::NoData
                                                ? tr("There is no signature in the file.")
                                                : result.message);
        });
        track(job, tr("Verifying..."));
        job->startFile(input, output);
        break;
    }
    }
    // The matching working(false) comes from the callback in track().
    emit working(true);
}

// Has to be called before the job is started, so that no progress is missed. working(false) is
// sent ahead of report(), whose boxes would otherwise hold it back until the user closes them.
void FileCommand::track(Core::Job *job, const QString &progressText)
{
    connect(job, &Core::Job::progress, this, &FileCommand::progress);
    runJob(job, progressText, [this] {
        emit working(false);
        report();
    });
}

void FileCommand::savePlain()
{
    QString error;
    if (SafeFile::write(output, plain, &error, true)) {
        success = true;
        setStatusText(tr("Saved %1").arg(QDir::toNativeSeparators(output)));
    } else {
        warn(fileTitle(), tr("Cannot write file %1:\n%2.").arg(output, error));
    }
    // Wiped whether or not the write succeeded, so a failed save cannot be repeated with this
    // command.
    Secrets::wipe(plain);
    done();
}

// The order matters: a stored text wins over a file problem, and a file problem over a cancel. A
// cancel leaves through cancelled() and not through the done() at the end.
void FileCommand::report()
{
    if (!failureText.isEmpty()) {
        CryptoReport::showError(parentWidget(), failureTitle, failureText);
    } else if (outcome.fileProblem == Core::Result::CannotRead) {
        qDebug().noquote() << tr("couldn't open file: ") + outcome.problemFile;
        warn(fileTitle(), tr("Cannot read file %1:\n%2.").arg(outcome.problemFile, outcome.message));
    } else if (outcome.fileProblem == Core::Result::CannotWrite) {
        warn(fileTitle(), tr("Cannot write file %1:\n%2.").arg(outcome.problemFile, outcome.message));
    } else if (outcome.cancelled) {
        cancelled();
        return;
    } else if (outcome.ok()) {
        success = true;
        if (operation == Decrypt)
            setStatusText(tr("Decrypted into %1").arg(QDir::toNativeSeparators(output)));
    } else {
        // Reached by a failure whose text was empty, since the first test sees only a non-empty
        // `failureText`.
        qDebug() << "[Error] file operation:" << outcome.message;
    }
    done();
}

QString FileCommand::fileTitle() const
{
    // Named by what the user is doing: the file dialog's operation, or saving a decryption.
    return source == FromFile ? tr("Encrypt / Decrypt File") : tr("Save File");
}

void FileCommand::warn(const QString &title, const QString &text)
{
    // A file name is no markup.
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parentWidget());
    PlainBox::setText(box, text);
    box.exec();
}
