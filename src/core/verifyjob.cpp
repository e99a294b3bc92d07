#include "verifyjob.h"

#include "context.h"
#include "filepair.h"
#include "secrets.h"

namespace Core {

namespace {

VerifyResult failed(const Result &problem)
{
    VerifyResult result;
    static_cast<Result &>(result) = problem;
    return result;
}

} // namespace

void VerifyJob::startText(const QString &text, const TextEncoding &encoding)
{
    launch<VerifyResult>(
        [text, encoding](Context &ctx) {
            // A text that holds characters its file's encoding cannot store came from elsewhere.
            QByteArray bytes = encoding.canEncode(text) ? encoding.encode(text) : text.toUtf8();
            VerifyResult result = ctx.verifyBytes(bytes);
            if (result.ok() && !result.clearSigned)
                result.text = QString::fromUtf8(upToNul(result.output));
            Secrets::wipe(result.output);
            return result;
        },
        [this](const VerifyResult &r) { emit result(r); });
}

void VerifyJob::startFile(const QString &signaturePath, const QString &signedPath)
{
    launch<VerifyResult>(
        [signaturePath, signedPath](Context &ctx) {
            VerifyResult result;
            QFile signature(signaturePath);
            QFile content(signedPath);
            if (const Result opened = FilePair::openForReading(signature, signaturePath); !opened.ok())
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
            if (const Result opened = FilePair::openForReading(content, signedPath); !opened.ok())
                return failed(opened);
            Data signedData = Data::onFd(content.handle());
            signedData.setSizeHint(content.size());
            return ctx.verify(in, &signedData, nullptr);
        },
        [this](const VerifyResult &r) { emit result(r); });
}

} // namespace Core
