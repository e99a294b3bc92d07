#pragma once

#include "key.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace Core {

// GnuPG's output as an editor shows it: up to a first zero byte.
inline QByteArrayView upToNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul);
}

// What went wrong, as far as the program tells failures apart; Other for the rest, whose
// text GnuPG gives.
enum class Failure {
    None,
    Cancelled,
    NoData,      // nothing of the kind asked for in the input (no message, no signature)
    NoSecretKey, // no secret key for the message
    KeyNotFound, // a key that is not in the key database
    KeyExpired,
    KeyRevoked,
    KeyDisabled,
    NoEncryptionKey, // the key has no subkey that can encrypt
    SubkeysExpiredOrRevoked,
    ServerUnreachable, // nothing answers at the key server's address, or no secure connection
    ServerNotFound,    // the key server's name does not resolve
    TimedOut,          // no answer in time
    ServerAnswer,      // the key server's answer is no key data, or too much of it
    NotOnServer,       // the key server has no key for what was asked
    Other,
};

// The kind of a GnuPG error code (gpgme_error_t).
Failure failureOf(unsigned int code);

// What an operation came to: GnuPG's error code (0 for success) with its text in the user's
// language, and whether the user or the program cancelled it. The GUI decides what to show.
struct Result
{
    unsigned int code = 0; // gpgme_error_t
    QString message;
    bool cancelled = false;
    // A file the operation could not read or write: its name, with the device's reason in
    // message.
    enum FileProblem { NoFileProblem, CannotRead, CannotWrite };
    FileProblem fileProblem = NoFileProblem;
    QString problemFile;

    bool ok() const { return code == 0 && !cancelled && fileProblem == NoFileProblem; }
    Failure failure() const { return cancelled ? Failure::Cancelled : failureOf(code); }
    // GnuPG stopped responding and the program ended it: trying again may work.
    bool timedOut() const;
    static Result fromError(unsigned int code);
    static Result cancelledResult();
    static Result fileResult(FileProblem problem, const QString &file, const QString &reason);
};

// A recipient that cannot be encrypted for (or a key GnuPG could not delete), and why.
struct RefusedRecipient
{
    QString fingerprint;
    QString reason;        // GnuPG's text for code
    unsigned int code = 0; // gpgme_error_t
    Key key;               // as the caller gave it: its name and mail, also for a key gone since

    Failure failure() const { return failureOf(code); }
};

// One signature of a signed message or file, as GnuPG checked it, with the signing key's user
// id when the key database holds the key.
struct Signature
{
    enum Status {
        Good,             // the data is as it was signed
        Bad,              // the data was changed after it was signed
        KeyMissing,       // the key database lacks the signing key: nothing could be checked
        KeyExpired,       // good, by a key that has expired since
        KeyRevoked,       // good, by a key that has been revoked
        SignatureExpired, // good, but the signature itself has expired
        Unchecked,        // GnuPG could not check it (an unknown algorithm, a damaged packet)
    };

    Status status = Unchecked;
    // The user id named below is valid (marginal or better): a certification says that it
    // belongs to the key. Without one, a good signature says only that the holder of this
    // key signed, and name and email are what the key claims.
    bool certified = false;
    QString fingerprint;        // of the signing key, or its key id when that is all GnuPG knows
    QString keyId;              // of the primary key when the key is known, else of the signing key
    QString primaryFingerprint; // of the primary key when the key is known
    // The user id the signature stands for: the signer's user id the signature names when that
    // one is valid, else the first valid one; with none valid, the one it names or the first.
    // Empty for a key not in the database.
    QString name;
    QString email;
    QString signerUserId; // as the signature names it (often only a mail address); may be empty
    QDateTime created;
    QString reason; // GnuPG's text for a signature it could not check
    // The hash the signature was made with ("SHA1"), and whether it is one that can be forged
    // (SHA-1, MD5, RIPEMD-160): such a signature proves little even when it holds.
    QString hashAlgorithm;
    bool weakHash = false;
};

struct EncryptResult : Result
{
    QList<RefusedRecipient> refused;
    bool compressed = true; // false when the input looked compressed already
    QByteArray output;      // for byte input
    QString text;           // for text input: the armoured message
};

struct DecryptResult : Result
{
    // What GnuPG found in an input it had nothing to decrypt in ("No data").
    enum Input { EncryptedInput, SignedInput, NoMessageInput };

    QStringList recipientKeyIds;  // the keys the message is encrypted for
    Input input = EncryptedInput; // SignedInput: clear-signed or signed without encryption
    QString unsupportedAlgorithm;
    QList<Signature> signatures; // of a message that was signed and encrypted
    QString fileName;            // the name stored in the message, if any
    // The plain text grew beyond the limit the caller set (GPG_ERR_TOO_LARGE): GnuPG was
    // stopped there and nothing of it is kept.
    qint64 limit = 0;
    bool tooLarge = false;
    // The plain text holds zero bytes: binary data, not a text an editor can show.
    bool binary = false;
    QByteArray output; // for byte input, or text input whose bytes were asked for
    QString text;      // for text input: the plain text, up to a first zero byte
    QString encoding;  // of that text when it is not UTF-8 ("ISO-8859-1")
};

struct SignResult : Result
{
    QByteArray output; // for byte input
    QString text;      // for text input: the clear-signed text
};

struct VerifyResult : Result
{
    QList<Signature> signatures;
    bool clearSigned = false;    // the text was clear-signed: output is the text within
    bool encryptedInput = false; // GnuPG found nothing to verify, and the input is encrypted
    // The input is a detached signature, which says nothing without the data it signs: it was
    // not checked.
    bool detachedSignature = false;
    // A clear-signed text that holds more than the content GnuPG checked (text before or after
    // its signed block, armour headers, or a signed part that cannot be found in it as it
    // stands): the signature says nothing about the rest.
    bool unsignedParts = false;
    // Where the checked content stands in the text (in characters of the text as UTF-8 read
    // it); signedFrom is -1 when no block of the text holds exactly that content.
    qsizetype signedFrom = -1;
    qsizetype signedTo = -1;
    bool textOutside = false;  // more than blanks before or after the signed block
    QStringList unsignedLines; // header lines and other lines of the block the signature leaves out
    QByteArray output;         // the signed content of a clear-signed or signed message
    QString text;              // for text input: the signed content as text
};

struct ImportResult : Result
{
    int considered = 0;
    int imported = 0;
    int unchanged = 0;
    int secretRead = 0;
    int secretImported = 0;
    int secretUnchanged = 0;
    int noUserId = 0;
    int newUserIds = 0;
    int newSubkeys = 0;
    int newSignatures = 0;
    int newRevocations = 0;
    int notImported = 0;
    int skippedNewKeys = 0; // keys that were not in the database, left out by an import filter
    int skippedV3Keys = 0;
    QStringList fingerprints; // every key GnuPG reports as touched, in its order

    // A key the import added or changed (unchanged ones are not named).
    struct ImportedKey
    {
        QString fingerprint;
        bool added = false;  // not in the database before
        bool secret = false; // its secret key came along
        Key key;             // as the database holds it now; null when it could not be listed
    };
    // The first MaxNamedKeys of them, in GnuPG's order; changedKeyCount counts them all.
    static constexpr int MaxNamedKeys = 12;
    QList<ImportedKey> changedKeys;
    int changedKeyCount = 0;
    // Every key added or changed, as one listing after the import found them (listed is false
    // when that listing failed or did not run), so that nobody needs to list them again.
    QStringList listedFingerprints;
    QList<Key> listedKeys;
    bool listed = false;
    // The input is a revocation certificate as GnuPG stores it: the colon before its armour
    // keeps it from being used by accident, so GnuPG found no key in it.
    bool guardedRevocation = false;
};

struct ExportResult : Result
{
    QByteArray data;  // armoured
    int keyCount = 0; // armoured key blocks in data

    // The armour as text, as an editor or the clipboard takes it.
    QString text() const;
};

struct DeleteResult : Result
{
    QStringList deleted; // fingerprints
    QList<RefusedRecipient> failed;
};

struct KeyGenResult : Result
{
    QString fingerprint;
};

struct KeyListResult : Result
{
    QList<Key> keys;
    QStringList patterns; // empty: the whole database was listed
};

// What a key server knows for a search: its records, not keys of the database (no secret
// part, no validity; the server may leave out user ids and subkeys).
struct KeyServerResult : Result
{
    QString server;
    QString query;
    QList<Key> keys;
    bool more = false; // the server found more than Context::MaxServerKeys keys
};

} // namespace Core
