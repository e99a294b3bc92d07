#pragma once

#include "certification.h"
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

class QElapsedTimer;

namespace Core {

class Data;
class StatusReader;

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
    // Called on the working thread when GnuPG waits for something the user should know of (a
    // lock another program holds), with what to tell; with an empty text when the wait is over.
    void setNoticeHandler(std::function<void(const QString &)> handler) { notice = std::move(handler); }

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
    // Edits of an own key; GnuPG asks for the key's passphrase through the provider.
    // Revokes the whole key, in this key database only: nothing is published.
    enum RevocationReason { NoReason = 0, KeyCompromised = 1, KeySuperseded = 2, KeyNoLongerUsed = 3 };
    Result revokeKey(const Key &key, RevocationReason reason, const QString &text);
    // `userId` as GnuPG stores it: "Name (comment) <mail>".
    Result addUserId(const Key &key, const QString &userId);
    // Refused for the last user id that is not revoked: the key would belong to nobody.
    Result revokeUserId(const Key &key, const QString &userId);
    Result setPrimaryUserId(const Key &key, const QString &userId);
    // `algorithm` in GnuPG's words ("cv25519", "ed25519", "rsa3072"); an invalid date: never.
    Result addSubkey(const Key &key, const QString &algorithm, bool encrypting, const QDateTime &expires);
    // The primary key's fingerprint changes the primary key alone.
    Result setSubkeyExpiry(const Key &key, const QString &subkeyFingerprint, const QDateTime &expires);
    // Asks the provider for the current passphrase (when the key has one) and for the new one.
    Result changePassphrase(const Key &key);
    // Certifies the user ids `userIds` of `key` (all of them when empty) with the own key
    // `signer`. A local certification never leaves this key database; an exportable one goes
    // along when the key is exported. `expires` invalid: never. GnuPG asks for the signer's
    // passphrase through the provider.
    Result certifyKey(const Key &key, const Key &signer, const QStringList &userIds, bool local,
                      const QDateTime &expires = QDateTime());
    // Revokes the certifications that `signer` made on the user ids `userIds` of `key`.
    Result revokeCertification(const Key &key, const Key &signer, const QStringList &userIds);
    // Every certification on the user ids of the key with this fingerprint.
    CertificationListResult listCertifications(const QString &fingerprint);
    // How far the user trusts the owner of `key` to certify other keys: Unknown (GnuPG keeps
    // it as Undefined), Never, Marginal, Full, or Ultimate for an own key only.
    Result setOwnerTrust(const Key &key, Validity trust);

    // Encrypts for all of `recipients` or for none: an empty list, a key that cannot encrypt
    // (expired, revoked, disabled, without an encryption subkey) or one no longer in the
    // database is refused, and the result names every such key. When GnuPG refuses a key of
    // an older listing, the keys are looked up afresh: GnuPG runs again on the fresh records
    // only when all of them are still there and usable.
    // With a `signer`, the message is signed by it as well, in the same run of GnuPG.
    EncryptResult encrypt(const QList<Key> &recipients, Data &in, Data &out, bool compress = true,
                          const Key &signer = Key());
    // Encrypts with a passphrase alone, for no key (symmetric encryption); the provider is
    // asked for a new passphrase.
    EncryptResult encryptWithPassphrase(Data &in, Data &out, bool compress = true);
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
    // The same from any input of about `inputSize` bytes, e.g. an editor's text read in place.
    DecryptResult decryptBytes(Data &in, qint64 inputSize, qint64 limit = 0);
    SignResult signBytes(const Key &signer, const QByteArray &in, SignMode mode);
    VerifyResult verifyBytes(const QByteArray &in);

    // Looks the ids or fingerprints up afresh, in the order given; the ones not found are left out.
    QList<Key> lookUp(const QStringList &ids);

    // The key server operations go through GnuPG's dirmngr, to `server` (written into the
    // key database's dirmngr.conf first). Only these reach the network.
    // The keys the server knows for a name, mail address, key id or fingerprint, as the
    // server describes them (user ids, key ids, algorithm, dates, revoked and expired marks).
    KeyServerResult searchKeyServer(const QString &server, const QString &query);
    // Fetches the keys and imports them: new keys, and for keys the database holds their
    // revocations, subkeys, user ids and expiry dates. The keys are the database's or a
    // search's.
    ImportResult receiveKeys(const QString &server, const QList<Key> &keys);
    // The same by fingerprint or key id; a key the database lacks is looked up on the server first.
    ImportResult receiveKeys(const QString &server, const QStringList &fingerprints);
    // Publishes the public keys.
    Result sendKeys(const QString &server, const QList<Key> &keys);
    // The most keys a search takes from a server; the result says when it had more.
    static constexpr int MaxServerKeys = 500;
    // How long an operation may take in all (0: no limit), also while GnuPG keeps talking.
    void setTimeLimit(int msecs) { timeLimitMsecs = msecs; }

private:
    static unsigned int passphraseCb(void *hook, const char *uidHint, const char *info, int prevWasBad, int fd);
    static void progressCb(void *opaque, const char *what, int type, int current, int total);
    static unsigned int exportStatusCb(void *opaque, const char *keyword, const char *args);
    // Collects the signer's user id of each signature GnuPG checks, in order.
    static unsigned int signerStatusCb(void *opaque, const char *keyword, const char *args);
    struct SignerWatch;
    static unsigned int revokeInteractCb(void *opaque, const char *keyword, const char *args, int fd);
    // Runs a key edit of `key` (a gpgme_op_..._start call) with its passphrase asked for `why`.
    template <typename Start> Result editKey(const Key &key, PassphraseRequest::Purpose why, Start start);
    struct PassphraseChange;
    unsigned int answerPassphraseChange(int fd);
    // Whether a passphrase protects the secret key GnuPG unlocks first for `key`.
    Result secretProtection(const Key &key, bool *isProtected);
    template <typename Start> Result runPassphraseChange(const Key &key, PassphraseChange &state, Start start);
    // Runs `operation` again after a wrong passphrase, telling the provider so.
    template <typename Operation> unsigned int withPassphraseRetries(Operation operation);
    unsigned int runEncrypt(const QList<Key> &recipients, const Key &signer, Data &in, Data &out, bool compress,
                            EncryptResult &result);
    // Makes `signer` the context's one signing key; false for a null key.
    bool useSigner(const Key &signer);
    // GnuPG's verification of the last operation, with the user ids of the signing keys.
    QList<Signature> signatures();
    // The signatures as GnuPG checked them, with the user ids and primary keys of their keys.
    QList<Signature> namedSignatures(QList<Signature> found);
    template <typename R> bool ready(R &result);
    // Counts and keys of the last import or key fetch.
    // `considered`: the keys GnuPG named before its summary, among them the one a revocation
    // certificate revoked.
    void collectImport(ImportResult &result, const QStringList &considered);
    // Prepares dirmngr for a key server operation; false, with the reason in `result`.
    bool useKeyServer(const QString &server, Result *result);
    // Runs a key server operation that `start` begins. GnuPG reports a failure of dirmngr
    // only on its status channel, which GPGME does not read for these: it becomes the error.
    template <typename Start> unsigned int runNetwork(Start start);
    static unsigned int networkStatusCb(void *opaque, const char *keyword, const char *args);
    // The server's keys for a search pattern, up to MaxServerKeys (`more`: it had more).
    QList<Key> serverKeys(const QString &pattern, unsigned int *err, bool *more);
    // Stops dirmngr after a failure it would remember, or a connection it would go on waiting on.
    void settleDirmngr(const Result &result) const;
    // The import's counts and keys, and the result in words that name the server.
    void finishFetch(ImportResult &result, unsigned int err, const QString &server);
    // The keygrips of every secret key the agent holds; false when the agent cannot be asked.
    bool secretKeygrips(QSet<QString> *keygrips);
    // Deletes the keys in one GnuPG run; returns those still in the database.
    QList<Key> deleteInOneRun(const QList<Key> &keys, DeleteResult *result);
    // Runs the operation that `start` begins (a gpgme_op_..._start call) in the context's own
    // event loop until GnuPG is done, cancelled, gone or hung; returns the operation's error.
    unsigned int runLoop(unsigned int startError);
    template <typename Start> unsigned int runAsync(Start start);
    // Runs gpg itself, without GPGME, for `operation` on `in` and `out` (which gpg reads and
    // writes through their descriptors, or the program through pipes), with runLoop's
    // guarantees; returns the operation's error as `reader` makes it of gpg's status lines.
    // `command`: gpg may ask for a passphrase.
    unsigned int runDirect(const QStringList &operation, Data &in, Data &out, StatusReader &reader, bool command);
    // An operation's result from GnuPG's error: cancelled when the user cancelled, the loop's
    // own reason when runLoop ended it (a foreign lock, a hung GnuPG).
    Result outcome(unsigned int err) const;
    // `err`, or the reason GnuPG would not sign with the signing key.
    unsigned int signerRefusal(unsigned int err);
    // A lock on the key database that GnuPG would wait for forever: made on another host.
    bool foreignLock(Result *result) const;
    // A key box GnuPG cannot read: the operation is refused, naming the file.
    bool damagedKeyBox(Result *result, bool checksums = false) const;
    // GnuPG's diagnostics of its last run name a key database it could not read, which its
    // status lines never do: true, with the result that names the file.
    bool diagnosedDamage(Result *result);
    // A key database that is not a folder, or (for `changes`, an operation that writes into it
    // or needs the agent) one that is read-only: the result says so.
    bool unusableHome(Result *result, bool changes) const;
    // Tells the notice handler about a lock that GnuPG waits for, and when the wait ends.
    void checkLockWait();
    // What both loops check each turn; each sets loopProblem when the run must end: the
    // operation's time limit since `total` started, a lock in GnuPG's way (looked for at most
    // once a second), and GnuPG silent for longer than the watchdog allows since `idle`.
    void checkTimeLimit(const QElapsedTimer &total);
    void checkLocks(const QElapsedTimer &idle, QElapsedTimer &lockCheck);
    void checkWatchdog(const QElapsedTimer &idle);

    struct IoLoop;
    std::unique_ptr<IoLoop> loop;
    QByteArray directDiagnostics;     // of the last gpg that runDirect ran, its start
    bool diagnosticsOfDirect = false; // the last run of GnuPG was runDirect's
    int watchdogMsecs = DefaultWatchdogMsecs;
    Result loopProblem;      // why runLoop ended an operation itself (a foreign lock, a hung GnuPG)
    bool locksMatter = true; // the operation takes the key database's lock: a lock in its way is looked for at once
    QStringList signerUids;  // of the signatures of the current verification, in order

    gpgme_context *ctx = nullptr;
    Engine engineInfo;
    Result setup;
    PassphraseProvider *passphrases = nullptr;
    PassphraseRequest::Purpose purpose = PassphraseRequest::Unspecified;
    Key editedKey;           // the key an edit asks a passphrase for
    bool asked = false;      // the provider was asked during the current run of GnuPG
    bool lastWasBad = false; // the next question follows a wrong passphrase

    // Answers GnuPG's questions while a passphrase changes.
    PassphraseChange *change = nullptr;
    std::function<void(qint64, qint64)> progress;
    std::function<void(const QString &)> notice;
    QString noticed; // the notice last given in this run of GnuPG
    std::atomic<bool> cancelRequested{false};

    int timeLimitMsecs = 0;
    unsigned int networkFailure = 0; // the first failure GnuPG reported during runNetwork
};

} // namespace Core
