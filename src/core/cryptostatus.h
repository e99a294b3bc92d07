#pragma once

#include "result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Core {

// A signature as GnuPG checked it, before the signing key is looked up: GPGME's fingerprint
// (or key id), status, time and hash made into the program's terms.
Signature checkedSignature(const QByteArray &fpr, unsigned int status, qint64 timestamp, int hashAlgorithm);

// GnuPG's status lines of a run the program drives itself, read as GPGME reads them, so that
// every result and error code is the one GPGME's operation gives. line() returns an error that
// ends the run at once (GPGME ends its operation there too); end() the operation's error
// after gpg's last line.
class StatusReader
{
public:
    virtual ~StatusReader() = default;
    virtual unsigned int line(const QByteArray &keyword, const QByteArray &args) = 0;
    virtual unsigned int end() = 0;

    // What the next passphrase question is about (USERID_HINT, NEED_PASSPHRASE...).
    bool hasHint = false;
    QByteArray uidHint;
    QByteArray info;
    int badPassphrases = 0;

protected:
    unsigned int passphraseLine(const QByteArray &keyword, const QByteArray &args);
    unsigned int passphraseEnd() const;

private:
    bool missingPassphrase = false;
};

class DecryptStatus : public StatusReader
{
public:
    // `verifying`: a decryption that checks signatures too, with GPGME's verification's
    // reading of the lines (and its errors for input it cannot read at all).
    explicit DecryptStatus(bool verifying) : verify(verifying) {}
    unsigned int line(const QByteArray &keyword, const QByteArray &args) override;
    unsigned int end() override;

    QStringList recipientKeyIds;
    QString unsupportedAlgorithm;
    QString fileName;
    QList<Signature> signatures;
    QStringList signerUids; // NEWSIG's, in order

private:
    unsigned int verifyLine(const QByteArray &keyword, const QByteArray &args);
    Signature *current();
    void newSignature();

    bool verify;
    bool okay = false;
    bool failed = false;
    bool anyNoSeckey = false;
    bool notIntegrityProtected = false;
    unsigned int pkdecryptFailed = 0;
    unsigned int firstStatusError = 0;
    unsigned int failureCode = 0;
    // The verification's state of the signature list.
    int currentSig = -1;
    bool didPrepareNewSig = false;
    bool onlyNewSigSeen = false;
    int plaintextSeen = 0;
    QList<QByteArray> sigFpr;
};

class EncryptStatus : public StatusReader
{
public:
    enum Mode { ToKeys, ToKeysSigned, Symmetric };
    explicit EncryptStatus(Mode m) : mode(m) {}
    unsigned int line(const QByteArray &keyword, const QByteArray &args) override;
    unsigned int end() override;

    struct Invalid
    {
        QString fingerprint;
        unsigned int reason = 0;
    };
    QList<Invalid> invalidRecipients;
    QList<Invalid> invalidSigners;

private:
    Mode mode;
    unsigned int failureCode = 0;
    QByteArray kcFpr;
    unsigned int kcFlags = 0;
    // The signing part's own view of the lines.
    unsigned int signFailureCode = 0;
    QByteArray signKcFpr;
    unsigned int signKcFlags = 0;
    bool sigCreated = false;
    bool invalidSignerSeen = false;
};

} // namespace Core
