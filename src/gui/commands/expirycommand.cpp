/*
 * Gives an own key pair a new expiry date: doStart() turns away a null key and one without a
 * secret part, asks for the date, then runs a job. The result goes into `outcome` first; report()
 * words it after the job has ended.
 */
#include "expirycommand.h"

#include "appservices.h"
#include "expirydialog.h"
#include "keymodel.h"
#include "plainbox.h"
#include "setexpiryjob.h"

ExpiryCommand::ExpiryCommand(const Core::Key &shownKey, AppServices &services, QWidget *parent)
    : Command(services, parent), key(shownKey)
{
}

void ExpiryCommand::doStart()
{
    if (key.isNull()) {
        PlainBox::information(parentWidget(), tr("Change Expiry Date"),
                              tr("No key is selected: select one in the list first."));
        done();
        return;
    }
    if (!key.hasSecret()) {
        PlainBox::information(parentWidget(), tr("Change Expiry Date"),
                              tr("Only the expiry date of an own key pair can be changed."));
        done();
        return;
    }
    QDateTime expires;
    {
        // The block destroys the dialog before the job starts; only the date is carried out of it.
        ExpiryDialog dialog(key, parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        expires = dialog.expires();
    }
    auto *job = new Core::SetExpiryJob(services().engine(), this);
    connect(job, &Core::SetExpiryJob::result, this, [this](const Core::Result &result) {
        outcome = result;
        // Not tied to success: the refresh is asked for after a failure as well.
        services().keys()->refresh({key.fingerprint()});
    });
    runJob(job, tr("Changing the expiry date..."), [this] { report(); });
    job->start(key, expires);
}

void ExpiryCommand::report()
{
    finishWith(outcome, tr("Change Expiry Date"), tr("The expiry date could not be changed:\n%1").arg(outcome.message),
               tr("The expiry date has been changed."));
}
