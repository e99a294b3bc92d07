/*
 * Keeps settings in one QSettings store and matches their keys without regard to letter case.
 * Reads try the exact spelling first and scan the stored keys only when it is absent; writes and
 * removals always scan, to catch the other spellings.
 */
#include "settings.h"

Settings::Settings() = default;

QStringList Settings::storedSpellings(const QString &key) const
{
    QStringList found;
    const QStringList keys = store.allKeys();
    for (const QString &stored : keys) {
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            found.append(stored);
    }
    return found;
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    if (store.contains(key))
        return store.value(key, defaultValue);
    const QStringList spellings = storedSpellings(key);
    return spellings.isEmpty() ? defaultValue : store.value(spellings.first(), defaultValue);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    // One entry per key: other spellings of it go, so a later read cannot find a stale one.
    const QStringList spellings = storedSpellings(key);
    for (const QString &stored : spellings) {
        // Setting "mime/parseMime" drops a stored "mime/parsemime"; an entry under the same
        // spelling is simply overwritten below.
        if (stored != key)
            store.remove(stored);
    }
    store.setValue(key, value);
}

void Settings::remove(const QString &key)
{
    // Only full keys are matched, so a bare group name does not clear its group.
    const QStringList spellings = storedSpellings(key);
    for (const QString &stored : spellings)
        store.remove(stored);
}

bool Settings::contains(const QString &key) const
{
    return store.contains(key) || !storedSpellings(key).isEmpty();
}

void Settings::sync()
{
    store.sync();
}

QString Settings::fileName() const
{
    return store.fileName();
}
