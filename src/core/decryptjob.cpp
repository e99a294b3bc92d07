#include "decryptjob.h"

#include "context.h"
#include "filepair.h"
#include "secrets.h"
#include "textencoding.h"

namespace Core {

namespace {

// Into a file: nothing of a message GnuPG cannot fully read is kept.
DecryptResult decryptWhole(Context &ctx, Data &in, Data &out)
{
    DecryptResult result = ctx.decrypt(in, out);
    if (result.ok() && !result.unsupportedAlgorithm.isEmpty())
        result.code = gpg_error(GPG_ERR_UNSUPPORTED_ALGORITHM);
    return result;
}

} // namespace

QString DecryptJob::textOf(const QByteArray &plain, QString *text)
{
    const TextEncoding encoding = TextEncoding::detect(plain, text);
    return encoding == TextEncoding() ? QString() : encoding.name();
}

void DecryptJob::start(const QByteArray &message)
{
    launch<DecryptResult>([message](Context &ctx) { return ctx.decryptBytes(message); },
                          [this](const DecryptResult &r) { emit result(r); });
}

static const char armorHeader[] = "-----BEGIN PGP MESSAGE-----";

qsizetype DecryptJob::armorLineBreak(const QString &message)
{
    // GnuPG finds no armour that does not start a line. The header is ASCII: its place in the
    // text is its place in the Latin-1 bytes.
    const qsizetype pos = message.indexOf(QLatin1String(armorHeader));
    return pos > 0 && message.at(pos - 1) != QLatin1Char('\n') ? pos : -1;
}

void DecryptJob::startText(const QString &message, bool keepBytes, qint64 limit)
{
    launch<DecryptResult>(
        [message, keepBytes, limit](Context &ctx) {
            // Read in place: a copy of the whole message as bytes would stand beside the text
            // and GnuPG's output.
            const qsizetype lineBreak = armorLineBreak(message);
            Data in = Data::fromLatin1(message, lineBreak);
            DecryptResult result = ctx.decryptBytes(in, message.size() + (lineBreak >= 0 ? 1 : 0), limit);
            // Text after a zero byte would be lost in the editor: such a plain text is
            // binary data, kept as bytes for a file.
            result.binary = result.ok() && result.output.contains('\0');
            if (!keepBytes && !result.binary) {
                if (result.ok())
                    result.encoding = textOf(result.output, &result.text);
                Secrets::wipe(result.output);
            }
            return result;
        },
        [this](const DecryptResult &r) { emit result(r); });
}

void DecryptJob::startTextToFile(const QString &message, const QString &outputPath)
{
    launch<DecryptResult>(
        [message, outputPath](Context &ctx) {
            FilePair files(outputPath, true);
            return files.run<DecryptResult>([&](Data &out) {
                Data in = Data::fromLatin1(message, armorLineBreak(message));
                return decryptWhole(ctx, in, out);
            });
        },
        [this](const DecryptResult &r) { emit result(r); });
}

void DecryptJob::startFile(const QString &inputPath, const QString &outputPath)
{
    launch<DecryptResult>(
        [inputPath, outputPath](Context &ctx) {
            // Decrypted data is the user's secret: the new file is readable by its owner only.
            FilePair files(inputPath, outputPath, true);
            return files.run<DecryptResult>([&](Data &out) {
                Data in = files.inputData();
                return decryptWhole(ctx, in, out);
            });
        },
        [this](const DecryptResult &r) { emit result(r); });
}

} // namespace Core
