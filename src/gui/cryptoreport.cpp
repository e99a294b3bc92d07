/*
 * Turns the results of failed encryptions and decryptions into translated messages and shows them
 * in modal boxes. The text builders only read the result they are given, and the class keeps no
 * state, so a caller can take the wording alone or have a box shown. A refused encryption goes
 * further: once its box is closed, the affected keys are refreshed in the key model.
 */
#include "cryptoreport.h"

#include "keymodel.h"
#include "plainbox.h"
#include "result.h"
#include "visibletext.h"

#include <QMessageBox>

namespace {

// GnuPG's reason in the words of a key list.
QString reasonInWords(const Core::RefusedRecipient &refused)
{
    switch (refused.failure()) {
    case Core::Failure::KeyNotFound:
        return CryptoReport::tr("not found");
    case Core::Failure::KeyExpired:
        return CryptoReport::tr("expired");
    case Core::Failure::KeyRevoked:
        return CryptoReport::tr("revoked");
    case Core::Failure::KeyDisabled:
        return CryptoReport::tr("disabled");
    case Core::Failure::NoEncryptionKey:
        return CryptoReport::tr("no encryption subkey");
    case Core::Failure::SubkeysExpiredOrRevoked:
        return CryptoReport::tr("its encryption subkeys are expired or revoked");
    // A failure without wording of its own falls back to the reason text carried in the result.
    default:
        return refused.reason;
    }
}

} // namespace

QString CryptoReport::encryptTitle()
{
    return tr("Error encrypting");
}

QString CryptoReport::decryptTitle()
{
    return tr("Error decrypting");
}

QString CryptoReport::refusal(const Core::EncryptResult &result)
{
    QStringList lines;
    for (const Core::RefusedRecipient &refused : result.refused) {
        const Core::Key &key = refused.key;
        // With no key object, the id is the last 16 characters of the fingerprint, or empty when
        // there is no fingerprint either.
        const QString keyId = key.isNull() ? refused.fingerprint.right(16) : key.keyId();
        const QString reason = reasonInWords(refused);
        // The texts go into one arg() call each, so a "%1" inside a name or mail address is not
        // taken for a placeholder.
        if (key.isNull() && keyId.isEmpty())
            lines.append(tr("A key that is not in the key database: %1").arg(reason));
        else if (key.email().isEmpty())
            lines.append(tr("%1, key ID %2: %3").arg(Core::visibleText(key.name()), keyId, reason));
        else
            lines.append(tr("%1 <%2>, key ID %3: %4")
                             .arg(Core::visibleText(key.name()), Core::visibleText(key.email()), keyId, reason));
    }
    return tr("Nothing has been encrypted: these keys cannot be used.") + QStringLiteral("\n\n") +
           lines.join(QLatin1Char('\n'));
}

QStringList CryptoReport::refusedKeys(const Core::EncryptResult &result)
{
    QStringList fingerprints;
    for (const Core::RefusedRecipient &refused : result.refused) {
        // A recipient without a fingerprint still has its line in refusal(), but gives nothing to
        // look a key up by.
        if (!refused.fingerprint.isEmpty())
            fingerprints.append(refused.fingerprint);
    }
    return fingerprints;
}

QString CryptoReport::decryptFailure(const Core::DecryptResult &result, Source source)
{
    if (result.failure() == Core::Failure::NoSecretKey && !result.recipientKeyIds.isEmpty()) {
        QStringList ids;
        // OpenPGP writes a key id of zeros for a recipient that is kept anonymous.
        for (const QString &id : result.recipientKeyIds)
            ids.append(id.count(QLatin1Char('0')) == id.size() ? tr("a hidden recipient") : id);
        return tr("There is no secret key for this message. It is encrypted for:") + QLatin1Char('\n') +
               ids.join(QLatin1Char('\n'));
    }
    if (result.failure() == Core::Failure::NoData) {
        if (result.input == Core::DecryptResult::SignedInput)
            return source == Text ? tr("The text is signed, not encrypted: there is nothing to decrypt.")
                                  : tr("The file is signed, not encrypted: there is nothing to decrypt.");
        if (result.input == Core::DecryptResult::NoMessageInput)
            return source == Text ? tr("There is no encrypted message in the text.")
                                  : tr("There is no encrypted message in the file.");
    }
    // Also reached by a missing secret key with no recipient ids, and by NoData with any other
    // kind of input.
    return result.message;
}

void CryptoReport::showError(QWidget *parent, const QString &title, const QString &text)
{
    // The box starts without text because QMessageBox guesses the format by itself and could
    // render markup from a key's name.
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
    PlainBox::setText(box, text);
    box.exec();
}

void CryptoReport::showNoSigner(QWidget *parent)
{
    PlainBox::warning(parent, tr("No Signing Key"),
                      tr("No key to sign with is chosen. Choose one of your keys under \"Sign with\" in the main "
                         "window or in the settings."));
}

void CryptoReport::showRefusal(QWidget *parent, const Core::EncryptResult &result, KeyModel *keys)
{
    showError(parent, encryptTitle(), refusal(result));
    // Runs after the box is closed, since exec() blocks until then; `keys` must not be null when
    // there are fingerprints.
    if (const QStringList fingerprints = refusedKeys(result); !fingerprints.isEmpty())
        keys->refresh(fingerprints);
}
