/*
 * Verifies the message behind the signature bar again and updates only the bar. A message that
 * came from decryption is decrypted again, and signed mail parts found inside are verified by a
 * second job; a plain message is either split into such parts or verified as a whole. Both ways of
 * handling signed parts meet in checkSignedParts(), and results that are not ok never reach the
 * bar.
 */
#include "recheckcommand.h"

#include "appservices.h"
#include "decryptjob.h"
#include "editorsession.h"
#include "mimemessage.h"
#include "settings.h"
#include "signaturebar.h"
#include "verifyjob.h"

RecheckCommand::RecheckCommand(EditorSession &session, AppServices &services) : TextCommand(session, services) {}

void RecheckCommand::doStart()
{
    const QString message = session().checkedMessage();
    if (message.isEmpty()) {
        done();
        return;
    }
    SignatureBar *bar = session().signatureBar();
    // Captures the bar by value, as the lambda runs when doStart() has long returned.
    const auto show = [bar](const auto &result) {
        if (result.ok())
            bar->showSignatures(result.signatures);
    };
    if (session().checkedByDecryption()) {
        auto *job = new Core::DecryptJob(services().engine(), this);
        // The bytes, for a signed mail inside the encryption.
        connect(job, &Core::DecryptJob::result, this, [this, show](const Core::DecryptResult &result) {
            // A failed decryption leaves the list empty, and checkSignedParts() then just ends the
            // command.
            if (result.ok())
                signedParts = signedPartsOf(result.output);
            decrypted = result;
            // The parts are already split out and only the signatures are needed later, so the
            // copy of the whole output is dropped.
            decrypted.output.clear();
            // With signed parts inside, the bar waits for the second job and gets both sets of
            // signatures in one call.
            if (signedParts.isEmpty())
                show(result);
        });
        runJob(job, tr("Verifying..."), [this] { checkSignedParts(decrypted.signatures); });
        job->startText(message, true, session().settings().plaintextLimit());
        return;
    }
    signedParts = signedPartsOf(message.toUtf8());
    if (!signedParts.isEmpty()) {
        // Nothing was encrypted here, so there are no outer signatures to put in front.
        checkSignedParts({});
        return;
    }
    auto *job = new Core::VerifyJob(services().engine(), this);
    connect(job, &Core::VerifyJob::result, this, show);
    runJob(job, tr("Verifying..."), [this] { done(); });
    job->startText(message, session().sourceEncoding());
}

QList<QPair<QByteArray, QByteArray>> RecheckCommand::signedPartsOf(const QByteArray &bytes)
{
    QList<QPair<QByteArray, QByteArray>> parts;
    // The size is compared first, so an oversized message is not parsed at all and counts as one
    // without signed parts.
    if (bytes.size() > MimeMessage::MaxSplitBytes || !MimeMessage::isMime(bytes))
        return parts;
    const MimeMessage mime(bytes);
    for (const MimeMessage::SignedPart &part : mime.signedParts())
        parts.append({part.signature, part.content});
    return parts;
}

void RecheckCommand::checkSignedParts(const QList<Core::Signature> &outer)
{
    if (signedParts.isEmpty()) {
        done();
        return;
    }
    auto *job = new Core::VerifyJob(services().engine(), this);
    // The outer signatures are copied into the lambda. One of them and two from the parts show as
    // three, the outer one first; if this check fails, none of the three is shown.
    connect(job, &Core::VerifyJob::result, this, [this, outer](const Core::VerifyResult &result) {
        if (result.ok())
            session().signatureBar()->showSignatures(outer + result.signatures);
    });
    runJob(job, tr("Verifying..."), [this] { done(); });
    job->startDetached(signedParts);
}
