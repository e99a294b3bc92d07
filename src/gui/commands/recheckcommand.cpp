#include "recheckcommand.h"

#include "appservices.h"
#include "decryptjob.h"
#include "editorsession.h"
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
    const auto show = [bar](const auto &result) {
        if (result.ok())
            bar->showSignatures(result.signatures);
    };
    if (session().checkedByDecryption()) {
        auto *job = new Core::DecryptJob(services().engine(), this);
        connect(job, &Core::DecryptJob::result, this, show);
        runJob(job, tr("Verifying..."), [this] { done(); });
        job->startText(message, false, session().settings().plaintextLimit());
    } else {
        auto *job = new Core::VerifyJob(services().engine(), this);
        connect(job, &Core::VerifyJob::result, this, show);
        runJob(job, tr("Verifying..."), [this] { done(); });
        job->startText(message, session().sourceEncoding());
    }
}
