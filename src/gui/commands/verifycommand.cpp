#include "verifycommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "editorsession.h"
#include "signaturebar.h"
#include "verifyjob.h"

VerifyCommand::VerifyCommand(EditorSession &session, AppServices &services) : TextCommand(session, services) {}

void VerifyCommand::doStart()
{
    auto *job = new Core::VerifyJob(services().engine(), this);
    connect(job, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) { outcome = result; });
    runJob(job, tr("Verifying..."), [this] { report(); });
    // A file opened unchanged is checked against its own bytes.
    readText([this, job, encoding = session().sourceEncoding()](const QString &text) {
        message = text;
        job->startText(text, encoding);
    });
}

void VerifyCommand::report()
{
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    SignatureBar *bar = session().signatureBar();
    if (!outcome.ok()) {
        bar->dismiss();
        QString text = outcome.message;
        if (outcome.failure() == Core::Failure::NoData)
            text = outcome.encryptedInput ? tr("The text is encrypted: decrypt it to check its signatures.")
                                          : tr("There is no signed message in the text.");
        CryptoReport::showError(parentWidget(), tr("Error verifying"), text);
        done();
        return;
    }
    const QList<Core::Signature> signatures = outcome.signatures;
    const bool unsignedParts = outcome.unsignedParts;
    // The bar speaks of the message as it was read, from when it shows.
    const auto showBar = [this, bar, signatures, unsignedParts] {
        session().setCheckedMessage(message, false);
        bar->showSignatures(signatures);
        if (unsignedParts)
            bar->addNote(tr("The text holds more than the signed part: what stands before or after it "
                            "is not covered by the signature."),
                         SignatureBar::Warning);
    };
    // A clear-signed text stays as it is; a signed message gives way to what it says.
    if (outcome.clearSigned) {
        showBar();
        done();
    } else {
        replaceTextAndFinish(outcome.text, showBar);
    }
}
