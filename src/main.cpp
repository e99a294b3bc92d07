#include "gpgwin.h"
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

    GpgWin *window = new GpgWin();
    window->show();

    return app.exec();
}
