#pragma once

#include <QString>

class QTranslator;
class Settings;

// What the entry point does before the main window exists: the application's identity,
// the settings file beside the executable, and the translators for the configured language.
namespace Startup {

void setIdentityAndSettingsPath();
// "int/lang", or the system locale's name when it is absent or empty.
QString language(const Settings &settings);
// Loads ts/sealpad_<language> and ts/qt_windows_<language> beside the executable with the
// toolkit's standard search; both are installed whether or not a catalogue was found.
void installTranslators(const QString &language, QTranslator &application, QTranslator &toolkit);

} // namespace Startup
