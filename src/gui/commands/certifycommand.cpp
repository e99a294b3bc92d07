/*
 * Works through a queue of keys as a chain of callbacks, not a loop. doStart() gathers the signers
 * and calls next(), which takes one key, refuses it or asks about it in the dialog, and starts a
 * job; when the job has ended, report() deals with the outcome and calls next() again. The current
 * key, its signer and the outcome are overwritten for each key, while the list of certified
 * fingerprints grows until the command ends.
 */
#include "certifycommand.h"

#include "appservices.h"
#include "certifydialog.h"
#include "certifyjob.h"
#include "keymodel.h"
#include "keytext.h"
#include "plainbox.h"

#include <QMessageBox>

CertifyCommand::CertifyCommand(const QList<Core::Key> &keys, AppServices &services, QWidget *parent)
    : Command(services, parent), queue(keys)
{
}

QList<Core::Key> CertifyCommand::ownCertifyingKeys(const AppServices &services)
{
    QList<Core::Key> own;
    const KeyModel *model = services.keys();
    for (int row = 0; row < model->rowCount(); ++row) {
        const Core::Key key = model->key(row);
        const QList<Core::Subkey> subkeys = key.subkeys();
        // The certify flag is read from the first subkey alone, and first() needs a list that is
        // not empty, so isEmpty() is tested before it.
        if (key.hasSecret() && !key.isExpired() && !key.isRevoked() && !key.isDisabled() && !key.isInvalid() &&
            !subkeys.isEmpty() && subkeys.first().canCertify)
            own.append(key);
    }
    return own;
}

QList<Core::Key> CertifyCommand::keysWithIds(const KeyModel *model, const QStringList &keyIds)
{
    QList<Core::Key> found;
    // An id without a match is skipped, so the result can be shorter than keyIds; an id given
    // twice yields its key twice.
    for (const QString &id : keyIds) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const Core::Key key = model->key(row);
            if (key.keyId().compare(id, Qt::CaseInsensitive) == 0) {
                found.append(key);
                break;
            }
        }
    }
    return found;
}

void CertifyCommand::doStart()
{
    if (queue.isEmpty()) {
        PlainBox::information(parentWidget(), tr("Certify Key"),
                              tr("No key is selected: select one in the list first."));
        done();
        return;
    }
    signers = ownCertifyingKeys(services());
    if (signers.isEmpty()) {
        PlainBox::information(parentWidget(), tr("Certify Key"),
                              tr("You have no key pair of your own that can certify: generate one first."));
        done();
        return;
    }
    next();
}

void CertifyCommand::next()
{
    if (queue.isEmpty()) {
        finish();
        return;
    }
    // The key leaves the queue before anything is asked, so every later call of next() moves on,
    // also after a refusal or a failure.
    current = queue.takeFirst();
    // GnuPG certifies a key only while it is usable; a key pair of one's own needs none.
    const QString who = KeyText::nameAndId(current);
    QString refusal;
    // This test comes first: a key pair of one's own that has expired gets the advice about owner
    // trust, not the message about its validity.
    if (current.hasSecret())
        refusal = tr("%1 is a key pair of your own: it needs no certification. When its signatures show as not "
                     "certified, set its owner trust to \"ultimate\" in its key details.")
                      .arg(who);
    else if (current.isRevoked() || current.isExpired() || current.isDisabled() || current.isInvalid() ||
             CertifyDialog::certifiableUserIds(current).isEmpty())
        refusal = tr("%1 cannot be certified: %2").arg(who, KeyText::validity(current));
    if (!refusal.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Certify Key"), refusal, QMessageBox::Ok, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        next();
        return;
    }
    QStringList userIds;
    bool local = true;
    QDateTime expires;
    {
        // The dialog is gone at the end of this block, before the job starts, so its answers are
        // copied into the variables outside.
        CertifyDialog dialog(current, signers, services().signing().signer(), parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            // Cancelling the dialog drops the rest of the queue too; keys certified before it
            // still count.
            finish();
            return;
        }
        userIds = dialog.userIds();
        currentSigner = dialog.signer();
        local = dialog.isLocal();
        expires = dialog.expires();
    }
    auto *job = new Core::CertifyJob(services().engine(), this);
    // report() reads the outcome stored here, so the job's result has to arrive before its
    // finished signal.
    connect(job, &Core::CertifyJob::result, this, [this](const Core::Result &result) {
        outcome = result;
        if (!result.ok())
            return;
        // The certifications of a key whose owner is trusted count for other keys as well.
        if (current.ownerTrust() >= Core::Validity::Marginal)
            services().keys()->reload();
        else
            services().keys()->refresh({current.fingerprint()});
    });
    runJob(job, tr("Certifying..."), [this] { report(); });
    // Started last: runJob() must first have set the passphrase prompt and connected the job's
    // end.
    job->start(current, currentSigner, userIds, local, expires);
}

void CertifyCommand::report()
{
    if (outcome.cancelled) {
        // When the first of three keys is certified and the second job is cancelled, the status
        // reads one key certified; only with no success so far does it read "Cancelled".
        if (certified.isEmpty()) {
            cancelled();
            return;
        }
        finish();
        return;
    }
    if (!outcome.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Certify Key"),
                        tr("%1 could not be certified:\n%2").arg(KeyText::nameAndId(current), outcome.message),
                        QMessageBox::Ok, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else {
        certified.append(current.fingerprint());
        // A restored key pair is not trusted until the user says so: its certifications count for nothing.
        if (currentSigner.ownerTrust() != Core::Validity::Ultimate) {
            QMessageBox box(QMessageBox::Information, tr("Certify Key"),
                            tr("%1 is certified, but your own key %2 is not trusted fully, so its certifications "
                               "make no key valid. Set the owner trust of your key to \"ultimate\" in its key "
                               "details.")
                                .arg(KeyText::nameAndId(current), KeyText::nameAndId(currentSigner)),
                            QMessageBox::Ok, parentWidget());
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    }
    next();
}

void CertifyCommand::finish()
{
    // The status is set before done(), which passes it to the window. Without a certified key, as
    // after a cancelled first dialog, the command ends without a status.
    if (!certified.isEmpty())
        setStatusText(tr("%n key(s) certified.", nullptr, int(certified.size())));
    done();
}
