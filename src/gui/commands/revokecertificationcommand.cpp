/*
 * Withdraws the user's certifications of one key in asynchronous steps, one job at a time.
 * doStart() starts the listing, choose() filters it, shows the dialog and fills pending, then
 * revokeNext() and report() alternate, one job per signing key, until pending is empty or a job
 * fails or is cancelled. The own keys must be collected before choose() runs, since it matches the
 * listed signers against them.
 */
#include "revokecertificationcommand.h"

#include "appservices.h"
#include "certificationlistjob.h"
#include "certifycommand.h"
#include "keymodel.h"
#include "keytext.h"
#include "plainbox.h"
#include "revokecertificationdialog.h"
#include "revokecertificationjob.h"

#include <QHash>
#include <QMessageBox>

#include <algorithm>
#include <memory>

RevokeCertificationCommand::RevokeCertificationCommand(const Core::Key &shownKey, AppServices &services,
                                                       QWidget *parent)
    : Command(services, parent), key(shownKey)
{
}

void RevokeCertificationCommand::doStart()
{
    if (key.isNull()) {
        PlainBox::information(parentWidget(), tr("Revoke Certification"),
                              tr("No key is selected: select one in the list first."));
        done();
        return;
    }
    own = CertifyCommand::ownCertifyingKeys(services());
    auto *job = new Core::CertificationListJob(services().engine(), this);
    auto listing = std::make_shared<Core::CertificationListResult>();
    // The shared pointer keeps the listing alive after doStart() returns: one lambda fills it, the
    // other hands it to choose().
    connect(job, &Core::CertificationListJob::result, this,
            [listing](const Core::CertificationListResult &result) { *listing = result; });
    runJob(job, tr("Reading the certifications..."), [this, listing] { choose(*listing); });
    job->start(key.fingerprint());
}

void RevokeCertificationCommand::choose(const Core::CertificationListResult &listing)
{
    if (listing.cancelled) {
        cancelled();
        return;
    }
    QHash<QString, QString> names;
    QHash<QString, Core::Key> signers;
    for (const Core::Key &k : std::as_const(own)) {
        names.insert(k.keyId(), KeyText::nameAndId(k));
        signers.insert(k.keyId(), k);
    }
    // Certifications by other people and those already revoked drop out, so the dialog offers only
    // what an own key can still withdraw.
    QList<Core::Certification> mine;
    for (const Core::Certification &c : listing.certifications) {
        if (signers.contains(c.signerKeyId) && !c.revoked)
            mine.append(c);
    }
    const QString who = KeyText::nameAndId(key);
    if (!listing.ok() || mine.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Revoke Certification"),
                        listing.ok() ? tr("%1 carries no certification of yours.").arg(who)
                                     : tr("The certifications of %1 cannot be read:\n%2").arg(who, listing.message),
                        QMessageBox::Ok, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        done();
        return;
    }
    QList<Core::Certification> chosen;
    {
        RevokeCertificationDialog dialog(who, mine, names, parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        chosen = dialog.chosen();
    }
    // Groups the choice by signer, so that one job covers all user ids of one signing key.
    // Choosing A on u1, B on u1 and A on u2 gives two entries, A with u1 and u2, then B with u1,
    // hence two jobs.
    for (const Core::Certification &c : std::as_const(chosen)) {
        auto entry = std::find_if(pending.begin(), pending.end(), [&c](const QPair<Core::Key, QStringList> &p) {
            return p.first.keyId() == c.signerKeyId;
        });
        if (entry == pending.end())
            pending.append({signers.value(c.signerKeyId), {c.userId}});
        else
            entry->second.append(c.userId);
    }
    revokeNext();
}

void RevokeCertificationCommand::revokeNext()
{
    if (pending.isEmpty()) {
        if (revoked > 0)
            setStatusText(tr("%n certification(s) revoked.", nullptr, revoked));
        done();
        return;
    }
    // Taken out before the job starts, so that each round shortens the list and the alternation
    // with report() comes to an end.
    const QPair<Core::Key, QStringList> next = pending.takeFirst();
    auto *job = new Core::RevokeCertificationJob(services().engine(), this);
    const int count = int(next.second.size());
    connect(job, &Core::RevokeCertificationJob::result, this, [this, count](const Core::Result &result) {
        outcome = result;
        if (!result.ok())
            return;
        revoked += count;
        // A key with at least marginal owner trust can lend validity to the keys it certified, so
        // losing a certification may change other rows too and the whole list is reloaded. Below
        // that, only this key's own row can differ.
        if (key.ownerTrust() >= Core::Validity::Marginal)
            services().keys()->reload();
        else
            services().keys()->refresh({key.fingerprint()});
    });
    runJob(job, tr("Revoking the certification..."), [this] { report(); });
    job->start(key, next.first, next.second);
}

void RevokeCertificationCommand::report()
{
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    // Ends the command with the signers still in pending left untouched; what earlier jobs revoked
    // stays revoked.
    if (!outcome.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Revoke Certification"),
                        tr("The certification could not be revoked:\n%1").arg(outcome.message), QMessageBox::Ok,
                        parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        done();
        return;
    }
    revokeNext();
}
