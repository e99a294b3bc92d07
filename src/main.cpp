#include "gpgwin.h"
#include "settings.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.2.4"));
    QCoreApplication::setApplicationName(QStringLiteral("sealpad"));
    // Not a company: with the settings path below it makes the store resolve to
    // conf/sealpad.ini beside the executable.
    QCoreApplication::setOrganizationName(QStringLiteral("conf"));

    const QString appDir = QCoreApplication::applicationDirPath();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, appDir);
    QSettings::setDefaultFormat(QSettings::IniFormat);

    Settings settings;
    QString lang = settings.value(QStringLiteral("int/lang"), QLocale::system().name()).toString();
    if (lang.isEmpty())
        lang = QLocale::system().name();

    QTranslator translator;
    (void)translator.load(QStringLiteral("ts/sealpad_") + lang, appDir);
    app.installTranslator(&translator);

    QTranslator qtTranslator;
    (void)qtTranslator.load(QStringLiteral("ts/qt_windows_") + lang, appDir);
    app.installTranslator(&qtTranslator);

    GpgWin *window = new GpgWin();
    window->show();

    return app.exec();
}
