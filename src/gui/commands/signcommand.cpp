#include "signcommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "editorsession.h"
#include "passphraseprompt.h"
#include "signaturebar.h"
#include "signjob.h"

SignCommand::SignCommand(EditorSession &session, AppServices &services) : TextCommand(session, services) {}

void SignCommand::doStart()
{
    Core::Key signer;
    if (!chooseSigner(&signer)) {
        done();
        return;
    }
    auto *job = new Core::SignJob(services().engine(), this);
    connect(job, &Core::SignJob::result, this, [this](const Core::SignResult &result) { outcome = result; });
    runJob(job, tr("Signing..."), [this] { report(); });
    readText([job, signer](const QString &text) { job->startText(signer, text); });
}

void SignCommand::report()
{
    if (outcome.ok()) {
        session().signatureBar()->dismiss();
        replaceTextAndFinish(outcome.text);
        return;
    }
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    services().prompt()->forgetAll();
    CryptoReport::showError(parentWidget(), tr("Error signing"), outcome.message);
    done();
}
