#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>

// The program's settings file, conf/sealpad.ini beside the executable (start-up points
// the default QSettings there). QSettings' INI keys are case-sensitive on Linux, but
// readers and writers of one entry do not always spell it alike ("mime/parsemime" is
// written, "mime/parseMime" read) and users edit the file by hand: this thin layer
// matches keys without regard to letter case.
class Settings
{
public:
    Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    void sync();
    QString fileName() const;

private:
    QStringList storedSpellings(const QString &key) const;

    QSettings store;
};
