#include "appservices.h"
#include "engine.h"
#include "gpgwin.h"
#include "instancelock.h"
#include "job.h"
#include "plainbox.h"
#include "quitsignals.h"
#include "selfcheck.h"
#include "settings.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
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

    QLockFile instance(QCoreApplication::applicationDirPath() + QStringLiteral("/sealpad.lock"));
    {
        QString message;
        const bool locked =
            InstanceLock::acquire(instance, QCoreApplication::applicationDirPath(), QuitSignals::canAsk(), &message);
        if (!message.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(message));
        if (!locked)
            return 1;
    }
    QuitSignals quitSignals;
    services.stopAgentAtQuit();

    int status = 0;
    {
        GpgWin window(services);
        // A signal that came while a box of the start-up was open closed it and ended only
        // that box's loop.
        if (quitSignals.quitRequested()) {
            services.engine().stopAgent();
        } else {
            window.show();
            status = app.exec();
        }
        // GnuPG still working for a closed window is stopped, and its partial output removed,
        // before the program ends.
        Core::Job::shutDown(5000);
    }
    return status;
}
