#include "engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSysInfo>

#include <gpgme.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <mutex>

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

bool Engine::damagedKeyBox(QString *file) const
{
    QFile keyBox(homeDir + QStringLiteral("/pubring.kbx"));
    if (!keyBox.open(QIODevice::ReadOnly) || keyBox.size() == 0)
        return false;
    // The first blob is the header: a 4-byte length, type 1, version 1, two bytes of flags,
    // and the magic "KBXf".
    const QByteArray head = keyBox.read(12);
    if (head.size() == 12 && head.at(4) == 1 && head.mid(8, 4) == "KBXf")
        return false;
    *file = keyBox.fileName();
    return true;
}

void Engine::stopAgent() const
{
    if (gpgconf.isEmpty() || !QFileInfo(gpgconf).isExecutable() || !QFileInfo::exists(homeDir))
        return;
    QProcess::execute(gpgconf,
                      {QStringLiteral("--homedir"), homeDir, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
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
