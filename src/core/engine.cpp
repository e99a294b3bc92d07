#include "engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gpgme.h>

#include <clocale>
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
        gpgme_check_version(nullptr);
        setlocale(LC_ALL, "");
        gpgme_set_locale(nullptr, LC_CTYPE, setlocale(LC_CTYPE, nullptr));
#ifdef LC_MESSAGES
        gpgme_set_locale(nullptr, LC_MESSAGES, setlocale(LC_MESSAGES, nullptr));
#endif
    });
}

} // namespace Core
