#include "settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The one settings instance tells the windows that follow it what changed, and only that.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void changedOnlyForANewValue_data();
    void changedOnlyForANewValue();
};

void TestSettings::changedOnlyForANewValue_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("key"); // written by spelling; empty: by entry
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("changed");

    QTest::newRow("new value") << QByteArray() << QString() << QVariant(QSize(24, 24)) << false << true;
    QTest::newRow("the default, never written")
        << QByteArray() << QString() << QVariant(QSize(32, 32)) << false << true;
    QTest::newRow("the value the file holds")
        << QByteArray("[toolbar]\niconsize=@Size(24 24)\n") << QString() << QVariant(QSize(24, 24)) << false << false;
    QTest::newRow("another spelling of the entry")
        << QByteArray("[toolbar]\nIconSize=@Size(24 24)\n") << QStringLiteral("TOOLBAR/iconsize")
        << QVariant(QSize(12, 12)) << false << true;
    QTest::newRow("removed") << QByteArray("[toolbar]\niconsize=@Size(24 24)\n") << QString() << QVariant() << true
                             << true;
    QTest::newRow("removed, not there") << QByteArray() << QString() << QVariant() << true << false;
    QTest::newRow("outside the table") << QByteArray() << QStringLiteral("other/thing") << QVariant(1) << false
                                       << false;
}

void TestSettings::changedOnlyForANewValue()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(bool, remove);
    QFETCH(bool, changed);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sealpad.ini"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(ini);
    out.close();

    Settings settings(file);
    QSignalSpy spy(&settings, &Settings::changed);
    if (remove)
        settings.remove(Settings::IconSize);
    else if (key.isEmpty())
        settings.setValue(Settings::IconSize, value);
    else
        settings.setValue(key, value);
    QCOMPARE(spy.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(spy.first().first().value<Settings::Entry>(), Settings::IconSize);
    if (!remove)
        QCOMPARE(key.isEmpty() ? settings.value(Settings::IconSize) : settings.value(key), value);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
