/*
 * Wraps each kind of encryption in a launch() call: one lambda works with the Context, the other
 * emits its result. Inputs are captured by value, so the work does not depend on the caller's
 * variables. The file variants stream through a FilePair, the text variants hold the whole message
 * in memory. Raw bytes and files are sampled first to decide whether GnuPG should compress them.
 */
#include "encryptjob.h"

#include "compressionprobe.h"
#include "context.h"
#include "data.h"
#include "filepair.h"
#include "secrets.h"

#include <unistd.h>

namespace Core {

namespace {

// Looks at the file's first bytes; pread leaves the descriptor's offset at the start, where
// GnuPG begins to read.
bool worthCompressing(int handle)
{
    QByteArray sample(CompressionProbe::SampleSize, Qt::Uninitialized);
    // Fewer bytes than asked for are normal with a short file; a failed read leaves an empty
    // sample, and the probe decides on that.
    const ssize_t got = ::pread(handle, sample.data(), size_t(sample.size()), 0);
    sample.truncate(got > 0 ? qsizetype(got) : 0);
    return !CompressionProbe::looksCompressed(sample);
}

} // namespace

void EncryptJob::start(const QList<Key> &recipients, const QByteArray &plain)
{
    launch<EncryptResult>(
        [recipients, plain](Context &ctx) {
            // The sample is capped at the size of the data, as first() must not reach beyond the
            // end of the view.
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
            EncryptResult result = ctx.encryptBytes(recipients, bytes, true, signer);
            if (result.ok())
                result.text = QString::fromLatin1(upToNul(result.output));
            // The armoured message now lives in the text; the bytes would only be a second copy of
            // it.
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
            // Set before the run, as the Context writes its output in the form chosen here.
            ctx.setArmor(armor);
            FilePair files(inputPath, outputPath, false);
            return files.run<EncryptResult>([&](Data &out) {
                // Sampled before GnuPG starts reading; the descriptor still stands at the start
                // for inputData().
                const bool compress = worthCompressing(files.inputHandle());
                Data in = files.inputData();
                return ctx.encrypt(recipients, in, out, compress, signer);
            });
        },
        [this](const EncryptResult &r) { emit result(r); });
}

void EncryptJob::startTextWithPassphrase(const QString &plain)
{
    launch<EncryptResult>(
        [plain](Context &ctx) {
            QByteArray bytes = plain.toUtf8();
            QByteArray output;
            EncryptResult result;
            {
                // Both data objects only refer to the byte arrays, so this block ends their life
                // before the output is read and the plain bytes are wiped.
                Data input = Data::fromBytes(bytes);
                Data sink = Data::intoBytes(&output);
                result = ctx.encryptWithPassphrase(input, sink);
            }
            if (result.ok())
                result.text = QString::fromLatin1(output);
            // This UTF-8 copy of the plain text is wiped whether or not the encryption succeeded.
            Secrets::wipe(bytes);
            return result;
        },
        [this](const EncryptResult &r) { emit result(r); });
}

void EncryptJob::startFileWithPassphrase(const QString &inputPath, const QString &outputPath, bool armor)
{
    launch<EncryptResult>(
        [inputPath, outputPath, armor](Context &ctx) {
            ctx.setArmor(armor);
            FilePair files(inputPath, outputPath, false);
            return files.run<EncryptResult>([&](Data &out) {
                const bool compress = worthCompressing(files.inputHandle());
                Data in = files.inputData();
                return ctx.encryptWithPassphrase(in, out, compress);
            });
        },
        [this](const EncryptResult &r) { emit result(r); });
}

} // namespace Core
