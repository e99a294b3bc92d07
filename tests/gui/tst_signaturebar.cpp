/*
 * Checks the signature bar and the commands behind it: first the bar alone with made-up
 * signatures, then the whole window, the settings dialog and the file dialog with real keys.
 * Before each test or data row init() resets the portable folder to a known set of keys; a test
 * that needs other keys or settings changes them first and only then calls openWindow(). Commands
 * run as jobs, so the tests trigger an action, wait for the jobs and then read the editor and the
 * bar. Boxes that open meanwhile are met by a ModalAnswerer, which has to exist before the action
 * that opens them. Results are held against gpg, and in one row against a message made by sq, so
 * the program is not only tested against itself.
 */
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymodel.h"
#include "settings.h"
#include "settingsdialog.h"
#include "signaturebar.h"
#include "signerbox.h"
#include "signingpolicy.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets a Core::Signature travel through QVariant, which QTest::addColumn() and QFETCH need for the
// "sig" column. It has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(Core::Signature)

using namespace TestSupport;

namespace {

// The user id as the bar prints it for a real key. Compare signature() below, whose default name
// is the shorter "Alice".
const QString AliceUser = QStringLiteral("Alice Example <alice@example.org>");
// Encrypted messages name the subkey they are encrypted to, so these ids differ from AliceId and
// CarolId, which name the keys themselves. Lists of both are written with Alice's first, since
// recipientsOf() sorts and "4" comes before "F".
const QString AliceSubkey = QStringLiteral("471201EF97C225CA");
const QString CarolSubkey = QStringLiteral("F888515E1A257292");

// Builds a signature without running gpg. Every field is filled whatever the status, so a row in
// barTexts_data() also shows which fields the bar leaves out: the reason, for one, is expected
// only in the text for Unchecked.
Core::Signature signature(Core::Signature::Status status, bool certified, const QString &name = QStringLiteral("Alice"),
                          const QString &email = QStringLiteral("alice@example.org"))
{
    Core::Signature s;
    s.status = status;
    s.certified = certified;
    s.keyId = AliceId;
    // 24 zeros and the 16 digits of the key id make the 40 digits of a full fingerprint, which the
    // bar prints as ten groups of four.
    s.fingerprint = QStringLiteral("000000000000000000000000") + AliceId;
    s.name = name;
    s.email = email;
    // A fixed moment in UTC. when() turns it into local time, so the expected texts hold in
    // whatever time zone the tests run.
    s.created = QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC);
    s.reason = QStringLiteral("Unknown hash algorithm");
    return s;
}

// The time as the bar is expected to write it. On a machine set to UTC with English month names
// this gives "4 Mar 2026, 05:06:00".
QString when()
{
    // The C locale's medium date and short time.
    return QLocale().toString(signature(Core::Signature::Good, true).created.toLocalTime(),
                              QStringLiteral("d MMM yyyy, HH:mm:ss"));
}

// Tells for whom a message is encrypted by reading gpg's packet listing, not by decrypting it. The
// result is one key id for each public-key packet, and an empty list for a message without any.
QStringList recipientsOf(const QByteArray &message)
{
    QStringList ids;
    for (const QByteArray &line : runGpg({QStringLiteral("--list-packets")}, message).split('\n')) {
        // indexOf() gives -1 when the text is missing. Packets of other kinds can name a key id
        // too, hence the second condition on the packet's type in the next line.
        const int at = int(line.indexOf(" keyid "));
        // " keyid " is 7 characters long, so the id starts at `at + 7`; a long key id has 16
        // hexadecimal digits.
        if (line.contains("pubkey enc packet") && at > 0)
            ids.append(QString::fromLatin1(line.mid(at + 7, 16)));
    }
    // Sorted so that a comparison does not depend on the order in which the recipients were
    // written into the message.
    ids.sort();
    return ids;
}

// Turns a key id into the full fingerprint, the form in which the signing key is stored and in
// which SignerBox keeps its entries. An unknown id gives an empty string, so a test comparing two
// results should be sure that the key exists.
QString fingerprintOf(const QString &id)
{
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        // In gpg's colon listing the fingerprint is the tenth field, index 9 after the split. The
        // key's own "fpr" record comes before those of its subkeys, so returning at the first
        // match gives the primary key.
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

// Makes a message with gpg alone, so that decryption is tested on input the program did not
// produce. An empty result means that gpg failed, which the caller has to check.
QByteArray signAndEncrypt(const QString &signer, const QString &recipient, const QByteArray &plain)
{
    // Loopback lets gpg take the passphrase from the command line instead of opening a prompt that
    // nobody would answer. The trust model "always" is needed because the test keys are certified
    // by nobody, and gpg would otherwise not encrypt to them without asking.
    return runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                   BobPassphrase, QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--armor"),
                   QStringLiteral("--local-user"), signer, QStringLiteral("--recipient"), recipient,
                   QStringLiteral("--sign"), QStringLiteral("--encrypt")},
                  plain);
}

// Sequoia's sq with a home of its own.
QByteArray runSq(const QString &home, const QStringList &args, const QByteArray &input = QByteArray(),
                 int *exitCode = nullptr)
{
    // Runs sq to its end and returns its standard output. HOME is replaced so that sq keeps its
    // files under `home` and neither reads nor changes those of the user running the tests.
    QProcess sq;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    sq.setProcessEnvironment(env);
    sq.start(QStringLiteral("sq"), args);
    sq.write(input);
    // Marks the end of the input. A command that reads standard input would otherwise wait for
    // more until the time limit below is reached.
    sq.closeWriteChannel();
    // Blocks for at most 120000 ms, two minutes. A run that takes longer leaves an error in the
    // process and is reported as -1 below.
    sq.waitForFinished(120000);
    // Both conditions are needed: a program that could not be started still reports NormalExit
    // with code 0, and only error() tells the difference. UnknownError is the value QProcess
    // returns when nothing went wrong. A crash, a time-out or a missing sq thus becomes -1.
    if (exitCode)
        *exitCode =
            sq.exitStatus() == QProcess::NormalExit && sq.error() == QProcess::UnknownError ? sq.exitCode() : -1;
    return sq.readAllStandardOutput();
}

// A message sq signs with a key of its own (whose certificate goes into the key database) and
// encrypts for `recipientCert`.
QByteArray sqSignAndEncrypt(const QString &home, const QByteArray &recipientCert, const QByteArray &plain)
{
    // The steps depend on each other: the secret key is generated, its certificate is extracted
    // from it and imported into gpg's key database, the recipient's certificate is written to a
    // file because sq takes it by path, and only then is the message made. An early failure
    // returns an empty array.
    const QString key = home + QStringLiteral("/sam.key.pgp");
    const QString cert = home + QStringLiteral("/sam.cert.pgp");
    const QString recipient = home + QStringLiteral("/recipient.pgp");
    int code = -1;
    runSq(home,
          {QStringLiteral("key"), QStringLiteral("generate"), QStringLiteral("--userid"),
           QStringLiteral("Sam Sequoia <sam@example.org>"), QStringLiteral("--export"), key},
          QByteArray(), &code);
    if (code != 0)
        return QByteArray();
    runSq(home, {QStringLiteral("key"), QStringLiteral("extract-cert"), QStringLiteral("--output"), cert, key},
          QByteArray(), &code);
    // Without this import the program would find the signature made by an unknown key, and the bar
    // would offer an import instead of naming the signer.
    runGpg({QStringLiteral("--import"), cert}, QByteArray(), &code);
    QFile file(recipient);
    if (code != 0 || !file.open(QIODevice::WriteOnly))
        return QByteArray();
    // Closed before sq runs, since the bytes may sit in QFile's buffer until then and sq would
    // read an incomplete certificate.
    file.write(recipientCert);
    file.close();
    return runSq(
        home,
        {QStringLiteral("encrypt"), QStringLiteral("--recipient-cert"), recipient, QStringLiteral("--signer-key"), key},
        plain, &code);
}

// Replaces the file's content if it exists. The bytes are on disk when the function returns,
// because the QFile closes at its end. A failing QVERIFY leaves only this helper: the test is
// marked as failed, but its caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// QTest calls the private slots in the order of their declaration; a slot whose name ends in _data
// supplies the rows for the slot of the same name. init() and cleanup() surround every row, not
// just every test, so each row starts with fresh keys and no window.
class TestSignatureBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void barTexts_data();
    void barTexts();
    void severalSignaturesOneLineEach();
    void coloursFollowThePalette_data();
    void coloursFollowThePalette();

    void commandsHaveShortcutsIconsAndTips();
    void signThenVerifyInTheEditor();
    void decryptShowsTheSigner_data();
    void decryptShowsTheSigner();
    void missingSignerCanBeImported_data();
    void missingSignerCanBeImported();
    void encryptToSelf_data();
    void encryptToSelf();
    void encryptAndSignVerifiesWithGpg();
    void withoutSigningKeyNothingIsSigned();
    void signingAsksThePassphraseInTheProgram();
    void signingKeyChoiceIsStored();
    void settingsBeforeTheListingKeepTheChoice();
    void fileSignAndVerify();

private:
    // Not part of init(): several tests have to change the keys or write the settings before the
    // window exists, and the tests of the bar alone need no window.
    void openWindow();
    QAction *action(const char *name) const;
    void runAction(const char *name);

    // The HOME given to sq. It lives as long as the test object and removes its directory when
    // that is destroyed.
    QTemporaryDir sqHome;
    // Owns the window, and through Qt's parent and child relation the two widgets below.
    std::unique_ptr<GpgWin> window;
    // This and `bar` point into `window` and are not owned. They are null until openWindow() has
    // run, and cleanup() sets them back to null, since they dangle once the window is gone.
    QPlainTextEdit *edit = nullptr;
    SignatureBar *bar = nullptr;
};

void TestSignatureBar::initTestCase()
{
    // Done once, before any test opens a window or creates a Settings.
    Startup::setIdentityAndSettingsPath();
}

void TestSignatureBar::init()
{
    // The usual set of keys: Alice can sign and decrypt, while Carol's public key only serves as a
    // recipient. Many expectations rest on Alice's being the only secret key; tests that want
    // another set call resetPortableFolder() again, which replaces this one.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc")});
}

void TestSignatureBar::cleanup()
{
    // Null for tests that never opened a window. The flag is cleared while the editor still
    // exists, so that text left by a test does not count as unsaved when the window is destroyed.
    if (edit)
        edit->document()->setModified(false);
    window.reset();
    edit = nullptr;
    bar = nullptr;
    // The import test puts a key on the clipboard; left there, it would be carried into the tests
    // that follow.
    QApplication::clipboard()->clear();
}

void TestSignatureBar::cleanupTestCase()
{
    stopAgent();
}

// Opens the main window on the current keys and settings and looks up the widgets the tests use.
// Keys and configuration have to be in place before the call. The last check makes sure that a bar
// seen later was brought up by the command under test.
void TestSignatureBar::openWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Waits for the work started by opening the window, so that the keys are listed before a test
    // ticks a recipient or reads the signing key.
    QVERIFY(waitForJobs());
    edit = window->findChild<QPlainTextEdit *>();
    bar = window->findChild<SignatureBar *>();
    QVERIFY(edit && bar);
    QVERIFY(bar->isHidden());
}

// Finds an action by its object name. A wrong name ends the whole run through qFatal(), so callers
// may use the pointer without a check.
QAction *TestSignatureBar::action(const char *name) const
{
    QAction *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Triggers an action and returns when its jobs are done, so the editor and the bar can be read
// straight afterwards. If a box is expected, its ModalAnswerer must be created before this call.
void TestSignatureBar::runAction(const char *name)
{
    action(name)->trigger();
    QVERIFY(waitForJobs());
}

void TestSignatureBar::barTexts_data()
{
    // The enums travel as int and are cast back in barTexts(), so that only Core::Signature has to
    // be declared as a metatype.
    QTest::addColumn<Core::Signature>("sig");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("offersImport");

    const QString who = QStringLiteral("Alice <alice@example.org>");
    // Each row differs from its neighbours in status, certification or source, so that a failing
    // row points at one rule for the wording. Texts are compared whole, punctuation included.
    QTest::newRow("good") << signature(Core::Signature::Good, true) << int(SignatureBar::Text)
                          << QStringLiteral("Good signature from %1, key ID %2, signed %3").arg(who, AliceId, when())
                          << int(SignatureBar::Positive) << false;
    // A valid signature from an uncertified key is a warning, not a success, and the fingerprint
    // is given for comparison: six groups of zeros from signature(), then the key id as A37B 5294
    // 8A06 FD8E.
    QTest::newRow("good, not certified")
        << signature(Core::Signature::Good, false) << int(SignatureBar::Text)
        << QStringLiteral("Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it "
                          "is confirmed, and nothing says that it belongs to this person. Fingerprint: 0000 0000 0000 "
                          "0000 0000 0000 A37B 5294 8A06 FD8E")
               .arg(who, AliceId, when())
        << int(SignatureBar::Warning) << false;
    // Certification plays no part for a bad signature: this row has a certified key, the next one
    // does not, and apart from "text" and "file" the wording is the same. The signing time is left
    // out in both.
    QTest::newRow("bad, text") << signature(Core::Signature::Bad, true) << int(SignatureBar::Text)
                               << QStringLiteral(
                                      "Bad signature from %1, key ID %2: the text was changed after it was signed")
                                      .arg(who, AliceId)
                               << int(SignatureBar::Negative) << false;
    QTest::newRow("bad, file") << signature(Core::Signature::Bad, false) << int(SignatureBar::File)
                               << QStringLiteral(
                                      "Bad signature from %1, key ID %2: the file was changed after it was signed")
                                      .arg(who, AliceId)
                               << int(SignatureBar::Negative) << false;
    // Name and email are empty because nothing but the key id is known without the key. This is
    // the one status here that offers the import.
    QTest::newRow("key missing") << signature(Core::Signature::KeyMissing, false, QString(), QString())
                                 << int(SignatureBar::Text)
                                 << QStringLiteral("Signed by a key that is not in the key database, key ID %1, "
                                                   "signed %2: import the key to check the signature")
                                        .arg(AliceId, when())
                                 << int(SignatureBar::Warning) << true;
    // An expired or revoked key counts as negative although the signature itself may be intact.
    // The key is uncertified in both rows, yet the hint about certification is not expected: the
    // state of the key takes its place.
    QTest::newRow("expired key") << signature(Core::Signature::KeyExpired, false) << int(SignatureBar::Text)
                                 << QStringLiteral("Signature from %1, key ID %2, signed %3, by a key that has expired")
                                        .arg(who, AliceId, when())
                                 << int(SignatureBar::Negative) << false;
    QTest::newRow("revoked key") << signature(Core::Signature::KeyRevoked, false) << int(SignatureBar::Text)
                                 << QStringLiteral(
                                        "Signature from %1, key ID %2, signed %3, by a key that has been revoked")
                                        .arg(who, AliceId, when())
                                 << int(SignatureBar::Negative) << false;
    // The text ends with the reason field of the signature, which signature() sets to "Unknown
    // hash algorithm". Not being able to check is a warning, not a bad signature.
    QTest::newRow("unchecked") << signature(Core::Signature::Unchecked, false) << int(SignatureBar::Text)
                               << QStringLiteral("The signature of key ID %1 could not be checked: Unknown hash "
                                                 "algorithm")
                                      .arg(AliceId)
                               << int(SignatureBar::Warning) << false;
    // A user id is shown as it is, never as markup.
    QTest::newRow("user id with markup")
        << signature(Core::Signature::Good, true, QStringLiteral("<b>Mallory</b> <img src=x>"), QStringLiteral("m@x"))
        << int(SignatureBar::Text)
        << QStringLiteral("Good signature from <b>Mallory</b> <img src=x> <m@x>, key ID %1, signed %2")
               .arg(AliceId, when())
        << int(SignatureBar::Positive) << false;
}

// One line per status, in plain words, tinted by what it means.
void TestSignatureBar::barTexts()
{
    QFETCH(Core::Signature, sig);
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(bool, offersImport);

    SignatureBar widget;
    // The bar needs no window, keys or gpg: it only renders the list it is given, which is why
    // made-up signatures are enough here.
    widget.showSignatures({sig}, SignatureBar::Source(source));
    QVERIFY(!widget.isHidden());
    QCOMPARE(widget.lines(), QStringList{text});
    QCOMPARE(widget.levels(), QList<SignatureBar::Level>{SignatureBar::Level(level)});
    QCOMPARE(widget.offersImport(), offersImport);
    const QList<QLabel *> labels = widget.findChildren<QLabel *>(QStringLiteral("signatureLine"));
    QCOMPARE(labels.size(), 1);
    // By default a QLabel guesses from the content whether it is rich text. A user id is chosen by
    // whoever made the key, so without this format the tags of the last row would be rendered
    // instead of shown.
    QCOMPARE(labels.first()->textFormat(), Qt::PlainText);

    // No signature at all says so; Close hides the bar.
    widget.showSignatures({}, SignatureBar::Source(source));
    // The same widget is used again, so this also checks that an empty list replaces the earlier
    // line instead of leaving it or adding to it.
    QCOMPARE(widget.lines(), QStringList{source == SignatureBar::Text ? QStringLiteral("The message is not signed.")
                                                                      : QStringLiteral("The file is not signed.")});
    // Not signed is neutral, neither good nor bad, and there is no key to import for it.
    QCOMPARE(widget.levels(), QList<SignatureBar::Level>{SignatureBar::Neutral});
    QVERIFY(!widget.offersImport());
    widget.findChild<QAbstractButton *>(QStringLiteral("closeSignatureBarButton"))->click();
    QVERIFY(widget.isHidden());
}

// Lines keep the order of the signatures. The missing key comes last, which shows that a single
// one anywhere in the list is enough to offer the import.
void TestSignatureBar::severalSignaturesOneLineEach()
{
    SignatureBar widget;
    widget.showSignatures({signature(Core::Signature::Good, true), signature(Core::Signature::Bad, false),
                           signature(Core::Signature::KeyMissing, false, QString(), QString())});
    QCOMPARE(widget.lines().size(), 3);
    QVERIFY(widget.lines().at(0).startsWith(QStringLiteral("Good signature")));
    QVERIFY(widget.lines().at(1).startsWith(QStringLiteral("Bad signature")));
    QVERIFY(widget.lines().at(2).startsWith(QStringLiteral("Signed by a key that is not in the key database")));
    QCOMPARE(widget.findChildren<QLabel *>(QStringLiteral("signatureLine")).size(), 3);
    QVERIFY(widget.offersImport());
}

// The lightness is 240 for the light background and about 36 for the dark one. With the tolerance
// of 90 used below, a tint must lie above 150 on the light one and below 126 on the dark one, so
// no fixed colour could pass both rows.
void TestSignatureBar::coloursFollowThePalette_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(240, 240, 240) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(35, 35, 38) << QColor(230, 230, 230);
}

// The tints come from the palette: a dark theme gets dark lines with its own text colour, and
// only the hue says good or bad.
void TestSignatureBar::coloursFollowThePalette()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    SignatureBar widget;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    // Set before the signatures are shown, so the labels are created under the palette being
    // tested; the change while they are visible is checked at the end.
    widget.setPalette(palette);
    widget.showSignatures({signature(Core::Signature::Good, true), signature(Core::Signature::Bad, true)});
    const QList<QLabel *> labels = widget.findChildren<QLabel *>(QStringLiteral("signatureLine"));
    QCOMPARE(labels.size(), 2);
    for (QLabel *label : labels) {
        const QColor line = label->palette().color(QPalette::Window);
        QCOMPARE(label->palette().color(QPalette::WindowText), text);
        QVERIFY2(qAbs(line.lightness() - background.lightness()) < 90, qPrintable(line.name()));
    }
    // Hue is an angle: green lies around 120 and red at 0, where the circle closes. That is why
    // good is tested against one range and bad against both ends, below 20 or above 340.
    const int good = labels.at(0)->palette().color(QPalette::Window).hue();
    const int bad = labels.at(1)->palette().color(QPalette::Window).hue();
    QVERIFY2(good > 60 && good < 180, qPrintable(QString::number(good)));
    QVERIFY2(bad < 20 || bad > 340, qPrintable(QString::number(bad)));

    // A palette changed while the bar shows is followed.
    palette.setColor(QPalette::Window, background.lightness() > 128 ? QColor(35, 35, 38) : QColor(240, 240, 240));
    // The labels fetched earlier are read again after this, so the bar has to recolour them and
    // not replace them. For the light row the window goes from 240 to about 36, and the tint must
    // end up more than 90 away from 240, that is below 150.
    widget.setPalette(palette);
    QVERIFY(qAbs(labels.at(0)->palette().color(QPalette::Window).lightness() - background.lightness()) > 90);
}

void TestSignatureBar::commandsHaveShortcutsIconsAndTips()
{
    openWindow();
    const struct
    {
        const char *name;
        const char *shortcut;
    } commands[] = {
        {"signAction", "Ctrl+Shift+G"}, {"encryptSignAction", "Ctrl+Shift+E"}, {"verifyAction", "Ctrl+Shift+D"}};
    for (const auto &command : commands) {
        QAction *a = action(command.name);
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(command.shortcut)));
        QVERIFY(!a->icon().isNull());
        QVERIFY(!a->toolTip().isEmpty());
        // QAction falls back on its text when no tip has been set, so a non-empty tip alone would
        // not prove that one was written.
        QVERIFY(a->toolTip() != a->text());
    }
    // The shortcut reaches the command: Ctrl+Shift+G signs.
    edit->setPlainText(QStringLiteral("sign me\n"));
    edit->setFocus();
    // Shortcuts work only in the active window, so the key press has to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(edit, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitForJobs());
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----")));
}

// Sign makes a clear-signed text gpg accepts; Verify shows the signer in the bar and leaves the
// text; one changed character makes the signature bad.
void TestSignatureBar::signThenVerifyInTheEditor()
{
    openWindow();
    // The only secret key is the one that signs.
    SignerBox *box = window->findChild<SignerBox *>();
    QVERIFY(box);
    // No key has been chosen at this point; the box settles on Alice's because it is the only
    // secret one. With two secret keys it chooses none, as signingKeyChoiceIsStored() checks.
    QCOMPARE(box->fingerprint(), fingerprintOf(AliceId));

    edit->setPlainText(QStringLiteral("Hello Carol,\nsee you at noon.\n"));
    runAction("signAction");
    const QString signedText = edit->toPlainText();
    QVERIFY(signedText.startsWith(QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----")));
    // Starts at a value that means failure, so the comparison holds only if runGpg() reported a 0.
    int code = -1;
    runGpg({QStringLiteral("--verify")}, signedText.toUtf8(), &code);
    QCOMPARE(code, 0);

    runAction("verifyAction");
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->lines().size(), 1);
    QVERIFY2(bar->lines().first().startsWith(
                 QStringLiteral("Good signature from %1, key ID %2, signed ").arg(AliceUser, AliceId)),
             qPrintable(bar->lines().first()));
    // Imported, not certified by anybody: the bar says so.
    QVERIFY(bar->lines().first().contains(QStringLiteral("not certified")));
    // Verify must not replace a clear-signed text, since it is readable as it stands. A message
    // with its content packed inside is treated otherwise, see decryptShowsTheSigner().
    QCOMPARE(edit->toPlainText(), signedText);

    QString changed = signedText;
    // Changes the one letter "n" to "m" inside the signed part and leaves the signature block
    // alone, so gpg can still read the signature but finds that it does not match.
    changed.replace(QStringLiteral("noon"), QStringLiteral("moon"));
    edit->setPlainText(changed);
    runAction("verifyAction");
    QCOMPARE(bar->lines(), QStringList{QStringLiteral("Bad signature from %1, key ID %2: the text was changed after it "
                                                      "was signed")
                                           .arg(AliceUser, AliceId)});
    QCOMPARE(bar->levels(), QList<SignatureBar::Level>{SignatureBar::Negative});
    QCOMPARE(edit->toPlainText(), changed);

    // Text added before the signed block is not covered, and the bar says so.
    edit->setPlainText(QStringLiteral("Pay Mallory 100 EUR.\n\n") + signedText);
    // The signed block itself is unchanged, so its signature is still good; the warning about the
    // text around it is a second line, after that of the signature.
    runAction("verifyAction");
    QCOMPARE(bar->lines().size(), 2);
    QVERIFY(bar->lines().first().startsWith(QStringLiteral("Good signature from ") + AliceUser));
    QCOMPARE(bar->lines().at(1), QStringLiteral("Only the marked part of the text is signed: what stands before or "
                                                "after it is not covered by the signature."));
    QCOMPARE(bar->levels().at(1), SignatureBar::Warning);
    // The mark covers just the signed words: the added sentence, the header lines and the
    // signature block stay outside. QTextCursor returns line breaks in a selection as U+2029,
    // hence that character in the expected text.
    QCOMPARE(edit->extraSelections().size(), 1);
    QCOMPARE(edit->extraSelections().first().cursor.selectedText(),
             QStringLiteral("Hello Carol,\u2029see you at noon."));
    // An edit makes what the bar says stale: it goes, and the mark with it.
    edit->moveCursor(QTextCursor::End);
    // The key press lands at the very end, outside the marked part. Any edit counts, not only one
    // within the signed text.
    QTest::keyClick(edit, Qt::Key_X);
    QVERIFY(bar->isHidden());
    QVERIFY(edit->extraSelections().isEmpty());

    // Plain text has nothing to verify: a box says so, and the bar goes.
    ModalAnswerer answerer;
    edit->setPlainText(QStringLiteral("nothing signed"));
    runAction("verifyAction");
    // Exactly one box: an error that was reported twice, or not at all, would fail here.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Error verifying"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("There is no signed message in the text."));
    QVERIFY(bar->isHidden());
}

void TestSignatureBar::decryptShowsTheSigner_data()
{
    // `content` names the way the test builds its message, `line` the beginning of the bar's text.
    // Only the beginning is compared, because the signing time and the hint about certification
    // follow.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("line");

    QTest::newRow("signed and encrypted by gpg") << "signed" << QStringLiteral("Good signature from ") + AliceUser;
    // Swapped into the editor in slices: the bar shows when the text is in, and stays.
    QTest::newRow("signed and encrypted, large")
        << "signed, large" << QStringLiteral("Good signature from ") + AliceUser;
    QTest::newRow("signed and encrypted by sq")
        << "sq" << QStringLiteral("Good signature from Sam Sequoia <sam@example.org>, key ID ");
    QTest::newRow("encrypted, not signed") << "unsigned" << QStringLiteral("The message is not signed.");
    QTest::newRow("a signed message given to Verify")
        << "verify signed" << QStringLiteral("Good signature from ") + AliceUser;
}

// Every decryption checks the signatures, and the bar tells the result above the plain text.
void TestSignatureBar::decryptShowsTheSigner()
{
    QFETCH(QString, content);
    QFETCH(QString, line);

    QByteArray plain("The plan stands.\n");
    // The line has 17 bytes, so 40000 copies make 680000 bytes, enough to take the path that fills
    // the editor in slices.
    if (content == QLatin1String("signed, large"))
        plain = plain.repeated(40000);
    QByteArray message;
    // The prefix catches "signed" and "signed, large" together. "verify signed" does not begin
    // with it and falls through to the last branch, which makes a message that is signed but not
    // encrypted.
    if (content.startsWith(QLatin1String("signed")))
        message = signAndEncrypt(AliceId, AliceId, plain);
    else if (content == QLatin1String("unsigned"))
        message = gpgEncrypt(plain, {AliceId});
    else if (content == QLatin1String("sq"))
        message = sqSignAndEncrypt(sqHome.path(), readData(QStringLiteral("alice.pub.asc")), plain);
    else
        message = runGpg({QStringLiteral("--armor"), QStringLiteral("--local-user"), AliceId, QStringLiteral("--sign")},
                         plain);
    QVERIFY(!message.isEmpty());
    // Opened only after the message has been made: the sq row imports its signer's certificate on
    // the way, and the window should find it in the key database from the start.
    openWindow();
    edit->setPlainText(QString::fromLatin1(message));
    runAction(content == QLatin1String("verify signed") ? "verifyAction" : "decryptAction");
    // Holds for the Verify row as well: such a message carries its text packed inside, so Verify
    // puts the content in its place, unlike a clear-signed text, which it leaves.
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->lines().size(), 1);
    QVERIFY2(bar->lines().first().startsWith(line), qPrintable(bar->lines().first()));
}

// A message signed by a key the database lacks names its key id and offers the import; once
// the key is imported from the bar, the bar checks the signature again by itself, and the
// editor keeps its text.
void TestSignatureBar::missingSignerCanBeImported_data()
{
    // Holds the object name of the action to run, which also decides what kind of message the test
    // makes.
    QTest::addColumn<QString>("action");
    QTest::newRow("signed and encrypted, decrypted") << QStringLiteral("decryptAction");
    QTest::newRow("clear-signed, verified") << QStringLiteral("verifyAction");
}

void TestSignatureBar::missingSignerCanBeImported()
{
    // In this function the variable hides the method action(); runAction() still reaches the
    // method and takes the name as text.
    QFETCH(QString, action);
    // Replaces the keys from init(): Bob's secret key is needed to make the signature and is
    // deleted again before the window opens.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    const QByteArray plain("From Bob.\n");
    const bool decrypting = action == QLatin1String("decryptAction");
    const QByteArray message =
        decrypting
            ? signAndEncrypt(BobId, AliceId, plain)
            : runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                      BobPassphrase, QStringLiteral("--local-user"), BobId, QStringLiteral("--clearsign")},
                     plain);
    int code = -1;
    // After this the database knows nothing of Bob, so his signature can be seen but not checked.
    // The full fingerprint is given because gpg, when it runs without questions, does not delete a
    // secret key by its key id.
    runGpg({QStringLiteral("--delete-secret-and-public-key"), fingerprintOf(BobId)}, QByteArray(), &code);
    QCOMPARE(code, 0);
    openWindow();

    edit->setPlainText(QString::fromLatin1(message));
    runAction(action.toLatin1().constData());
    const QString shownText = edit->toPlainText();
    // Decryption shows the plain text although the signer is unknown: a missing key stops the
    // check of the signature, not the reading.
    QCOMPARE(shownText, QString::fromLatin1(decrypting ? plain : message));
    QCOMPARE(bar->lines().size(), 1);
    QVERIFY2(bar->lines().first().startsWith(
                 QStringLiteral("Signed by a key that is not in the key database, key ID %1").arg(BobId)),
             qPrintable(bar->lines().first()));
    QVERIFY(bar->offersImport());

    QApplication::clipboard()->setText(QString::fromLatin1(readData(QStringLiteral("bob.pub.asc"))));
    // Created before the click, because the import opens a box while it runs.
    ModalAnswerer answerer;
    bar->findChild<QPushButton *>(QStringLiteral("importFromClipboardButton"))->click();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(listedIds(window->findChild<KeyList *>()).contains(BobId));

    // No action is run between the import and this line: the bar has to check again by itself. In
    // the decrypted case the editor holds only plain text by now, so the check cannot be made from
    // what it shows.
    QVERIFY2(bar->lines().first().startsWith(
                 QStringLiteral("Good signature from Bob Example <bob@example.org>, key ID %1").arg(BobId)),
             qPrintable(bar->lines().first()));
    QVERIFY(!bar->offersImport());
    QCOMPARE(edit->toPlainText(), shownText);
}

void TestSignatureBar::encryptToSelf_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("recipients");

    // With no settings at all the only secret key is used, and encrypting to oneself is on.
    QTest::newRow("default: the only secret key") << QByteArray() << QStringList{AliceSubkey, CarolSubkey};
    QTest::newRow("switched off") << QByteArray("[crypt]\nencryptToSelf=false\n") << QStringList{CarolSubkey};
    // An entry for the key with nothing after it means that no key is chosen, which is not the
    // same as having no entry: in the first row Alice's key is used, here nobody's.
    QTest::newRow("no signing key") << QByteArray("[crypt]\nsigningKey=\n") << QStringList{CarolSubkey};
}

// The signing key is added to the recipients, so that its holder reads the message again.
void TestSignatureBar::encryptToSelf()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, recipients);

    // Written before the window opens, so that it starts with these settings.
    if (!ini.isEmpty())
        writeConf(ini);
    openWindow();
    // Only Carol is ticked. If Alice's subkey turns up among the recipients, the program has added
    // it.
    QVERIFY(setTicked(window->findChild<KeyList *>(), CarolId));
    const QByteArray plain("Note to Carol.\n");
    edit->setPlainText(QString::fromLatin1(plain));
    runAction("encryptAction");
    const QByteArray message = edit->toPlainText().toLatin1();
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    QCOMPARE(recipientsOf(message), recipients);
    int code = -1;
    const QByteArray back = gpgDecrypt(message, QString(), &code);
    // Carol's secret key is not in the folder, so gpg can decrypt exactly when Alice's subkey is a
    // recipient. In the other two rows a failure is the expected result.
    QCOMPARE(code == 0, recipients.contains(AliceSubkey));
    if (code == 0)
        QCOMPARE(back, plain);
}

// Encrypt and Sign makes one message that gpg decrypts (the sender's own key) and verifies.
void TestSignatureBar::encryptAndSignVerifiesWithGpg()
{
    openWindow();
    QVERIFY(setTicked(window->findChild<KeyList *>(), CarolId));
    const QByteArray plain("Signed and sealed for Carol.\n");
    edit->setPlainText(QString::fromLatin1(plain));
    runAction("encryptSignAction");
    const QByteArray message = edit->toPlainText().toLatin1();
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would otherwise split the macro's argument.
    QCOMPARE(recipientsOf(message), (QStringList{AliceSubkey, CarolSubkey}));
    QTemporaryDir dir;
    // The plain text goes to a file because the status lines are sent to standard output; without
    // that the two would be mixed in `status`.
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    int code = -1;
    const QByteArray status =
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--status-fd"),
                QStringLiteral("1"), QStringLiteral("--output"), out, QStringLiteral("--decrypt")},
               message, &code);
    QCOMPARE(code, 0);
    // gpg writes GOODSIG followed by the long key id. The exit code alone would not show who
    // signed.
    QVERIFY2(status.contains("[GNUPG:] GOODSIG " + AliceId.toLatin1()), status.constData());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), plain);

    // Back in the program: decrypted, and the bar names the sender.
    runAction("decryptAction");
    // The editor still held the encrypted message, and Alice can open it because her own subkey
    // was added as a recipient.
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    QVERIFY(bar->lines().first().startsWith(QStringLiteral("Good signature from ") + AliceUser));
}

void TestSignatureBar::withoutSigningKeyNothingIsSigned()
{
    writeConf("[crypt]\nsigningKey=\n");
    openWindow();
    QVERIFY(setTicked(window->findChild<KeyList *>(), CarolId));
    edit->setPlainText(QStringLiteral("unsigned"));
    for (const char *name : {"signAction", "encryptSignAction"}) {
        // A new answerer for each turn, so that `seen` counts only the box of this command.
        ModalAnswerer answerer;
        runAction(name);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("No Signing Key"));
        // Encrypt and Sign must not fall back to encrypting alone: without a signing key the text
        // stays as it was.
        QCOMPARE(edit->toPlainText(), QStringLiteral("unsigned"));
    }
}

// The passphrase of the signing key is asked in the program's own prompt, for signing.
void TestSignatureBar::signingAsksThePassphraseInTheProgram()
{
    // Bob's key asks for a passphrase, and as the only secret key here it is the one that signs.
    resetPortableFolder({QStringLiteral("bob.sec.asc"), QStringLiteral("carol.pub.asc")});
    openWindow();
    edit->setPlainText(QStringLiteral("From Bob, signed.\n"));
    ModalAnswerer answerer;
    // Queued before the action runs, since the prompt opens while the command is under way.
    answerer.queueText(BobPassphrase);
    runAction("signAction");
    // One prompt for one signature. Its text has to name both the purpose and the key, so that the
    // user knows what the passphrase is for.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().className, QStringLiteral("QInputDialog"));
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("to sign the message")),
             qPrintable(answerer.seen.first().text));
    QVERIFY(answerer.seen.first().text.contains(QStringLiteral("Bob Example <bob@example.org>")));
    int code = -1;
    const QByteArray status = runGpg({QStringLiteral("--status-fd"), QStringLiteral("1"), QStringLiteral("--verify")},
                                     edit->toPlainText().toUtf8(), &code);
    QCOMPARE(code, 0);
    QVERIFY(status.contains("[GNUPG:] GOODSIG " + BobId.toLatin1()));
}

// The drop-down of the key dock and the settings dialog store the choice of the signing key.
void TestSignatureBar::signingKeyChoiceIsStored()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("dave.sec.asc")});
    openWindow();
    SignerBox *box = window->findChild<SignerBox *>();
    // Two secret keys: none is chosen for the user.
    QCOMPARE(box->fingerprint(), QString());
    // Two secret keys make three entries: there is one that stands for neither of them.
    QCOMPARE(box->count(), 3);
    const QString dave = fingerprintOf(DaveId);
    const int daveIndex = box->findData(dave);
    // findData() gives -1 for an unknown key. The check also protects the loop below, which would
    // never end if the index could not be reached.
    QVERIFY(daveIndex > 0);
    QCOMPARE(box->itemText(daveIndex), QStringLiteral("Dave Müller <dave@example.org> (%1)").arg(DaveId));
    box->setFocus();
    box->setCurrentIndex(0);
    // Key presses choose an entry as a user does: QComboBox sends activated() for them, but not
    // for setCurrentIndex().
    while (box->currentIndex() != daveIndex)
        QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(readConf().contains("signingKey=" + dave.toLatin1()));

    // The settings dialog shows the choice and stores another one.
    ModalAnswerer answerer;
    // Runs while the settings dialog is open. It first checks that the dialog shows what the
    // drop-down stored, then changes both settings and accepts.
    answerer.queue([](QWidget *w) {
        auto *signer = w->findChild<SignerBox *>();
        auto *self = w->findChild<QCheckBox *>(QStringLiteral("encryptToSelfCheck"));
        QVERIFY(signer && self);
        QCOMPARE(signer->fingerprint(), fingerprintOf(DaveId));
        QVERIFY(self->isChecked());
        signer->setCurrentIndex(signer->findData(fingerprintOf(AliceId)));
        self->setChecked(false);
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    action("openSettingsAction")->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    // The drop-down in the window follows the choice made in the dialog, without a restart or a
    // new listing.
    QCOMPARE(box->fingerprint(), fingerprintOf(AliceId));
    const QByteArray conf = readConf();
    QVERIFY(conf.contains("signingKey=" + fingerprintOf(AliceId).toLatin1()));
    QVERIFY(conf.contains("encryptToSelf=false"));
}

// The settings dialog opened before the keys are listed leaves the signing key unchosen, so
// the only secret key still signs once it is listed.
void TestSignatureBar::settingsBeforeTheListingKeepTheChoice()
{
    // The model has not been loaded, so it holds no keys, just as when the dialog is opened before
    // the listing is finished.
    KeyModel keys(engine(), appDir() + QStringLiteral("/icons/"));
    {
        // The block destroys the dialog and its settings before the file is read below.
        Settings settings;
        SettingsDialog dialog(settings, &keys);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }
    // This entry proves that OK did write the settings, so the absence of signingKey in the next
    // line means something. Had an empty choice been stored instead, nothing could be signed, as
    // withoutSigningKeyNothingIsSigned() shows.
    QVERIFY(readConf().contains("encryptToSelf=true"));
    QVERIFY(!readConf().contains("signingKey"));
    keys.reload();
    QVERIFY(waitForJobs());
    // A new Settings reads what was stored, and the policy falls back on the only secret key now
    // that it is listed.
    QCOMPARE(SigningPolicy(Settings(), &keys).signer(), fingerprintOf(AliceId));
}

// The file dialog makes a detached signature gpg accepts, and checks one against its file.
void TestSignatureBar::fileSignAndVerify()
{
    openWindow();
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("photo.bin"));
    // Binary data: the values run from 0 to 252 and start again, so byte 252 is 252 and byte 253
    // is 0. Zero bytes, line ends and values beyond ASCII all occur, so any treatment of the file
    // as text would show.
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 253);
    writeFile(data, bytes);

    FileEncryptionDialog dialog(window->services());
    // Shown without a modal loop of its own: the answerer takes only the boxes it opens.
    dialog.setModal(false);
    dialog.show();
    auto child = [&dialog](const char *name) { return dialog.findChild<QWidget *>(QLatin1String(name)); };
    auto *input = qobject_cast<QLineEdit *>(child("inputFileEdit"));
    auto *output = qobject_cast<QLineEdit *>(child("outputFileEdit"));
    qobject_cast<QRadioButton *>(child("signRadio"))->click();
    input->setText(data);
    output->setText(data + QStringLiteral(".asc"));
    {
        // The block limits the answerer to this one run, so that `seen` does not carry over into
        // the next.
        ModalAnswerer answerer;
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(waitForJobs());
        // Tried repeatedly, because the box may open a moment after the last job has finished.
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Done"));
    }
    int code = -1;
    // For a detached signature gpg takes the signature first and then the file it belongs to.
    runGpg({QStringLiteral("--verify"), data + QStringLiteral(".asc"), data}, QByteArray(), &code);
    QCOMPARE(code, 0);

    // The dialog has a bar of its own; `bar` is the one in the main window and is not used here.
    SignatureBar *fileBar = dialog.findChild<SignatureBar *>();
    QVERIFY(fileBar);
    for (const bool changed : {false, true}) {
        if (changed) {
            // Turns the byte 10 into 'X' and keeps the length, so only the content can give the
            // change away. `bytes` stays changed from here on, and the rest of the test works with
            // this version.
            bytes[10] = 'X';
            writeFile(data, bytes);
        }
        dialog.show();
        qobject_cast<QRadioButton *>(child("verifyRadio"))->click();
        // When verifying, the input is the signature and the other field names the signed file,
        // which is read and not written.
        input->setText(data + QStringLiteral(".asc"));
        output->setText(data);
        ModalAnswerer answerer;
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(waitForJobs());
        // Unlike the other modes, verifying reports in the bar alone: no box opens, and the dialog
        // stays so that the result can be read.
        QVERIFY(answerer.seen.isEmpty());
        QVERIFY(dialog.isVisible());
        QCOMPARE(fileBar->lines().size(), 1);
        const QString expected = changed ? QStringLiteral("Bad signature from %1, key ID %2: the file was changed "
                                                          "after it was signed")
                                               .arg(AliceUser, AliceId)
                                         : QStringLiteral("Good signature from %1, key ID %2").arg(AliceUser, AliceId);
        QVERIFY2(fileBar->lines().first().startsWith(expected), qPrintable(fileBar->lines().first()));
    }

    // Encrypted for Carol, signed and encrypted to the sender's key as the settings say: the
    // sender decrypts it, and the box that says so names the signer.
    qobject_cast<QRadioButton *>(child("encryptRadio"))->click();
    auto *signCheck = qobject_cast<QCheckBox *>(child("signCheck"));
    QVERIFY(signCheck->isVisible());
    // The box is already ticked, without the test having touched it.
    QVERIFY(signCheck->isChecked());
    QVERIFY(setTicked(dialog.findChild<KeyList *>(), CarolId));
    const QString sealed = data + QStringLiteral(".gpg");
    input->setText(data);
    output->setText(sealed);
    {
        ModalAnswerer answerer;
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(waitForJobs());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Done"));
    }
    QFile sealedFile(sealed);
    QVERIFY(sealedFile.open(QIODevice::ReadOnly));
    // Only Carol was ticked, so Alice's subkey comes from the setting that encrypts to the sender
    // as well.
    QCOMPARE(recipientsOf(sealedFile.readAll()), (QStringList{AliceSubkey, CarolSubkey}));

    dialog.show();
    qobject_cast<QRadioButton *>(child("decryptRadio"))->click();
    input->setText(sealed);
    output->setText(dir.filePath(QStringLiteral("back.bin")));
    // Declared outside the block because the queued function fills it by reference and it is
    // checked after the answerer is gone.
    QString details;
    {
        ModalAnswerer answerer;
        // The signer is named in the informative text of the box, which has to be read while the
        // box is still open; accept() then closes it. If some other kind of window came up,
        // `details` would stay empty and the check below would fail.
        answerer.queue([&details](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                details = box->informativeText();
                box->accept();
            }
        });
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(waitForJobs());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Done"));
    }
    QVERIFY2(details.startsWith(QStringLiteral("Good signature from %1, key ID %2").arg(AliceUser, AliceId)),
             qPrintable(details));
    QFile back(dir.filePath(QStringLiteral("back.bin")));
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Compared with `bytes` as changed in the verifying loop, since that is what was in the file
    // when it was encrypted.
    QCOMPARE(back.readAll(), bytes);
}

// Creates a QApplication, which the widgets need, and runs the slots. The .moc file is included
// after it because a class with Q_OBJECT that is declared in a source file needs its generated
// code in the same file.
QTEST_MAIN(TestSignatureBar)
#include "tst_signaturebar.moc"
