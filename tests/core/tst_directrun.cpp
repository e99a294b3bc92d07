/*
 * Runs real gpg processes through Core's jobs and contexts and checks both the results and what
 * the system shows of the runs. Helpers read /proc to find gpg children, the agent and open
 * descriptors, so the tests depend on Linux. Each test makes its input, starts an operation, then
 * looks at the result, the files left in a temporary folder and the gpg processes still there. The
 * key database and its agent are shared by all tests, so a test that stops or kills the agent has
 * to clear it away before the next one runs.
 */
#include "context.h"
#include "data.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "filepair.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

QByteArray textLines(qsizetype size)
{
    QByteArray text;
    // A line is 39 bytes plus the digits of its number, at most 49 in all, so the 64 spare bytes
    // hold the overshoot of the last line and the text is never reallocated.
    text.reserve(size + 64);
    for (int i = 0; text.size() < size; ++i)
        text += "line " + QByteArray::number(i) + " of a letter that compresses well\n";
    text.truncate(size);
    return text;
}

// The fixed seed gives the same bytes on every run. The buffer is filled in whole 32-bit words, so
// size must be a multiple of 4: with 10, only 8 bytes would be set and the last 2 left
// uninitialized.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(20261221);
    rng.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// A failed check in here marks the test as failed but returns only from this helper; the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array both for an empty file and for one that cannot be opened, so compare it
// with content known not to be empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The gpg processes this process started that still run (or wait to be reaped).
QList<qint64> gpgChildren()
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // Names that are not numbers convert to 0 and are skipped. A process may also end between
        // the listing and the open, which is no error here.
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The program name stands in parentheses and may itself hold spaces or brackets, so the
        // split starts after the last one. From "812 (gpg) S 640 ..." the fields are "S", "640"
        // and so on, which puts the parent's id at index 1.
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        // The closing bracket belongs to the match: "(gpg-agent)" does not count as a gpg.
        if (line.contains("(gpg)") && fields.size() > 1 && fields.at(1).toLongLong() == qint64(::getpid()))
            found.append(entry.toLongLong());
    }
    return found;
}

// Finds the agent by its command line, which must also name the test's key database, so that an
// agent serving another home directory is not taken for it. Returns 0 when there is none.
qint64 agentPid()
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (entry.toLongLong() > 0 && cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray text = cmdline.readAll();
            if (text.contains("gpg-agent") && text.contains(QFile::encodeName(keydbDir())))
                return entry.toLongLong();
        }
    }
    return 0;
}

// What a descriptor is: a file's path, or "pipe:[inode]".
QString linkOf(const QString &path)
{
    char target[4096];
    // readlink writes no terminating zero, so the string is built from the length it returns. A
    // failure gives an empty string.
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target - 1);
    return n > 0 ? QFile::decodeName(QByteArray(target, n)) : QString();
}

// What each descriptor of the process is, by number.
QMap<int, QString> descriptorsOf(qint64 pid)
{
    QMap<int, QString> fds;
    const QString dir = QStringLiteral("/proc/%1/fd").arg(pid);
    // QDir::System is needed because the links of pipes and sockets lead to no ordinary file, and
    // QDir would leave them out.
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        fds.insert(entry.toInt(), linkOf(dir + QLatin1Char('/') + entry));
    return fds;
}

// Answers with Bob's passphrase, noting what the gpg asking has open at that moment.
class WatchingPassphrases : public Core::PassphraseProvider
{
public:
    bool passphrase(const Core::PassphraseRequest &, QByteArray *passphrase) override
    {
        // gpg waits for the answer during this call, so its descriptors hold still while they are
        // read. With no gpg child, or more than one, fds keeps its earlier value, and the test's
        // check for an empty map catches a snapshot that was never taken.
        const QList<qint64> children = gpgChildren();
        if (children.size() == 1)
            fds = descriptorsOf(children.first());
        *passphrase = BobPassphrase.toUtf8();
        return true;
    }
    void forget(const QString &) override {}
    QMap<int, QString> fds;
};

} // namespace

class TestDirectRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void filesThroughDescriptors_data();
    void filesThroughDescriptors();
    void noDescriptorOfTheProgramInGnuPG_data();
    void noDescriptorOfTheProgramInGnuPG();
    void stoppedAgent_data();
    void stoppedAgent();
    void cancelOfBigRunEndsGnuPG_data();
    void cancelOfBigRunEndsGnuPG();

private:
    // Declared outside the slots, as Qt Test would otherwise try to run it as a test.
    Core::Key keyOf(const QString &id);
};

void TestDirectRun::initTestCase()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
}

void TestDirectRun::cleanupTestCase()
{
    stopAgent();
}

// An id that is not found gives an empty key, the same value the tests pass to mean "no signer".
Core::Key TestDirectRun::keyOf(const QString &id)
{
    Core::Context context(engine());
    const QList<Core::Key> keys = context.lookUp({id});
    return keys.isEmpty() ? Core::Key() : keys.first();
}

// gpg reads the input file and writes the output file itself: the result is what gpg's own
// run gives, owner-only where it is plain text.
void TestDirectRun::filesThroughDescriptors_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("signed_");

    QTest::newRow("decrypt text") << false << true << false;
    QTest::newRow("decrypt random data") << false << false << false;
    QTest::newRow("encrypt text") << true << true << false;
    QTest::newRow("encrypt and sign random data") << true << false << true;
}

void TestDirectRun::filesThroughDescriptors()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, text);
    QFETCH(bool, signed_);

    QTemporaryDir folder;
    // Both sizes are far more than a pipe holds at once. The random one adds 16 and not 17 because
    // randomBytes needs a multiple of 4.
    const QByteArray plain = text ? textLines(3 * 1024 * 1024 + 17) : randomBytes(3 * 1024 * 1024 + 16);
    const QString input = folder.filePath(QStringLiteral("input"));
    const QString output = folder.filePath(QStringLiteral("output"));
    if (encrypt) {
        writeFile(input, plain);
        Core::EncryptJob job(engine());
        QSignalSpy spy(&job, &Core::EncryptJob::result);
        job.startFile({keyOf(AliceId)}, input, output, signed_ ? keyOf(AliceId) : Core::Key(), false);
        QVERIFY(spy.wait(60000));
        const auto result = spy.first().first().value<Core::EncryptResult>();
        QVERIFY2(result.ok(), qPrintable(result.message));
        // Starting at -1 keeps an exit code that was never set from passing as success.
        int code = -1;
        QCOMPARE(runGpg({QStringLiteral("--decrypt"), output}, QByteArray(), &code), plain);
        QCOMPARE(code, 0);
        if (signed_) {
            // The plain run of gpg above returns only the text, so the signature is read through a
            // second decryption.
            Core::Context context(engine());
            const Core::DecryptResult back = context.decryptBytes(readFile(output));
            QVERIFY(back.ok());
            QCOMPARE(back.signatures.size(), 1);
            QCOMPARE(back.signatures.first().status, Core::Signature::Good);
            QCOMPARE(back.signatures.first().keyId, AliceId);
        }
    } else {
        const QByteArray sealed = gpgEncrypt(plain, {AliceId});
        writeFile(input, sealed);
        int code = -1;
        const QByteArray byGpg = runGpg({QStringLiteral("--decrypt"), input}, QByteArray(), &code);
        QCOMPARE(code, 0);
        Core::DecryptJob job(engine());
        QSignalSpy spy(&job, &Core::DecryptJob::result);
        job.startFile(input, output);
        QVERIFY(spy.wait(60000));
        const auto result = spy.first().first().value<Core::DecryptResult>();
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.recipientKeyIds.size(), 1);
        QCOMPARE(readFile(output), byGpg);
        // The mask drops the bits Qt reports for the current user beside those of the owner; with
        // them the comparison would fail even for a file of mode 0600.
        QCOMPARE(QFileInfo(output).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                    QFile::WriteOther | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::ReadOwner | QFile::WriteOwner);
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("input"), QStringLiteral("output")}));
    QVERIFY(gpgChildren().isEmpty());
}

// A descriptor the program holds open (without close-on-exec) never reaches gpg, which has
// exactly its input, output, diagnostics, status and command lines, and what it opens itself.
void TestDirectRun::noDescriptorOfTheProgramInGnuPG_data()
{
    QTest::addColumn<bool>("file");
    QTest::newRow("in memory") << false;
    QTest::newRow("whole files") << true;
}

void TestDirectRun::noDescriptorOfTheProgramInGnuPG()
{
    QFETCH(bool, file);
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("marker"));
    writeFile(marker, "open in the program");
    const int leaky = ::open(QFile::encodeName(marker).constData(), O_RDONLY); // inherited by a plain fork+exec
    QVERIFY(leaky >= 0);
    int pipeFds[2];
    QVERIFY(::pipe(pipeFds) == 0);
    // Both ends of a pipe have the same "pipe:[inode]" name, so this one string recognizes either
    // end in gpg. It must be read before the ends are closed.
    const QString leakyPipe = linkOf(QStringLiteral("/proc/self/fd/%1").arg(pipeFds[0]));

    // Sealed for Bob because his key needs a passphrase, and that question is the moment the
    // snapshot is taken.
    const QByteArray sealed = gpgEncrypt("for Bob's eyes\n", {BobId});
    WatchingPassphrases passphrases;
    const QString input = folder.filePath(QStringLiteral("sealed"));
    const QString output = folder.filePath(QStringLiteral("plain"));
    Core::DecryptResult result;
    if (file) {
        writeFile(input, sealed);
        Core::DecryptJob job(engine());
        job.setPassphraseProvider(&passphrases);
        QSignalSpy spy(&job, &Core::DecryptJob::result);
        job.startFile(input, output);
        QVERIFY(spy.wait(60000));
        result = spy.first().first().value<Core::DecryptResult>();
    } else {
        Core::Context context(engine());
        context.setPassphraseProvider(&passphrases);
        result = context.decryptBytes(sealed);
    }
    ::close(leaky);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QVERIFY(!passphrases.fds.isEmpty());
    for (int fd = 0; fd <= 4; ++fd)
        QVERIFY2(passphrases.fds.contains(fd), qPrintable(QString::number(fd)));
    for (auto it = passphrases.fds.cbegin(); it != passphrases.fds.cend(); ++it) {
        QVERIFY2(it.value() != marker && it.value() != leakyPipe, qPrintable(it.value()));
        // The pipes gpg is meant to have all sit at 0 to 4, so a pipe with a higher number could
        // only have been inherited.
        if (it.key() > 4) // what gpg opened itself: its key database, its agent, a device
            QVERIFY2(!it.value().startsWith(QStringLiteral("pipe:")), qPrintable(it.value()));
    }
    if (file) {
        // The link in /proc has symbolic links resolved, so the expected path must be canonical as
        // well.
        QCOMPARE(passphrases.fds.value(0), QFileInfo(input).canonicalFilePath());
        QCOMPARE(QFileInfo(passphrases.fds.value(1)).dir(), QDir(folder.path()));
    } else {
        QVERIFY(passphrases.fds.value(0).startsWith(QStringLiteral("pipe:")));
        QVERIFY(passphrases.fds.value(1).startsWith(QStringLiteral("pipe:")));
    }
}

// An agent that stops answering holds gpg: the watchdog ends it, and so does cancel, and
// nothing of it is left.
void TestDirectRun::stoppedAgent_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("watchdog") << false;
    QTest::newRow("cancel") << true;
}

void TestDirectRun::stoppedAgent()
{
    QFETCH(bool, cancel);
    const QByteArray sealed = gpgEncrypt("held by the agent\n", {AliceId});
    // The agent of the row before, or of gpgEncrypt, is gone before the one to stop starts.
    stopAgent();
    // The old agent may take a while to exit, and agentPid could otherwise return the dying
    // process instead of the one started next.
    QTRY_COMPARE_WITH_TIMEOUT(agentPid(), qint64(0), 10000);
    QCOMPARE(QProcess::execute(
                 QStringLiteral(SEALPAD_TEST_GPGCONF),
                 {QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--launch"), QStringLiteral("gpg-agent")}),
             0);
    const qint64 agent = agentPid();
    QVERIFY(agent > 0);
    // A stopped agent stays alive and keeps its socket, so gpg can connect but gets no answer.
    QCOMPARE(::kill(pid_t(agent), SIGSTOP), 0);

    Core::Context context(engine());
    // In the cancel row the watchdog is set to ten minutes, far past the 15 second limit below, so
    // only the cancel can end the run in time.
    context.setWatchdogInterval(cancel ? 600000 : 1500);
    std::atomic<bool> finished{false};
    // decryptBytes blocks this thread, so the cancel has to come from another. Polling every 10 ms
    // lets the thread end soon after an early finish; in the watchdog row it only waits.
    std::thread canceller([&] {
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < 1500)
            QThread::msleep(10);
        if (!finished && cancel)
            context.cancel();
    });
    QElapsedTimer timer;
    timer.start();
    const Core::DecryptResult result = context.decryptBytes(sealed);
    finished = true;
    // Joined before any check, because a failing check returns and destroying a thread that is
    // still joinable ends the whole program.
    canceller.join();
    // Taken while the agent is still stopped: once it is killed, a gpg left waiting for it could
    // end by itself and go unnoticed.
    const QList<qint64> left = gpgChildren();

    ::kill(pid_t(agent), SIGCONT);
    ::kill(pid_t(agent), SIGKILL);
    stopAgent();
    QTRY_COMPARE_WITH_TIMEOUT(agentPid(), qint64(0), 10000);

    // The checks come after the cleanup, so a failure does not leave a stopped agent to the next
    // row. The time measured below therefore includes that cleanup.
    QVERIFY2(left.isEmpty(), "a gpg was left running");
    QVERIFY(timer.elapsed() < 15000);
    QVERIFY(!result.ok());
    QVERIFY(result.output.isEmpty());
    if (cancel) {
        QVERIFY(result.cancelled);
    } else {
        QVERIFY(result.timedOut());
        QCOMPARE(result.message, QStringLiteral("GnuPG stopped responding and was ended."));
    }
}

// Cancel while gpg is busy with a big input: gpg ends, and no output file or part of it stays.
void TestDirectRun::cancelOfBigRunEndsGnuPG_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("file");
    QTest::newRow("encrypt a file") << true << true;
    QTest::newRow("decrypt into memory") << false << false;
}

void TestDirectRun::cancelOfBigRunEndsGnuPG()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, file);
    QTemporaryDir folder;
    // Random data does not compress, so gpg has the full 48 MiB to work through.
    const QByteArray plain = randomBytes(48 * 1024 * 1024);
    const QString input = folder.filePath(QStringLiteral("input"));
    const QString output = folder.filePath(QStringLiteral("output"));
    QByteArray sealed;
    if (encrypt) {
        writeFile(input, plain);
    } else {
        // Triple DES is slow enough to be caught half way.
        sealed = runGpg({QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("-z0"),
                         QStringLiteral("--cipher-algo"), QStringLiteral("3DES"), QStringLiteral("--recipient"),
                         AliceId, QStringLiteral("--encrypt")},
                        plain);
        QVERIFY(sealed.size() > plain.size());
    }
    const Core::Key alice = keyOf(AliceId);

    Core::Context context(engine());
    std::atomic<bool> started{false};
    context.setProgressHandler([&](qint64 current, qint64) {
        // exchange returns the previous value, so only the first report of real progress cancels,
        // however many follow.
        if (current > 0 && !started.exchange(true))
            context.cancel(); // on the working thread, as a job's cancel may come at any time
    });
    Core::Result result;
    if (file) {
        Core::FilePair files(input, output, false);
        // The context is used directly, not through a job, so that the progress handler can cancel
        // the very context that is running.
        result = files.run<Core::EncryptResult>([&](Core::Data &out) {
            Core::Data in = files.inputData();
            return context.encrypt({alice}, in, out, false);
        });
    } else {
        const Core::DecryptResult decrypted = context.decryptBytes(sealed);
        // Checked here because the assignment to a plain Core::Result below keeps only the common
        // part, without the output.
        QVERIFY(decrypted.output.isEmpty());
        result = decrypted;
    }
    QVERIFY(started);
    QVERIFY(result.cancelled);
    QVERIFY(gpgChildren().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             file ? QStringList{QStringLiteral("input")} : QStringList());
}

QTEST_GUILESS_MAIN(TestDirectRun)
#include "tst_directrun.moc"
