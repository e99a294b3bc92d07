/*
 * Gives tests a private GnuPG home and configuration beside the test executable, and tools to fill
 * and inspect them. resetPortableFolder() comes first: it stops the agent, removes the
 * configuration and rebuilds the key folder unless it is unchanged since the last import. The
 * helpers for keys and messages then run gpg in that folder through runGpg(). The rest waits for
 * jobs, captures log messages, switches the language and answers passphrase requests. The import
 * record and the captured lines are file-level state, shared by the whole process.
 */
#include "testsupport.h"

#include "agentconf.h"
#include "job.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

namespace TestSupport {

QString appDir()
{
    // Needs a living QCoreApplication; the paths built on this one need it as well.
    return QCoreApplication::applicationDirPath();
}

QString keydbDir()
{
    return appDir() + QStringLiteral("/keydb");
}

QString confFile()
{
    return appDir() + QStringLiteral("/conf/sealpad.ini");
}

QString dataPath(const QString &name)
{
    return QStringLiteral(SEALPAD_TEST_DATA) + QLatin1Char('/') + name;
}

QByteArray readData(const QString &name)
{
    QFile file(dataPath(name));
    // qFatal() ends the process, so a caller never mistakes a missing file for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(name));
    return file.readAll();
}

QString agentSocket()
{
    // Asked once per process, as the home folder stays the same. If gpgconf gives no output, the
    // empty path is kept too, and stopAgent() then does not wait.
    static const QString socket = [] {
        QProcess gpgconf;
        gpgconf.start(
            QStringLiteral(SEALPAD_TEST_GPGCONF),
            {QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--list-dirs"), QStringLiteral("agent-socket")});
        gpgconf.waitForFinished(60000);
        return QFile::decodeName(gpgconf.readAllStandardOutput().trimmed());
    }();
    return socket;
}

void stopAgent()
{
    if (!QFileInfo::exists(keydbDir()))
        return;
    const QString socket = agentSocket();
    QProcess::execute(QStringLiteral(SEALPAD_TEST_GPGCONF),
                      {QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    // The agent stops taking connections at once, but ends, taking its socket with it, a little
    // later: a connection made meanwhile gets no greeting, and GPGME 1.18 crashes on that. The
    // next test case starts once the socket is gone.
    const QDeadlineTimer deadline(5000);
    // Gives up silently after five seconds, so the caller goes on even if the socket is still
    // there.
    while (!socket.isEmpty() && QFileInfo::exists(socket) && !deadline.hasExpired())
        QThread::msleep(5);
}

namespace {

// Every file of the keydb with its inode, size and time of change, to the nanosecond.
QStringList keydbState()
{
    QStringList state;
    QDirIterator it(keydbDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info;
        // A file that vanished after being listed makes the whole state empty. That equals no
        // recorded state, so the key folder is rebuilt rather than wrongly reused.
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return {};
        state.append(QStringLiteral("%1 %2 %3 %4.%5")
                         .arg(path)
                         .arg(info.st_ino)
                         .arg(info.st_size)
                         .arg(info.st_mtim.tv_sec)
                         .arg(info.st_mtim.tv_nsec));
    }
    // The directory iterator promises no order, and the lists are compared element by element.
    state.sort();
    return state;
}

// What the last import left, so that a test case that changed nothing in the keydb (one that
// only drives widgets) does not have the same keys imported again for the next one.
QStringList importedFiles;
// Empty means that there is no import to reuse.
QStringList importedState;

} // namespace

void resetPortableFolder(const QStringList &keyFiles)
{
    // Comes before the state is read or the folder removed, since a running agent could still
    // change files there.
    stopAgent();
    QDir(appDir() + QStringLiteral("/conf")).removeRecursively();
    // The key files must be the same in the same order: {a, b} after {b, a} imports again. The
    // configuration is gone by now in either case.
    if (!importedState.isEmpty() && keyFiles == importedFiles && keydbState() == importedState)
        return;
    importedState.clear();
    QDir(keydbDir()).removeRecursively();
    QDir().mkpath(keydbDir());
    // GnuPG warns about a home folder that others can access, so only the owner keeps rights.
    QFile::setPermissions(keydbDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile agentConf(keydbDir() + QStringLiteral("/gpg-agent.conf"));
    if (!agentConf.open(QIODevice::WriteOnly))
        qFatal("cannot write gpg-agent.conf");
    // With the program's lines as it writes them, which the test's own lines after them override.
    agentConf.write(Core::AgentConf::withCacheTime(
        "allow-loopback-pinentry\ndisable-scdaemon\ndefault-cache-ttl 0\nmax-cache-ttl 0\n", 10));
    // Closing writes out the buffer, so the agent that gpg starts during the imports reads the
    // complete file.
    agentConf.close();
    for (const QString &name : keyFiles) {
        int code = -1;
        runGpg({QStringLiteral("--import"), dataPath(name)}, QByteArray(), &code);
        if (code != 0)
            qFatal("importing %s failed", qPrintable(name));
    }
    // Recorded only after all imports succeeded. Whatever a test case changes in the folder later
    // makes the state differ, and the next reset rebuilds it.
    importedFiles = keyFiles;
    importedState = keydbState();
}

QByteArray runGpg(const QStringList &args, const QByteArray &input, int *exitCode)
{
    return runGpgIn(keydbDir(), args, input, exitCode);
}

QByteArray runGpgIn(const QString &home, const QStringList &args, const QByteArray &input, int *exitCode)
{
    QProcess gpg;
    gpg.start(appDir() + QStringLiteral("/bin/gpg"),
              QStringList{QStringLiteral("--homedir"), home, QStringLiteral("--batch"), QStringLiteral("--yes")} +
                  args);
    gpg.write(input);
    // Marks the end of the input; without it a gpg that reads standard input would wait for more.
    gpg.closeWriteChannel();
    // Waiting also moves the data through the pipes, so large input and output do not block each
    // other.
    gpg.waitForFinished(120000);
    // A gpg that crashed is reported as -1. Standard error is not returned, so the code is the way
    // to tell a failure from empty output.
    if (exitCode)
        *exitCode = gpg.exitStatus() == QProcess::NormalExit ? gpg.exitCode() : -1;
    return gpg.readAllStandardOutput();
}

QByteArray gpgDecrypt(const QByteArray &message, const QString &passphrase, int *exitCode)
{
    // Loopback mode makes gpg take the passphrase itself instead of opening a pinentry window. For
    // an empty passphrase the option is left out, and --batch keeps gpg from asking.
    QStringList args{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback")};
    if (!passphrase.isEmpty())
        args << QStringLiteral("--passphrase") << passphrase;
    args << QStringLiteral("--decrypt");
    return runGpg(args, message, exitCode);
}

QByteArray gpgEncrypt(const QByteArray &plain, const QStringList &recipients)
{
    // Imported keys carry no owner trust, and in batch mode gpg would refuse to encrypt to them
    // without this trust model.
    QStringList args{QStringLiteral("--armor"), QStringLiteral("--trust-model"), QStringLiteral("always")};
    for (const QString &r : recipients)
        args << QStringLiteral("--recipient") << r;
    args << QStringLiteral("--encrypt");
    return runGpg(args, plain);
}

QStringList armoredKeyIds(const QByteArray &text)
{
    // gpg reads one armored block per input, so each goes on its own.
    QStringList ids;
    const QByteArray begin("-----BEGIN PGP PUBLIC KEY BLOCK-----");
    const QByteArray end("-----END PGP PUBLIC KEY BLOCK-----");
    qsizetype from = 0;
    while ((from = text.indexOf(begin, from)) >= 0) {
        const qsizetype stop = text.indexOf(end, from);
        if (stop < 0)
            break;
        // Runs from the start of the BEGIN line to the last character of the END line, so both
        // markers are included.
        const QByteArray block = text.mid(from, stop + end.size() - from);
        const QByteArray listing = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--show-keys")}, block);
        for (const QByteArray &line : listing.split('\n')) {
            // Only primary keys have a "pub" line; subkeys are left out. Counting from 0, field 4
            // is the key ID: "pub:-:255:22:0123456789ABCDEF:" gives "0123456789ABCDEF".
            if (line.startsWith("pub:"))
                ids.append(QString::fromLatin1(line.split(':').value(4)));
        }
        // The search goes on at the END marker, which cannot match BEGIN, so each block is found
        // once.
        from = stop;
    }
    return ids;
}

QString makeKey(const QString &userId, NewKey kind)
{
    // The empty string after --passphrase creates the key without a passphrase.
    QStringList args{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                     QString()};
    // The key is made at a faked time in the past and is valid for one day, so by the real clock
    // it has long expired.
    if (kind == NewKey::Expired)
        args << QStringLiteral("--faked-system-time") << QStringLiteral("20200101T000000");
    args << QStringLiteral("--quick-gen-key") << userId << QStringLiteral("future-default") << QStringLiteral("default")
         << (kind == NewKey::Expired ? QStringLiteral("1d") : QStringLiteral("never"));
    int code = -1;
    runGpg(args, QByteArray(), &code);
    if (code != 0)
        return QString();
    QString fingerprint;
    // The "=" asks for an exact match of the user ID; without it gpg also accepts keys that merely
    // contain the text.
    const QByteArray listing =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("=") + userId});
    for (const QByteArray &line : listing.split('\n')) {
        // The first "fpr" line belongs to the primary key, and those of its subkeys follow, hence
        // the break.
        if (line.startsWith("fpr:")) {
            fingerprint = QString::fromLatin1(line.split(':').value(9));
            break;
        }
    }
    if (kind == NewKey::Revoked && !revokeKey(fingerprint))
        return QString();
    return fingerprint;
}

bool revokeKey(const QString &fingerprint)
{
    // gpg writes this file when it generates a key in this home folder, so an imported key has
    // none and the function returns false.
    QFile file(keydbDir() + QStringLiteral("/openpgp-revocs.d/") + fingerprint + QStringLiteral(".rev"));
    if (fingerprint.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    // GnuPG stores the certificate with its armour line disarmed by a colon.
    QByteArray certificate = file.readAll();
    certificate.replace("\n:-----BEGIN", "\n-----BEGIN");
    int code = -1;
    // Importing the certificate is what revokes the key in the key folder.
    runGpg({QStringLiteral("--import")}, certificate, &code);
    return code == 0;
}

Core::Engine engine()
{
    return Core::Engine::inFolder(appDir());
}

bool waitForJobs(int msecs)
{
    // A result often starts the next job (an import, then the listing of its keys): idle
    // means no job pending after the events of the last one have been handled.
    const QDeadlineTimer deadline(msecs);
    // qWait() runs the event loop, so finished jobs can deliver their results. With a limit of 0
    // the function returns false without looking at the jobs.
    while (!deadline.hasExpired()) {
        QTest::qWait(5);
        if (Core::Job::pendingJobs() == 0) {
            QCoreApplication::processEvents();
            if (Core::Job::pendingJobs() == 0)
                return true;
        }
    }
    return false;
}

int processesMentioning(const QString &program, const QString &needle)
{
    int count = 0;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
        // Skips entries that are no processes, and processes that ended after the listing.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // The kernel separates arguments by zero bytes. With spaces instead, the needle may span
        // several arguments, as in "--homedir /x".
        const QString text = QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' '));
        if (text.contains(program) && text.contains(needle))
            ++count;
    }
    return count;
}

void writeConf(const QByteArray &ini)
{
    // resetPortableFolder() removes this folder and does not create it again.
    QDir().mkpath(appDir() + QStringLiteral("/conf"));
    QFile file(confFile());
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write conf");
    file.write(ini);
}

QByteArray readConf()
{
    QFile file(confFile());
    // A missing file gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- Debug output ---------------------------------------------------------------------------

namespace {
// Guards debugLines, since messages may come from any thread.
QMutex debugMutex;
QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&debugMutex);
        debugLines.append(message);
    }
    // Debug messages are only recorded, while warnings and worse also reach the handler that was
    // active before. The lock is released by then, so that handler does not run under it.
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}
} // namespace

DebugCapture::DebugCapture()
{
    // Held to the end of the constructor: a message from another thread waits in captureHandler()
    // until previousHandler is set. Only one capture may be alive at a time, as a second would
    // clear the lines and record captureHandler() as its own predecessor.
    QMutexLocker lock(&debugMutex);
    debugLines.clear();
    previousHandler = qInstallMessageHandler(captureHandler);
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList DebugCapture::lines() const
{
    QMutexLocker lock(&debugMutex);
    // The copy is made under the lock, so later messages do not change it.
    return debugLines;
}

QString longLetter()
{
    QByteArray random(4 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same text in every run.
    QRandomGenerator rng(424242);
    rng.fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / sizeof(quint32));
    const QByteArray base64 = random.toBase64();
    QString text;
    // Exact, not a guess: 4194304 bytes become 5592408 base64 characters, which fill 87381 lines
    // of 64 and one of 24. With 87382 newlines that makes 5679790 characters.
    text.reserve(base64.size() + base64.size() / 64 + 1);
    for (qsizetype at = 0; at < base64.size(); at += 64) {
        text += QString::fromLatin1(base64.mid(at, 64));
        text += QLatin1Char('\n');
    }
    return text;
}

InterfaceLanguage::InterfaceLanguage(const QString &language)
{
    Startup::installTranslators(language, application, toolkit);
}

InterfaceLanguage::~InterfaceLanguage()
{
    QCoreApplication::removeTranslator(&application);
    QCoreApplication::removeTranslator(&toolkit);
    // Sets a fixed locale, not the one that was active before the constructor ran.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

bool QueuedPassphrases::passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase)
{
    // Recorded before the answer is chosen, so cancelled requests are listed too.
    requests.append(request);
    // An empty queue counts as Cancel, so a request without a prepared answer is refused at once.
    // The output is left untouched then.
    const QString answer = answers.isEmpty() ? Cancel : answers.takeFirst();
    if (answer == Cancel)
        return false;
    *passphrase = answer.toUtf8();
    return true;
}

void QueuedPassphrases::reset()
{
    // An answer left unused would otherwise go to the first request after the reset.
    answers.clear();
    requests.clear();
    forgotten.clear();
}

} // namespace TestSupport
