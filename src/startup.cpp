/*
 * Sets the program's identity and settings location, picks the interface language and installs its
 * translations. setIdentityAndSettingsPath() must run before language(), whose Settings object
 * takes names, format and path from these defaults when constructed.
 */
#include "startup.h"

#include "settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace Startup {

void setIdentityAndSettingsPath()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("0.2.4"));
    QCoreApplication::setApplicationName(QStringLiteral("sealpad"));
    // Not a company: with the settings path below it makes the store resolve to
    // conf/sealpad.ini beside the executable.
    QCoreApplication::setOrganizationName(QStringLiteral("conf"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationDirPath());
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

QString language()
{
    Settings settings;
    const QString system = QLocale::system().name();
    const QString lang = settings.value(QStringLiteral("int/lang"), system).toString();
    // An entry stored empty counts as present, so the default above does not cover it.
    return lang.isEmpty() ? system : lang;
}

// QCoreApplication keeps only pointers, so both translators must outlive their use. One whose file
// fails to load stays empty and translates nothing.
void installTranslators(const QString &language, QTranslator &application, QTranslator &toolkit)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    (void)application.load(QStringLiteral("ts/sealpad_") + language, appDir);
    QCoreApplication::installTranslator(&application);
    (void)toolkit.load(QStringLiteral("ts/qt_windows_") + language, appDir);
    QCoreApplication::installTranslator(&toolkit);
}

} // namespace Startup
