/*
 * Keeps typed settings in an INI file and tolerates what hand editing does to them. A static table
 * gives each entry its key, type and default; a read by entry takes both from there, goes through
 * the reader by spelling, which tries the exact key before other letter cases, and falls back to
 * the default when the type does not fit. Writes and removals by spelling are routed to the entry
 * if the table has the key, so changed() is emitted on either route.
 */
#include "settings.h"

#include <QCoreApplication>
#include <QList>

namespace {

struct EntryInfo
{
    Settings::Entry entry;
    const char *key;
    // What a stored value must be or convert to; one that does neither is replaced by
    // defaultValue.
    QMetaType::Type type;
    QVariant defaultValue;
};

const QList<EntryInfo> &table()
{
    // The rows must stand in the order of Settings::Entry, since info() uses the enum value as an
    // index: a new entry goes to the same place in both.
    static const QList<EntryInfo> entries = {
        {Settings::IconSize, "toolbar/iconsize", QMetaType::QSize, QSize(32, 32)},
        {Settings::IconStyle, "toolbar/iconstyle", QMetaType::Int, int(Qt::ToolButtonTextUnderIcon)},
        {Settings::WindowSave, "window/windowSave", QMetaType::Bool, true},
        {Settings::WindowState, "window/windowState", QMetaType::QByteArray, QByteArray()},
        {Settings::WindowPos, "window/pos", QMetaType::QPoint, QPoint(100, 100)},
        {Settings::WindowSize, "window/size", QMetaType::QSize, QSize(800, 450)},
        {Settings::KeySave, "keys/keySave", QMetaType::Bool, false},
        {Settings::KeyList, "keys/keyList", QMetaType::QStringList, QStringList()},
        {Settings::ParseMime, "mime/parsemime", QMetaType::Bool, true},
        {Settings::Language, "int/lang", QMetaType::QString, QString()},
        {Settings::KeyMgmtState, "keymgmt/windowState", QMetaType::QByteArray, QByteArray()},
        {Settings::KeyMgmtPos, "keymgmt/pos", QMetaType::QPoint, QPoint(100, 100)},
        {Settings::KeyMgmtSize, "keymgmt/size", QMetaType::QSize, QSize(800, 450)},
        {Settings::PlaintextLimit, "decrypt/plaintextlimit", QMetaType::Int, 64},
        {Settings::SigningKey, "crypt/signingKey", QMetaType::QString, QString()},
        {Settings::EncryptToSelf, "crypt/encryptToSelf", QMetaType::Bool, true},
        {Settings::HelpPos, "help/pos", QMetaType::QPoint, QPoint(120, 120)},
        {Settings::HelpSize, "help/size", QMetaType::QSize, QSize(760, 640)},
        {Settings::PassphraseCache, "crypt/passphraseCacheMinutes", QMetaType::Int, 10},
        {Settings::WarnUncertified, "crypt/warnUncertified", QMetaType::Bool, true},
        {Settings::KeyServer, "keyserver/server", QMetaType::QString, QStringLiteral("hkps://keys.openpgp.org")},
    };
    return entries;
}

const EntryInfo &info(Settings::Entry entry)
{
    return table()[entry];
}

// The entry a spelling names, or -1.
int entryOf(const QString &key)
{
    const QList<EntryInfo> &entries = table();
    // The index found is also the Entry value, which is why callers may cast it.
    for (int i = 0; i < entries.size(); ++i) {
        if (key.compare(QLatin1String(entries[i].key), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

Settings::Settings(QObject *parent) : Settings(filePath(), parent) {}

Settings::Settings(const QString &fileName, QObject *parent) : QObject(parent), store(fileName, QSettings::IniFormat)
{
    store.setFallbacksEnabled(false);
}

// Needs the QCoreApplication to exist, as applicationDirPath() is empty without one.
QString Settings::filePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/conf/sealpad.ini");
}

QString Settings::key(Entry entry)
{
    return QLatin1String(info(entry).key);
}

QVariant Settings::value(Entry entry) const
{
    const EntryInfo &e = info(entry);
    // Plain INI values come back as strings, so a stored "64" reaches the check below as text and
    // is converted to the entry's int.
    QVariant stored = value(QLatin1String(e.key), e.defaultValue);
    // A hand-edited value of another type ("yes" for a size) is no value at all.
    if (!stored.isValid() || (stored.metaType().id() != e.type && !stored.convert(QMetaType(e.type))))
        return e.defaultValue;
    return stored;
}

void Settings::setValue(Entry entry, const QVariant &newValue)
{
    const QString name = QLatin1String(info(entry).key);
    QVariant typed = newValue;
    typed.convert(QMetaType(info(entry).type));
    // Compared before the write, which would make both sides equal, and in the entry's type, so
    // that "64" over a stored 64 is no change. An absent entry counts as changed even when its
    // default is written.
    const bool same = contains(name) && value(entry) == typed;
    write(name, newValue);
    if (!same)
        emit changed(entry);
}

void Settings::remove(Entry entry)
{
    const QString name = QLatin1String(info(entry).key);
    // Asked before erase(), after which the answer would be no; removing an absent entry emits
    // nothing.
    const bool present = contains(name);
    erase(name);
    if (present)
        emit changed(entry);
}

QSize Settings::iconSize() const
{
    const QSize size = value(IconSize).toSize();
    const QSize largest = info(IconSize).defaultValue.toSize();
    // Width and height are bounded separately: with a largest size of 32x32, 64x16 becomes 32x16,
    // while 0x16 is empty and gives 32x32.
    return size.isValid() && !size.isEmpty() ? size.boundedTo(largest) : largest;
}

int Settings::iconStyle() const
{
    // A hand-edited number beyond the toolkit's styles is no style at all.
    const uint style = value(QLatin1String(info(IconStyle).key), info(IconStyle).defaultValue).toUInt();
    // ToolButtonFollowStyle is the last style, 4, so a stored 9 gives text under the icon.
    return style <= uint(Qt::ToolButtonFollowStyle) ? int(style) : int(Qt::ToolButtonTextUnderIcon);
}

bool Settings::windowSave() const
{
    return value(WindowSave).toBool();
}

bool Settings::keySave() const
{
    return value(KeySave).toBool();
}

QStringList Settings::keyList() const
{
    // QSettings reads a list of one item back from an INI file as a plain string, which
    // toStringList() turns into a list again; an absent entry gives an empty list.
    return value(QLatin1String(info(KeyList).key)).toStringList();
}

bool Settings::parseMime() const
{
    return value(ParseMime).toBool();
}

QString Settings::language() const
{
    return value(Language).toString();
}

qint64 Settings::plaintextLimit() const
{
    // From 1 MiB to 1 GiB: beyond that the editor itself would not hold the text.
    const int mebibytes = qBound(1, value(PlaintextLimit).toInt(), 1024);
    // 64 gives 67108864 bytes; a stored 0 counts as 1 MiB and 5000 as 1024 MiB.
    return qint64(mebibytes) * 1024 * 1024;
}

int Settings::passphraseCacheMinutes() const
{
    // -5 becomes 0 and 2000 becomes 1440, a day.
    return qBound(0, value(PassphraseCache).toInt(), 24 * 60);
}

QString Settings::signingKey() const
{
    return value(SigningKey).toString().trimmed();
}

// True also for an entry stored empty, which tells "no signing key" from a choice never made;
// signingKey() is empty in both cases.
bool Settings::signingKeyChosen() const
{
    return contains(key(SigningKey));
}

bool Settings::encryptToSelf() const
{
    return value(EncryptToSelf).toBool();
}

bool Settings::warnUncertified() const
{
    return value(WarnUncertified).toBool();
}

QString Settings::keyServer() const
{
    const QString server = value(KeyServer).toString().trimmed();
    // A blank entry cannot switch the server off: it gives the default one.
    return server.isEmpty() ? info(KeyServer).defaultValue.toString() : server;
}

// Walks all keys of the file and includes the exact spelling if it is there.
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
    // The exact spelling wins over others and spares the walk through all keys.
    if (store.contains(key))
        return store.value(key, defaultValue);
    const QStringList spellings = storedSpellings(key);
    return spellings.isEmpty() ? defaultValue : store.value(spellings.first(), defaultValue);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    // A key in any letter case finds its entry here and is then written in the table's spelling;
    // keys outside the table are written as given, without changed().
    const int entry = entryOf(key);
    if (entry >= 0)
        setValue(Entry(entry), value);
    else
        write(key, value);
}

void Settings::remove(const QString &key)
{
    const int entry = entryOf(key);
    if (entry >= 0)
        remove(Entry(entry));
    else
        erase(key);
}

void Settings::write(const QString &key, const QVariant &value)
{
    // One entry per key: other spellings of it go, so a later read cannot find a stale one.
    const QStringList spellings = storedSpellings(key);
    for (const QString &stored : spellings) {
        // The exact spelling is left alone because setValue() below overwrites it.
        if (stored != key)
            store.remove(stored);
    }
    store.setValue(key, value);
}

// Removes the exact spelling and its variants alike: one left behind would be found by the next
// read.
void Settings::erase(const QString &key)
{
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
