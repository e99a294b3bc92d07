#include "engine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>

#include <gpgme.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace Core {

Engine Engine::inFolder(const QString &folder)
{
    Engine engine;
    engine.program = folder + QStringLiteral("/bin/gpg");
    engine.homeDir = folder + QStringLiteral("/keydb");
    engine.gpgconf = folder + QStringLiteral("/bin/gpgconf");
    return engine;
}

namespace {

QString controlFile(const QString &folder)
{
    return folder + QStringLiteral("/bin/gpgconf.ctl");
}

QByteArray controlLine(const QString &folder)
{
    return "rootdir=" + QFile::encodeName(folder) + '\n';
}

} // namespace

bool Engine::isFolders(const QString &folder) const
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !program.startsWith(folder + QLatin1Char('/')) ||
        !gpgconf.startsWith(folder + QLatin1Char('/')))
        return false;
    const QString canonicalProgram = QFileInfo(program).canonicalFilePath();
    const QString canonicalGpgconf = QFileInfo(gpgconf).canonicalFilePath();
    if (QFileInfo(program).isSymLink() || QFileInfo(gpgconf).isSymLink() ||
        !canonicalProgram.startsWith(root + QLatin1Char('/')) || !canonicalGpgconf.startsWith(root + QLatin1Char('/')))
        return false;
    QFile control(controlFile(root));
    if (!control.open(QIODevice::ReadOnly) || control.read(64 * 1024) != controlLine(root))
        return false;
    // What GnuPG itself makes of it.
    QProcess dirs;
    dirs.start(gpgconf, {QStringLiteral("--list-dirs"), QStringLiteral("bindir")});
    if (!dirs.waitForFinished(10000) || dirs.exitStatus() != QProcess::NormalExit || dirs.exitCode() != 0)
        return false;
    return QFile::decodeName(dirs.readAllStandardOutput().trimmed()) == root + QStringLiteral("/bin");
}

bool carriesEngine(const QString &folder)
{
    return QFileInfo::exists(controlFile(folder));
}

bool prepareFolder(const QString &folder, QString *problem)
{
    // The settings name the keys and folders one works with: owner-only, as keydb is.
    const QString conf = folder + QStringLiteral("/conf");
    if (QFileInfo(conf).isDir() && !QFileInfo(conf).isSymLink())
        QFile::setPermissions(conf, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!carriesEngine(folder))
        return true;
    const QString root = QFileInfo(folder).canonicalFilePath();
    // Prepended once: a program started from here inherits the path.
    const QByteArray bin = QFile::encodeName(root + QStringLiteral("/bin"));
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(bin + ':'))
        qputenv("PATH", path.isEmpty() ? bin : bin + ':' + path);
    // What caches anything (fontconfig, the toolkit, a GL driver) keeps it in the folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    const QString fonts = root + QStringLiteral("/lib/fontconfig/fonts.conf");
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") && QFileInfo::exists(fonts))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts));

    QFile current(controlFile(root));
    const QByteArray line = controlLine(root);
    if (current.open(QIODevice::ReadOnly) && current.read(64 * 1024) == line)
        return true;
    current.close();
    // GnuPG reads one line: a folder whose path holds a line break cannot be named in it.
    if (root.contains(QLatin1Char('\n'))) {
        *problem = QStringLiteral("the folder's path holds a line break");
        return false;
    }
    QSaveFile control(controlFile(root));
    if (!control.open(QIODevice::WriteOnly) || control.write(line) != line.size() || !control.commit()) {
        *problem = control.errorString();
        return false;
    }
    return true;
}

QString executableFolder(const char *argv0)
{
    QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (exe.isEmpty())
        exe = QFileInfo(QFile::decodeName(argv0)).canonicalFilePath();
    return QFileInfo(exe).path();
}

bool Engine::prepareHome() const
{
    if (QFileInfo::exists(homeDir))
        return true;
    if (!QDir().mkpath(homeDir))
        return false;
    return QFile::setPermissions(homeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool Engine::programIsExecutable() const
{
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

bool Engine::foreignLock(QString *host, qint64 *pid) const
{
    // A lock file holds the process id as ten characters and a line end, then the host name.
    for (const char *name : {"pubring.kbx.lock", "trustdb.gpg.lock", "pubring.gpg.lock"}) {
        QFile lock(homeDir + QLatin1Char('/') + QLatin1String(name));
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = lock.read(4096).split('\n');
        if (lines.size() < 2)
            continue;
        const QString lockHost = QString::fromUtf8(lines.at(1).trimmed());
        if (lockHost.isEmpty() || lockHost == QSysInfo::machineHostName())
            continue;
        *host = lockHost;
        *pid = lines.at(0).trimmed().toLongLong();
        return true;
    }
    return false;
}

namespace {

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// A key box is a sequence of blobs, each a 4-byte big-endian length (itself included) and a
// type; the first is the header: type 1, version 1, two bytes of flags and the magic "KBXf".
bool keyBoxIntact(QFile &keyBox, bool checksums)
{
    const qint64 size = keyBox.size();
    const uchar *bytes = keyBox.map(0, size);
    QByteArray copy;
    if (!bytes) {
        copy = keyBox.readAll();
        if (copy.size() != size)
            return false;
        bytes = reinterpret_cast<const uchar *>(copy.constData());
    }
    if (size < 12 || bytes[4] != 1 || std::memcmp(bytes + 8, "KBXf", 4) != 0)
        return false;
    for (qint64 at = 0; at < size;) {
        if (size - at < 5)
            return false;
        const quint32 length = quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 | quint32(bytes[at + 2]) << 8 |
                               quint32(bytes[at + 3]);
        const uchar type = bytes[at + 4];
        if (length < 5 || qint64(length) > size - at || type > 3)
            return false;
        // A key's blob ends in the SHA-1 of the rest (older ones: four zero bytes and an MD5).
        if (checksums && type == 2 && length > 20) {
            const QByteArrayView blob(reinterpret_cast<const char *>(bytes + at), qsizetype(length) - 20);
            const QByteArrayView sum(reinterpret_cast<const char *>(bytes + at + length - 20), 20);
            const bool md5 = sum.first(4) == QByteArrayView("\0\0\0\0", 4);
            const QByteArray expected = md5 ? QCryptographicHash::hash(blob, QCryptographicHash::Md5)
                                            : QCryptographicHash::hash(blob, QCryptographicHash::Sha1);
            if (sum != QByteArrayView(QByteArray(20, '\0')) && (md5 ? sum.sliced(4) : sum) != expected)
                return false;
        }
        at += length;
    }
    return true;
}

// Records of 40 bytes; the first is the version record: type 1 and the magic "gpg".
bool trustDbIntact(QFile &trustDb)
{
    const QByteArray head = trustDb.read(4);
    return trustDb.size() % 40 == 0 && head.size() == 4 && head.at(0) == 1 && head.mid(1, 3) == "gpg";
}

} // namespace

bool Engine::lockWait(qint64 *pid, QString *command, QString *file) const
{
    const QString host = QSysInfo::machineHostName();
    for (const char *name : {"pubring.kbx.lock", "trustdb.gpg.lock", "pubring.gpg.lock"}) {
        QFile lock(homeDir + QLatin1Char('/') + QLatin1String(name));
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = lock.read(4096).split('\n');
        if (lines.size() < 2 || QString::fromUtf8(lines.at(1).trimmed()) != host)
            continue;
        const qint64 holder = lines.at(0).trimmed().toLongLong();
        if (!processAlive(holder))
            continue; // stale: GnuPG removes it itself
        // Each GnuPG that takes a lock keeps a file of its own, ".#lk<address>.<host>.<pid>",
        // for as long as it holds or waits for one: another live one than the holder's waits.
        const QStringList own = QDir(homeDir).entryList({QStringLiteral(".#lk*.") + host + QStringLiteral(".*")},
                                                        QDir::Files | QDir::Hidden | QDir::System);
        const bool waited = std::any_of(own.begin(), own.end(), [holder](const QString &entry) {
            const qint64 waiter = entry.section(QLatin1Char('.'), -1).toLongLong();
            return waiter != holder && processAlive(waiter);
        });
        if (!waited)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(holder));
        *pid = holder;
        *command = comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
        *file = lock.fileName();
        return true;
    }
    return false;
}

bool Engine::damagedKeyBox(QString *file, bool checksums) const
{
    QFile keyBox(homeDir + QStringLiteral("/pubring.kbx"));
    if (keyBox.open(QIODevice::ReadOnly) && keyBox.size() > 0 && !keyBoxIntact(keyBox, checksums)) {
        *file = keyBox.fileName();
        return true;
    }
    QFile trustDb(homeDir + QStringLiteral("/trustdb.gpg"));
    if (trustDb.open(QIODevice::ReadOnly) && trustDb.size() > 0 && !trustDbIntact(trustDb)) {
        *file = trustDb.fileName();
        return true;
    }
    return false;
}

Engine::HomeState Engine::homeState() const
{
    const QFileInfo home(homeDir);
    if (home.exists() && !home.isDir())
        return HomeNotFolder;
    // access() also sees a read-only mount, which no permission bit shows (and root ignores).
    if (home.exists() && ::access(QFile::encodeName(homeDir).constData(), W_OK) != 0)
        return HomeReadOnly;
    return HomeUsable;
}

namespace {

// gpgconf on a daemon of `homeDir`: one that does not answer must not keep the program.
void agentCommand(const QString &gpgconf, const QString &homeDir, const QString &command, int msecs,
                  const QString &component = QStringLiteral("gpg-agent"))
{
    if (gpgconf.isEmpty() || !QFileInfo(gpgconf).isExecutable() || !QFileInfo::exists(homeDir))
        return;
    QProcess run;
    run.start(gpgconf, {QStringLiteral("--homedir"), homeDir, command, component});
    if (run.waitForStarted(msecs) && !run.waitForFinished(msecs)) {
        run.kill();
        run.waitForFinished(1000);
    }
}

} // namespace

void Engine::stopAgent(int msecs) const
{
    agentCommand(gpgconf, homeDir, QStringLiteral("--kill"), msecs);
}

void Engine::stopDirmngr(int msecs) const
{
    agentCommand(gpgconf, homeDir, QStringLiteral("--kill"), msecs, QStringLiteral("dirmngr"));
}

void Engine::forgetPassphrases(int msecs) const
{
    // The agent's SIGHUP: it drops its cached passphrases and reads gpg-agent.conf again.
    agentCommand(gpgconf, homeDir, QStringLiteral("--reload"), msecs);
}

QString Engine::version() const
{
    initializeGpgme();
    // The engine information GPGME keeps for the process: no GnuPG run here.
    gpgme_engine_info_t info = nullptr;
    if (gpgme_get_engine_info(&info) != 0)
        return QString();
    for (; info; info = info->next) {
        if (info->protocol == GPGME_PROTOCOL_OpenPGP && info->file_name && info->version &&
            QFile::decodeName(info->file_name) == program)
            return QString::fromLatin1(info->version);
    }
    return QString();
}

QString gpgmeVersion()
{
    initializeGpgme();
    return QString::fromLatin1(gpgme_check_version(nullptr));
}

void initializeGpgme()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // GnuPG may end before it has read all it was given: the write into its pipe must fail
        // with EPIPE, not end the program. GPGME only ignores the signal while nobody else has
        // a handler for it.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, nullptr);
        gpgme_check_version(nullptr);
        setlocale(LC_ALL, "");
        gpgme_set_locale(nullptr, LC_CTYPE, setlocale(LC_CTYPE, nullptr));
#ifdef LC_MESSAGES
        gpgme_set_locale(nullptr, LC_MESSAGES, setlocale(LC_MESSAGES, nullptr));
#endif
    });
}

} // namespace Core
