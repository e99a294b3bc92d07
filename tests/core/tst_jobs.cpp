/*
 * Runs the key listing, encryption and decryption jobs against a real GnuPG and checks which
 * thread they report on, what they write, and what remains after a cancel or a failure. Each job
 * returns from its start call at once, so a test connects a signal spy first, starts the job, and
 * then waits in the event loop for the result. The spies hand results over as QVariants, which is
 * why the result types are registered before any test runs. Keys and the temporary directory are
 * set up anew for each test row, and the gpg command line serves as a second opinion on what the
 * jobs report.
 */
#include "decryptjob.h"
#include "encryptjob.h"
#include "keylistjob.h"
#include "passphraseprovider.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Answers with one passphrase and notes the thread it was asked on.
class RecordingProvider : public Core::PassphraseProvider
{
public:
    explicit RecordingProvider(const QByteArray &passphrase) : answer(passphrase) {}
    bool passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase) override
    {
        // Called on the thread the job asks from; the test reads these fields only after it has
        // waited for the job to finish.
        askedOn = QThread::currentThread();
        keyIds.append(request.keyId);
        *passphrase = answer;
        return true;
    }
    QByteArray answer;
    // Null until the first question, which tells "never asked" apart from "asked on some thread".
    QThread *askedOn = nullptr;
    // One entry per question, so its size is the number of times the job asked.
    QStringList keyIds;
};

// Runs one listing job to its end and returns its keys; an empty id list asks for every key. A
// listing that takes longer than a minute gives an empty list, just like one that finds nothing.
QList<Core::Key> listed(const QStringList &ids)
{
    Core::KeyListJob job(engine());
    QSignalSpy spy(&job, &Core::KeyListJob::result);
    job.start(ids);
    if (!spy.wait(60000))
        return {};
    return spy.at(0).at(0).value<Core::KeyListResult>().keys;
}

// Writes whole chunks of 1 MiB, so the size is rounded up: 1 << 20 gives one chunk, 256 << 20
// gives 256. Random bytes are used because compression cannot shrink them.
void writeRandom(const QString &path, qint64 size)
{
    QFile file(path);
    // A QVERIFY here would only leave this helper and let the test go on, so the whole program
    // stops instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += chunk.size()) {
        // The generator fills 32-bit words: 1048576 / 4 = 262144 of them. The chunk size has to
        // stay a multiple of 4, or its last bytes would remain uninitialized.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        file.write(chunk);
    }
}

// A compressed packet sits inside the encrypted one, so gpg can list it only if it decrypts the
// message on the way. The recipient's secret key therefore has to be in the key folder.
QByteArray packets(const QString &path)
{
    return runGpg(
        {QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--list-packets"), path});
}

} // namespace

// These stand outside any namespace, as the macro requires, and let value<>() take the results
// back out of a spy's QVariant.
Q_DECLARE_METATYPE(Core::KeyListResult)
Q_DECLARE_METATYPE(Core::EncryptResult)
Q_DECLARE_METATYPE(Core::DecryptResult)

class TestJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Qt Test calls the slot with the _data suffix first to fill the table, then runs the test
    // slot once per row, with init() before each run.
    void secretFlagsWithAndWithoutAgent_data();
    void secretFlagsWithAndWithoutAgent();
    void resultArrivesOnStartingThread();
    void fileRoundTripStreams_data();
    void fileRoundTripStreams();
    void cancelLeavesNoFile();
    void unreadableInputWritesNothing();

private:
    // Replaced in init(); dropping the former object deletes its directory with everything in it.
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestJobs::initTestCase()
{
    qRegisterMetaType<Core::KeyListResult>();
    qRegisterMetaType<Core::EncryptResult>();
    qRegisterMetaType<Core::DecryptResult>();
}

void TestJobs::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestJobs::cleanupTestCase()
{
    stopAgent();
}

void TestJobs::secretFlagsWithAndWithoutAgent_data()
{
    QTest::addColumn<bool>("agentRunning");
    QTest::newRow("agent asked for all its keys at once") << true;
    QTest::newRow("no agent yet: GnuPG asks it key by key") << false;
}

// The secret flag of a full listing comes from the agent's own list of keys when the agent
// runs; either way it is what GnuPG's listing of secret keys says.
void TestJobs::secretFlagsWithAndWithoutAgent()
{
    QFETCH(bool, agentRunning);
    // Five keys in the end: Alice, Carol, Erin and Frank here, Bob through the import below. Carol
    // comes as a public key only, so four of them should have the secret flag.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"),
                         QStringLiteral("erin.sec.asc"), QStringLiteral("keys-extra/frank.sec.asc")});
    // Bob's secret primary key goes, his encryption subkey stays: still a key pair to GnuPG.
    runGpg({QStringLiteral("--import"), dataPath(QStringLiteral("bob.sec.asc"))});
    // GnuPG names a secret key file after the keygrip. The primary key is listed before its
    // subkeys, so the first "grp" record is the one wanted; the later ones belong to subkeys.
    QString bobPrimaryGrip;
    for (const QByteArray &line : runGpg({QStringLiteral("--with-colons"), QStringLiteral("--with-keygrip"),
                                          QStringLiteral("--list-keys"), BobId})
                                      .split('\n')) {
        if (line.startsWith("grp:") && bobPrimaryGrip.isEmpty())
            bobPrimaryGrip = QString::fromLatin1(line.split(':').value(9));
    }
    QVERIFY(
        QFile::remove(keydbDir() + QStringLiteral("/private-keys-v1.d/") + bobPrimaryGrip + QStringLiteral(".key")));
    // The gpg calls above may have started an agent, which would turn this row into the other one.
    if (!agentRunning)
        stopAgent();

    QStringList expected;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")}).split('\n')) {
        // "sec" is the record of a primary key, with the key id in its fifth field. The "ssb"
        // records of subkeys are skipped, so each key counts once.
        if (line.startsWith("sec:"))
            expected.append(QString::fromLatin1(line.split(':').value(4)));
    }
    // Listing secret keys makes gpg start an agent again, so it has to be stopped a second time,
    // right before the job under test.
    if (!agentRunning)
        stopAgent();
    QCOMPARE(expected.size(), 4);

    QStringList secret;
    QStringList all;
    for (const Core::Key &key : listed({})) {
        all.append(key.keyId());
        if (key.hasSecret())
            secret.append(key.keyId());
    }
    // Sorted on both sides: the test compares which keys have a secret part, not the order they
    // are listed in.
    expected.sort();
    secret.sort();
    QCOMPARE(all.size(), 5);
    QCOMPARE(secret, expected);
}

// GnuPG works on a worker: the passphrase question comes from there, the result arrives here.
void TestJobs::resultArrivesOnStartingThread()
{
    // Declared before the job that is given its address, so it is destroyed after the job.
    RecordingProvider provider(BobPassphrase.toUtf8());
    Core::DecryptJob job(engine());
    job.setPassphraseProvider(&provider);
    QThread *deliveredOn = nullptr;
    Core::DecryptResult result;
    connect(&job, &Core::DecryptJob::result, this, [&](const Core::DecryptResult &r) {
        deliveredOn = QThread::currentThread();
        result = r;
    });
    // The checks after the wait read what the lambda stored, so they rely on result being
    // delivered before finished.
    QSignalSpy finished(&job, &Core::Job::finished);
    job.start(gpgEncrypt("for bob\n", {BobId}));
    QVERIFY(job.isRunning());
    QVERIFY(finished.wait(60000));
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.output, QByteArray("for bob\n"));
    QCOMPARE(deliveredOn, QThread::currentThread());
    QVERIFY(provider.askedOn != nullptr);
    // A provider is called on the worker thread, so one that needs the starting thread, to show a
    // dialog for example, has to hand the question over itself.
    QVERIFY(provider.askedOn != QThread::currentThread());
    QCOMPARE(provider.keyIds.size(), 1);
    QVERIFY(!job.isRunning());
}

void TestJobs::fileRoundTripStreams_data()
{
    QTest::addColumn<QString>("kind");
    // Expected twice below: in the job's own result and in the packets gpg finds in the file.
    QTest::addColumn<bool>("compressedPacket");
    QTest::newRow("text compresses") << QStringLiteral("text") << true;
    QTest::newRow("random bytes do not") << QStringLiteral("random") << false;
    QTest::newRow("gzip does not") << QStringLiteral("gzip") << false;
}

// Whole files go through descriptors; what is already compressed is not compressed again, and
// the message stays one any OpenPGP program reads.
void TestJobs::fileRoundTripStreams()
{
    QFETCH(QString, kind);
    QFETCH(bool, compressedPacket);

    const QString plain = tmp->filePath(QStringLiteral("plain"));
    QByteArray content;
    if (kind == QLatin1String("text")) {
        // 19 bytes repeated 50000 times make 950000 bytes that compress very well.
        content = QByteArray("a line of a letter\n").repeated(50000);
    } else {
        writeRandom(plain, 1 << 20);
        QFile f(plain);
        QVERIFY(f.open(QIODevice::ReadOnly));
        content = f.readAll();
        // The length is given because the header ends in a zero byte, which would otherwise cut it
        // to three bytes. Only these first bytes look like gzip; random data follows, 1048580
        // bytes in all.
        if (kind == QLatin1String("gzip"))
            content = QByteArray("\x1f\x8b\x08\x00", 4) + content;
    }
    {
        // The inner block closes the file, so all of it is on disk before the job reads it.
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QString encrypted = plain + QStringLiteral(".asc");
    const QString decrypted = tmp->filePath(QStringLiteral("back"));

    Core::EncryptJob encrypt(engine());
    QSignalSpy encryptDone(&encrypt, &Core::EncryptJob::result);
    encrypt.startFile(listed({AliceId}), plain, encrypted);
    QVERIFY(encryptDone.wait(60000));
    const auto encryptResult = encryptDone.at(0).at(0).value<Core::EncryptResult>();
    QVERIFY2(encryptResult.ok(), qPrintable(encryptResult.message));
    QCOMPARE(encryptResult.compressed, compressedPacket);
    QCOMPARE(packets(encrypted).contains(":compressed packet:"), compressedPacket);

    // Starts at -1, so an exit code that was never set cannot pass for success.
    int code = -1;
    QFile message(encrypted);
    QVERIFY(message.open(QIODevice::ReadOnly));
    QCOMPARE(gpgDecrypt(message.readAll(), QString(), &code), content);
    QCOMPARE(code, 0);

    Core::DecryptJob decrypt(engine());
    QSignalSpy decryptDone(&decrypt, &Core::DecryptJob::result);
    // No passphrase provider is set, since Alice's secret key has no passphrase.
    decrypt.startFile(encrypted, decrypted);
    QVERIFY(decryptDone.wait(60000));
    QVERIFY(decryptDone.at(0).at(0).value<Core::DecryptResult>().ok());
    QFile back(decrypted);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), content);
    // Decrypted data is the user's secret.
    QCOMPARE(back.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

// Cancel stops GnuPG mid-file: the old target stays as it was and no temporary file is left.
void TestJobs::cancelLeavesNoFile()
{
    const QString plain = tmp->filePath(QStringLiteral("big"));
    // 256 MiB, so that encryption is still under way when the first progress signal has been
    // handled; with a small file the job could finish before cancel().
    writeRandom(plain, qint64(256) << 20);
    const QString target = tmp->filePath(QStringLiteral("big.asc"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file\n");
    }

    Core::EncryptJob job(engine());
    QSignalSpy progress(&job, &Core::Job::progress);
    QSignalSpy done(&job, &Core::EncryptJob::result);
    job.startFile(listed({AliceId}), plain, target);
    // Waiting for progress makes sure that the cancel hits a job already at work, not one that has
    // yet to begin.
    QVERIFY(progress.wait(60000));
    QVERIFY(job.isRunning());
    job.cancel();
    // A cancelled job still delivers a result, marked cancelled and not ok, so a caller can wait
    // for the same signal in either case.
    QVERIFY(done.wait(60000));
    const auto result = done.at(0).at(0).value<Core::EncryptResult>();
    QVERIFY(result.cancelled);
    QVERIFY(!result.ok());

    QFile old(target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old file\n"));
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("big"), QStringLiteral("big.asc")}));
}

void TestJobs::unreadableInputWritesNothing()
{
    const QString missing = tmp->filePath(QStringLiteral("missing"));
    const QString target = tmp->filePath(QStringLiteral("out"));
    Core::EncryptJob job(engine());
    QSignalSpy done(&job, &Core::EncryptJob::result);
    job.startFile(listed({AliceId}), missing, target);
    QVERIFY(done.wait(60000));
    const auto result = done.at(0).at(0).value<Core::EncryptResult>();
    QCOMPARE(result.fileProblem, Core::Result::CannotRead);
    // The result names the file at fault, so the caller can tell an input problem from one with
    // the target.
    QCOMPARE(result.problemFile, missing);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!QFile::exists(target));

    // Not a regular file: refused before anything opens it.
    Core::EncryptJob device(engine());
    QSignalSpy deviceDone(&device, &Core::EncryptJob::result);
    // Reading this device never reaches an end, so a job that opened it would run on until the
    // wait below gives up.
    device.startFile(listed({AliceId}), QStringLiteral("/dev/zero"), target);
    QVERIFY(deviceDone.wait(60000));
    QCOMPARE(deviceDone.at(0).at(0).value<Core::EncryptResult>().fileProblem, Core::Result::CannotRead);
    QVERIFY(!QFile::exists(target));
}

// Sets up an application object without a GUI; the jobs need its event loop to deliver their
// signals.
QTEST_GUILESS_MAIN(TestJobs)
#include "tst_jobs.moc"
