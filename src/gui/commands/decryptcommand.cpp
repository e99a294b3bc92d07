#include "decryptcommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "decryptjob.h"
#include "editorsession.h"
#include "mimemessage.h"
#include "passphraseprompt.h"
#include "plainbox.h"
#include "settings.h"
#include "signaturebar.h"

#include <QMessageBox>

DecryptCommand::DecryptCommand(EditorSession &session, AppServices &services) : TextCommand(session, services) {}

void DecryptCommand::doStart()
{
    splitMime = session().settings().parseMime();
    const qint64 limit = session().settings().plaintextLimit();
    auto *job = new Core::DecryptJob(services().engine(), this);
    connect(job, &Core::DecryptJob::result, this, [this](const Core::DecryptResult &result) { outcome = result; });
    runJob(job, tr("Decrypting..."), [this] { report(); });
    readText([this, job, limit](const QString &text) {
        // Kept for a plain text too large for the editor.
        message = text;
        job->startText(text, splitMime, limit);
    });
}

void DecryptCommand::report()
{
    if (outcome.tooLarge) {
        // The editor keeps its text; the message can still go to a file, by a job that starts
        // once this command has let go of the window.
        done();
        emit tooLarge(message, outcome.limit);
        return;
    }
    if (!outcome.ok()) {
        session().signatureBar()->dismiss();
        services().prompt()->forgetAll();
        // A cancelled prompt: the user knows, no box.
        if (outcome.cancelled) {
            cancelled();
            return;
        }
        CryptoReport::showError(parentWidget(), CryptoReport::decryptTitle(),
                                CryptoReport::decryptFailure(outcome, CryptoReport::Text));
        done();
        return;
    }
    if (!outcome.unsupportedAlgorithm.isEmpty()) {
        PlainBox::critical(parentWidget(), tr("Unsupported algorithm"), outcome.unsupportedAlgorithm);
        done();
        return;
    }
    if (outcome.binary && !(splitMime && MimeMessage::isMime(outcome.output))) {
        showBar();
        done();
        emit binaryData(outcome.output);
        return;
    }
    if (outcome.output.isEmpty() && outcome.text.isEmpty()) {
        showBar();
        done();
        return;
    }
    if (!outcome.text.isEmpty()) {
        // Switched off, the split is still at hand when the text is a MIME message.
        const bool offerSplit = !splitMime && MimeMessage::isMime(QStringView(outcome.text).left(64 * 1024).toUtf8());
        replaceTextAndFinish(outcome.text, [this, offerSplit] {
            showDecrypted();
            if (offerSplit)
                session().offerSplit();
        });
        return;
    }
    const auto after = [this] { showDecrypted(); };
    // The editor's text is replaced in slices: the command ends once it is in.
    if (!session().splitMime(outcome.output, [this] {
            showDecrypted();
            done();
        }))
        replaceTextAndFinish(QString::fromUtf8(Core::upToNul(outcome.output)), after);
}

void DecryptCommand::showDecrypted()
{
    // The decrypted text is a new document, saved nowhere: Save asks for a name. Undo brings
    // the message back but leaves it untitled, so nothing is written over the encrypted file
    // without the user naming it.
    session().makeUntitled();
    showBar();
}

void DecryptCommand::showBar()
{
    // The bar speaks of the message as it was read, from when it shows.
    session().setCheckedMessage(message, true);
    session().signatureBar()->showSignatures(outcome.signatures);
}
