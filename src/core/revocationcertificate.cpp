/*
 * Locates and reads the stored certificate and makes it importable: path() builds the name that
 * exists() and read() look up, and armed() works on bytes already read.
 */
#include "revocationcertificate.h"

#include "safefile.h"

#include <QFileInfo>

namespace Core {

namespace RevocationCertificate {

QString path(const Engine &engine, const QString &fingerprint)
{
    return engine.homeDir + QStringLiteral("/openpgp-revocs.d/") + fingerprint.toUpper() + QStringLiteral(".rev");
}

bool exists(const Engine &engine, const QString &fingerprint)
{
    return !fingerprint.isEmpty() && QFileInfo(path(engine, fingerprint)).isFile();
}

bool read(const Engine &engine, const QString &fingerprint, QByteArray *certificate, QString *error)
{
    // A certificate is a few hundred bytes; anything much larger is not GnuPG's.
    constexpr qint64 Limit = 1 << 20;
    return SafeFile::read(path(engine, fingerprint), certificate, error, Limit);
}

QByteArray armed(const QByteArray &certificate)
{
    QByteArray armedCopy = certificate;
    // The newline is part of the pattern, so only a colon that starts a line is dropped; without
    // such a line the copy comes back unchanged.
    armedCopy.replace("\n:-----BEGIN PGP PUBLIC KEY BLOCK-----", "\n-----BEGIN PGP PUBLIC KEY BLOCK-----");
    return armedCopy;
}

} // namespace RevocationCertificate

} // namespace Core
