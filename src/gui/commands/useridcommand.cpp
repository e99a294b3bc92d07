/*
 * Adds, revokes or makes primary one user id of an own key pair. doStart() first settles which
 * user id is meant, by dialog for Add and by the caller's selection otherwise, and for a
 * revocation asks for confirmation. All three operations then share one job type and a single
 * start call, with userId holding the input in each case.
 */
#include "useridcommand.h"

#include "appservices.h"
#include "plainbox.h"
#include "useriddialog.h"
#include "visibletext.h"

#include <QMessageBox>

UserIdCommand::UserIdCommand(const Core::Key &shownKey, Core::UserIdJob::Operation chosen, const QString &uid,
                             AppServices &services, QWidget *parent)
    : KeyEditCommand(shownKey, services, parent), operation(chosen), userId(uid)
{
}

void UserIdCommand::doStart()
{
    const QString title = operation == Core::UserIdJob::Add      ? tr("Add User ID")
                          : operation == Core::UserIdJob::Revoke ? tr("Revoke User ID")
                                                                 : tr("Make Primary User ID");
    if (!ownKeyOrRefuse(title))
        return;
    // Add is let through with an empty user id, as its dialog supplies one below.
    if (operation != Core::UserIdJob::Add && userId.isEmpty()) {
        PlainBox::information(parentWidget(), title, tr("No user id is selected: select one in the list first."));
        done();
        return;
    }
    if (operation == Core::UserIdJob::Add) {
        UserIdDialog dialog(editedKey(), parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        userId = dialog.parameters().userId();
    } else if (operation == Core::UserIdJob::Revoke) {
        // No is the default button, so pressing Enter does not confirm a step that cannot be
        // undone. The cleaned-up text is for the question only; the job gets userId as the key
        // holds it.
        if (PlainBox::question(parentWidget(), title,
                               tr("Revoke the user id \"%1\"?\n\nA revoked user id stays part of the key, marked as "
                                  "no longer valid; this cannot be undone. Others learn of it when you export the key "
                                  "and send it to them.")
                                   .arg(Core::visibleText(userId)),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            done();
            return;
        }
    }
    auto *job = new Core::UserIdJob(services().engine(), this);
    // Only the wording differs between the cases; runEdit() is called in each of them before the
    // job starts below.
    switch (operation) {
    case Core::UserIdJob::Add:
        runEdit(job, tr("Adding the user id..."), title, tr("The user id could not be added:"),
                tr("The user id has been added."));
        break;
    case Core::UserIdJob::Revoke:
        runEdit(job, tr("Revoking the user id..."), title, tr("The user id could not be revoked:"),
                tr("The user id has been revoked."));
        break;
    case Core::UserIdJob::MakePrimary:
        runEdit(job, tr("Changing the primary user id..."), title, tr("The primary user id could not be changed:"),
                tr("The primary user id has been changed."));
        break;
    }
    job->start(editedKey(), operation, userId);
}
