/*
 * Works out the signer and the recipients afresh on each call, from the settings and the key
 * model, which are borrowed and must outlive the policy. recipients() builds on signingKey(), and
 * that on signer().
 */
#include "signingpolicy.h"

#include "keymodel.h"
#include "settings.h"

#include <algorithm>

SigningPolicy::SigningPolicy(const Settings &settingsIn, const KeyModel *keysIn) : settings(settingsIn), keys(keysIn) {}

QStringList SigningPolicy::secretKeys(const KeyModel *keys)
{
    return keys->secretFingerprints();
}

QString SigningPolicy::signer() const
{
    const QStringList secret = secretKeys(keys);
    // Once a choice is stored, a lone secret key no longer stands in: a chosen key that has gone
    // means no signer.
    if (!settings.signingKeyChosen())
        return secret.size() == 1 ? secret.first() : QString();
    // contains() is case-sensitive.
    const QString chosen = settings.signingKey().toUpper();
    return secret.contains(chosen) ? chosen : QString();
}

Core::Key SigningPolicy::signingKey() const
{
    const QString fingerprint = signer();
    return fingerprint.isEmpty() ? Core::Key() : keys->keyByFingerprint(fingerprint);
}

QList<Core::Key> SigningPolicy::recipients(const QList<Core::Key> &ticked) const
{
    QList<Core::Key> all = ticked;
    // With nothing ticked the list stays empty: the own key is never the only recipient.
    if (ticked.isEmpty() || !settings.encryptToSelf())
        return all;
    const Core::Key own = signingKey();
    if (own.isNull() || !own.canEncrypt())
        return all;
    const bool present = std::any_of(ticked.begin(), ticked.end(),
                                     [&own](const Core::Key &key) { return key.fingerprint() == own.fingerprint(); });
    if (!present)
        all.append(own);
    return all;
}
