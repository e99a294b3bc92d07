/*
 * Checks signatures in an editor's text, in pairs of signature and content held in memory, or in
 * files, and emits one VerifyResult per job. The work is done in lambdas that own copies of their
 * arguments and call Context. Buffers that received message text are wiped before the lambda
 * returns, after what is needed has been taken from them.
 */
#include "verifyjob.h"

#include "clearsigned.h"
#include "context.h"
#include "filepair.h"
#include "secrets.h"

namespace Core {

namespace {

// Assigns only the Result part; the fields that VerifyResult adds keep their initial values.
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
            if (result.ok())
                result.text = QString::fromUtf8(upToNul(result.output));
            // Wiped after a failed check too, when no text was taken from it.
            Secrets::wipe(result.output);
            return result;
        },
        [this](const VerifyResult &r) { emit result(r); });
}

void VerifyJob::startDetached(const QList<QPair<QByteArray, QByteArray>> &signaturesAndContents)
{
    launch<VerifyResult>(
        [signaturesAndContents](Context &ctx) {
            // Gathers the signatures of all pairs in their order, and stays a success even if
            // single pairs fail.
            VerifyResult all;
            for (const auto &[signature, content] : signaturesAndContents) {
                Data in = Data::fromBytes(signature);
                Data signedData = Data::fromBytes(content);
                const VerifyResult one = ctx.verify(in, &signedData, nullptr);
                // Cancelling ends the whole job, and the signatures gathered so far are dropped.
                if (one.cancelled)
                    return one;
                if (one.ok()) {
                    all.signatures += one.signatures;
                } else {
                    // A pair that could not be checked still gets an entry, with the message as
                    // its reason, so that it does not vanish from the list.
                    Signature unread;
                    unread.reason = one.message;
                    all.signatures.append(unread);
                }
            }
            return all;
        },
        [this](const VerifyResult &r) { emit result(r); });
}

void VerifyJob::startFile(const QString &signaturePath, const QString &signedPath)
{
    launch<VerifyResult>(
        [signaturePath, signedPath](Context &ctx) {
            VerifyResult result;
            // Both files are declared before the Data objects that use their descriptors, so they
            // are closed after those are gone.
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
                // A clear-signed file says what it was signed for beside the signed part, as a
                // text does: what GnuPG checked is found in it, and the rest named.
                constexpr qint64 MaxClearSigned = 64 * 1024 * 1024;
                // The check has read through this same descriptor, hence the rewind. A file above
                // 67108864 bytes keeps its signature result and only goes without the layout.
                if (result.ok() && signature.size() <= MaxClearSigned && signature.seek(0)) {
                    QByteArray file = signature.readAll();
                    if (file.contains("-----BEGIN PGP SIGNED MESSAGE-----")) {
                        const SignedLayout layout =
                            locateSigned(QString::fromUtf8(file), QString::fromUtf8(upToNul(discarded)));
                        result.clearSigned = true;
                        result.unsignedParts = layout.unsignedParts();
                        result.textOutside = layout.textOutside;
                        result.unsignedLines = layout.unsignedLines;
                    }
                    Secrets::wipe(file);
                }
                // Comes after locateSigned(), which needs the content, and is reached when the
                // check failed as well.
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
