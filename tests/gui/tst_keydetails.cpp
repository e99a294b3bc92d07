#include "command.h"
#include "keydetailsdialog.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "signaturebar.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <ctime>
#include <memory>

#include <sys/stat.h>

using namespace TestSupport;

namespace {

const QString FrankId = QStringLiteral("0CA45534F4EBC3D9"); // DSA 1024 + ELG-E 2048, only the subkey expires
// Made by sq 0.27: signing, authentication and encryption subkeys, in that order.
const QString GraceId = QStringLiteral("506611E73CB34DF2");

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
    void everyUserIdAndSubkey();
    void noSelectionShowsNothing();
    void doubleClickShowsDetails_data();
    void doubleClickShowsDetails();
    void oneDateAndKeyIdInEveryLanguage_data();
    void oneDateAndKeyIdInEveryLanguage();
    void groupFingerprint_data();
    void groupFingerprint();
    void exportSecretKey_data();
    void exportSecretKey();
    void exportPrivateKeyCancelled();
    void passphrasePromptCancelled();
    void emptyExportWritesNoFile();

private:
    void selectRow(const QString &id);
    KeyList *list() const;
    Shown showFor(const QString &id);
    static void readDialog(QWidget *w, Shown *shown);

    std::unique_ptr<AppServices> services;
    KeyModel *model = nullptr;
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
                         QStringLiteral("keys-extra/frank.sec.asc"), QStringLiteral("bob.sec.asc"),
                         QStringLiteral("keys-extra/grace.pub.asc")});
    services = makeServices();
    model = services->keys();
    model->reload();
    mgmt = new KeyMgmt(*services);
    mgmt->show();
    QVERIFY(waitForJobs());
    QCOMPARE(list()->view()->model()->rowCount(), 7);
}

void TestKeyDetails::cleanup()
{
    delete mgmt;
    mgmt = nullptr;
    model = nullptr;
    services.reset();
    QVERIFY(waitForJobs());
}

void TestKeyDetails::cleanupTestCase()
{
    stopAgent();
}

KeyList *TestKeyDetails::list() const
{
    return mgmt->findChild<KeyList *>();
}

void TestKeyDetails::selectRow(const QString &id)
{
    list()->view()->clearSelection();
    QVERIFY2(selectKey(list(), id), qPrintable(id));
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
                                      << "20 Dec 2026"
                                      << "2BB5 55D3 E069 C780 9BEB 72B0 6B1E 75E7 8A88 FAE5" << true;
    QTest::newRow("subkey, public only, primary expires")
        << CarolId << "Carol Example"
        << "carol@example.org"
        << ""
        << "255 / 255"
        << "1 Jan 2036 / Never"
        << "EdDSA / ECDH"
        << "20 Dec 2026 / 20 Dec 2026"
        << "136E 7CEF C102 AC7E 3446 1F8C E978 B5BA 930A 2E65" << false;
    QTest::newRow("neither expires") << AliceId << "Alice Example"
                                     << "alice@example.org"
                                     << ""
                                     << "255 / 255"
                                     << "Never / Never"
                                     << "EdDSA / ECDH"
                                     << "20 Dec 2026 / 20 Dec 2026"
                                     << "518D F603 1E87 6792 566F 6DCE A37B 5294 8A06 FD8E" << true;
    QTest::newRow("1024 / 2048, only the subkey expires")
        << FrankId << "Frank Oldkey"
        << "frank@example.org"
        << "legacy"
        << "1024 / 2048"
        << "Never / 1 May 2036"
        << "DSA / ELG-E"
        << "20 Dec 2026 / 20 Dec 2026"
        << "226C FD61 A08C DD40 86CA 063D 0CA4 5534 F4EB C3D9" << true;
    QTest::newRow("the encryption subkey, not the second one")
        << GraceId << "Grace Sq"
        << "grace@example.org"
        << ""
        << "255 / 255"
        << "Never / Never"
        << "EdDSA / ECDH"
        << "20 Dec 2026 / 20 Dec 2026"
        << "A4CC 5A3B 7960 BCA7 0281 3C26 5066 11E7 3CB3 4DF2" << false;
    QTest::newRow("non-ASCII name") << DaveId << QString::fromUtf8("Dave M\u00fcller") << "dave@example.org"
                                    << ""
                                    << "255 / 255"
                                    << "Never / Never"
                                    << "EdDSA / ECDH"
                                    << "20 Dec 2026 / 20 Dec 2026"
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
        // Between the fingerprint box and the Close button (after owner, user ids, key,
        // subkeys and fingerprint).
        QCOMPARE(shown.privateBoxIndex, 5);
        QCOMPARE(shown.buttonBoxIndex, 6);
    } else {
        QCOMPARE(shown.privateBoxIndex, -1);
        QCOMPARE(shown.buttonBoxIndex, 5);
    }
}

void TestKeyDetails::everyUserIdAndSubkey()
{
    const QString fpr = makeKey(QStringLiteral("Tom Three <tom@example.org>"));
    QVERIFY(!fpr.isEmpty());
    const QStringList loopback{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                               QStringLiteral("--passphrase"), QString()};
    int code = -1;
    runGpg(loopback +
               QStringList{QStringLiteral("--quick-add-uid"), fpr, QStringLiteral("Tom T (work) <tom@work.example>")},
           QByteArray(), &code);
    QCOMPARE(code, 0);
    runGpg(loopback + QStringList{QStringLiteral("--quick-add-uid"), fpr, QStringLiteral("Thomas Third")}, QByteArray(),
           &code);
    QCOMPARE(code, 0);
    runGpg(loopback + QStringList{QStringLiteral("--quick-add-key"), fpr, QStringLiteral("rsa2048"),
                                  QStringLiteral("auth"), QStringLiteral("2y")},
           QByteArray(), &code);
    QCOMPARE(code, 0);
    mgmt->findChild<KeyList *>()->keyModel()->reload();
    QVERIFY(waitForJobs());
    const QString id = fpr.right(16);

    QStringList uidRows;
    QStringList subkeyRows;
    QString trust;
    QString fingerprint;
    bool selectable = false;
    QStringList scrolled; // tables that need a scroll bar to show what they hold
    selectRow(id);
    ModalAnswerer answerer;
    answerer.queue([&](QWidget *w) {
        auto rowsOf = [](QTableWidget *table) {
            QStringList rows;
            for (int row = 0; table && row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << table->item(row, column)->text();
                rows << cells.join(QLatin1Char('|'));
            }
            return rows;
        };
        for (QTableWidget *table : w->findChildren<QTableWidget *>()) {
            if (table->horizontalScrollBar()->maximum() > 0)
                scrolled << table->objectName() + QStringLiteral(" across");
            if (table->verticalScrollBar()->maximum() > 0)
                scrolled << table->objectName() + QStringLiteral(" down");
        }
        uidRows = rowsOf(w->findChild<QTableWidget *>(QStringLiteral("userIdTable")));
        subkeyRows = rowsOf(w->findChild<QTableWidget *>(QStringLiteral("subkeyTable")));
        trust = w->findChild<QComboBox *>(QStringLiteral("ownerTrustCombo"))->currentText();
        QLabel *fprLabel = w->findChild<QLabel *>(QStringLiteral("fingerprintValueLabel"));
        fingerprint = fprLabel->text();
        selectable = fprLabel->textInteractionFlags() & Qt::TextSelectableByMouse;
        static_cast<QDialog *>(w)->reject();
    });
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();

    // GnuPG holds a key made here as ultimately trusted, and so its user ids; it lists the
    // primary user id first.
    uidRows.sort();
    QCOMPARE(uidRows, (QStringList{QStringLiteral("Thomas Third|||ultimate"),
                                   QStringLiteral("Tom Three|tom@example.org||ultimate"),
                                   QStringLiteral("Tom T|tom@work.example|work|ultimate")}));
    QCOMPARE(trust, QStringLiteral("ultimate"));
    // Three user ids and three subkeys fit the dialog as it opens.
    QCOMPARE(scrolled, QStringList());
    QCOMPARE(subkeyRows.size(), 3);
    const QStringList usages{QStringLiteral("sign, certify"), QStringLiteral("encrypt"),
                             QStringLiteral("authenticate")};
    const QStringList algorithms{QStringLiteral("ed25519"), QStringLiteral("cv25519"), QStringLiteral("rsa2048")};
    // The parts GnuPG takes for signing and for encryption are named.
    const QStringList usedFor{QStringLiteral("signing"), QStringLiteral("encryption"), QString()};
    const QString today = QLocale().toString(QDate::currentDate(), QStringLiteral("d MMM yyyy"));
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = subkeyRows.at(i).split(QLatin1Char('|'));
        QCOMPARE(cells.size(), 8);
        QCOMPARE(cells.at(1), algorithms.at(i));
        QCOMPARE(cells.at(7), usedFor.at(i));
        QCOMPARE(cells.at(3), usages.at(i));
        QCOMPARE(cells.at(4), today);
        QCOMPARE(cells.at(6), QStringLiteral("valid"));
    }
    QCOMPARE(subkeyRows.at(0).split(QLatin1Char('|')).value(0), id);
    QCOMPARE(subkeyRows.at(0).split(QLatin1Char('|')).value(5), QStringLiteral("Never"));
    QVERIFY(subkeyRows.at(2).split(QLatin1Char('|')).value(5) != QStringLiteral("Never"));
    QCOMPARE(fingerprint.remove(QLatin1Char(' ')), fpr);
    QVERIFY(selectable);
}

void TestKeyDetails::oneDateAndKeyIdInEveryLanguage_data()
{
    // Carol's key expires on 1 January 2036, in each language's medium date.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::newRow("en") << "en"
                        << "Jan 1, 2036";
    QTest::newRow("de") << "de"
                        << "1. Jan. 2036";
    QTest::newRow("fr") << "fr"
                        << "1 janv. 2036";
    QTest::newRow("es") << "es"
                        << "1 de ene de 2036";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("1 янв. 2036 г.");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "1 de jan. de 2036";
}

void TestKeyDetails::oneDateAndKeyIdInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    const InterfaceLanguage interfaceLanguage(language);
    // The window as the program builds it after starting in that language.
    delete mgmt;
    mgmt = new KeyMgmt(*services);
    mgmt->show();
    QVERIFY(waitForJobs());

    const QRegularExpression wholeId(QStringLiteral("^[0-9A-F]{16}$"));
    QTableView *table = list()->view();
    for (const QString &id : listedIds(list()))
        QVERIFY2(wholeId.match(cellText(list(), id, KeyModel::IdColumn)).hasMatch(), qPrintable(id));
    const int idWidth = table->columnWidth(KeyModel::IdColumn);
    QVERIFY(idWidth >= static_cast<QAbstractItemView *>(table)->sizeHintForColumn(KeyModel::IdColumn));
    QVERIFY(idWidth >= table->horizontalHeader()->sectionSizeHint(KeyModel::IdColumn));
    QCOMPARE(cellText(list(), CarolId, KeyModel::ExpiryColumn), date);

    QString expires;
    QStringList subkeyIds;
    QString primaryExpiry;
    selectRow(CarolId);
    ModalAnswerer answerer;
    answerer.queue([&](QWidget *w) {
        expires = w->findChild<QLabel *>(QStringLiteral("expiresValueLabel"))->text();
        QTableWidget *subkeys = w->findChild<QTableWidget *>(QStringLiteral("subkeyTable"));
        for (int row = 0; row < subkeys->rowCount(); ++row)
            subkeyIds << subkeys->item(row, 0)->text();
        primaryExpiry = subkeys->item(0, 5)->text();
        static_cast<QDialog *>(w)->reject();
    });
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QCOMPARE(expires.section(QStringLiteral(" / "), 0, 0), date);
    QCOMPARE(primaryExpiry, date);
    QCOMPARE(subkeyIds.size(), 2);
    for (const QString &id : subkeyIds)
        QVERIFY2(wholeId.match(id).hasMatch(), qPrintable(id));

    Core::Signature signature;
    signature.status = Core::Signature::Good;
    signature.keyId = CarolId;
    signature.name = QStringLiteral("Carol Example");
    signature.created = QDateTime(QDate(2036, 1, 1), QTime(12, 0), Qt::UTC);
    SignatureBar bar;
    bar.showSignatures({signature});
    const QString line = bar.lines().value(0);
    QVERIFY2(line.contains(date) && line.contains(CarolId), qPrintable(line));
}

void TestKeyDetails::noSelectionShowsNothing()
{
    list()->view()->clearSelection();
    ModalAnswerer answerer;
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(answerer.seen.isEmpty());

    // A key deleted behind the list's back: once the list has been read again its row, and
    // with it the selection, is gone.
    selectRow(CarolId);
    runGpg({QStringLiteral("--delete-keys"), QStringLiteral("136E7CEFC102AC7E34461F8CE978B5BA930A2E65")});
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(keyRow(list(), CarolId), -1);
    QVERIFY(list()->getSelected().isEmpty());
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(answerer.seen.isEmpty());
}

void TestKeyDetails::doubleClickShowsDetails_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opened");
    QTest::newRow("on the name") << int(KeyModel::NameColumn) << true;
    // On the check box a double click ticks and unticks, as two clicks do.
    QTest::newRow("on the check box") << int(KeyModel::CheckColumn) << false;
}

void TestKeyDetails::doubleClickShowsDetails()
{
    QFETCH(int, column);
    QFETCH(bool, opened);
    Shown shown;
    ModalAnswerer answerer;
    answerer.queue([&shown](QWidget *w) {
        readDialog(w, &shown);
        static_cast<QDialog *>(w)->reject();
    });
    QTableView *view = list()->view();
    const QRect cell = view->visualRect(view->model()->index(keyRow(list(), CarolId), column));
    QVERIFY(cell.isValid());
    // The first click of a double click, then the second.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(waitForJobs());
    QCOMPARE(shown.opened, opened);
    QCOMPARE(answerer.seen.size(), opened ? 1 : 0);
    if (opened) {
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Key Details"));
        QCOMPARE(shown.values.value(QStringLiteral("nameValueLabel")), QStringLiteral("Carol Example"));
    }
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

// Clicks "Export Private Key" once the event loop of the dialog runs, then closes the dialog
// when the export has finished.
static ModalAnswerer::Answer clickExport(std::function<void()> before = {})
{
    return [before](QWidget *w) {
        QPushButton *button = w->findChild<QPushButton *>(QStringLiteral("exportButton"));
        QTimer::singleShot(0, w, [w, button, before] {
            if (before)
                before();
            if (button)
                button->click();
            auto *command = w->findChild<Command *>();
            if (command && command->isRunning())
                QObject::connect(command, &Command::finished, w, &QWidget::close);
            else
                w->close();
        });
    };
}

// A key database of its own, made for one check: imports `keyFile` and decrypts `message`
// with `passphrase` through loopback; returns the secret key listing after the import.
static QByteArray inFreshHome(const QString &keyFile, const QByteArray &message, const QString &passphrase,
                              QByteArray *plain)
{
    QTemporaryDir home;
    if (!home.isValid())
        return QByteArray();
    const QString gpgPath = appDir() + QStringLiteral("/bin/gpg");
    const QStringList base{QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch")};
    auto run = [&](const QStringList &args, const QByteArray &input = QByteArray()) {
        QProcess gpg;
        gpg.start(gpgPath, base + args);
        gpg.write(input);
        gpg.closeWriteChannel();
        gpg.waitForFinished(60000);
        return gpg.exitStatus() == QProcess::NormalExit && gpg.exitCode() == 0 ? gpg.readAllStandardOutput()
                                                                               : QByteArray();
    };
    run({QStringLiteral("--import"), keyFile});
    const QByteArray listing = run({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")});
    QStringList decrypt{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                        passphrase, QStringLiteral("--decrypt")};
    *plain = run(decrypt, message);
    QProcess::execute(QStringLiteral(SEALPAD_TEST_GPGCONF), {QStringLiteral("--homedir"), home.path(),
                                                             QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    return listing;
}

void TestKeyDetails::exportSecretKey_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("passphrase"); // empty: the key has none, and no prompt opens
    QTest::newRow("no passphrase") << AliceId << QString();
    QTest::newRow("passphrase, asked through the program's prompt") << BobId << BobPassphrase;
}

void TestKeyDetails::exportSecretKey()
{
    QFETCH(QString, id);
    QFETCH(QString, passphrase);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("secret.asc"));
    selectRow(id);
    ModalAnswerer answerer;
    answerer.queue(clickExport());
    answerer.queueButton(QMessageBox::Ok);
    if (!passphrase.isEmpty())
        answerer.queueText(passphrase);
    answerer.queueFile(target);
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);

    QStringList titles;
    for (const Seen &seen : answerer.seen)
        titles.append(seen.title);
    QStringList expected{QStringLiteral("Key Details"), QStringLiteral("Export Private Key")};
    if (!passphrase.isEmpty())
        expected.append(QStringLiteral("Enter Password"));
    expected.append(QStringLiteral("Export Key To File"));
    QCOMPARE(titles, expected);
    if (!passphrase.isEmpty()) {
        // The program's own prompt, naming the key: GnuPG's pinentry never opened.
        QCOMPARE(answerer.seen.at(2).className, QStringLiteral("QInputDialog"));
        QVERIFY2(answerer.seen.at(2).text.contains(QStringLiteral("Bob")), qPrintable(answerer.seen.at(2).text));
    }

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray exported = file.readAll();
    QVERIFY(exported.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));

    // A key database of its own imports it as a key pair that decrypts what was encrypted
    // for the key, with the key's own passphrase.
    const QByteArray plain("for the exported key\n");
    const QByteArray message = gpgEncrypt(plain, {id});
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    QByteArray decrypted;
    const QByteArray listing = inFreshHome(target, message, passphrase, &decrypted);
    QVERIFY2(listing.contains("sec:") && listing.contains(id.toLatin1()), listing.constData());
    QCOMPARE(decrypted, plain);
    if (!passphrase.isEmpty()) {
        // Still protected: a wrong passphrase does not open it.
        inFreshHome(target, message, QStringLiteral("not-") + passphrase, &decrypted);
        QVERIFY(decrypted.isEmpty());
    }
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
    QVERIFY(waitForJobs());
    // The warning and nothing after it.
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.pending(), 1);
    QVERIFY(!QFile::exists(target));
}

void TestKeyDetails::passphrasePromptCancelled()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("never.asc"));
    selectRow(BobId);
    ModalAnswerer answerer;
    answerer.queue(clickExport());
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueReject();                // the passphrase prompt
    answerer.queueButton(QMessageBox::Ok); // a box, were one to come
    answerer.queueFile(target);
    QSignalSpy status(mgmt->statusBar(), &QStatusBar::messageChanged);
    mgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
    QVERIFY(waitForJobs());

    QVERIFY(answerer.seen.size() >= 3);
    QCOMPARE(answerer.seen.at(2).title, QStringLiteral("Enter Password"));
    // Asked once: a cancel is not taken for a wrong passphrase.
    int prompts = 0;
    for (const Seen &seen : answerer.seen) {
        QVERIFY2(seen.title != QLatin1String("Export Key To File"), "a save dialog opened");
        prompts += seen.title == QLatin1String("Enter Password");
    }
    QCOMPARE(prompts, 1);
    // A cancel is no failure: no box, one status line.
    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.pending(), 2);
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().value(0).toString(), QStringLiteral("Cancelled"));
    QVERIFY(!QFile::exists(target));
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(!services->prompt()->hasStoredPassphrase());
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
    QVERIFY(waitForJobs());

    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.at(2).className, QStringLiteral("QMessageBox"));
    QCOMPARE(answerer.seen.at(2).text,
             QStringLiteral("The private key could not be exported.\nNo file has been written."));
    QCOMPARE(answerer.pending(), 1);
    QVERIFY(!QFile::exists(target));
}

QTEST_MAIN(TestKeyDetails)
#include "tst_keydetails.moc"
