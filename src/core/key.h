#pragma once

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

struct _gpgme_key;

namespace Core {

class KeyData;

// How far GnuPG's trust model holds a user id to belong to its key, or how much the user
// trusts the key's owner to certify other keys.
enum class Validity { Unknown, Undefined, Never, Marginal, Full, Ultimate };

// One user id of a key, as GnuPG parsed it (UTF-8).
struct UserId
{
    QString name;
    QString email;
    QString comment;
    QString text; // the whole user id, "Name (comment) <mail>"
    Validity validity = Validity::Unknown;
    bool revoked = false;
    bool invalid = false;
};

// The primary key or one subkey.
struct Subkey
{
    QString keyId; // 16 upper-case hex digits
    QString fingerprint;
    QString algorithm;     // GPGME's name ("RSA", "EdDSA", "ELG")
    QString algorithmName; // GnuPG's short form with size or curve ("rsa3072", "ed25519")
    unsigned int length = 0;
    QDateTime created;
    QDateTime expires; // invalid: never
    bool canEncrypt = false;
    bool canSign = false;
    bool canCertify = false;
    bool canAuthenticate = false;
    bool expired = false;
    bool revoked = false;
    bool disabled = false;
    bool invalid = false;
};

// A key of the key database as one listing found it. It holds a reference to GPGME's key
// record and drops it with its last copy; the texts the key lists show are taken once, on
// the thread that listed the key, so views and sorting never convert them again.
class Key
{
public:
    Key();
    Key(const Key &other);
    Key &operator=(const Key &other);
    Key(Key &&other) noexcept;
    Key &operator=(Key &&other) noexcept;
    ~Key();

    bool isNull() const;
    QString fingerprint() const;
    QString keyId() const; // of the primary key, 16 upper-case hex digits
    QString name() const;  // of the first user id
    QString email() const;
    QString comment() const;
    bool hasSecret() const;
    bool canEncrypt() const; // an encryption subkey that is usable
    bool isExpired() const;
    bool isRevoked() const;
    bool isDisabled() const;
    bool isInvalid() const;
    QDateTime expires() const; // of the primary key; invalid: never
    Validity ownerTrust() const;
    QList<UserId> userIds() const;
    QList<Subkey> subkeys() const; // the primary key first

private:
    friend class Context;
    explicit Key(_gpgme_key *key); // takes over one reference
    _gpgme_key *handle() const;

    QExplicitlySharedDataPointer<KeyData> d;
};

} // namespace Core
