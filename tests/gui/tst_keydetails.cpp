#include "context.h"
#include "keydetailsdialog.h"
#include "keylist.h"
#include "keymgmt.h"
#include "startup.h"
#include "testsupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>

using namespace TestSupport;

namespace {

const QString FrankId = QStringLiteral("0CA45534F4EBC3D9"); // DSA 1024 + ELG-E 2048, only the subkey expires

// What a details dialog showed.
struct Shown
{
    bool opened = false;
    QMap<QString, QString> values;
    bool fingerprintSelectable = false;
    int privateBoxIndex = -1;
    int buttonBoxIndex = -1;
};

} // namespace

class TestKeyDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void details_data();
    void details();
    void noSelectionShowsNothing();
    void groupFingerprint_data();
    void groupFingerprint();
    void exportPrivateKeyImports();
    void exportPrivateKeyCancelled();
    void emptyExportWritesNoFile();

private:
    void selectRow(const QString &id);
    Shown showFor(const QString &id);
    static void readDialog(QWidget *w, Shown *shown);

    GpgME::Context *context = nullptr;
    KeyMgmt *mgmt = nullptr;
};

void TestKeyDetails::initTestCase()
{
    // Dates are shown in local time; the fixture's expected days are those of UTC.
    qputenv("TZ", "UTC");
    tzset();
    Startup::setIdentityAndSettingsPath();
}

void TestKeyDetails::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"),
                         QStringLiteral("dave.sec.asc"), QStringLiteral("erin.sec.asc"),
                         QStringLiteral("keys-extra/frank.sec.asc")});
    context = new GpgME::Context();
    mgmt = new KeyMgmt(context, appDir() + QStringLiteral("/icons/"));
    mgmt->show();
}

void TestKeyDetails::cleanup()
{
    delete mgmt;
    mgmt = nullptr;
    delete context;
    context = nullptr;
}

void TestKeyDetails::cleanupTestCase()
{
    stopAgent();
}

void TestKeyDetails::selectRow(const QString &id)
{
    QTableWidget *table = mgmt->findChild<QTableWidget *>();
    QVERIFY(table);
    table->clearSelection();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 4)->text() == id)
            table->selectRow(row);
    }
}

void TestKeyDetails::readDialog(QWidget *w, Shown *shown)
{
    shown->opened = true;
    const QStringList names{QStringLiteral("nameValueLabel"),    QStringLiteral("emailValueLabel"),
                            QStringLiteral("commentValueLabel"), QStringLiteral("keySizeValueLabel"),
                            QStringLiteral("expiresValueLabel"), QStringLiteral("algorithmValueLabel"),
                            QStringLiteral("createdValueLabel"), QStringLiteral("fingerprintValueLabel")};
    for (const QString &name : names) {
        if (QLabel *label = w->findChild<QLabel *>(name))
            shown->values.insert(name, label->text());
    }
    if (QLabel *fpr = w->findChild<QLabel *>(QStringLiteral("fingerprintValueLabel")))
        shown->fingerprintSelectable = fpr->textInteractionFlags() & Qt::TextSelectableByMouse;
    if (QGroupBox *box = w->findChild<QGroupBox *>(QStringLiteral("privKeyBox")))
        shown->privateBoxIndex = w->layout()->indexOf(box);
    if (QDialogButtonBox *buttons = w->findChild<QDialogButtonBox *>())
        shown->buttonBoxIndex = w->layout()->indexOf(buttons);
}

Shown TestKeyDetails::showFor(const QString &id)
{
    Shown shown;
    selectRow(id);
    ModalAnswerer answerer;
    answerer.queue([&shown](QWidget *w) {
        readDialog(w, &shown);
        // The Close button, as the user would.
        if (auto *buttons = w->findChild<QDialogButtonBox *>())
            buttons->button(QDialogButtonBox::Close)->click();
    });
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    return shown;
}

void TestKeyDetails::details_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("keySize");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<QString>("created");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<bool>("secret");

    QTest::newRow("primary key only") << ErinId << "Erin Example"
                                      << "erin@example.org"
                                      << ""
                                      << "255"
                                      << "Never"
                                      << "EdDSA"
                                      << "20. Dec. 2026"
                                      << "2BB5 55D3 E069 C780 9BEB 72B0 6B1E 75E7 8A88 FAE5" << true;
    QTest::newRow("subkey, public only, primary expires")
        << CarolId << "Carol Example"
        << "carol@example.org"
        << ""
        << "255 / 255"
        << "01. Jan. 2036 / Never"
        << "EdDSA / ECDH"
        << "20. Dec. 2026 / 20. Dec. 2026"
        << "136E 7CEF C102 AC7E 3446 1F8C E978 B5BA 930A 2E65" << false;
    QTest::newRow("neither expires") << AliceId << "Alice Example"
                                     << "alice@example.org"
                                     << ""
                                     << "255 / 255"
                                     << "Never / Never"
                                     << "EdDSA / ECDH"
                                     << "20. Dec. 2026 / 20. Dec. 2026"
                                     << "518D F603 1E87 6792 566F 6DCE A37B 5294 8A06 FD8E" << true;
    QTest::newRow("1024 / 2048, only the subkey expires")
        << FrankId << "Frank Oldkey"
        << "frank@example.org"
        << "legacy"
        << "1024 / 2048"
        << "Never / 01. May. 2036"
        << "DSA / ELG-E"
        << "20. Dec. 2026 / 20. Dec. 2026"
        << "226C FD61 A08C DD40 86CA 063D 0CA4 5534 F4EB C3D9" << true;
    QTest::newRow("non-ASCII name") << DaveId << QString::fromUtf8("Dave M\u00fcller") << "dave@example.org"
                                    << ""
                                    << "255 / 255"
                                    << "Never / Never"
                                    << "EdDSA / ECDH"
                                    << "20. Dec. 2026 / 20. Dec. 2026"
                                    << "5C43 650E D587 40EB 706C 7A74 61B6 BD84 220D 3922" << true;
}

void TestKeyDetails::details()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, comment);
    QFETCH(QString, keySize);
    QFETCH(QString, expires);
    QFETCH(QString, algorithm);
    QFETCH(QString, created);
    QFETCH(QString, fingerprint);
    QFETCH(bool, secret);

    const Shown shown = showFor(id);
    QVERIFY(shown.opened);
    QCOMPARE(shown.values.value(QStringLiteral("nameValueLabel")), name);
    QCOMPARE(shown.values.value(QStringLiteral("emailValueLabel")), email);
    QCOMPARE(shown.values.value(QStringLiteral("commentValueLabel")), comment);
    QCOMPARE(shown.values.value(QStringLiteral("keySizeValueLabel")), keySize);
    QCOMPARE(shown.values.value(QStringLiteral("expiresValueLabel")), expires);
    QCOMPARE(shown.values.value(QStringLiteral("algorithmValueLabel")), algorithm);
    QCOMPARE(shown.values.value(QStringLiteral("createdValueLabel")), created);
    QCOMPARE(shown.values.value(QStringLiteral("fingerprintValueLabel")), fingerprint);
    QVERIFY(shown.fingerprintSelectable);
    if (secret) {
        // Between the fingerprint box and the Close button.
        QCOMPARE(shown.privateBoxIndex, 3);
        QCOMPARE(shown.buttonBoxIndex, 4);
    } else {
        QCOMPARE(shown.privateBoxIndex, -1);
        QCOMPARE(shown.buttonBoxIndex, 3);
    }
}

void TestKeyDetails::noSelectionShowsNothing()
{
    mgmt->findChild<QTableWidget *>()->clearSelection();
    ModalAnswerer answerer;
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(answerer.seen.isEmpty());

    // A key deleted behind the list's back: the row is still there, the key is not.
    selectRow(CarolId);
    runGpg({QStringLiteral("--delete-keys"), QStringLiteral("136E7CEFC102AC7E34461F8CE978B5BA930A2E65")});
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(answerer.seen.isEmpty());
}

void TestKeyDetails::groupFingerprint_data()
{
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("40 digits") << "518DF6031E876792566F6DCEA37B52948A06FD8E"
                               << "518D F603 1E87 6792 566F 6DCE A37B 5294 8A06 FD8E";
    QTest::newRow("32 digits") << "0123456789ABCDEF0123456789ABCDEF"
                               << "0123 4567 89AB CDEF 0123 4567 89AB CDEF";
    QTest::newRow("eight") << "ABCDEFGH"
                           << "ABCD EFGH";
    QTest::newRow("four") << "ABCD"
                          << "ABCD";
    QTest::newRow("not a multiple of four") << "518DF6031E876792566F6DCEA37B52948A06FD8"
                                            << "518DF6031E876792566F6DCEA37B52948A06FD8";
    QTest::newRow("empty") << ""
                           << "";
}

void TestKeyDetails::groupFingerprint()
{
    QFETCH(QString, fingerprint);
    QFETCH(QString, grouped);
    QCOMPARE(KeyDetailsDialog::groupFingerprint(fingerprint), grouped);
}

// Clicks "Export Private Key" once the event loop of the dialog runs, then closes the dialog.
static ModalAnswerer::Answer clickExport(std::function<void()> before = {})
{
    return [before](QWidget *w) {
        QPushButton *button = w->findChild<QPushButton *>(QStringLiteral("exportButton"));
        QTimer::singleShot(0, w, [w, button, before] {
            if (before)
                before();
            if (button)
                button->click();
            w->close();
        });
    };
}

void TestKeyDetails::exportPrivateKeyImports()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("alice-secret.asc"));
    selectRow(AliceId);
    ModalAnswerer answerer;
    answerer.queue(clickExport());
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueFile(target);
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Exporting private Key"));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    QVERIFY(exported.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));

    // A key database of its own imports it as a key pair.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess gpg;
    const QString gpgPath = appDir() + QStringLiteral("/bin/gpg");
    gpg.start(gpgPath, {QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch"), QStringLiteral("--import"),
                        target});
    QVERIFY(gpg.waitForFinished(60000));
    QCOMPARE(gpg.exitCode(), 0);
    gpg.start(gpgPath, {QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch"),
                        QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")});
    QVERIFY(gpg.waitForFinished(60000));
    const QByteArray listing = gpg.readAllStandardOutput();
    QProcess::execute(QStringLiteral(SEALPAD_TEST_GPGCONF), {QStringLiteral("--homedir"), home.path(),
                                                             QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    QVERIFY2(listing.contains("sec:") && listing.contains(AliceId.toLatin1()), listing.constData());
}

void TestKeyDetails::exportPrivateKeyCancelled()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("never.asc"));
    selectRow(AliceId);
    ModalAnswerer answerer;
    answerer.queue(clickExport());
    answerer.queueButton(QMessageBox::Cancel);
    answerer.queueFile(target);
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    // The warning and nothing after it.
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.pending(), 1);
    QVERIFY(!QFile::exists(target));
}

void TestKeyDetails::emptyExportWritesNoFile()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("empty.asc"));
    selectRow(AliceId);
    ModalAnswerer answerer;
    // The secret part goes after the dialog has opened: GnuPG then exports nothing.
    answerer.queue(clickExport([] {
        runGpg({QStringLiteral("--delete-secret-keys"), QStringLiteral("518DF6031E876792566F6DCEA37B52948A06FD8E")});
    }));
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueFile(target);
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();

    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.at(2).className, QStringLiteral("QMessageBox"));
    QCOMPARE(answerer.seen.at(2).text,
             QStringLiteral("The private key could not be exported.\nNo file has been written."));
    QCOMPARE(answerer.pending(), 1);
    QVERIFY(!QFile::exists(target));
}

QTEST_MAIN(TestKeyDetails)
#include "tst_keydetails.moc"
