/*
 * Picks the signing key first, then reads the editor's text and starts the job with both; report()
 * puts the signed text in place of the old one or shows the error.
 */
#include "signcommand.h"

#include "appservices.h"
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
    finishReplacing(outcome, outcome.text, tr("Error signing"));
}
