/*
 * Replaces the editor's text with its encrypted form in two halves. doStart() first settles what
 * needs the user, in this order: keys, signer, uncertified recipients; each can end the command
 * before a job exists. Then the job is made and readText() hands it the text, which starts it. The
 * job's result is kept in `outcome`, where report() finds it once the job has ended.
 */
#include "encryptcommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "encryptjob.h"
#include "plainbox.h"
#include "uncertifiedwarning.h"

#include <QMessageBox>

EncryptCommand::EncryptCommand(const QList<Core::Key> &tickedKeys, const QList<Core::Key> &selectedKeys, bool sign,
                               EditorSession &session, AppServices &services)
    : TextCommand(session, services), ticked(tickedKeys), selected(selectedKeys), signing(sign)
{
}

void EncryptCommand::doStart()
{
    QList<Core::Key> keys = ticked;
    // A highlighted row is what the user points at when no box is ticked.
    if (keys.isEmpty()) {
        keys = selected;
        if (keys.isEmpty()) {
            PlainBox::warning(parentWidget(), tr("Encrypt"),
                              tr("No recipient is ticked: tick the boxes of the recipients' keys in the key list."));
            done();
            return;
        }
        if (jobSlot())
            jobSlot()->showStatus(tr("No key is ticked: encrypting for the selected keys."));
    }
    Core::Key signer;
    // Without signing, `signer` stays as default-built and goes to startText() like that.
    if (signing && !chooseSigner(&signer)) {
        done();
        return;
    }
    // The list the policy returns, not the ticked one, is both asked about and encrypted for, so a
    // key it adds is asked about too.
    const QList<Core::Key> recipients = services().signing().recipients(keys);
    QList<Core::Key> uncertified;
    switch (UncertifiedWarning::ask(services(), recipients, parentWidget(), &uncertified)) {
    case UncertifiedWarning::Encrypt:
        break;
    case UncertifiedWarning::Certify:
        UncertifiedWarning::certifyLater(uncertified, services(), parentWidget());
        done();
        return;
    case UncertifiedWarning::Cancel:
        done();
        return;
    }
    auto *job = new Core::EncryptJob(services().engine(), this);
    connect(job, &Core::EncryptJob::result, this, [this](const Core::EncryptResult &result) { outcome = result; });
    runJob(job, signing ? tr("Encrypting and signing...") : tr("Encrypting..."), [this] { report(); });
    readText([job, recipients, signer](const QString &text) { job->startText(recipients, text, signer); });
}

void EncryptCommand::report()
{
    // Only a refusal is told here; success, cancel and other failures go on to finishReplacing().
    if (!outcome.ok() && !outcome.cancelled && !outcome.refused.isEmpty()) {
        // The text stays as it is.
        CryptoReport::showRefusal(parentWidget(), outcome, services().keys());
        done();
        return;
    }
    finishReplacing(outcome, outcome.text, CryptoReport::encryptTitle());
}
