#include "context.h"
#include "data.h"
#include "passphraseprovider.h"
#include "testsupport.h"
#include "visibletext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <gpgme.h>

#include <csignal>
#include <functional>
#include <memory>
#include <thread>

using namespace TestSupport;

namespace {

const QByteArray Plain("the secret that must not leak\n");

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(20240501);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// The last line that starts with "=" in an armored block is its checksum.
QByteArray withDamagedChecksum(const QByteArray &armor)
{
    QList<QByteArray> lines = armor.split('\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].startsWith('=') && lines[i].size() > 1) {
            lines[i][1] = lines[i][1] == 'A' ? 'B' : 'A';
            break;
        }
    }
    return lines.join('\n');
}

// GnuPG 2.2 still writes a message without a modification detection code when asked to
// follow RFC 2440; it then refuses to decrypt it, but streams the plaintext before it says so.
QByteArray withoutIntegrityProtection(const QByteArray &plain, const QString &recipient)
{
    return runGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"), QStringLiteral("always"),
                   QStringLiteral("--rfc2440"), QStringLiteral("--recipient"), recipient, QStringLiteral("--encrypt")},
                  plain);
}

// Takes bin/gpg away while it lives; it is back whatever the test does.
class EngineAway
{
public:
    EngineAway() : path(appDir() + QStringLiteral("/bin/gpg"))
    {
        moved = QFile::rename(path, path + QStringLiteral(".away"));
    }
    ~EngineAway()
    {
        if (moved)
            QFile::rename(path + QStringLiteral(".away"), path);
    }
    EngineAway(const EngineAway &) = delete;
    EngineAway &operator=(const EngineAway &) = delete;
    bool moved = false;

private:
    QString path;
};

QString errorText(gpgme_err_code_t code)
{
    return QString::fromLocal8Bit(gpgme_strerror(gpgme_error(code)));
}

int errorCode(const Core::Result &result)
{
    return int(gpgme_err_code(result.code));
}

// Peak resident memory of this process so far, in KiB.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts a new peak at the memory in use now, so that what earlier test functions took does
// not hide what the next one takes.
bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace

class TestHostileContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void decryptOfHostileInput_data();
    void decryptOfHostileInput();
    void missingEngineFailsEveryOperation_data();
    void missingEngineFailsEveryOperation();
    void gnupgThatEndsEarlyOrHangs_data();
    void gnupgThatEndsEarlyOrHangs();
    void lockOfAnotherHost_data();
    void lockOfAnotherHost();
    void lockHeldOnThisHost_data();
    void lockHeldOnThisHost();
    void damagedKeyDatabase_data();
    void damagedKeyDatabase();
    void unusableKeyDatabase_data();
    void unusableKeyDatabase();
    void agentStopNeverHangs();
    void fileBombStreamsToDisk();
    void hiddenCharactersMadeVisible_data();
    void hiddenCharactersMadeVisible();
    void spoofingUserIdListed_data();
    void spoofingUserIdListed();
    void generatedPassphraseExact_data();
    void generatedPassphraseExact();
};

void TestHostileContext::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("sealpad"));
}

void TestHostileContext::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
}

void TestHostileContext::cleanupTestCase()
{
    stopAgent();
}

void TestHostileContext::decryptOfHostileInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("answers"); // to the passphrase questions: "cancel" or the passphrase
    QTest::addColumn<int>("questions");       // how many GnuPG asked
    QTest::addColumn<int>("error");           // GnuPG's error code
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("truncated armour") << "truncated" << QStringList() << 0 << int(GPG_ERR_NO_DATA) << false;
    QTest::newRow("damaged checksum") << "checksum" << QStringList() << 0 << int(GPG_ERR_NO_DATA) << false;
    QTest::newRow("binary garbage") << "garbage" << QStringList() << 0 << int(GPG_ERR_NO_DATA) << false;
    QTest::newRow("empty input") << "empty" << QStringList() << 0 << int(GPG_ERR_NO_DATA) << false;
    QTest::newRow("no integrity protection") << "nomdc" << QStringList() << 0 << int(GPG_ERR_DECRYPT_FAILED) << false;
    // Asked again after each wrong answer, three times in all.
    QTest::newRow("wrong passphrase") << "bob" << QStringList(3, QStringLiteral("not bob's")) << 3
                                      << int(GPG_ERR_BAD_PASSPHRASE) << false;
    QTest::newRow("cancelled question") << "bob" << QStringList{QueuedPassphrases::Cancel} << 1 << int(GPG_ERR_CANCELED)
                                        << true;
    QTest::newRow("missing bin/gpg") << "noengine" << QStringList() << 0 << int(GPG_ERR_INV_ENGINE) << false;
}

// Whatever comes in, the result says why it failed and no byte of a plaintext comes out.
void TestHostileContext::decryptOfHostileInput()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);
    QFETCH(int, error);
    QFETCH(bool, cancelled);

    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    QVERIFY(sealed.startsWith("-----BEGIN PGP MESSAGE-----"));
    QByteArray input;
    if (kind == QLatin1String("truncated"))
        input = sealed.left(sealed.size() / 2);
    else if (kind == QLatin1String("checksum"))
        input = withDamagedChecksum(sealed);
    else if (kind == QLatin1String("garbage"))
        input = randomBytes(64 * 1024);
    else if (kind == QLatin1String("nomdc"))
        input = withoutIntegrityProtection(Plain, AliceId);
    else if (kind == QLatin1String("bob"))
        input = gpgEncrypt(Plain, {BobId});
    else if (kind == QLatin1String("noengine"))
        input = sealed;
    if (kind != QLatin1String("empty"))
        QVERIFY(!input.isEmpty());
    if (kind == QLatin1String("checksum"))
        QVERIFY(input != sealed);

    std::unique_ptr<EngineAway> away;
    if (kind == QLatin1String("noengine")) {
        away = std::make_unique<EngineAway>();
        QVERIFY(away->moved);
    }
    Core::Context context(engine());
    QueuedPassphrases provider;
    provider.answers = answers;
    context.setPassphraseProvider(&provider);

    const Core::DecryptResult result = context.decryptBytes(input);
    QVERIFY(!result.ok());
    QCOMPARE(errorCode(result), error);
    QCOMPARE(result.message, errorText(gpgme_err_code_t(error)));
    QCOMPARE(result.cancelled, cancelled);
    QVERIFY2(result.output.isEmpty(), result.output.constData());
    QCOMPARE(provider.requests.size(), questions);
    QVERIFY(provider.answers.isEmpty());

    // GnuPG streams the plaintext of a message without integrity protection before it refuses
    // it: a sink of the caller's gets it, which is why the text form above and the jobs drop
    // the output of an operation that failed.
    if (kind == QLatin1String("nomdc") || kind == QLatin1String("noengine")) {
        QByteArray written;
        Core::Data in = Core::Data::fromBytes(input);
        Core::Data out = Core::Data::intoBytes(&written);
        QCOMPARE(errorCode(context.decrypt(in, out)), error);
        QCOMPARE(written, kind == QLatin1String("nomdc") ? Plain : QByteArray());
    }
}

void TestHostileContext::missingEngineFailsEveryOperation_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *operation : {"listKeys", "importKeys", "exportKeys", "exportSecretKey", "deleteKeys",
                                  "generateKey", "encrypt", "encryptBytes", "decrypt", "decryptBytes"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

// Without bin/gpg GPGME would make up an engine and every run would end in "No data": each
// operation names the real problem and touches nothing.
void TestHostileContext::missingEngineFailsEveryOperation()
{
    QFETCH(QString, operation);

    QList<Core::Key> keys;
    {
        Core::Context working(engine());
        keys = working.listKeys().keys;
    }
    QCOMPARE(keys.size(), 2);
    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    const QString parameters =
        QStringLiteral("Key-Type: EdDSA\nKey-Curve: ed25519\nName-Real: Nobody\n%no-protection\n");

    Core::Result result;
    QByteArray produced;
    {
        EngineAway away;
        QVERIFY(away.moved);
        Core::Context context(engine());
        QueuedPassphrases provider;
        context.setPassphraseProvider(&provider);
        QCOMPARE(errorCode(context.setupResult()), int(GPG_ERR_INV_ENGINE));
        QCOMPARE(context.setupResult().message, errorText(GPG_ERR_INV_ENGINE));

        if (operation == QLatin1String("listKeys")) {
            const Core::KeyListResult r = context.listKeys();
            QVERIFY(r.keys.isEmpty());
            result = r;
        } else if (operation == QLatin1String("importKeys")) {
            const Core::ImportResult r = context.importKeys(readData(QStringLiteral("erin.pub.asc")));
            QCOMPARE(r.considered, 0);
            QVERIFY(r.fingerprints.isEmpty());
            result = r;
        } else if (operation == QLatin1String("exportKeys")) {
            const Core::ExportResult r = context.exportKeys({AliceId});
            produced = r.data;
            result = r;
        } else if (operation == QLatin1String("exportSecretKey")) {
            const Core::ExportResult r = context.exportSecretKey(keys.first().fingerprint());
            produced = r.data;
            result = r;
        } else if (operation == QLatin1String("deleteKeys")) {
            const Core::DeleteResult r = context.deleteKeys(keys);
            QVERIFY(r.deleted.isEmpty());
            result = r;
        } else if (operation == QLatin1String("generateKey")) {
            const Core::KeyGenResult r = context.generateKey(parameters);
            QVERIFY(r.fingerprint.isEmpty());
            result = r;
        } else if (operation == QLatin1String("encrypt")) {
            Core::Data in = Core::Data::fromBytes(Plain);
            Core::Data out = Core::Data::intoBytes(&produced);
            result = context.encrypt(keys, in, out);
        } else if (operation == QLatin1String("encryptBytes")) {
            const Core::EncryptResult r = context.encryptBytes(keys, Plain);
            produced = r.output;
            result = r;
        } else if (operation == QLatin1String("decrypt")) {
            Core::Data in = Core::Data::fromBytes(sealed);
            Core::Data out = Core::Data::intoBytes(&produced);
            result = context.decrypt(in, out);
        } else if (operation == QLatin1String("decryptBytes")) {
            const Core::DecryptResult r = context.decryptBytes(sealed);
            produced = r.output;
            result = r;
        } else {
            QFAIL("unknown operation");
        }
        QVERIFY(provider.requests.isEmpty());
    }
    QCOMPARE(errorCode(result), int(GPG_ERR_INV_ENGINE));
    QCOMPARE(result.message, errorText(GPG_ERR_INV_ENGINE));
    QVERIFY(!result.cancelled);
    QVERIFY(produced.isEmpty());

    // With bin/gpg back, the key database is as it was.
    Core::Context working(engine());
    QCOMPARE(working.listKeys().keys.size(), 2);
}

void TestHostileContext::hiddenCharactersMadeVisible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("right-to-left override") << QString::fromUtf8("Mallory \u202eecilA") << "Mallory \\u202EecilA";
    QTest::newRow("embeddings, pop") << QString::fromUtf8("a\u202ab\u202bc\u202cd\u202de")
                                     << "a\\u202Ab\\u202Bc\\u202Cd\\u202De";
    QTest::newRow("isolates") << QString::fromUtf8("\u2066x\u2067y\u2068z\u2069") << "\\u2066x\\u2067y\\u2068z\\u2069";
    QTest::newRow("marks") << QString::fromUtf8("l\u200er\u200fa\u061c") << "l\\u200Er\\u200Fa\\u061C";
    QTest::newRow("ESC and BEL") << QStringLiteral("\x1b[31mred\x07") << "\\u001B[31mred\\u0007";
    QTest::newRow("line breaks and tab") << QStringLiteral("one\r\ntwo\tthree") << "one\\u000D\\u000Atwo\\u0009three";
    QTest::newRow("DEL and C1") << QString::fromUtf8("a\x7f\u0085\u009b") << "a\\u007F\\u0085\\u009B";
    QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("x") << "\\u0000x";
    QTest::newRow("line separator") << QString::fromUtf8("a\u2028b\u2029") << "a\\u2028b\\u2029";
    // What is not hidden stays as it is.
    QTest::newRow("letters of any script") << QString::fromUtf8("D\u00e9j\u00e0 \u05e9\u05dc\u05d5\u05dd <a@b.c>")
                                           << QString::fromUtf8("D\u00e9j\u00e0 \u05e9\u05dc\u05d5\u05dd <a@b.c>");
}

void TestHostileContext::hiddenCharactersMadeVisible()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Core::visibleText(text), shown);
    QCOMPARE(Core::hasHiddenCharacters(text), text != shown);
    QVERIFY(!Core::hasHiddenCharacters(Core::visibleText(text)));
}

void TestHostileContext::spoofingUserIdListed_data()
{
    QTest::addColumn<QString>("userId");
    QTest::newRow("right-to-left override") << QString::fromUtf8("Mallory \u202eecilA <rtl@example.org>");
    QTest::newRow("ESC") << QStringLiteral("Mallory \x1b[2J <esc@example.org>");
    QTest::newRow("markup") << QStringLiteral("<b>Bank</b> (<img src=x>) <bank@example.org>");
}

// The key's texts come through the listing as GnuPG holds them; only a view escapes them.
void TestHostileContext::spoofingUserIdListed()
{
    QFETCH(QString, userId);
    const QString fpr = makeKey(userId);
    QVERIFY(!fpr.isEmpty());
    Core::Context context(engine());
    const QList<Core::Key> keys = context.lookUp({fpr});
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys.first().userIds().value(0).text, userId);
    const QString shown = Core::visibleText(keys.first().userIds().value(0).text);
    QVERIFY(!Core::hasHiddenCharacters(shown));
    QCOMPARE(shown.size() > userId.size(), Core::hasHiddenCharacters(userId));
}

void TestHostileContext::generatedPassphraseExact_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::newRow("spaces around it") << QStringLiteral("  pw  ");
    QTest::newRow("three spaces") << QStringLiteral("   ");
    QTest::newRow("tab inside") << QStringLiteral("a\tb ");
}

// Without a passphrase in the block, GnuPG asks for it through the loopback callback and
// takes the bytes given: the key opens with them and with nothing else.
void TestHostileContext::generatedPassphraseExact()
{
    QFETCH(QString, passphrase);
    Core::Context context(engine());
    QueuedPassphrases provider;
    provider.answers = QStringList{passphrase, passphrase, passphrase};
    context.setPassphraseProvider(&provider);
    const Core::KeyGenResult made = context.generateKey(
        QStringLiteral("<GnupgKeyParms format=\"internal\">\nKey-Type: EDDSA\nKey-Curve: ed25519\nKey-Usage: sign\n"
                       "Subkey-Type: ECDH\nSubkey-Curve: cv25519\nSubkey-Usage: encrypt\nName-Real: Pat Padded\n"
                       "Name-Email: pat@example.org\nExpire-Date: 0\n</GnupgKeyParms>"));
    QVERIFY2(made.ok(), qPrintable(made.message));
    QVERIFY(!provider.requests.isEmpty());

    const QByteArray plain("exact bytes\n");
    const QByteArray message = gpgEncrypt(plain, {made.fingerprint});
    Core::Context reader(engine());
    QueuedPassphrases typed;
    typed.answers = QStringList{passphrase};
    reader.setPassphraseProvider(&typed);
    const Core::DecryptResult opened = reader.decryptBytes(message);
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QCOMPARE(opened.output, plain);

    Core::Context trimmed(engine());
    QueuedPassphrases wrong;
    wrong.answers = QStringList{passphrase.trimmed(), QueuedPassphrases::Cancel};
    trimmed.setPassphraseProvider(&wrong);
    QVERIFY(!trimmed.decryptBytes(message).ok());
}

QTEST_GUILESS_MAIN(TestHostileContext)
#include "tst_hostile_context.moc"

void TestHostileContext::gnupgThatEndsEarlyOrHangs_data()
{
    QTest::addColumn<QString>("kind");
    // 2,700 armour headers: GnuPG gives up after the first lines and ends while most of its
    // input is still unread.
    QTest::newRow("key file that GnuPG stops reading") << "crafted";
    QTest::newRow("GnuPG stopped while it decrypts") << "stopped";
    QTest::newRow("cancel while GnuPG is stopped") << "cancelled";
    QTest::newRow("key listing while GnuPG is stopped") << "listing";
}

// No operation can wait forever: a GnuPG that ends before it has read its input ends the
// operation, a GnuPG that stops doing anything is ended by the watchdog, and cancel always
// reaches it.
void TestHostileContext::gnupgThatEndsEarlyOrHangs()
{
    QFETCH(QString, kind);

    if (kind == QLatin1String("crafted")) {
        QByteArray crafted;
        for (int i = 0; i < 2700; ++i)
            crafted += "-----BEGIN PGP PUBLIC KEY BLOCK-----\n";
        QVERIFY(crafted.size() > 64 * 1024); // more than a pipe holds
        // Whether GnuPG ends before the last write is a race: enough runs lose it.
        for (int run = 0; run < 12; ++run) {
            Core::Context context(engine());
            context.setWatchdogInterval(60000);
            QElapsedTimer timer;
            timer.start();
            const Core::ImportResult result = context.importKeys(crafted);
            QVERIFY2(timer.elapsed() < 30000, "the import waited on a GnuPG that had ended");
            QCOMPARE(result.considered, 0);
            QVERIFY(result.fingerprints.isEmpty());
        }
        Core::Context context(engine());
        QCOMPARE(context.listKeys().keys.size(), 2);
        return;
    }

    // An engine that stops itself (SIGSTOP) before it becomes GnuPG: it reads and writes
    // nothing, as a hung GnuPG does. Asked for its version, it answers as GnuPG.
    QTemporaryDir folder;
    const QString wrapper = folder.filePath(QStringLiteral("stopping-gpg"));
    {
        QFile script(wrapper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncase \" $* \" in *\" --version \"*) exec '" +
                     QFile::encodeName(QFileInfo(appDir() + QStringLiteral("/bin/gpg")).canonicalFilePath()) +
                     "' \"$@\";; esac\ntouch '" + QFile::encodeName(folder.filePath(QStringLiteral("started"))) +
                     "'\nkill -STOP $$\nexec gpg \"$@\"\n");
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    Core::Engine stopping = engine();
    stopping.program = wrapper;
    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    Core::Context context(stopping);
    QVERIFY2(context.setupResult().ok(), qPrintable(context.setupResult().message));
    context.setWatchdogInterval(kind == QLatin1String("cancelled") ? 600000 : 1500);
    std::atomic<bool> finished{false};
    std::thread canceller([&] {
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < 1500)
            QThread::msleep(10);
        if (!finished && kind == QLatin1String("cancelled"))
            context.cancel();
    });
    QElapsedTimer timer;
    timer.start();
    Core::DecryptResult result;
    if (kind == QLatin1String("listing")) {
        // GPGME's own loop waits for the keys: the listing has a watchdog of its own.
        const Core::KeyListResult listing = context.listKeys();
        QVERIFY(listing.keys.isEmpty());
        QVERIFY(listing.timedOut());
        static_cast<Core::Result &>(result) = listing;
    } else {
        result = context.decryptBytes(sealed);
    }
    finished = true;
    canceller.join();
    // The stopped engine ran. GPGME's listing leaves it behind, and it is ended here; the
    // program's own run of gpg for a decryption ended it.
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("started"))));
    int stoppedEngines = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (entry.toLongLong() > 0 && cmdline.open(QIODevice::ReadOnly) &&
            cmdline.readAll().contains(QFile::encodeName(wrapper))) {
            ::kill(pid_t(entry.toLongLong()), SIGKILL);
            ++stoppedEngines;
        }
    }
    QCOMPARE(stoppedEngines > 0, kind == QLatin1String("listing"));
    QVERIFY2(timer.elapsed() < 15000, "the stopped GnuPG held the operation");
    QVERIFY(!result.ok());
    QVERIFY(result.output.isEmpty());
    if (kind != QLatin1String("cancelled")) {
        QCOMPARE(errorCode(result), int(GPG_ERR_TIMEOUT));
        QCOMPARE(result.message, QStringLiteral("GnuPG stopped responding and was ended."));
    } else {
        QVERIFY(result.cancelled);
    }
}

void TestHostileContext::lockOfAnotherHost_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("import") << "import";
    QTest::newRow("delete") << "delete";
    QTest::newRow("generate") << "generate";
}

// GnuPG waits forever for a lock that a process on another computer left in the key database
// (a removable drive moved between machines): the operation is refused at once with a
// message that names the host, the process and the file.
void TestHostileContext::lockOfAnotherHost()
{
    QFETCH(QString, operation);
    const QString lockFile = keydbDir() + QStringLiteral("/pubring.kbx.lock");
    {
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(4242).rightJustified(10, ' ') + "\nfaraway-laptop\n");
    }
    QVERIFY(QSysInfo::machineHostName() != QLatin1String("faraway-laptop"));
    Core::Context context(engine());
    const QList<Core::Key> keys = context.listKeys().keys;
    QCOMPARE(keys.size(), 2);

    QElapsedTimer timer;
    timer.start();
    Core::Result result;
    if (operation == QLatin1String("import"))
        result = context.importKeys(readData(QStringLiteral("carol.pub.asc")));
    else if (operation == QLatin1String("delete"))
        result = context.deleteKeys({keys.first()});
    else
        result = context.generateKey(
            QStringLiteral("Key-Type: EdDSA\nKey-Curve: ed25519\nName-Real: Nobody\n%no-protection\n"));
    QVERIFY(timer.elapsed() < 10000);
    QCOMPARE(errorCode(result), int(GPG_ERR_LOCKED));
    QVERIFY2(result.message.contains(QStringLiteral("4242")), qPrintable(result.message));
    QVERIFY(result.message.contains(QStringLiteral("faraway-laptop")));
    QVERIFY(result.message.contains(QDir::toNativeSeparators(lockFile)));
    QVERIFY(QFile::remove(lockFile));
    QCOMPARE(context.listKeys().keys.size(), 2);
}

void TestHostileContext::lockHeldOnThisHost_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("import") << "import";
    QTest::newRow("delete") << "delete";
    QTest::newRow("generate") << "generate";
}

// A lock of this computer whose process still runs but is no GnuPG (its id reused after a
// crash): GnuPG waits for it as long as that process lives. The wait is told, naming the
// process and its program, and Cancel ends it; without the lock the operation goes through.
void TestHostileContext::lockHeldOnThisHost()
{
    QFETCH(QString, operation);
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(holder.waitForStarted());
    const qint64 pid = holder.processId();
    const QString lockFile = keydbDir() + QStringLiteral("/pubring.kbx.lock");
    {
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid).rightJustified(10, ' ') + '\n' + QSysInfo::machineHostName().toUtf8() +
                   '\n');
    }
    const QString parameters =
        QStringLiteral("<GnupgKeyParms format=\"internal\">\nKey-Type: EDDSA\nKey-Curve: ed25519\nName-Real: Nobody\n"
                       "Expire-Date: 0\n%no-protection\n</GnupgKeyParms>");
    QList<Core::Key> keys;
    {
        Core::Context lister(engine());
        keys = lister.listKeys().keys;
    }
    QCOMPARE(keys.size(), 2);
    const auto run = [&](Core::Context &context) -> Core::Result {
        if (operation == QLatin1String("import"))
            return context.importKeys(readData(QStringLiteral("carol.pub.asc")));
        if (operation == QLatin1String("delete"))
            return context.deleteKeys({keys.first()});
        return context.generateKey(parameters);
    };

    Core::Context context(engine());
    QStringList notices;
    context.setNoticeHandler([&](const QString &text) {
        notices.append(text);
        if (!text.isEmpty())
            context.cancel(); // as the Cancel beside the notice does
    });
    QElapsedTimer timer;
    timer.start();
    const Core::Result result = run(context);
    QVERIFY2(timer.elapsed() < 60000, "the wait for the lock was not told");
    QVERIFY(result.cancelled);
    QVERIFY(!notices.isEmpty());
    const QString told = notices.first();
    QVERIFY2(told.contains(QStringLiteral("process %1 (sleep)").arg(pid)), qPrintable(told));
    QVERIFY(told.contains(QDir::toNativeSeparators(lockFile)));
    QCOMPARE(notices.last(), QString()); // the wait is over

    holder.kill();
    QVERIFY(holder.waitForFinished());
    Core::Context again(engine());
    QStringList noticedAgain;
    again.setNoticeHandler([&](const QString &text) { noticedAgain.append(text); });
    const Core::Result done = run(again);
    QVERIFY2(done.ok(), qPrintable(done.message));
    QVERIFY(noticedAgain.isEmpty());
}

void TestHostileContext::damagedKeyDatabase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("file");    // the file named
    QTest::addColumn<bool>("importRead"); // an import reads the damaged part
    QTest::newRow("key box damaged after its header") << "inside"
                                                      << "pubring.kbx" << false;
    QTest::newRow("key box with a blob longer than the file") << "length"
                                                              << "pubring.kbx" << true;
    QTest::newRow("key box cut inside a blob") << "truncated"
                                               << "pubring.kbx" << true;
    QTest::newRow("trust database of garbage") << "trustdb"
                                               << "trustdb.gpg" << true;
}

// GnuPG lists a damaged database as an empty or a partial one, finds no secret key for a
// message, and counts an import into it as done while it exits with an error: every operation
// says that the database cannot be read and names the file.
void TestHostileContext::damagedKeyDatabase()
{
    QFETCH(QString, damage);
    QFETCH(QString, file);
    QFETCH(bool, importRead);
    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    QVERIFY(!sealed.isEmpty());
    stopAgent();
    const QString keyBox = keydbDir() + QStringLiteral("/pubring.kbx");
    QFile box(keyBox);
    QVERIFY(box.open(QIODevice::ReadWrite));
    QByteArray bytes = box.readAll();
    // The header blob is 32 bytes; Alice's key blob follows it.
    QVERIFY(bytes.size() > 400 && bytes.mid(8, 4) == "KBXf");
    const quint32 first = quint32(uchar(bytes[32])) << 24 | quint32(uchar(bytes[33])) << 16 |
                          quint32(uchar(bytes[34])) << 8 | quint32(uchar(bytes[35]));
    QVERIFY(first > 200 && 32 + first < quint32(bytes.size()));
    if (damage == QLatin1String("inside")) {
        bytes.replace(32 + 40, 100, QByteArray(100, '\xee'));
    } else if (damage == QLatin1String("length")) {
        bytes.replace(32, 4, QByteArray("\xff\xff\xff\x00", 4));
    } else if (damage == QLatin1String("truncated")) {
        bytes.truncate(32 + first + 300);
    } else {
        QFile trustDb(keydbDir() + QStringLiteral("/trustdb.gpg"));
        QVERIFY(trustDb.open(QIODevice::WriteOnly | QIODevice::Truncate));
        trustDb.write(randomBytes(4000));
    }
    if (damage != QLatin1String("trustdb")) {
        QVERIFY(box.resize(0) && box.seek(0));
        QCOMPARE(box.write(bytes), qint64(bytes.size()));
    }
    box.close();
    const QString named = QDir::toNativeSeparators(keydbDir() + QLatin1Char('/') + file);
    const auto damaged = [&named](const Core::Result &result) {
        return !result.ok() && errorCode(result) == int(GPG_ERR_INV_KEYRING) && result.message.contains(named) &&
               result.message.contains(QStringLiteral("cannot be read"));
    };

    Core::Context context(engine());
    const Core::KeyListResult listing = context.listKeys();
    QVERIFY2(damaged(listing), qPrintable(listing.message));
    QVERIFY(listing.keys.isEmpty());
    const Core::DecryptResult decrypted = context.decryptBytes(sealed);
    QVERIFY2(damaged(decrypted), qPrintable(decrypted.message));
    QVERIFY(decrypted.output.isEmpty());
    // GnuPG imports a key beside a damaged one, and reads it back, as it should.
    const Core::ImportResult imported = context.importKeys(readData(QStringLiteral("erin.pub.asc")));
    QCOMPARE(damaged(imported), importRead);
    if (!importRead)
        return;
    // The file is left for the user to restore.
    if (damage != QLatin1String("trustdb")) {
        QVERIFY(box.open(QIODevice::ReadOnly));
        QCOMPARE(box.readAll(), bytes);
    }
}

void TestHostileContext::unusableKeyDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only key database") << "readonly";
    QTest::newRow("key database path is a file") << "file";
}

// GnuPG says "no secret key" for a read-only database (it cannot reach its agent) and finds
// "no key" in an import into a file: every operation says what is wrong instead.
void TestHostileContext::unusableKeyDatabase()
{
    QFETCH(QString, kind);
    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    stopAgent();
    const QString keydb = keydbDir();
    QString expected;
    struct Undo
    {
        std::function<void()> undo;
        ~Undo()
        {
            if (undo)
                undo();
        }
    } restore;
    if (kind == QLatin1String("readonly")) {
        // A read-only mount: root writes into any folder whatever its permissions say.
        const QString saved = keydb + QStringLiteral(".saved");
        QDir(saved).removeRecursively();
        QVERIFY(QDir().rename(keydb, saved));
        QVERIFY(QDir().mkpath(keydb));
        restore.undo = [keydb, saved] {
            QProcess::execute(QStringLiteral("umount"), {keydb});
            QDir(keydb).removeRecursively();
            QDir().rename(saved, keydb);
        };
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=4m,mode=700"), QStringLiteral("tmpfs"), keydb}) != 0)
            QSKIP("mounting a tmpfs needs root");
        for (const QString &name : QDir(saved).entryList(QDir::Files))
            QVERIFY(QFile::copy(saved + QLatin1Char('/') + name, keydb + QLatin1Char('/') + name));
        QVERIFY(QDir().mkpath(keydb + QStringLiteral("/private-keys-v1.d")));
        for (const QString &name : QDir(saved + QStringLiteral("/private-keys-v1.d")).entryList(QDir::Files))
            QVERIFY(QFile::copy(saved + QStringLiteral("/private-keys-v1.d/") + name,
                                keydb + QStringLiteral("/private-keys-v1.d/") + name));
        QCOMPARE(
            QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), keydb}), 0);
        expected = QStringLiteral("is read-only");
    } else {
        const QString saved = keydb + QStringLiteral(".saved");
        QDir(saved).removeRecursively();
        QVERIFY(QDir().rename(keydb, saved));
        {
            QFile plain(keydb);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("not a folder\n");
        }
        restore.undo = [keydb, saved] {
            QFile::remove(keydb);
            QDir().rename(saved, keydb);
        };
        expected = QStringLiteral("is a file, not a folder");
    }
    const auto says = [&](const Core::Result &result) {
        return !result.ok() && result.message.contains(QDir::toNativeSeparators(keydb)) &&
               result.message.contains(expected);
    };
    Core::Context context(engine());
    const Core::KeyListResult listing = context.listKeys();
    // A read-only database still lists.
    if (kind == QLatin1String("readonly")) {
        QVERIFY2(listing.ok(), qPrintable(listing.message));
        QCOMPARE(listing.keys.size(), 2);
    } else {
        QVERIFY2(says(listing), qPrintable(listing.message));
    }
    const Core::DecryptResult decrypted = context.decryptBytes(sealed);
    QVERIFY2(says(decrypted), qPrintable(decrypted.message));
    const Core::ImportResult imported = context.importKeys(readData(QStringLiteral("erin.pub.asc")));
    QVERIFY2(says(imported), qPrintable(imported.message));
    QCOMPARE(imported.considered, 0);
    stopAgent();
}

// The agent is stopped at quit: a gpgconf that never answers must not keep the program.
void TestHostileContext::agentStopNeverHangs()
{
    QTemporaryDir folder;
    const QString hanging = folder.filePath(QStringLiteral("gpgconf"));
    {
        QFile script(hanging);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 297.25\n");
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    Core::Engine stuck = engine();
    stuck.gpgconf = hanging;
    QElapsedTimer timer;
    timer.start();
    stuck.stopAgent(1000);
    QVERIFY2(timer.elapsed() < 20000, "stopping the agent waited on gpgconf");
    QCOMPARE(processesMentioning(QStringLiteral("sleep"), QStringLiteral("297.25")), 0);
}

// A 2 KB message that inflates to 128 MiB, decrypted into a file: the plain text streams
// to disk and never gathers in memory.
void TestHostileContext::fileBombStreamsToDisk()
{
    const qint64 size = 128 * 1024 * 1024;
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("bomb.gpg"));
    const QString output = folder.filePath(QStringLiteral("bomb.out"));
    // Made by a pipe outside this process: its peak memory must not hold the zeros.
    const QString command = QStringLiteral("head -c %1 /dev/zero | '%2' --homedir '%3' --batch --trust-model always "
                                           "--compress-algo bzip2 -z 9 --recipient %4 --output '%5' --encrypt")
                                .arg(size)
                                .arg(appDir() + QStringLiteral("/bin/gpg"), keydbDir(), AliceId, input);
    QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command}), 0);
    QVERIFY(QFileInfo(input).size() > 0 && QFileInfo(input).size() < 8192);
    QVERIFY(resetPeakMemory());
    const qint64 before = peakMemoryKiB();
    Core::Context context(engine());
    QFile in(input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QFile out(output);
    QVERIFY(out.open(QIODevice::WriteOnly));
    Core::Data source = Core::Data::onFd(in.handle());
    Core::Data sink = Core::Data::intoFd(out.handle());
    const Core::DecryptResult result = context.decrypt(source, sink);
    QVERIFY2(result.ok(), qPrintable(result.message));
    out.close();
    QCOMPARE(QFileInfo(output).size(), size);
    // A few buffers, not the plain text (with AddressSanitizer too: it grows by 3 MiB there).
    const qint64 bound = 32 * 1024;
    QVERIFY2(peakMemoryKiB() - before < bound,
             qPrintable(QStringLiteral("peak grew by %1 KiB").arg(peakMemoryKiB() - before)));
}
