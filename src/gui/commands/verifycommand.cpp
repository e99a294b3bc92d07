#include "verifycommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "editorsession.h"
#include "mimemessage.h"
#include "plainbox.h"
#include "signaturebar.h"
#include "verifyjob.h"
#include "visibletext.h"

#include <QMessageBox>

VerifyCommand::VerifyCommand(EditorSession &session, AppServices &services) : TextCommand(session, services) {}

void VerifyCommand::doStart()
{
    auto *job = new Core::VerifyJob(services().engine(), this);
    connect(job, &Core::VerifyJob::result, this, [this](const Core::VerifyResult &result) { outcome = result; });
    runJob(job, tr("Verifying..."), [this] { report(); });
    // A file opened unchanged is checked against its own bytes.
    readText([this, job, encoding = session().sourceEncoding()](const QString &text) {
        message = text;
        // A signed mail (RFC 3156) opened whole: its signature covers the signed part only.
        const QByteArray bytes = text.toUtf8();
        if (bytes.size() <= MimeMessage::MaxSplitBytes && MimeMessage::isMime(bytes)) {
            const MimeMessage mime(bytes);
            if (!mime.signedParts().isEmpty()) {
                QList<QPair<QByteArray, QByteArray>> parts;
                for (const MimeMessage::SignedPart &part : mime.signedParts())
                    parts.append({part.signature, part.content});
                signedMail = true;
                job->startDetached(parts);
                return;
            }
        }
        job->startText(text, encoding);
    });
}

void VerifyCommand::report()
{
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    SignatureBar *bar = session().signatureBar();
    if (outcome.detachedSignature) {
        // Checked against nothing it would come out bad, and the text is not to be replaced by
        // an empty signed content.
        bar->dismiss();
        PlainBox::information(parentWidget(), tr("Detached Signature"),
                              tr("The text is a detached signature: it can only be checked against the file it "
                                 "signs. Open File Encryption, choose Verify, and give the signature and the "
                                 "signed file."));
        done();
        return;
    }
    if (!outcome.ok()) {
        bar->dismiss();
        QString text = outcome.message;
        if (outcome.failure() == Core::Failure::NoData)
            text = outcome.encryptedInput ? tr("The text is encrypted: decrypt it to check its signatures.")
                                          : tr("There is no signed message in the text.");
        CryptoReport::showError(parentWidget(), tr("Error verifying"), text);
        done();
        return;
    }
    const QList<Core::Signature> signatures = outcome.signatures;
    const Core::VerifyResult checked = outcome;
    // The bar speaks of the message as it was read, from when it shows.
    const auto showBar = [this, bar, signatures, checked] {
        session().setCheckedMessage(message, false);
        bar->showSignatures(signatures);
        if (!checked.unsignedParts)
            return;
        if (checked.signedFrom < 0) {
            bar->addNote(unlocatedNote(checked.text), SignatureBar::Warning);
            return;
        }
        // Only the part GnuPG checked is shown as signed.
        session().markSigned(checked.signedFrom, checked.signedTo);
        if (checked.textOutside)
            bar->addNote(tr("Only the marked part of the text is signed: what stands before or after it is not "
                            "covered by the signature."),
                         SignatureBar::Warning);
        if (!checked.unsignedLines.isEmpty()) {
            QStringList lines;
            for (const QString &line : checked.unsignedLines)
                lines.append(Core::visibleText(line));
            bar->addNote(tr("These lines of the signed block are not covered by the signature, whatever they "
                            "say: %1")
                             .arg(lines.join(QStringLiteral(" | "))),
                         SignatureBar::Warning);
        }
    };
    // A clear-signed text or a signed mail stays as it is; a signed message gives way to what it says.
    if (outcome.clearSigned || signedMail) {
        showBar();
        done();
    } else {
        replaceTextAndFinish(outcome.text, showBar);
    }
}

QString VerifyCommand::unlocatedNote(const QString &signedText)
{
    // The text does not hold the signed part as a block of its own: the bar quotes what was
    // signed, its first lines when it is long.
    constexpr int MaxLines = 8;
    constexpr int MaxChars = 600;
    QStringList lines = signedText.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    bool cut = lines.size() > MaxLines;
    lines = lines.mid(0, MaxLines);
    QStringList shown;
    qsizetype chars = 0;
    for (const QString &line : std::as_const(lines)) {
        if (chars + line.size() > MaxChars) {
            shown.append(Core::visibleText(line.left(MaxChars - chars)));
            cut = true;
            break;
        }
        chars += line.size();
        shown.append(Core::visibleText(line));
    }
    const QString quote = shown.join(QLatin1Char('\n'));
    return cut ? tr("The text holds more than the signed part, and the signed part cannot be marked in it. What is "
                    "signed begins:\n%1 ...")
                     .arg(quote)
               : tr("The text holds more than the signed part, and the signed part cannot be marked in it. What is "
                    "signed reads:\n%1")
                     .arg(quote);
}
