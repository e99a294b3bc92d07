#pragma once

#include "engine.h"
#include "passphraseprovider.h"
#include "result.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

struct gpgme_context;

namespace Core {

class Data;

// One GPGME context on the engine it was made for, with the program's settings (armour,
// loopback pinentry, the passphrase provider, progress). Its operations block until GnuPG is
// done: jobs run them on a worker thread, each job with a context of its own. cancel() may be
// called from any thread.
class Context
{
public:
    explicit Context(const Engine &engine);
    ~Context();
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;

    // Why the context cannot work (no GPGME context, an engine that does not run), or success.
    Result setupResult() const { return setup; }
    const Engine &engine() const { return engineInfo; }

    void setPassphraseProvider(PassphraseProvider *provider) { passphrases = provider; }
    // Output as armoured text (the default) or as binary OpenPGP packets.
    void setArmor(bool armor);
    // Called on the working thread with GnuPG's progress; total 0 when unknown.
    void setProgressHandler(std::function<void(qint64 current, qint64 total)> handler);
    void cancel();
    bool isCancelled() const { return cancelRequested.load(); }

    // The whole database, or the keys matching `patterns` (fingerprints), with their secret
    // flags, in one run of GnuPG.
    KeyListResult listKeys(const QStringList &patterns = QStringList());
    ImportResult importKeys(const QByteArray &keyData);
    // Armoured public keys, one block per id in the order given.
    ExportResult exportKeys(const QStringList &keyIds);
    // The armoured secret key; GnuPG asks for its passphrase through the provider, up to
    // PassphraseAttempts times while it is wrong.
    ExportResult exportSecretKey(const QString &fingerprint);
    DeleteResult deleteKeys(const QList<Key> &keys);
    KeyGenResult generateKey(const QString &parameterBlock);
    // Sets the expiry of an own key and of all its subkeys (an invalid date: never); GnuPG
    // asks for the key's passphrase through the provider.
    Result setExpiry(const Key &key, const QDateTime &expires);

    // Encrypts for all of `recipients` or for none: an empty list, a key that cannot encrypt
    // (expired, revoked, disabled, without an encryption subkey) or one no longer in the
    // database is refused, and the result names every such key. When GnuPG refuses a key of
    // an older listing, the keys are looked up afresh: GnuPG runs again on the fresh records
    // only when all of them are still there and usable.
    // With a `signer`, the message is signed by it as well, in the same run of GnuPG.
    EncryptResult encrypt(const QList<Key> &recipients, Data &in, Data &out, bool compress = true,
                          const Key &signer = Key());
    // Asks for a passphrase up to PassphraseAttempts times while it is wrong. Every signature
    // of the message is checked on the way.
    DecryptResult decrypt(Data &in, Data &out);

    // Clear-signed text, a detached signature or a signed message, armoured.
    enum SignMode { ClearSign, DetachedSign };
    SignResult sign(const Key &signer, Data &in, Data &out, SignMode mode);
    // A clear-signed text or a signed message in `in`, its content written into `plain`; or,
    // with `signedData`, a detached signature in `in` of the data in `signedData`.
    VerifyResult verify(Data &in, Data *signedData, Data *plain);

    static constexpr int PassphraseAttempts = 3;
    // How long GnuPG may go without reading or writing anything before the operation is
    // ended as hung; the time a passphrase question is open does not count.
    static constexpr int DefaultWatchdogMsecs = 120000;
    void setWatchdogInterval(int msecs) { watchdogMsecs = msecs; }

    // Text in, text out: the result's output holds GnuPG's output.
    EncryptResult encryptBytes(const QList<Key> &recipients, const QByteArray &in, bool compress = true,
                               const Key &signer = Key());
    // `limit`: the most plain text kept in memory (0 for no limit).
    DecryptResult decryptBytes(const QByteArray &in, qint64 limit = 0);
    SignResult signBytes(const Key &signer, const QByteArray &in, SignMode mode);
    VerifyResult verifyBytes(const QByteArray &in);

    // Looks the ids or fingerprints up afresh, in the order given; the ones not found are left out.
    QList<Key> lookUp(const QStringList &ids);

private:
    static unsigned int passphraseCb(void *hook, const char *uidHint, const char *info, int prevWasBad, int fd);
    static void progressCb(void *opaque, const char *what, int type, int current, int total);
    static unsigned int exportStatusCb(void *opaque, const char *keyword, const char *args);
    // Runs `operation` again after a wrong passphrase, telling the provider so.
    template <typename Operation> unsigned int withPassphraseRetries(Operation operation);
    unsigned int runEncrypt(const QList<Key> &recipients, const Key &signer, Data &in, Data &out, int flags,
                            EncryptResult &result);
    // Makes `signer` the context's one signing key; false for a null key.
    bool useSigner(const Key &signer);
    // GnuPG's verification of the last operation, with the user ids of the signing keys.
    QList<Signature> signatures();
    template <typename R> bool ready(R &result);
    // The keygrips of every secret key the agent holds; false when the agent cannot be asked.
    bool secretKeygrips(QSet<QString> *keygrips);
    // Deletes the keys in one GnuPG run; returns those still in the database.
    QList<Key> deleteInOneRun(const QList<Key> &keys, DeleteResult *result);
    // Runs the operation that `start` begins (a gpgme_op_..._start call) in the context's own
    // event loop until GnuPG is done, cancelled, gone or hung; returns the operation's error.
    unsigned int runLoop(unsigned int startError);
    template <typename Start> unsigned int runAsync(Start start);
    // An operation's result from GnuPG's error: cancelled when the user cancelled, the loop's
    // own reason when runLoop ended it (a foreign lock, a hung GnuPG).
    Result outcome(unsigned int err) const;
    // `err`, or the reason GnuPG would not sign with the signing key.
    unsigned int signerRefusal(unsigned int err);
    // A lock on the key database that GnuPG would wait for forever: made on another host.
    bool foreignLock(Result *result) const;
    // A key box GnuPG cannot read: the operation is refused, naming the file.
    bool damagedKeyBox(Result *result) const;

    struct IoLoop;
    std::unique_ptr<IoLoop> loop;
    int watchdogMsecs = DefaultWatchdogMsecs;
    Result loopProblem; // why runLoop ended an operation itself (a foreign lock, a hung GnuPG)

    gpgme_context *ctx = nullptr;
    Engine engineInfo;
    Result setup;
    PassphraseProvider *passphrases = nullptr;
    PassphraseRequest::Purpose purpose = PassphraseRequest::Unspecified;
    Key editedKey;           // the key an edit asks a passphrase for
    bool asked = false;      // the provider was asked during the current run of GnuPG
    bool lastWasBad = false; // the next question follows a wrong passphrase
    std::function<void(qint64, qint64)> progress;
    std::atomic<bool> cancelRequested{false};
};

} // namespace Core
