#pragma once

#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QString>

struct _gpgme_key;

namespace Core {

class KeyData;

// One user id of a key, as GnuPG parsed it (UTF-8).
struct UserId
{
    QString name;
    QString email;
    QString comment;
    bool revoked = false;
    bool invalid = false;
};

// The primary key or one subkey.
struct Subkey
{
    QString keyId; // 16 upper-case hex digits
    QString fingerprint;
    QString algorithm;
    unsigned int length = 0;
    QDateTime created;
    QDateTime expires; // invalid: never
    bool canEncrypt = false;
    bool canSign = false;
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
    QList<UserId> userIds() const;
    QList<Subkey> subkeys() const; // the primary key first

private:
    friend class Context;
    explicit Key(_gpgme_key *key); // takes over one reference
    _gpgme_key *handle() const;

    QExplicitlySharedDataPointer<KeyData> d;
};

} // namespace Core
