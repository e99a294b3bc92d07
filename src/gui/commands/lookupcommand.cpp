/*
 * Fetches keys from the configured key server and imports them. Given fingerprints are fetched
 * directly; without them the search dialog supplies the keys. The job's result is stored and
 * passed to the key model, and report() then tells the user and ends the command.
 */
#include "lookupcommand.h"

#include "appservices.h"
#include "keymodel.h"
#include "keyserverdialog.h"
#include "keyserverreport.h"
#include "receivekeysjob.h"
#include "settings.h"

LookUpCommand::LookUpCommand(AppServices &services, QWidget *parent) : Command(services, parent) {}

LookUpCommand::LookUpCommand(const QStringList &fingerprints, AppServices &services, QWidget *parent)
    : Command(services, parent), wanted(fingerprints)
{
}

void LookUpCommand::doStart()
{
    // Read once, so that the progress text and the job name the same server.
    const QString server = services().settings().keyServer();
    QList<Core::Key> chosen;
    if (wanted.isEmpty()) {
        KeyServerDialog dialog(services(), parentWidget());
        // Accepting the dialog with nothing chosen ends the command just as cancelling does.
        if (dialog.exec() != QDialog::Accepted || dialog.chosenKeys().isEmpty()) {
            done();
            return;
        }
        chosen = dialog.chosenKeys();
    }
    auto *job = new Core::ReceiveKeysJob(services().engine(), this);
    connect(job, &Core::ReceiveKeysJob::result, this, [this](const Core::ImportResult &result) {
        outcome = result;
        // The model gets the result whatever it is, even when it failed or was cancelled.
        services().keys()->takeImport(result);
    });
    runJob(job, tr("Fetching keys from %1...").arg(server), [this] { report(); });
    if (wanted.isEmpty())
        job->start(server, chosen);
    else
        job->start(server, wanted);
}

void LookUpCommand::report()
{
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    KeyServerReport::show(parentWidget(), tr("Look Up on Key Server"), outcome);
    // An import that changed nothing, with a count of 0, sets no status text; the report alone
    // speaks of it.
    if (outcome.ok() && outcome.changedKeyCount > 0)
        setStatusText(tr("%n key(s) imported or changed", nullptr, outcome.changedKeyCount));
    done();
}
