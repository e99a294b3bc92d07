/*
 * Sends one own key to the configured key server. Checks and a question come first, and each
 * refusal ends the command before a job exists. After that the job's result is stored, and
 * report() turns it into a warning or a status line.
 */
#include "publishcommand.h"

#include "appservices.h"
#include "keytext.h"
#include "plainbox.h"
#include "sendkeysjob.h"
#include "settings.h"

#include <QMessageBox>

PublishCommand::PublishCommand(const Core::Key &shownKey, AppServices &services, QWidget *parent)
    : Command(services, parent), key(shownKey)
{
}

void PublishCommand::doStart()
{
    const QString title = tr("Send to Key Server");
    // Tested before the secret key, so that an empty selection gets its own message instead of the
    // one about foreign keys.
    if (key.isNull()) {
        PlainBox::information(parentWidget(), title, tr("No key is selected: select one in the list first."));
        done();
        return;
    }
    // Someone else's key is theirs to publish.
    if (!key.hasSecret()) {
        PlainBox::information(parentWidget(), title, tr("Only an own key can be sent to the key server."));
        done();
        return;
    }
    // Kept in a member because report() names the server after doStart() has returned; question,
    // job and report thus speak of the same one.
    server = services().settings().keyServer();
    // Anything but an explicit Yes, closing the box included, ends the command with nothing sent.
    if (PlainBox::warning(parentWidget(), title,
                          tr("Publish the public key %1 on %2?\n\nPublishing cannot be undone: key servers keep a key "
                             "and pass it on to each other, and it cannot be removed from them again. Anyone can then "
                             "find its user ids and mail addresses.")
                              .arg(KeyText::nameAndId(key), server),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        done();
        return;
    }
    auto *job = new Core::SendKeysJob(services().engine(), this);
    connect(job, &Core::SendKeysJob::result, this, [this](const Core::Result &result) { outcome = result; });
    runJob(job, tr("Sending the key to %1...").arg(server), [this] { report(); });
    job->start(server, {key});
}

void PublishCommand::report()
{
    finishWith(outcome, tr("Send to Key Server"), tr("The key was not sent:\n%1").arg(outcome.message),
               tr("The key %1 has been sent to %2.").arg(KeyText::nameAndId(key), server));
}
