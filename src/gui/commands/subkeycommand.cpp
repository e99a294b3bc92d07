/*
 * Runs one of two edits on an own key pair, adding a subkey or changing a subkey's expiry date.
 * Both branches of doStart() go the same way: a dialog collects the values, runEdit() is given the
 * job and its messages, and only then does the job start. Cancelling a dialog ends the command
 * before a job exists.
 */
#include "subkeycommand.h"

#include "addsubkeyjob.h"
#include "appservices.h"
#include "expirydialog.h"
#include "plainbox.h"
#include "subkeydialog.h"
#include "subkeyexpiryjob.h"

#include <QMessageBox>

SubkeyCommand::SubkeyCommand(const Core::Key &shownKey, Operation chosen, const QString &subkeyFingerprint,
                             AppServices &services, QWidget *parent)
    : KeyEditCommand(shownKey, services, parent), operation(chosen), subkey(subkeyFingerprint)
{
}

void SubkeyCommand::doStart()
{
    // One title serves the refusal, the message boxes and the expiry dialog, so they agree on the
    // operation.
    const QString title = operation == Add ? tr("Add Subkey") : tr("Change Subkey Expiry Date");
    if (!ownKeyOrRefuse(title))
        return;
    if (operation == Add) {
        QString algorithm;
        bool encrypting = true;
        QDateTime expires;
        {
            SubkeyDialog dialog(editedKey(), parentWidget());
            if (dialog.exec() != QDialog::Accepted) {
                done();
                return;
            }
            algorithm = dialog.algorithm();
            encrypting = dialog.encrypting();
            expires = dialog.expires();
        }
        auto *job = new Core::AddSubkeyJob(services().engine(), this);
        runEdit(job, tr("Adding the subkey..."), title, tr("The subkey could not be added:"),
                tr("The subkey has been added."));
        job->start(editedKey(), algorithm, encrypting, expires);
        return;
    }
    // Checked only here, since adding needs no selected subkey.
    if (subkey.isEmpty()) {
        PlainBox::information(parentWidget(), title, tr("No subkey is selected: select one in the list first."));
        done();
        return;
    }
    // The dialog lives in its own block; the date is copied out before it is destroyed and the job
    // starts.
    QDateTime expires;
    {
        ExpiryDialog dialog(editedKey(), parentWidget());
        dialog.setWindowTitle(title);
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        expires = dialog.expires();
    }
    auto *job = new Core::SubkeyExpiryJob(services().engine(), this);
    runEdit(job, tr("Changing the expiry date..."), title, tr("The expiry date could not be changed:"),
            tr("The expiry date has been changed."));
    job->start(editedKey(), subkey, expires);
}
