/*
 * Changes the password of an own key pair by running a job through the shared edit steps, which
 * refuse unsuitable keys and report the outcome.
 */
#include "passphrasechangecommand.h"

#include "appservices.h"
#include "passphrasechangejob.h"

void PassphraseChangeCommand::doStart()
{
    if (!ownKeyOrRefuse(tr("Change Password")))
        return;
    auto *job = new Core::PassphraseChangeJob(services().engine(), this);
    runEdit(job, tr("Changing the password..."), tr("Change Password"), tr("The password could not be changed:"),
            tr("The password has been changed."));
    job->start(editedKey());
}
