/*
 * Revokes an own key pair through the edit steps inherited from KeyEditCommand. doStart() checks
 * the key, takes reason and description from the dialog and hands them to one job; succeeded()
 * then explains that the revocation is local until the key is sent out.
 */
#include "revokekeycommand.h"

#include "appservices.h"
#include "keytext.h"
#include "revokekeydialog.h"
#include "revokekeyjob.h"

#include <QMessageBox>

void RevokeKeyCommand::doStart()
{
    if (!ownKeyOrRefuse(tr("Revoke Key")))
        return;
    // Declared outside the block because the dialog is destroyed at its end, before the job
    // starts.
    Core::Context::RevocationReason reason;
    QString description;
    {
        RevokeKeyDialog dialog(editedKey(), parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        reason = dialog.reason();
        description = dialog.description();
    }
    auto *job = new Core::RevokeKeyJob(services().engine(), this);
    runEdit(job, tr("Revoking the key..."), tr("Revoke Key"), tr("The key could not be revoked:"),
            tr("The key has been revoked."));
    job->start(editedKey(), reason, description);
}

void RevokeKeyCommand::succeeded()
{
    QMessageBox box(QMessageBox::Information, tr("Revoke Key"),
                    tr("The key %1 has been revoked in this key database.\n\nNothing has been published. To let others "
                       "know, export the key (Export To File or Export To Clipboard) and send it to them, or to a key "
                       "server.")
                        .arg(KeyText::nameAndId(editedKey())),
                    QMessageBox::Ok, parentWidget());
    // The name in a user id is free text, so it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
