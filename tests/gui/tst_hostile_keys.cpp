#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "startup.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(31337);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Armour around bytes that are no OpenPGP packet, with a checksum line like a real block's.
const QByteArray ArmoredNoKey("Not a key at all.\n-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n"
                              "VGhpcyBpcyBhIGxldHRlciwgbm90IGEga2V5Lgo=\n=nTTK\n"
                              "-----END PGP PUBLIC KEY BLOCK-----\n");

QStringList idsInDb()
{
    QStringList ids;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n')) {
        if (line.startsWith("pub:"))
            ids.append(QString::fromLatin1(line.split(':').value(4)));
    }
    ids.sort();
    return ids;
}

QStringList idsListed(const KeyList *list)
{
    QStringList ids = listedIds(list);
    ids.sort();
    return ids;
}

} // namespace

class TestHostileKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hostileKeyData_data();
    void hostileKeyData();

private:
    std::unique_ptr<QTemporaryDir> tmp;
    bool keydbMounted = false;
};

void TestHostileKeys::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestHostileKeys::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestHostileKeys::cleanup()
{
    if (keydbMounted) {
        stopAgent();
        run(QStringLiteral("umount"), {keydbDir()});
        keydbMounted = false;
    }
    tmp.reset();
    QApplication::clipboard()->clear();
}

void TestHostileKeys::cleanupTestCase()
{
    stopAgent();
}

void TestHostileKeys::hostileKeyData_data()
{
    QTest::addColumn<QString>("data");      // what is imported
    QTest::addColumn<QString>("source");    // "editor", "clipboard", "file" (main window), "keymgmt" (its file import)
    QTest::addColumn<bool>("readOnlyDb");   // keydb cannot be written
    QTest::addColumn<QStringList>("added"); // key ids listed afterwards besides Alice and Bob
    QTest::addColumn<QString>("report");    // how the import's report begins

    const QString noKey = QStringLiteral("GnuPG found no key in the input: nothing was imported.");
    const QString oneKey = QStringLiteral("Keys found: 1\nImported: 1\n");
    QTest::newRow("armoured text that is no key, editor") << "nokey"
                                                          << "editor" << false << QStringList() << noKey;
    QTest::newRow("armoured text that is no key, clipboard") << "nokey"
                                                             << "clipboard" << false << QStringList() << noKey;
    QTest::newRow("binary garbage, file") << "garbage"
                                          << "file" << false << QStringList() << noKey;
    QTest::newRow("20 MiB of garbage, key management") << "biggarbage"
                                                       << "keymgmt" << false << QStringList() << noKey;
    QTest::newRow("20 MiB key file, key management") << "bigkey"
                                                     << "keymgmt" << false << QStringList{CarolId} << oneKey;
    QTest::newRow("20 MiB key file, main window") << "bigkey"
                                                  << "file" << false << QStringList{CarolId} << oneKey;
    // GnuPG tells GPGME no more than that it found no key: the user learns that nothing came in.
    QTest::newRow("keydb cannot be written") << "carol"
                                             << "editor" << true << QStringList() << noKey;
}

void TestHostileKeys::hostileKeyData()
{
    QFETCH(QString, data);
    QFETCH(QString, source);
    QFETCH(bool, readOnlyDb);
    QFETCH(QStringList, added);
    QFETCH(QString, report);

    QByteArray bytes;
    if (data == QLatin1String("nokey")) {
        bytes = ArmoredNoKey;
    } else if (data == QLatin1String("garbage")) {
        bytes = randomBytes(64 * 1024);
    } else if (data == QLatin1String("biggarbage")) {
        bytes = randomBytes(20 * 1024 * 1024);
    } else if (data == QLatin1String("carol")) {
        bytes = readData(QStringLiteral("carol.pub.asc"));
    } else if (data == QLatin1String("bigkey")) {
        // A real key behind a preamble of 20 MiB of text lines, as a mail archive might hold it.
        const QByteArray line("> quoted mail text that is not part of any key block, line after line\n");
        bytes.reserve(20 * 1024 * 1024 + 4096);
        while (bytes.size() < 20 * 1024 * 1024)
            bytes += line;
        bytes += readData(QStringLiteral("carol.pub.asc"));
    }
    QVERIFY(!bytes.isEmpty());
    const QString keyFile = tmp->filePath(QStringLiteral("key.asc"));
    writeFile(keyFile, bytes);

    const QStringList before = idsInDb();
    QCOMPARE(before, (QStringList{AliceId, BobId}));
    if (readOnlyDb) {
        // Permission bits do not stop root; a read-only mount stops everyone.
        if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), keydbDir(), keydbDir()}))
            QSKIP("a read-only bind mount of keydb needs root");
        keydbMounted = true;
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), keydbDir()}));
        QVERIFY(!QFile(keydbDir() + QStringLiteral("/probe")).open(QIODevice::WriteOnly));
    }

    GpgWin window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    const KeyList *list = window.findChild<KeyList *>();
    QVERIFY(list);
    QCOMPARE(idsListed(list), before);
    const QString editorText = QStringLiteral("the user's letter");
    edit->setPlainText(source == QLatin1String("editor") ? QString::fromLatin1(bytes) : editorText);
    const QString shownText = edit->toPlainText();

    ModalAnswerer answerer;
    const bool fromFile = source == QLatin1String("file") || source == QLatin1String("keymgmt");
    if (fromFile)
        answerer.queueFile(keyFile);
    answerer.queueButton(QMessageBox::Ok);
    if (source == QLatin1String("editor")) {
        window.findChild<QAction *>(QStringLiteral("importKeyFromEditAction"))->trigger();
    } else if (source == QLatin1String("clipboard")) {
        QApplication::clipboard()->setText(QString::fromLatin1(bytes));
        window.findChild<QAction *>(QStringLiteral("importKeyFromClipboardAction"))->trigger();
    } else if (source == QLatin1String("file")) {
        window.findChild<QAction *>(QStringLiteral("importKeyFromFileAction"))->trigger();
    } else {
        window.findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
        KeyMgmt *keyMgmt = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<KeyMgmt *>(top))
                keyMgmt = found;
        }
        QVERIFY(keyMgmt);
        keyMgmt->findChild<QAction *>(QStringLiteral("importFromFileAction"))->trigger();
    }
    // The import, then the listing of the keys it named.
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);

    // The file dialog, if any, and the one report of what came of the import; the key lists
    // show exactly what the key database holds.
    QCOMPARE(answerer.seen.size(), fromFile ? 2 : 1);
    const Seen shown = answerer.seen.last();
    QCOMPARE(shown.className, QStringLiteral("QMessageBox"));
    QCOMPARE(shown.title, QStringLiteral("Import Key"));
    QVERIFY2(shown.text.startsWith(report), qPrintable(shown.text));
    QStringList expected = before + added;
    expected.sort();
    QCOMPARE(idsInDb(), expected);
    QCOMPARE(idsListed(list), expected);
    QCOMPARE(edit->toPlainText(), shownText);

    // The key database still works for the keys it had.
    QByteArray plain("still readable\n");
    QCOMPARE(gpgDecrypt(gpgEncrypt(plain, {AliceId})), plain);
}

QTEST_MAIN(TestHostileKeys)
#include "tst_hostile_keys.moc"
