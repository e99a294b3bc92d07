#pragma once

#include "engine.h"
#include "passphraseprovider.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <functional>

class KeyList;
class QWidget;

// The test binary runs from a portable folder of its own (bin/gpg, icons, ts beside it).
// Every test case starts from a fresh keydb that only its own gpg-agent serves.
namespace TestSupport {

// Fixture keys in tests/data (key ids of the primary keys).
inline const QString AliceId = QStringLiteral("A37B52948A06FD8E"); // pair, no passphrase
inline const QString BobId = QStringLiteral("C5C1668376F40CBA");   // pair, passphrase "bob-secret"
inline const QString CarolId = QStringLiteral("E978B5BA930A2E65"); // public key only, expires 2036
inline const QString DaveId = QStringLiteral("61B6BD84220D3922");  // pair, name with a non-ASCII letter
inline const QString ErinId = QStringLiteral("6B1E75E78A88FAE5");  // pair, primary key only (no subkey)
inline const QString BobPassphrase = QStringLiteral("bob-secret");

QString appDir();
QString keydbDir();
QString confFile();
QString dataPath(const QString &name);
QByteArray readData(const QString &name);

// Stops the agent, removes keydb and conf, creates a private keydb whose agent allows
// loopback, caches nothing and runs no smartcard daemon, and imports the named fixture
// files ("alice.sec.asc", ...). A keydb whose files are all as the same imports left them
// is kept as it is.
void resetPortableFolder(const QStringList &keyFiles = {});
void stopAgent();

// The gpg command line on the folder's keydb; returns standard output.
// The agent socket of the test's key database.
QString agentSocket();
QByteArray runGpg(const QStringList &args, const QByteArray &input = QByteArray(), int *exitCode = nullptr);
// The gpg command line on another GnuPG home; returns standard output.
QByteArray runGpgIn(const QString &home, const QStringList &args, const QByteArray &input = QByteArray(),
                    int *exitCode = nullptr);
// Decrypts with the gpg command line, passing a passphrase through loopback when given.
QByteArray gpgDecrypt(const QByteArray &message, const QString &passphrase = QString(), int *exitCode = nullptr);
QByteArray gpgEncrypt(const QByteArray &plain, const QStringList &recipients);
// Text of several MiB that GnuPG cannot compress much: lines of base64 of random bytes.
QString longLetter();
// Key ids of the primary keys that gpg finds in the armored public key blocks of a text, in order.
QStringList armoredKeyIds(const QByteArray &text);

// Makes a key pair without a passphrase (an Ed25519 primary key with a Cv25519 encryption
// subkey) in the folder's keydb and returns its fingerprint. An expired key was made in 2020
// and expired a day later; a revoked key carries the revocation GnuPG made along with it.
enum class NewKey { Usable, Expired, Revoked };
QString makeKey(const QString &userId, NewKey kind = NewKey::Usable);
// Imports the revocation certificate GnuPG stored when it made the key.
bool revokeKey(const QString &fingerprint);

// The folder's engine: bin/gpg and keydb beside the test binary.
Core::Engine engine();
// Runs the event loop until no job is pending (results delivered, and the jobs they started
// done too); false after `msecs`.
bool waitForJobs(int msecs = 120000);

// The processes whose command line names `needle` and `program`.
int processesMentioning(const QString &program, const QString &needle);

// Writes a settings file for the program (INI syntax) before a window reads it.
void writeConf(const QByteArray &ini);
QByteArray readConf();

// Key lists (widget tests): rows in the view's order, found by key id.
QStringList listedIds(const KeyList *list);
int keyRow(const KeyList *list, const QString &keyId);
bool setTicked(KeyList *list, const QString &keyId, bool ticked = true);
bool isTicked(const KeyList *list, const QString &keyId);
bool selectKey(KeyList *list, const QString &keyId);
QString cellText(const KeyList *list, const QString &keyId, int column);

// What the user was shown in a modal window.
struct Seen
{
    QString className;
    QString title;
    QString text;
};

// Answers modal windows as they open, one queued answer each, in order. A modal
// window without a queued answer is recorded and rejected, so a test never hangs.
class ModalAnswerer : public QObject
{
public:
    using Answer = std::function<void(QWidget *)>;
    ModalAnswerer();
    ~ModalAnswerer() override;

    void queue(Answer answer);
    void queueButton(int standardButton); // a QMessageBox or QDialogButtonBox button
    void queueText(const QString &text);  // a QInputDialog: type and confirm
    void queueReject();                   // Cancel / Escape
    void queueKey(int key);               // a key pressed where the window has its focus
    void queueFile(const QString &path);  // a QFileDialog: choose and accept

    QList<Seen> seen;
    int pending() const { return static_cast<int>(answers.size()); }

private:
    void poll();

    QList<Answer> answers;
    QTimer timer;
};

// Answers GnuPG's passphrase questions from a queue: a passphrase, or Cancel. A question with
// nothing queued is cancelled, so a test never hangs; every question is recorded, and every key
// whose passphrase the operation asks to forget.
class QueuedPassphrases : public Core::PassphraseProvider
{
public:
    static inline const QString Cancel = QStringLiteral("cancel");

    bool passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase) override;
    void forget(const QString &keyId) override { forgotten.append(keyId); }
    void reset();

    QStringList answers;
    QList<Core::PassphraseRequest> requests;
    QStringList forgotten;
};

// Debug output captured while it lives.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();
    QStringList lines() const;
};

// The program's and the toolkit's catalogues of `language` installed, with its locale as the
// default, while it lives; afterwards English again.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString &language);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;

    bool translated() const { return !application.isEmpty(); }

private:
    QTranslator application;
    QTranslator toolkit;
};

} // namespace TestSupport
