#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QVariant>

// The program's settings file, conf/sealpad.ini beside the executable, and nothing else: no
// organisation-wide or system-wide file is consulted. Every entry is named once, in the table
// of settings.cpp with its type and default, and read through the accessors below. Keys match
// without regard to letter case on reading, since users edit the file by hand and older files
// hold other spellings ("mime/parseMime"); an entry is written in the table's spelling only.
// The program holds one instance (its services own it); windows follow changed().
class Settings : public QObject
{
    Q_OBJECT

public:
    enum Entry {
        IconSize,
        IconStyle,
        WindowSave,
        WindowState,
        WindowPos,
        WindowSize,
        KeySave,
        KeyList,
        ParseMime,
        Language,
        KeyMgmtState,
        KeyMgmtPos,
        KeyMgmtSize,
        PlaintextLimit,
        SigningKey,
        EncryptToSelf,
        HelpPos,
        HelpSize,
        PassphraseCache,
        WarnUncertified,
        KeyServer,
    };
    Q_ENUM(Entry)

    explicit Settings(QObject *parent = nullptr);
    // On another file: a test's own settings.
    explicit Settings(const QString &fileName, QObject *parent = nullptr);

    // The file: conf/sealpad.ini beside the executable.
    static QString filePath();
    // The key as the file spells it ("mime/parsemime").
    static QString key(Entry entry);

    QVariant value(Entry entry) const;
    void setValue(Entry entry, const QVariant &value);
    void remove(Entry entry);

    // No larger than the largest size the settings dialog offers: a hand-edited size of
    // thousands of pixels would make tool bars of a size no screen or memory holds.
    QSize iconSize() const;
    int iconStyle() const; // a Qt::ToolButtonStyle, bounded to the toolkit's styles
    bool windowSave() const;
    bool keySave() const;
    QStringList keyList() const;
    bool parseMime() const;
    QString language() const;
    // The most plain text a decryption into the editor keeps, in bytes (the file holds MiB).
    qint64 plaintextLimit() const;
    // The fingerprint of the key that signs, or empty for none. Never chosen: with exactly one
    // secret key, that key (the caller knows the keys).
    QString signingKey() const;
    bool signingKeyChosen() const;
    // The signing key is added to the recipients of every message and file.
    bool encryptToSelf() const;
    // How many minutes the agent keeps a passphrase (0: none), at most a day.
    int passphraseCacheMinutes() const;
    // Encrypting to a key that is not certified is said first, once per key and run.
    bool warnUncertified() const;
    // The key server the network commands use; the program contacts it only through them.
    QString keyServer() const;

    // By spelling, for entries outside the table; a key of the table is its entry.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    void sync();
    QString fileName() const;

signals:
    // An entry was written with another value, or removed.
    void changed(Settings::Entry entry);

private:
    QStringList storedSpellings(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    void erase(const QString &key);

    QSettings store;
};
