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

QString language(const Settings &settings)
{
    const QString system = QLocale::system().name();
    const QString lang = settings.language();
    return lang.isEmpty() ? system : lang;
}

void installTranslators(const QString &language, QTranslator &application, QTranslator &toolkit)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // Catalogue names are lower case (sealpad_pt_br.qm) while locale names are not
    // (pt_BR), and this file system tells them apart.
    auto load = [&appDir, &language](QTranslator &translator, const QString &prefix) {
        if (!translator.load(prefix + language, appDir))
            (void)translator.load(prefix + language.toLower(), appDir);
    };
    // Dates and numbers follow the interface language, not the desktop's.
    QString localeName = language;
    if (const qsizetype sep = localeName.indexOf(QLatin1Char('_')); sep > 0)
        localeName = localeName.left(sep) + QLatin1Char('_') + localeName.mid(sep + 1).toUpper();
    QLocale::setDefault(QLocale(localeName));
    load(application, QStringLiteral("ts/sealpad_"));
    QCoreApplication::installTranslator(&application);
    load(toolkit, QStringLiteral("ts/qt_windows_"));
    QCoreApplication::installTranslator(&toolkit);
}

} // namespace Startup
