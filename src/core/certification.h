#pragma once

#include "key.h"
#include "result.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Core {

// A certification of a user id: the holder of another key saying that the user id belongs to
// this key. Self-signatures are not certifications.
struct Certification
{
    QString userId;       // the certified user id, as the key holds it
    QString signerKeyId;  // of the certifying key, 16 upper-case hex digits
    QString signerUserId; // its first user id, when the key database holds that key
    QDateTime created;
    QDateTime expires; // invalid: never
    bool exportable = false;
    bool expired = false;
    // Withdrawn: the same key made a revocation of it later.
    bool revoked = false;
};

struct CertificationListResult : Result
{
    Key key; // null when the key database does not hold it
    // The latest certification by each key on each user id, in the key's order of user ids.
    QList<Certification> certifications;
};

} // namespace Core
