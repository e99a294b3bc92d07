#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A whole file through GnuPG, streamed on a worker: encrypted for recipients (and signed),
// decrypted, signed with an armoured detached signature, or its detached signature checked.
// Decryption also takes a message an editor holds, or writes plain data a decryption into the
// editor gave already: one way for decrypted data into a file. The output is written beside
// its place and replaces it only once GnuPG has succeeded, so a cancel or a failure leaves
// nothing behind; decrypted data is readable by its owner only.
//
// Before GnuPG reads a byte the command refuses an output it cannot write and asks before an
// existing file is replaced; failures are told in a box. What a success shows (a box, a bar)
// is the caller's: succeeded(), signatures().
class FileCommand : public Command
{
    Q_OBJECT

public:
    enum Mode { Encrypt, Decrypt, Sign, Verify };

    // `inputPath` into `outputPath`. For Verify, the signature and the file it signs (empty:
    // the signature file is a signed message itself).
    FileCommand(Mode mode, const QString &inputPath, const QString &outputPath, AppServices &services, QWidget *parent);
    // Decrypts an editor's message into a file the user names in a file dialog.
    static FileCommand *decryptMessage(const QString &message, AppServices &services, QWidget *parent);
    // Writes decrypted data into a file the user names; the command wipes its copy.
    static FileCommand *savePlainData(QByteArray plain, AppServices &services, QWidget *parent);
    ~FileCommand() override;

    // Encrypt: the recipients the user chose (the signing policy may add the user's own key),
    // and whether the file is signed with the signing key as well.
    void setRecipients(const QList<Core::Key> &keys) { recipients = keys; }
    void setSigned(bool sign) { signing = sign; }
    // Encrypt with a passphrase alone instead of for recipients (asked twice when it runs).
    void setWithPassphrase(bool passphrase) { withPassphrase = passphrase; }
    // Armoured output (the default) or binary OpenPGP packets, for Encrypt and Sign.
    void setArmored(bool armor) { armored = armor; }

    Mode mode() const { return operation; }
    const QString &outputPath() const { return output; }
    // Once finished() has come: the operation wrote its output (Verify: checked the signatures).
    bool succeeded() const { return success; }
    // Of a decrypted message, or the checked signatures.
    const QList<Core::Signature> &signatures() const { return checked; }
    // Verify of a clear-signed file: what the file holds besides the part GnuPG checked, in
    // words for the signature bar; empty when it holds nothing else.
    const QStringList &unsignedNotes() const { return notes; }

signals:
    // GnuPG has started (progress follows as it reads), or ended: before the outcome is told.
    void working(bool running);
    void progress(qint64 current, qint64 total);

protected:
    void doStart() override;

private:
    enum Source { FromFile, FromMessage, FromPlainData };

    FileCommand(Source from, Mode mode, const QString &inputPath, const QString &outputPath, AppServices &services,
                QWidget *parent);
    // False, with the user told why, when the operation must not start.
    bool prepare();
    bool outputWritable();
    bool mayReplace();
    bool findSigner();
    // False when the user does not want to encrypt to keys that are not certified (yet).
    bool certifiedEnough();
    void startJob();
    void track(Core::Job *job, const QString &progressText);
    void savePlain();
    // A failure GnuPG reported, told once the job has ended.
    void fail(const QString &title, const QString &text);
    void report();
    QString fileTitle() const;
    void warn(const QString &title, const QString &text);

    Source source;
    Mode operation;
    QString input;
    QString message;
    QByteArray plain;
    QString output;
    QList<Core::Key> recipients;
    bool signing = false;
    bool withPassphrase = false;
    bool armored = true;
    Core::Key signer;

    Core::Result outcome;
    QString failureTitle;
    QString failureText;
    QList<Core::Signature> checked;
    QStringList notes;
    bool success = false;
};
