/*
 * Encrypts the editor's text with a passphrase: readText() delivers the text to the job, and
 * finishReplacing() gets the stored result when the job has ended.
 */
#include "passphraseencryptcommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "encryptjob.h"

PassphraseEncryptCommand::PassphraseEncryptCommand(EditorSession &session, AppServices &services)
    : TextCommand(session, services)
{
}

void PassphraseEncryptCommand::doStart()
{
    auto *job = new Core::EncryptJob(services().engine(), this);
    connect(job, &Core::EncryptJob::result, this, [this](const Core::EncryptResult &result) { outcome = result; });
    runJob(job, tr("Encrypting..."), [this] { finishReplacing(outcome, outcome.text, CryptoReport::encryptTitle()); });
    // The job starts only when the text arrives, so the connections above must be made first.
    readText([job](const QString &text) { job->startTextWithPassphrase(text); });
}
