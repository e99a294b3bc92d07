#include "appservices.h"
#include "engine.h"
#include "gpgwin.h"
#include "hugepages.h"
#include "job.h"
#include "quitsignals.h"
#include "selfcheck.h"
#include "settings.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    Core::restartWithHugePages(argv);
    // A folder that carries its own GnuPG is prepared before the toolkit reads the environment.
    {
        QString problem;
        if (!Core::prepareFolder(Core::executableFolder(argv[0]), &problem))
            std::fprintf(stderr, "sealpad: bin/gpgconf.ctl cannot be updated: %s\n", qPrintable(problem));
    }
    // The folder's check runs without a display.
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        QCoreApplication app(argc, argv);
        Startup::setIdentityAndSettingsPath();
        QTranslator translator;
        QTranslator qtTranslator;
        {
            const Settings settings;
            Startup::installTranslators(Startup::language(settings), translator, qtTranslator);
        }
        QTextStream out(stdout);
        return Core::selfCheck(QCoreApplication::applicationDirPath(), out);
    }

    QApplication app(argc, argv);
    Startup::setIdentityAndSettingsPath();
    AppServices services(QCoreApplication::applicationDirPath());

    QTranslator translator;
    QTranslator qtTranslator;
    Startup::installTranslators(Startup::language(services.settings()), translator, qtTranslator);

    // Two instances on one folder would share its agent, and the first to end would stop it
    // under the other. A lock left by an instance that crashed names a process that is gone
    // and is taken over.
    QLockFile instance(QCoreApplication::applicationDirPath() + QStringLiteral("/sealpad.lock"));
    instance.setStaleLockTime(0);
    if (!instance.tryLock(0)) {
        qint64 pid = 0;
        QString host;
        QString name;
        instance.getLockInfo(&pid, &host, &name);
        const QString message =
            instance.error() == QLockFile::LockFailedError
                ? QCoreApplication::translate("main", "sealpad is already running on the folder %1 (process %2 on %3). "
                                                      "Use that window, or end it first.")
                      .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()))
                      .arg(pid)
                      .arg(host)
                : QCoreApplication::translate("main", "sealpad cannot lock its folder %1: it may be read-only.")
                      .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        std::fprintf(stderr, "%s\n", qPrintable(message));
        if (instance.error() == QLockFile::LockFailedError) {
            if (QuitSignals::canAsk())
                QMessageBox::critical(nullptr, QStringLiteral("sealpad"), message);
            return 1;
        }
    }
    QuitSignals quitSignals;
    services.stopAgentAtQuit();

    int status;
    {
        GpgWin window(services);
        window.show();
        status = app.exec();
        // GnuPG still working for a closed window is stopped, and its partial output removed,
        // before the program ends.
        Core::Job::shutDown(5000);
    }
    return status;
}
