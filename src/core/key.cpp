/*
 * Wraps a GPGME key record in a value type whose copies share one KeyData. The constructor from a
 * raw record converts the primary key's ids and the first user id to QString once, while the flag
 * and date getters read the record at each call. userIds() and subkeys() walk the record's linked
 * lists and build a new list each time. A null Key may be asked anything: it answers with an
 * empty, false, invalid or Unknown value.
 */
#include "key.h"

#include <QSharedData>

#include <gpgme.h>

namespace Core {

namespace {

// A null pointer gives a null QString, so callers pass the record's fields on unchecked.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The default branch takes GPGME's own "unknown" as well as any value a newer library might add.
Validity validityOf(gpgme_validity_t v)
{
    switch (v) {
    case GPGME_VALIDITY_UNDEFINED:
        return Validity::Undefined;
    case GPGME_VALIDITY_NEVER:
        return Validity::Never;
    case GPGME_VALIDITY_MARGINAL:
        return Validity::Marginal;
    case GPGME_VALIDITY_FULL:
        return Validity::Full;
    case GPGME_VALIDITY_ULTIMATE:
        return Validity::Ultimate;
    default:
        return Validity::Unknown;
    }
}

} // namespace

class KeyData : public QSharedData
{
public:
    // Adopts the caller's reference without gpgme_key_ref(); the destructor's unref balances it.
    explicit KeyData(gpgme_key_t record) : key(record)
    {
        // GPGME lists the primary key first, so the head of the list identifies the whole key.
        if (record->subkeys) {
            fingerprint = QString::fromLatin1(record->subkeys->fpr);
            keyId = QString::fromLatin1(record->subkeys->keyid);
        }
        if (record->uids) {
            name = text(record->uids->name);
            email = text(record->uids->email);
            comment = text(record->uids->comment);
        }
    }
    ~KeyData() { gpgme_key_unref(key); }
    // A copy would hold the pointer without a reference of its own, and the record would be
    // released twice.
    KeyData(const KeyData &) = delete;
    KeyData &operator=(const KeyData &) = delete;

    gpgme_key_t key;
    QString fingerprint;
    QString keyId;
    QString name;
    QString email;
    QString comment;
};

// Defaulted here, where KeyData is a complete type, because the shared pointer has to delete it.
Key::Key() = default;
Key::Key(const Key &other) = default;
Key &Key::operator=(const Key &other) = default;
Key::Key(Key &&other) noexcept = default;
Key &Key::operator=(Key &&other) noexcept = default;
Key::~Key() = default;

Key::Key(gpgme_key_t key)
{
    if (key)
        d = new KeyData(key);
}

// The pointer is borrowed: it stays valid only while some copy of this Key lives.
gpgme_key_t Key::handle() const
{
    return d ? d->key : nullptr;
}

bool Key::isNull() const
{
    return !d;
}

QString Key::fingerprint() const
{
    return d ? d->fingerprint : QString();
}

QString Key::keyId() const
{
    return d ? d->keyId : QString();
}

QString Key::name() const
{
    return d ? d->name : QString();
}

QString Key::email() const
{
    return d ? d->email : QString();
}

QString Key::comment() const
{
    return d ? d->comment : QString();
}

bool Key::hasSecret() const
{
    return d && d->key->secret;
}

bool Key::canEncrypt() const
{
    // A flag on the key as a whole rules out all its subkeys.
    if (!d || d->key->revoked || d->key->expired || d->key->disabled || d->key->invalid)
        return false;
    // One usable subkey is enough: an expired encryption subkey followed by a valid one still
    // gives true.
    for (gpgme_subkey_t sub = d->key->subkeys; sub; sub = sub->next) {
        if (sub->can_encrypt && !sub->revoked && !sub->expired && !sub->disabled && !sub->invalid)
            return true;
    }
    return false;
}

bool Key::isExpired() const
{
    return d && d->key->expired;
}

bool Key::isRevoked() const
{
    return d && d->key->revoked;
}

bool Key::isDisabled() const
{
    return d && d->key->disabled;
}

bool Key::isInvalid() const
{
    return d && d->key->invalid;
}

QDateTime Key::expires() const
{
    // GPGME reports 0 for a key without an expiry date, which becomes an invalid QDateTime rather
    // than 1970.
    if (!d || !d->key->subkeys || d->key->subkeys->expires <= 0)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(d->key->subkeys->expires);
}

Validity Key::ownerTrust() const
{
    return d ? validityOf(d->key->owner_trust) : Validity::Unknown;
}

QList<UserId> Key::userIds() const
{
    QList<UserId> ids;
    if (!d)
        return ids;
    for (gpgme_user_id_t uid = d->key->uids; uid; uid = uid->next)
        ids.append(UserId{text(uid->name), text(uid->email), text(uid->comment), text(uid->uid),
                          validityOf(uid->validity), bool(uid->revoked), bool(uid->invalid)});
    return ids;
}

QList<Subkey> Key::subkeys() const
{
    QList<Subkey> keys;
    if (!d)
        return keys;
    for (gpgme_subkey_t sub = d->key->subkeys; sub; sub = sub->next) {
        Subkey s;
        s.keyId = QString::fromLatin1(sub->keyid);
        s.fingerprint = QString::fromLatin1(sub->fpr);
        s.algorithm = QString::fromLatin1(gpgme_pubkey_algo_name(sub->pubkey_algo));
        // GPGME allocates this string, so it has to be released with gpgme_free(); on null,
        // algorithmName stays empty.
        if (char *name = gpgme_pubkey_algo_string(sub)) {
            s.algorithmName = QString::fromLatin1(name);
            gpgme_free(name);
        }
        s.length = sub->length;
        s.created = QDateTime::fromSecsSinceEpoch(sub->timestamp);
        if (sub->expires > 0)
            s.expires = QDateTime::fromSecsSinceEpoch(sub->expires);
        s.canEncrypt = sub->can_encrypt;
        s.canSign = sub->can_sign;
        s.canCertify = sub->can_certify;
        s.canAuthenticate = sub->can_authenticate;
        s.expired = sub->expired;
        s.revoked = sub->revoked;
        s.disabled = sub->disabled;
        s.invalid = sub->invalid;
        keys.append(s);
    }
    return keys;
}

} // namespace Core
