#include "gpgwin.h"
#include "job.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup::setIdentityAndSettingsPath();

    QTranslator translator;
    QTranslator qtTranslator;
    Startup::installTranslators(Startup::language(), translator, qtTranslator);

    int status;
    {
        GpgWin window;
        window.show();
        status = app.exec();
        // GnuPG still working for a closed window is stopped, and its partial output removed,
        // before the program ends.
        Core::Job::shutDown(5000);
    }
    return status;
}
