#include "encryptjob.h"

#include "compressionprobe.h"
#include "context.h"
#include "data.h"
#include "filepair.h"
#include "secrets.h"

#include <unistd.h>

namespace Core {

void EncryptJob::start(const QList<Key> &recipients, const QByteArray &plain)
{
    launch<EncryptResult>(
        [recipients, plain](Context &ctx) {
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
            ctx.setArmor(armor);
            FilePair files(inputPath, outputPath, false);
            return files.run<EncryptResult>([&](Data &out) {
                // pread leaves the descriptor's offset at the start, where GnuPG begins to read.
                QByteArray sample(CompressionProbe::SampleSize, Qt::Uninitialized);
                const ssize_t got = ::pread(files.inputHandle(), sample.data(), size_t(sample.size()), 0);
                sample.truncate(got > 0 ? qsizetype(got) : 0);
                Data in = files.inputData();
                return ctx.encrypt(recipients, in, out, !CompressionProbe::looksCompressed(sample), signer);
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
                Data input = Data::fromBytes(bytes);
                Data sink = Data::intoBytes(&output);
                result = ctx.encryptWithPassphrase(input, sink);
            }
            if (result.ok())
                result.text = QString::fromLatin1(output);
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
                QByteArray sample(CompressionProbe::SampleSize, Qt::Uninitialized);
                const ssize_t got = ::pread(files.inputHandle(), sample.data(), size_t(sample.size()), 0);
                sample.truncate(got > 0 ? qsizetype(got) : 0);
                Data in = files.inputData();
                return ctx.encryptWithPassphrase(in, out, !CompressionProbe::looksCompressed(sample));
            });
        },
        [this](const EncryptResult &r) { emit result(r); });
}

} // namespace Core
