/*
 * Fetches keys again from the configured key server. Without a selection it takes all keys of the
 * model, after asking. The job's result goes to the key model and is stored for report(), which
 * also receives the list of keys that was asked for.
 */
#include "refreshcommand.h"

#include "appservices.h"
#include "keymodel.h"
#include "keyserverreport.h"
#include "plainbox.h"
#include "receivekeysjob.h"
#include "settings.h"

#include <QMessageBox>

RefreshCommand::RefreshCommand(const QList<Core::Key> &keys, AppServices &services, QWidget *parent)
    : Command(services, parent), before(keys)
{
}

void RefreshCommand::doStart()
{
    const QString server = services().settings().keyServer();
    // A given selection skips this block and starts without a question.
    if (before.isEmpty()) {
        KeyModel *model = services().keys();
        // The list is filled before the question so that the question can state the number: with
        // 40 rows in the model it asks about 40 keys.
        for (int row = 0; row < model->rowCount(); ++row)
            before.append(model->key(row));
        if (before.isEmpty()) {
            PlainBox::information(parentWidget(), tr("Refresh Keys from Key Server"),
                                  tr("The key database holds no key to refresh."));
            done();
            return;
        }
        // No is the default, so pressing Enter does not send a request for the whole list.
        if (PlainBox::question(
                parentWidget(), tr("Refresh Keys from Key Server"),
                tr("No key is selected. Refresh all %n key(s) from %1?", nullptr, int(before.size())).arg(server),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            done();
            return;
        }
    }
    auto *job = new Core::ReceiveKeysJob(services().engine(), this);
    connect(job, &Core::ReceiveKeysJob::result, this, [this](const Core::ImportResult &result) {
        outcome = result;
        // The member list stays untouched by this update, so report() can still pass on the keys
        // as they were collected before the job.
        services().keys()->takeImport(result);
    });
    runJob(job, tr("Refreshing keys from %1...").arg(server), [this] { report(); });
    job->start(server, before);
}

void RefreshCommand::report()
{
    // A cancelled refresh ends here, without the report box or a status text.
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    KeyServerReport::show(parentWidget(), tr("Refresh Keys from Key Server"), outcome, before);
    // Set even for a count of 0, which tells the user that the refresh ran and found nothing new.
    if (outcome.ok())
        setStatusText(tr("%n key(s) changed", nullptr, outcome.changedKeyCount));
    done();
}
