/*
 * Bodies of the encrypt, decrypt, sign and verify jobs: each start method hands launch() a piece
 * of work that calls a Context and a second function that emits the result. Work on text converts
 * it to bytes and back, and clears or wipes the byte output it no longer needs. Work that writes a
 * file goes through FilePair: open both ends, pass their descriptors to GnuPG, copy the write
 * error out of the output Data, then call finish(), which alone decides whether the target is
 * replaced. Verification writes no file and opens its inputs directly.
 */
#include "compressionprobe.h"
#include "context.h"
#include "data.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "secrets.h"
#include "signjob.h"
#include "verifyjob.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <utility>

namespace Core {

namespace {

// Opens a file GnuPG reads through its descriptor. Anything but a regular file (a FIFO, a
// device) could block in open() or never end.
Result openInputFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist passes this test on purpose of the message: open() below then
    // fails with the system's own reason. A link to a regular file counts as regular, since
    // QFileInfo follows links.
    if (info.exists() && !info.isFile())
        return Result::fileResult(Result::CannotRead, path, QFile::tr("Not a regular file"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Result::fileResult(Result::CannotRead, path, file.errorString());
    return Result();
}

// Only the Result part is copied in; the fields that VerifyResult adds keep their defaults, so a
// file that did not open yields no signatures.
VerifyResult failed(const Result &problem)
{
    VerifyResult result;
    static_cast<Result &>(result) = problem;
    return result;
}

// The two ends of a whole-file operation: the input read through its descriptor, the output
// written into a save file that replaces the target only on commit.
struct FilePair
{
    QFile input;
    QSaveFile output;
    // Success until an opening step fails, then the reason. The descriptors may be used only while
    // this is ok.
    Result problem;
    // 0 means that no write failed. The job sets it after the operation and before finish(), which
    // otherwise cannot tell a full disk from an error of GnuPG.
    int writeErrno = 0; // why GPGME's write into the output failed

    FilePair(const QString &inputPath, const QString &outputPath, bool privateOutput)
        : input(inputPath), output(outputPath)
    {
        // The input goes first: when it cannot be opened, the output is not opened either, and
        // `problem` keeps the input's reason.
        openInput(inputPath);
        if (problem.ok())
            openOutput(outputPath, privateOutput);
    }

    // The input comes from memory.
    FilePair(const QString &outputPath, bool privateOutput) : output(outputPath)
    {
        openOutput(outputPath, privateOutput);
    }

    void openOutput(const QString &outputPath, bool privateOutput)
    {
        // GnuPG writes straight into the descriptor: no buffer of the toolkit's in between.
        if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            problem = Result::fileResult(Result::CannotWrite, outputPath, output.errorString());
            return;
        }
        // Comes after open(), when there is a file to change, and before GnuPG gets the
        // descriptor, so ahead of the first byte of plain text.
        if (privateOutput)
            output.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    void openInput(const QString &inputPath) { problem = openInputFile(input, inputPath); }

    bool isOpen() const { return problem.ok(); }

    // Commits the output after a successful operation, and throws it away otherwise.
    template <typename R> void finish(R &result)
    {
        // Tested before the result: after a failed open the operation never ran, so `result` is
        // still a default one that counts as ok and would lead to a commit.
        if (!isOpen()) {
            static_cast<Result &>(result) = problem;
            return;
        }
        if (result.ok()) {
            // The target changes only here. A failed commit turns a successful operation into
            // CannotWrite, replacing the Result part and leaving the operation's other fields as
            // they were.
            if (!output.commit())
                static_cast<Result &>(result) =
                    Result::fileResult(Result::CannotWrite, output.fileName(), output.errorString());
        } else {
            // The temporary file is dropped, and a file that already stood at the target path
            // stays as it was. A cancelled operation stays reported as cancelled, even when a
            // write error was noted too.
            output.cancelWriting();
            // A full disk is the file's fault, not GnuPG's: the user is told which file.
            if (writeErrno != 0 && !result.cancelled)
                static_cast<Result &>(result) =
                    Result::fileResult(Result::CannotWrite, output.fileName(), qt_error_string(writeErrno));
        }
    }
};

} // namespace

void EncryptJob::start(const QList<Key> &recipients, const QByteArray &plain)
{
    // The inputs are captured by value because the work runs on a worker thread and may outlast
    // this call and its arguments.
    launch<EncryptResult>(
        [recipients, plain](Context &ctx) {
            // qMin keeps first() within the array, which it requires: a plain text shorter than
            // SampleSize is probed whole. Data that looks compressed already is encrypted without
            // another compression.
            const bool compress = !CompressionProbe::looksCompressed(
                QByteArrayView(plain).first(qMin(plain.size(), CompressionProbe::SampleSize)));
            return ctx.encryptBytes(recipients, plain, compress);
        },
        [this](const EncryptResult &r) { emit result(r); });
}

void EncryptJob::startText(const QList<Key> &recipients, const QString &plain, const Key &signer)
{
    launch<EncryptResult>(
        [recipients, plain, signer](Context &ctx) {
            const QByteArray bytes = plain.toUtf8();
            // Text skips the probe and is always compressed. The context's default armour makes
            // the output ASCII, so reading it as Latin-1 below loses nothing.
            EncryptResult result = ctx.encryptBytes(recipients, bytes, true, signer);
            if (result.ok())
                result.text = QString::fromLatin1(upToNul(result.output));
            result.output.clear();
            return result;
        },
        [this](const EncryptResult &r) { emit result(r); });
}

void EncryptJob::startFile(const QList<Key> &recipients, const QString &inputPath, const QString &outputPath,
                           const Key &signer, bool armor)
{
    launch<EncryptResult>(
        [recipients, inputPath, outputPath, signer, armor](Context &ctx) {
            EncryptResult result;
            // Has to precede encrypt(), as the context would otherwise write its default armoured
            // text.
            ctx.setArmor(armor);
            FilePair files(inputPath, outputPath, false);
            if (files.isOpen()) {
                // pread leaves the descriptor's offset at the start, where GnuPG begins to read.
                QByteArray sample(CompressionProbe::SampleSize, Qt::Uninitialized);
                const ssize_t got = ::pread(files.input.handle(), sample.data(), size_t(sample.size()), 0);
                // pread returns -1 on failure and 0 for an empty file; both leave an empty sample,
                // and the encryption goes on. Cutting to the bytes read keeps the uninitialized
                // rest of the buffer away from the probe.
                sample.truncate(got > 0 ? qsizetype(got) : 0);
                Data in = Data::onFd(files.input.handle());
                in.setSizeHint(files.input.size());
                Data out = Data::intoFd(files.output.handle());
                result = ctx.encrypt(recipients, in, out, !CompressionProbe::looksCompressed(sample), signer);
                files.writeErrno = out.writeErrno();
            }
            // Called outside the block so that a failed open reaches the result as well.
            files.finish(result);
            return result;
        },
        [this](const EncryptResult &r) { emit result(r); });
}

void DecryptJob::start(const QByteArray &message)
{
    launch<DecryptResult>([message](Context &ctx) { return ctx.decryptBytes(message); },
                          [this](const DecryptResult &r) { emit result(r); });
}

// Puts the first armour header at the start of a line, changing the caller's array. For
// "Hi-----BEGIN PGP MESSAGE-----" the header is at 2 and the byte at 1 is "i", so a newline goes
// in at 2. A header at 0, one after a newline, or none (-1) changes nothing.
void DecryptJob::ensureArmorOnNewLine(QByteArray &message)
{
    static const char header[] = "-----BEGIN PGP MESSAGE-----";
    const qsizetype pos = message.indexOf(header);
    if (pos > 0 && message.at(pos - 1) != '\n')
        message.insert(pos, '\n');
}

void DecryptJob::startText(const QString &message, bool keepBytes, qint64 limit)
{
    launch<DecryptResult>(
        [message, keepBytes, limit](Context &ctx) {
            QByteArray bytes = message.toLatin1();
            ensureArmorOnNewLine(bytes);
            DecryptResult result = ctx.decryptBytes(bytes, limit);
            // Text after a zero byte would be lost in the editor: such a plain text is
            // binary data, kept as bytes for a file.
            result.binary = result.ok() && result.output.contains('\0');
            // The caller gets either bytes or text. With keepBytes, or when the plain text holds a
            // zero byte, `output` stays filled and `text` is not set; otherwise the text is
            // decoded first and the bytes are wiped, also after a failure, when part of the plain
            // text may have arrived.
            if (!keepBytes && !result.binary) {
                if (result.ok())
                    result.text = QString::fromUtf8(result.output);
                Secrets::wipe(result.output);
            }
            return result;
        },
        [this](const DecryptResult &r) { emit result(r); });
}

// Decrypts armoured text straight into a file readable by its owner only, so the plain text is not
// collected in the result.
void DecryptJob::startTextToFile(const QString &message, const QString &outputPath)
{
    launch<DecryptResult>(
        [message, outputPath](Context &ctx) {
            DecryptResult result;
            FilePair files(outputPath, true);
            if (files.isOpen()) {
                QByteArray bytes = message.toLatin1();
                ensureArmorOnNewLine(bytes);
                Data in = Data::fromBytes(bytes);
                Data out = Data::intoFd(files.output.handle());
                result = ctx.decrypt(in, out);
                files.writeErrno = out.writeErrno();
                // An ok result can still name an algorithm GnuPG does not support. The error code
                // must be set before finish(), which commits whatever is ok.
                if (result.ok() && !result.unsupportedAlgorithm.isEmpty())
                    result.code = gpg_error(GPG_ERR_UNSUPPORTED_ALGORITHM);
            }
            files.finish(result);
            return result;
        },
        [this](const DecryptResult &r) { emit result(r); });
}

void DecryptJob::startFile(const QString &inputPath, const QString &outputPath)
{
    launch<DecryptResult>(
        [inputPath, outputPath](Context &ctx) {
            DecryptResult result;
            // Decrypted data is the user's secret: the new file is readable by its owner only.
            FilePair files(inputPath, outputPath, true);
            if (files.isOpen()) {
                Data in = Data::onFd(files.input.handle());
                in.setSizeHint(files.input.size());
                Data out = Data::intoFd(files.output.handle());
                result = ctx.decrypt(in, out);
                files.writeErrno = out.writeErrno();
                // Nothing of a message GnuPG cannot read is kept.
                if (result.ok() && !result.unsupportedAlgorithm.isEmpty())
                    result.code = gpg_error(GPG_ERR_UNSUPPORTED_ALGORITHM);
            }
            files.finish(result);
            return result;
        },
        [this](const DecryptResult &r) { emit result(r); });
}

void SignJob::startText(const Key &signer, const QString &text)
{
    launch<SignResult>(
        [signer, text](Context &ctx) {
            SignResult result = ctx.signBytes(signer, text.toUtf8(), Context::ClearSign);
            // A clear-signed text holds the text as it is, in UTF-8, within its armour.
            if (result.ok())
                result.text = QString::fromUtf8(upToNul(result.output));
            result.output.clear();
            return result;
        },
        [this](const SignResult &r) { emit result(r); });
}

// The input is only read; the file written is the detached signature, which replaces
// `signaturePath` once signing has succeeded.
void SignJob::startFile(const Key &signer, const QString &inputPath, const QString &signaturePath, bool armor)
{
    launch<SignResult>(
        [signer, inputPath, signaturePath, armor](Context &ctx) {
            SignResult result;
            ctx.setArmor(armor);
            FilePair files(inputPath, signaturePath, false);
            if (files.isOpen()) {
                Data in = Data::onFd(files.input.handle());
                in.setSizeHint(files.input.size());
                Data out = Data::intoFd(files.output.handle());
                result = ctx.sign(signer, in, out, Context::DetachedSign);
                files.writeErrno = out.writeErrno();
            }
            files.finish(result);
            return result;
        },
        [this](const SignResult &r) { emit result(r); });
}

void VerifyJob::startText(const QString &text)
{
    launch<VerifyResult>(
        [text](Context &ctx) {
            QByteArray bytes = text.toUtf8();
            VerifyResult result = ctx.verifyBytes(bytes);
            // A clear-signed message gets no text here, as its content already stands readable in
            // `text`. For a signed message the content is decoded before the wipe below, which
            // runs on failure too.
            if (result.ok() && !result.clearSigned)
                result.text = QString::fromUtf8(upToNul(result.output));
            Secrets::wipe(result.output);
            return result;
        },
        [this](const VerifyResult &r) { emit result(r); });
}

// An empty `signedPath` means that the signature file is a signed message carrying its own
// content; otherwise it is a detached signature over the file at `signedPath`.
void VerifyJob::startFile(const QString &signaturePath, const QString &signedPath)
{
    launch<VerifyResult>(
        [signaturePath, signedPath](Context &ctx) {
            VerifyResult result;
            QFile signature(signaturePath);
            QFile content(signedPath);
            if (const Result opened = openInputFile(signature, signaturePath); !opened.ok())
                return failed(opened);
            Data in = Data::onFd(signature.handle());
            if (signedPath.isEmpty()) {
                // The content of a signed message is not kept: only its signatures are asked for.
                QByteArray discarded;
                Data plain = Data::intoBytes(&discarded);
                result = ctx.verify(in, nullptr, &plain);
                Secrets::wipe(discarded);
                return result;
            }
            if (const Result opened = openInputFile(content, signedPath); !opened.ok())
                return failed(opened);
            // Data works on the descriptor that `content` owns, so the QFile is declared at the
            // top of the function and stays open until verify() has returned.
            Data signedData = Data::onFd(content.handle());
            signedData.setSizeHint(content.size());
            return ctx.verify(in, &signedData, nullptr);
        },
        [this](const VerifyResult &r) { emit result(r); });
}

} // namespace Core
