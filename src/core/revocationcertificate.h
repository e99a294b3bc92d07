#pragma once

#include "engine.h"

#include <QByteArray>
#include <QString>

namespace Core {

// The revocation certificate GnuPG stores for every key it generates, in
// openpgp-revocs.d/FINGERPRINT.rev of the key database. GnuPG's copy begins with a text that
// says what it is, and its armour line is disarmed by a leading ':', so that importing the
// file by accident does not revoke the key.
namespace RevocationCertificate {

QString path(const Engine &engine, const QString &fingerprint);
bool exists(const Engine &engine, const QString &fingerprint);
// GnuPG's copy as it is stored; false with the reason when it cannot be read.
bool read(const Engine &engine, const QString &fingerprint, QByteArray *certificate, QString *error);
// The certificate ready to import: the colon before its armour line taken away.
QByteArray armed(const QByteArray &certificate);

} // namespace RevocationCertificate

} // namespace Core
