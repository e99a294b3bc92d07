#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <gpgme.h>

#include <vector>

// One key's summary as the key lists show it.
struct GpgKey
{
    QString id;    // key id of the primary key, 16 upper-case hex digits
    QString name;  // name of the first user id
    QString email; // e-mail address of the first user id
    bool privkey = false;
};

// In the order GnuPG lists the public keys.
typedef QList<GpgKey> GpgKeyList;

namespace GpgME {

// The one object that talks to GPGME: engine set-up against bin/gpg and keydb beside the
// executable, the key database operations, encryption, decryption and the passphrase prompt.
class Context : public QObject
{
    Q_OBJECT

public:
    Context();
    ~Context() override;
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    // Key database
    GpgKeyList listKeys();
    gpgme_key_t getKeyDetails(const QString &keyId);
    void importKey(const QByteArray &inBuffer);
    bool exportKeys(const QStringList &keyIds, QByteArray *outBuffer);
    void deleteKeys(const QStringList &keyIds);
    void generateKey(const QString &keyGenParams);
    void exportSecretKey(const QString &keyId, QByteArray *outBuffer);

    // Messages
    bool encrypt(const QStringList &keyIds, const QByteArray &inBuffer, QByteArray *outBuffer);
    bool decrypt(const QByteArray &inBuffer, QByteArray *outBuffer);

    void checkErr(gpgme_error_t err) const;
    void checkErr(gpgme_error_t err, const QString &comment) const;
    gpgme_error_t readToBuffer(gpgme_data_t in, QByteArray *outBuffer) const;

    // Result of the latest GPGME call made by an operation.
    gpgme_error_t lastErrorValue() const { return lastError; }
    bool hasStoredPassphrase() const { return !storedPassphrase.isEmpty(); }
    void wipeStoredPassphrase();

    // Asks the gpg-agent serving keydb to end, so that no process and no cached
    // passphrase outlive the program.
    void stopAgent();

signals:
    void keyDBChanged();

private:
    static gpgme_error_t passphraseCb(void *hook, const char *uidHint, const char *passphraseInfo, int prevWasBad,
                                      int fd);
    gpgme_error_t passphraseCallback(const char *uidHint, const char *passphraseInfo, int prevWasBad, int fd);
    void executeGpgCommand(const QStringList &arguments, QByteArray *stdOut, QByteArray *stdErr);
    gpgme_key_t firstPublicKey(const QString &keyId);
    gpgme_error_t encryptFor(std::vector<gpgme_key_t> recipients, const QByteArray &inBuffer, QByteArray *outBuffer);
    void forgetListedKeys();

    gpgme_ctx_t ctx = nullptr;
    gpgme_data_t importData = nullptr;
    gpgme_error_t lastError = 0;
    QByteArray storedPassphrase;
    // Key id from GnuPG's hint when the stored passphrase was entered: it is only ever
    // offered again for that key.
    QByteArray storedPassphraseKey;
    QString homeDir;
    // The public keys of the latest listing, by key id: the ids to encrypt for come from it,
    // and looking each one up again would start GnuPG once more for every message.
    QHash<QString, gpgme_key_t> listedKeys;
};

} // namespace GpgME
