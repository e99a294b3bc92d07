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
#include "textswap.h"
#include "verifyjob.h"

#include <QMessageBox>
#include <QPointer>
#include <QThread>

#include <memory>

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
        noteEncoding(outcome.encoding);
        replaceTextAndFinish(outcome.text, [this, offerSplit] {
            showDecrypted();
            if (offerSplit)
                session().offerSplit();
        });
        return;
    }
    if (outcome.output.size() > MimeMessage::MaxSplitBytes && MimeMessage::isMime(outcome.output)) {
        showBar();
        done();
        emit mailTooLarge(outcome.output);
        return;
    }
    if (MimeMessage::isMime(outcome.output)) {
        auto mime = std::make_shared<MimeMessage>(outcome.output);
        if (mime->isSplit()) {
            if (mime->signedParts().isEmpty())
                showMime(mime);
            else
                checkSignedParts(mime);
            return;
        }
    }
    struct Decoded
    {
        QString text;
        QString encoding;
    };
    auto decoded = std::make_shared<Decoded>();
    const auto decode = [output = outcome.output, decoded] {
        decoded->encoding = Core::DecryptJob::textOf(Core::upToNul(output).toByteArray(), &decoded->text);
    };
    const auto show = [this, decoded] {
        noteEncoding(decoded->encoding);
        replaceTextAndFinish(decoded->text, [this] { showDecrypted(); });
    };
    if (outcome.output.size() <= TextSwap::SliceSize) {
        decode();
        show();
        return;
    }
    // A long text is decoded on a worker, as Open decodes a file: 64 MiB held the window for
    // a second. The editor stays busy meanwhile.
    TextSwap *swap = session().textSwap();
    swap->hold();
    QThread *worker = QThread::create(decode);
    // The editor is released even when this command has gone meanwhile.
    connect(worker, &QThread::finished, swap, [self = QPointer<DecryptCommand>(this), swap, show] {
        if (self)
            show();
        swap->release();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void DecryptCommand::noteEncoding(const QString &encoding)
{
    // As Open says it of a file: UTF-8, the common case, goes unsaid.
    if (!encoding.isEmpty())
        setStatusText(tr("Message decrypted (%1)").arg(encoding));
}

void DecryptCommand::checkSignedParts(const std::shared_ptr<MimeMessage> &mime)
{
    // A signed mail inside the encryption (RFC 3156): its signature covers the signed part,
    // which GnuPG checks on its own.
    QList<QPair<QByteArray, QByteArray>> parts;
    for (const MimeMessage::SignedPart &part : mime->signedParts())
        parts.append({part.signature, part.content});
    auto *job = new Core::VerifyJob(services().engine(), this);
    connect(job, &Core::VerifyJob::result, this,
            [this](const Core::VerifyResult &result) { outcome.signatures += result.signatures; });
    runJob(job, tr("Verifying..."), [this, mime] { showMime(mime); });
    job->startDetached(parts);
}

void DecryptCommand::showMime(const std::shared_ptr<MimeMessage> &mime)
{
    // The editor's text is replaced in slices: the command ends once it is in.
    const int leftOut = mime->signedPartsLeftOut();
    session().showMime(*mime, [this, leftOut] {
        showDecrypted();
        if (leftOut > 0)
            session().signatureBar()->addNote(
                tr("%n more signed part(s) of the message were not checked.", nullptr, leftOut), SignatureBar::Warning);
        done();
    });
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
