/*
 * Drives the key generation dialog through its real widgets and checks the outcome: the messages
 * shown, the parameter block meant for GnuPG, and the keys GnuPG lists afterwards. init() gives
 * every test row a fresh folder with Alice's key, new services and a key management window, and
 * cleanup() takes them down again. A dialog is answered while the triggered action is still being
 * handled, so a test queues its answers in a ModalAnswerer first, then triggers the action, waits
 * with waitForJobs() and compares last. Tests that must generate nothing go through withDialog();
 * the others queue answers for the question, progress and report boxes too.
 */
#include "command.h"
#include "gpgwin.h"
#include "keygendialog.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "themecolors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// Matches both the type and the object name, so a widget that is renamed or replaced by another
// class gives null. The callers use the result unchecked: the names in this file must stay in step
// with the dialog's.
template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// Clicks the real button, so the dialog's own checks run before this returns. The state read right
// after it is therefore the state OK left behind: still open after a refusal, hidden after
// acceptance.
void pressOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// One set of texts for the dialog. The rows build it by position, and all fields have the same
// type, so a changed field order would still compile and put texts into the wrong inputs.
struct Entries
{
    QString name;
    QString email;
    QString comment;
    QString password;
    QString repeat;
};

// Sets all five fields, empty ones included, so nothing remains from an earlier entry. The
// repetition goes in last: until then the two password fields may differ for a moment, which
// matters to whatever reacts to each change.
void fill(QWidget *dialog, const Entries &entries)
{
    child<QLineEdit>(dialog, "nameEdit")->setText(entries.name);
    child<QLineEdit>(dialog, "emailEdit")->setText(entries.email);
    child<QLineEdit>(dialog, "commentEdit")->setText(entries.comment);
    child<QLineEdit>(dialog, "passwordEdit")->setText(entries.password);
    child<QLineEdit>(dialog, "repeatPasswordEdit")->setText(entries.repeat);
}

// The messages end in a line break except the one about the password, which stands last when
// several are shown. Joined with +, they give the exact text of the error label, as in NameMessage
// + PasswordMessage.
const QString NameMessage = QStringLiteral("  Name must not be empty.  \n");
const QString LineMessage =
    QStringLiteral("  Name, E-Mail Address, Comment and Password must not contain line breaks.  \n");
const QString PasswordMessage = QStringLiteral("  Password and Repeat don't match.  ");
const QString PaddedMessage =
    QStringLiteral("  Name, E-Mail Address and Comment must not begin or end with a space.  \n");
const QString BracketMessage = QStringLiteral("  Name and Comment must not contain the characters < > ( ).  \n");
const QString AddressMessage = QStringLiteral("  The e-mail address must look like name@example.org.  \n");
const QString ControlMessage =
    QStringLiteral("  Name, E-Mail Address and Comment must not contain control characters.  \n");

// Looks the entry up by its stored value, not by its position, so the tests do not depend on the
// order of the list. An unknown value gives index -1, which leaves the box with no selection.
void chooseAlgorithm(QWidget *dialog, int algorithm)
{
    QComboBox *box = dialog->findChild<QComboBox *>(QStringLiteral("algorithmComboBox"));
    box->setCurrentIndex(box->findData(algorithm));
}

// Answers the question about a key without a password.
ModalAnswerer::Answer confirmNoPassword(bool yes, QString *asked)
{
    return [yes, asked](QWidget *w) {
        // Any other window is left untouched and the text stays empty, so the caller's comparison
        // with the expected question fails. The string pointed to must live until the answer has
        // run.
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return;
        *asked = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    };
}

// The progress dialog, if it shows before GnuPG has finished, is left to close itself; the
// report box that follows is answered. Queued twice, it fits either order.
ModalAnswerer::Answer okToReport(QString *icon)
{
    return [icon](QWidget *w) {
        // A progress dialog uses up this answer without writing the icon, and the second queued
        // answer then meets the report. If the report comes first, the second answer is simply
        // left over.
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return;
        *icon = box->icon() == QMessageBox::Information ? QStringLiteral("information")
                : box->icon() == QMessageBox::Warning   ? QStringLiteral("warning")
                                                        : QStringLiteral("other");
        // The suffix makes a comparison with plain "information" or "warning" fail, so the callers
        // also check, without saying so, that the report does not interpret markup in its text.
        if (box->textFormat() != Qt::PlainText)
            icon->append(QStringLiteral(", rich text"));
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    };
}

// Gives null if the last window seen was not a message box, such as a progress dialog with no
// report after it. The pointer leads into the list passed in, which must outlive it and stay
// unchanged meanwhile.
const Seen *lastBox(const QList<Seen> &seen)
{
    return !seen.isEmpty() && seen.last().className == QLatin1String("QMessageBox") ? &seen.last() : nullptr;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry Entries in a QVariant. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Entries)

class TestKeyGen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the first and last once for the whole run, init() and
    // cleanup() around every test row. A slot ending in _data fills the table for the test of the
    // same name.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void validation_data();
    void validation();
    void parameterBlock_data();
    void parameterBlock();
    void dialogInputs();
    void errorBandFollowsTheEntries();
    void tabOrderFollowsTheRows_data();
    void tabOrderFollowsTheRows();
    void emptyPasswordAsks_data();
    void emptyPasswordAsks();
    void strength_data();
    void strength();
    void generation_data();
    void generation();
    void generationFailureReported();
    void commandFinishesOnce_data();
    void commandFinishesOnce();
    void sequoiaEncryptsToDefaultKey();

private:
    // Opens the generation dialog and hands it to the answer; the dialog is rejected after it
    // unless the answer closed it.
    void withDialog(const std::function<void(QWidget *)> &answer);
    QStringList keyIdsInDb() const;

    // Owns the services, and through them the model below, which is only borrowed. The key
    // management window refers to the services as well, so it has to be deleted before they are
    // reset.
    std::unique_ptr<AppServices> services;
    KeyModel *model = nullptr;
    // Deleted by hand in cleanup(). Tests that open a main window delete it early and set it to
    // null, which makes the second delete there do nothing.
    KeyMgmt *mgmt = nullptr;
};

// Runs before the first init(), so that the identity and the settings path are in place when the
// first services are made.
void TestKeyGen::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

// The order matters: the folder is reset before the services exist, and the window is made last
// because it takes a reference to them. Waiting for the jobs here keeps the initial loading out of
// what the test itself observes.
void TestKeyGen::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    services = makeServices();
    model = services->keys();
    model->reload();
    mgmt = new KeyMgmt(*services);
    QVERIFY(waitForJobs());
}

// Takes down in the reverse order of init(): first the window that uses the services, then the
// services. The wait at the end lets running jobs finish before the next init() resets the folder.
void TestKeyGen::cleanup()
{
    delete mgmt;
    mgmt = nullptr;
    model = nullptr;
    services.reset();
    QVERIFY(waitForJobs());
}

void TestKeyGen::cleanupTestCase()
{
    stopAgent();
}

// Asks GnuPG itself instead of the program's model, so a test can compare the two. With the colon
// format, a "pub" line stands for one primary key and its field 4, counted from 0, is the key ID;
// subkeys have "sub" lines and are not counted.
QStringList TestKeyGen::keyIdsInDb() const
{
    QStringList ids;
    const QList<QByteArray> lines =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("pub:"))
            ids.append(QString::fromLatin1(line.split(':').value(4)));
    }
    return ids;
}

// For tests that look at the dialog without generating. The answer runs while the dialog is open,
// and a dialog still visible afterwards is rejected, since trigger() would otherwise not come back
// from a modal dialog. A failed check in here returns from this helper, not from the calling test.
void TestKeyGen::withDialog(const std::function<void(QWidget *)> &answer)
{
    ModalAnswerer answerer;
    bool answered = false;
    answerer.queue([&](QWidget *w) {
        answered = true;
        answer(w);
        if (w->isVisible())
            static_cast<QDialog *>(w)->reject();
    });
    mgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
    QVERIFY(waitForJobs());
    // Comes before the look at the first window seen, because the list is empty if the dialog
    // never appeared.
    QVERIFY(answered);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Generate Key"));
    // No progress dialog: nothing was generated.
    QCOMPARE(answerer.seen.size(), 1);
}

// Entries that OK must refuse, with the full text of the error label. Where several rules are
// broken the messages follow one another in a fixed order, so the expected text depends on that
// order too.
void TestKeyGen::validation_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");

    QTest::newRow("no name, passwords differ")
        << Entries{"", "", "", "secret-1", "secret-2"} << NameMessage + PasswordMessage;
    // The parameter block has one parameter to a line, so the text after the break would be read
    // as a parameter of its own. The rows with a break expect the message about line breaks alone,
    // not the ones about control characters or the address as well.
    QTest::newRow("line break in name") << Entries{"Mallory\nName-Email: x@example.org", "", "", "", ""} << LineMessage;
    QTest::newRow("line break in e-mail")
        << Entries{"Mallory Doe", "m@example.org\nExpire-Date: 1d", "", "", ""} << LineMessage;
    QTest::newRow("carriage return in comment")
        << Entries{"Mallory Doe", "", "note\r%no-protection", "", ""} << LineMessage;
    QTest::newRow("line break in password")
        << Entries{"Mallory Doe", "", "", "pass\nKey-Type: RSA", "pass\nKey-Type: RSA"} << LineMessage;
    // The NUL is added as a QChar because a C string ends at its first NUL: written inside the
    // literal, it would cut the comment down to "a". It is reported with the line breaks, unlike
    // the tab below.
    QTest::newRow("NUL in comment") << Entries{"Mallory Doe", "", QStringLiteral("a") + QChar(0) + "b", "", ""}
                                    << LineMessage;
    // GnuPG would trim these: the key's user id would not be the one typed.
    QTest::newRow("name begins with a space") << Entries{" Mallory Doe", "", "", "pw", "pw"} << PaddedMessage;
    // A tab breaks two rules at once: it is a control character, and it is white space at the end.
    // Both messages are expected, the one about control characters first.
    QTest::newRow("comment ends with a tab")
        << Entries{"Mallory Doe", "", "work\t", "pw", "pw"} << ControlMessage + PaddedMessage;
    QTest::newRow("e-mail is no address")
        << Entries{"Mallory Doe", "mallory at example", "", "pw", "pw"} << AddressMessage;
    QTest::newRow("e-mail without a domain")
        << Entries{"Mallory Doe", "mallory@example", "", "pw", "pw"} << AddressMessage;
    // GnuPG writes a user ID as Name (Comment) <address>, so these characters in a name or comment
    // would blur where its parts begin.
    QTest::newRow("brackets in the name") << Entries{"Mallory <m@example.org>", "", "", "pw", "pw"} << BracketMessage;
}

// Copies everything of interest out of the dialog while it is open, since withDialog() has
// rejected it by the time the comparisons run.
void TestKeyGen::validation()
{
    QFETCH(Entries, entries);
    QFETCH(QString, message);

    // Taken before the dialog opens, to show at the end that the refused entries left the keyring
    // as it was.
    const QStringList before = keyIdsInDb();
    QString shown;
    QColor colour;
    QColor textColour;
    bool filled = false;
    bool stillOpen = false;
    withDialog([&](QWidget *w) {
        fill(w, entries);
        pressOk(w);
        QLabel *error = child<QLabel>(w, "errorLabel");
        shown = error->text();
        // Reads the colour through the label's own background role and for the inactive group, so
        // the result does not depend on whether the test window has the focus.
        colour = error->palette().color(QPalette::Inactive, error->backgroundRole());
        textColour = error->palette().color(QPalette::Inactive, error->foregroundRole());
        filled = error->autoFillBackground();
        stillOpen = w->isVisible();
    });
    QCOMPARE(shown, message);
    // The error band's colour comes from the palette, so that it reads on a dark theme too.
    QCOMPARE(colour, ThemeColors::errorBackground(QApplication::palette()));
    QVERIFY(filled);
    QVERIFY(stillOpen);
    QCOMPARE(keyIdsInDb(), before);
}

// Each row gives the entries and the exact block expected from them, line order included. An empty
// key size leaves the size box alone, and a null date stands for a key that never expires.
void TestKeyGen::parameterBlock_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QDate>("expiry"); // null: "Never Expire" ticked
    QTest::addColumn<QString>("keySize");
    QTest::addColumn<QString>("block");

    // The part the two curve rows share. The name, the comment, the address and the expiry follow
    // it, and the lines for an empty comment or address are left out altogether.
    const QString curve = QStringLiteral("<GnupgKeyParms format=\"internal\">\nKey-Type: EDDSA\nKey-Curve: ed25519\n"
                                         "Key-Usage: sign\nSubkey-Type: ECDH\nSubkey-Curve: cv25519\n"
                                         "Subkey-Usage: encrypt\n");
    // Worked out from today's date, just as the date in the second row is, so the row does not go
    // stale.
    const QString inTwoYears = QDate::currentDate().addYears(2).toString(QStringLiteral("yyyy-MM-dd"));
    QTest::newRow("curve 25519, no comment, no e-mail, never, no password")
        << Entries{"Grace Tester", "", "", "", ""} << int(Core::KeyParameters::Curve25519) << QDate() << QString()
        << curve + "Name-Real: Grace Tester\nExpire-Date: 0\n%no-protection\n</GnupgKeyParms>";
    // The password never goes into the block: GnuPG asks for it.
    QTest::newRow("curve 25519, everything, two years")
        << Entries{QString::fromUtf8("Gr\u00e2ce Tester"), "grace@example.org", "work", "pw", "pw"}
        << int(Core::KeyParameters::Curve25519) << QDate::currentDate().addYears(2) << QString()
        << curve + QString::fromUtf8("Name-Real: Gr\u00e2ce Tester\nName-Comment: work\n") +
               "Name-Email: grace@example.org\nExpire-Date: " + inTwoYears + "\n</GnupgKeyParms>";
    QTest::newRow("RSA 4096")
        << Entries{"Grace Tester", "grace@example.org", "", "pw", "pw"} << int(Core::KeyParameters::Rsa) << QDate()
        << QStringLiteral("4096")
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: RSA\nKey-Length: 4096\nKey-Usage: sign\n"
           "Subkey-Type: RSA\nSubkey-Length: 4096\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Name-Email: grace@example.org\nExpire-Date: 0\n</GnupgKeyParms>";
    // GnuPG would round 2000 up to 2016 bits: the box shows and writes what GnuPG makes. DSA
    // stops at 3072 bits, ElGamal takes the size asked.
    QTest::newRow("DSA and ElGamal, size off the 32-bit grid")
        << Entries{"Grace Tester", "", "", "pw", "pw"} << int(Core::KeyParameters::DsaElGamal) << QDate()
        << QStringLiteral("2050")
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: DSA\nKey-Length: 2080\nKey-Usage: sign\n"
           "Subkey-Type: ELG-E\nSubkey-Length: 2080\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Expire-Date: 0\n</GnupgKeyParms>";
    // The size asked is above the DSA limit, so the two halves differ: 4096 gives a primary key of
    // 3072 bits and a subkey of 4096. In the row before, 2050 is not a multiple of 32 and becomes
    // 65 * 32 = 2080 for both.
    QTest::newRow("DSA and ElGamal 4096")
        << Entries{"Grace Tester", "", "", "pw", "pw"} << int(Core::KeyParameters::DsaElGamal) << QDate()
        << QStringLiteral("4096")
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: DSA\nKey-Length: 3072\nKey-Usage: sign\n"
           "Subkey-Type: ELG-E\nSubkey-Length: 4096\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Expire-Date: 0\n</GnupgKeyParms>";
}

// Compares the text the dialog would hand to GnuPG, without running a generation. OK is pressed
// once with passwords that differ, so the dialog stays open, and the block is read after the right
// repetition has been put back.
void TestKeyGen::parameterBlock()
{
    QFETCH(Entries, entries);
    QFETCH(int, algorithm);
    QFETCH(QDate, expiry);
    QFETCH(QString, keySize);
    QFETCH(QString, block);

    QString written;
    withDialog([&](QWidget *w) {
        fill(w, entries);
        chooseAlgorithm(w, algorithm);
        if (!keySize.isEmpty()) {
            // Types into the spin box's inner text field as a user would, since setValue() would
            // bypass the handling of typed text. Selecting all first makes the digits replace the
            // old number instead of being added to it.
            QLineEdit *sizeText = child<QSpinBox>(w, "keySizeSpinBox")->findChild<QLineEdit *>();
            sizeText->selectAll();
            QTest::keyClicks(sizeText, keySize);
        }
        if (expiry.isValid())
            child<QDateEdit>(w, "expiryDateEdit")->setDate(expiry);
        else
            child<QCheckBox>(w, "neverExpireCheckBox")->click();
        // A password in the repetition only: validation stops OK, the size box has its say.
        child<QLineEdit>(w, "repeatPasswordEdit")->setText(entries.repeat + QStringLiteral("x"));
        // Has to come before the repetition is corrected: with matching passwords OK would accept
        // the dialog and start a generation.
        pressOk(w);
        child<QLineEdit>(w, "repeatPasswordEdit")->setText(entries.repeat);
        // The cast is unchecked and relies on generateKeyAction opening a KeyGenDialog.
        written = static_cast<KeyGenDialog *>(w)->parameters().block();
    });
    QCOMPARE(written, block);
}

// Pins the state the dialog opens with and how its inputs switch each other on and off. A failed
// check leaves only the lambda, so withDialog() still closes the dialog.
void TestKeyGen::dialogInputs()
{
    withDialog([&](QWidget *w) {
        QComboBox *algorithm = child<QComboBox>(w, "algorithmComboBox");
        QCOMPARE(algorithm->count(), 3);
        QCOMPARE(algorithm->currentText(), QStringLiteral("Curve 25519 (recommended)"));
        QCOMPARE(algorithm->itemText(1), QStringLiteral("RSA"));
        QCOMPARE(algorithm->itemText(2), QStringLiteral("DSA and ElGamal (old)"));

        // The size applies to RSA and DSA/ElGamal only.
        QSpinBox *size = child<QSpinBox>(w, "keySizeSpinBox");
        QVERIFY(!size->isEnabled());
        chooseAlgorithm(w, Core::KeyParameters::Rsa);
        QVERIFY(size->isEnabled());
        chooseAlgorithm(w, Core::KeyParameters::DsaElGamal);
        QVERIFY(size->isEnabled());
        // Going back to the curve must switch the size box off again; the first check alone would
        // also pass if the box were merely disabled at the start.
        chooseAlgorithm(w, Core::KeyParameters::Curve25519);
        QVERIFY(!size->isEnabled());
        QCOMPARE(size->value(), 3072);
        QCOMPARE(size->singleStep(), 256);
        QCOMPARE(size->minimum(), 2048);
        QCOMPARE(size->maximum(), 4096);

        // Two years from today, changeable.
        QDateEdit *date = child<QDateEdit>(w, "expiryDateEdit");
        QCOMPARE(date->date(), QDate::currentDate().addYears(2));
        // Tomorrow is the earliest day on offer, so a key cannot be given a date that has already
        // come.
        QCOMPARE(date->minimumDate(), QDate::currentDate().addDays(1));
        QVERIFY(date->isEnabled());
        // Clicked twice, to see the date go off and come back on. The box is unticked when the
        // dialog opens.
        child<QCheckBox>(w, "neverExpireCheckBox")->click();
        QVERIFY(!date->isEnabled());
        child<QCheckBox>(w, "neverExpireCheckBox")->click();
        QVERIFY(date->isEnabled());

        QSlider *slider = child<QSlider>(w, "strengthSlider");
        // The slider only displays the strength of the password, so the user cannot move it.
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->maximum(), 6);
    });
}

// Once shown, the error band says what is still wrong, and goes when nothing is.
void TestKeyGen::errorBandFollowsTheEntries()
{
    QStringList texts;
    QList<bool> marked;
    withDialog([&](QWidget *w) {
        QLabel *error = child<QLabel>(w, "errorLabel");
        // Text and fill are recorded together, so entry n of both lists belongs to the same step.
        const auto note = [&] {
            texts.append(error->text());
            marked.append(error->autoFillBackground());
        };
        fill(w, Entries{"", "", "", "pw-1", "pw-2"});
        note();
        pressOk(w);
        note();
        child<QLineEdit>(w, "nameEdit")->setText(QStringLiteral("Jo"));
        note();
        child<QLineEdit>(w, "repeatPasswordEdit")->setText(QStringLiteral("pw-1"));
        note();
        // Gone, it does not come back while the user types; OK shows it again.
        child<QLineEdit>(w, "emailEdit")->setText(QStringLiteral("jo at example"));
        note();
        pressOk(w);
        note();
    });
    QCOMPARE(texts, (QStringList{QString(), NameMessage + PasswordMessage, PasswordMessage, QString(), QString(),
                                 AddressMessage}));
    QCOMPARE(marked, (QList<bool>{false, true, true, false, false, true}));
}

// The expected order is put together from the rows before and after the size box, so the two cases
// differ in that one entry and nowhere else.
void TestKeyGen::tabOrderFollowsTheRows_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QStringList>("order");
    const QStringList before{"nameEdit", "emailEdit", "commentEdit", "expiryDateEdit", "neverExpireCheckBox"};
    const QStringList after{"passwordEdit", "repeatPasswordEdit", "algorithmComboBox"};
    // Curve 25519 has one size: its box is off and passed over.
    QTest::newRow("curve 25519") << int(Core::KeyParameters::Curve25519) << before + after;
    QTest::newRow("RSA") << int(Core::KeyParameters::Rsa) << before + QStringList{"keySizeSpinBox"} + after;
}

// Presses Tab until as many different inputs have been visited as expected. The algorithm is
// chosen before the first Tab because it decides whether the size box can take the focus.
void TestKeyGen::tabOrderFollowsTheRows()
{
    QFETCH(int, algorithm);
    QFETCH(QStringList, order);
    QStringList visited;
    withDialog([&](QWidget *w) {
        chooseAlgorithm(w, algorithm);
        child<QLineEdit>(w, "nameEdit")->setFocus();
        // The date takes a Tab for each of its parts before it lets go.
        for (int presses = 0; presses < 3 * order.size() && visited.size() < order.size(); ++presses) {
            // Asks the dialog for its focus widget rather than the application, which would report
            // none if the test window were not the active one.
            QWidget *focus = w->focusWidget();
            if (!focus)
                break;
            // A spin box's text field stands for the box.
            const QString name = focus->objectName().isEmpty() && focus->parentWidget()
                                     ? focus->parentWidget()->objectName()
                                     : focus->objectName();
            // Repeated stops in the same input count once, so the three parts of the date give one
            // entry. The limit on presses, 24 for the eight inputs of the curve, ends the loop if
            // the focus gets stuck.
            if (visited.isEmpty() || visited.last() != name)
                visited.append(name);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    });
    QCOMPARE(visited, order);
}

void TestKeyGen::emptyPasswordAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("declined") << false;
    QTest::newRow("confirmed") << true;
}

// The question opens from within pressOk() and is answered there, so the line after it already
// sees the result: after No the dialog is still open with the entries, after Yes it is gone and
// the generation goes ahead.
void TestKeyGen::emptyPasswordAsks()
{
    QFETCH(bool, yes);
    QString asked;
    QString reportIcon;
    bool stillOpen = false;
    ModalAnswerer answerer;
    answerer.queue([&](QWidget *w) {
        fill(w, Entries{"Nora Nopass", "nora@example.org", "", "", ""});
        pressOk(w);
        stillOpen = w->isVisible();
        // After No the dialog waits for further input and has to be rejected here, or the action
        // would not return.
        if (stillOpen)
            static_cast<QDialog *>(w)->reject();
    });
    answerer.queue(confirmNoPassword(yes, &asked));
    answerer.queue(okToReport(&reportIcon));
    answerer.queue(okToReport(&reportIcon));
    mgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(asked, QStringLiteral("You have entered no password. The secret key will be stored without protection: "
                                   "anyone who gets a copy of it can use it.\n\nGenerate the key without a password?"));
    QCOMPARE(stillOpen, !yes);
    // Alice's key is there from the start: declining leaves that one, confirming makes it two.
    QCOMPARE(keyIdsInDb().size(), yes ? 2 : 1);
    if (yes)
        QCOMPARE(reportIcon, QStringLiteral("information"));
}

// The rows compare with each other. Length lifts "abc" from 1 to 3 at eight letters, and mixing
// the kinds at the same length gives 6, the slider's maximum. A combining mark adds nothing to
// "abc", while a space lifts three characters from 1 to 2.
void TestKeyGen::strength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("strength");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("three lower-case") << "abc" << 1;
    QTest::newRow("eight lower-case") << "abcdefgh" << 3;
    QTest::newRow("all kinds, eight") << "Abcdef1!" << 6;
    QTest::newRow("non-ASCII letters are word characters") << QString::fromUtf8("\u00e4\u00f6\u00fc") << 0;
    QTest::newRow("a combining mark is a word character") << QString::fromUtf8("abc\u0301") << 1;
    QTest::newRow("a digit of another script") << QString::fromUtf8("\u0663") << 1;
    QTest::newRow("space") << "a b" << 2;
}

// The starting value -1 is expected by no row, so the test fails if the answer never runs.
void TestKeyGen::strength()
{
    QFETCH(QString, password);
    QFETCH(int, strength);
    int value = -1;
    withDialog([&](QWidget *w) {
        QLineEdit *edit = child<QLineEdit>(w, "passwordEdit");
        // An empty text set on an empty field changes nothing and sends no signal. Starting from
        // another text makes every row a real change, so the empty row checks that the slider goes
        // back to 0.
        edit->setText(QStringLiteral("x"));
        edit->setText(password);
        value = child<QSlider>(w, "strengthSlider")->value();
    });
    QCOMPARE(value, strength);
}

// A size of 0 means that the size box is left alone. The colons around the numbers make them match
// whole fields; the second number is the OpenPGP algorithm: 22 for EdDSA, 18 for ECDH, 1 for RSA,
// 17 for DSA, 16 for ElGamal.
void TestKeyGen::generation_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("password");
    // GnuPG's colon listing: size and algorithm of the primary key, then of the subkey.
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<QByteArray>("subkey");
    QTest::addColumn<QStringList>("listed"); // the algorithms the program's listing names
    QTest::newRow("curve 25519, no password")
        << int(Core::KeyParameters::Curve25519) << 0 << QString() << QByteArray(":255:22:") << QByteArray(":255:18:")
        << QStringList{QStringLiteral("ed25519"), QStringLiteral("cv25519")};
    QTest::newRow("curve 25519, password")
        << int(Core::KeyParameters::Curve25519) << 0 << QStringLiteral("Gina-pw-1") << QByteArray(":255:22:")
        << QByteArray(":255:18:") << QStringList{QStringLiteral("ed25519"), QStringLiteral("cv25519")};
    QTest::newRow("RSA 2048, password") << int(Core::KeyParameters::Rsa) << 2048 << QStringLiteral("Gina-pw-1")
                                        << QByteArray(":2048:1:") << QByteArray(":2048:1:")
                                        << QStringList{QStringLiteral("rsa2048"), QStringLiteral("rsa2048")};
    QTest::newRow("DSA and ElGamal 2048, password")
        << int(Core::KeyParameters::DsaElGamal) << 2048 << QStringLiteral("Gina-pw-1") << QByteArray(":2048:17:")
        << QByteArray(":2048:16:") << QStringList{QStringLiteral("dsa2048"), QStringLiteral("elg2048")};
}

// Follows one new key all the way: dialog, GnuPG's own listing, report, model, both key lists, and
// finally a text encrypted and decrypted with it.
void TestKeyGen::generation()
{
    QFETCH(int, algorithm);
    QFETCH(int, size);
    QFETCH(QString, password);
    QFETCH(QByteArray, primary);
    QFETCH(QByteArray, subkey);
    QFETCH(QStringList, listed);

    // The running program: main window, key management opened from it.
    delete mgmt;
    mgmt = nullptr;
    std::unique_ptr<GpgWin> window(new MainWindow());
    window->show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(*window);
    QVERIFY(keyMgmt);
    // The window's own model, not the one from init(), which belongs to other services and sees
    // nothing of this generation.
    KeyModel *keys = window->services().keys();
    QCOMPARE(keys->rowCount(), 1);
    // The spies start after the first loading is done, so they record what the generation alone
    // changes.
    QSignalSpy resets(keys, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(keys, &QAbstractItemModel::rowsInserted);

    const QString name = QStringLiteral("Gina Generated");
    QString reportIcon;
    QList<Seen> seen;
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            fill(w, Entries{name, "gina@example.org", "", password, password});
            chooseAlgorithm(w, algorithm);
            if (size)
                child<QSpinBox>(w, "keySizeSpinBox")->setValue(size);
            pressOk(w);
        });
        QString asked;
        if (password.isEmpty())
            answerer.queue(confirmNoPassword(true, &asked));
        answerer.queue(okToReport(&reportIcon));
        answerer.queue(okToReport(&reportIcon));
        keyMgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
        QVERIFY(waitForJobs());
        // Copied out because the answerer ends with this block. The later steps use a new one,
        // whose list then holds nothing but the prompts for encrypting and decrypting.
        seen = answerer.seen;
    }
    // The dialog, the question about no password, perhaps the progress dialog, and the report.
    // GnuPG's questions for the new key's passphrase are answered with the one typed: no prompt.
    const int questions = password.isEmpty() ? 1 : 0;
    // With a password that makes 2 or 3 windows, without one 3 or 4, depending on whether GnuPG
    // finishes before the progress dialog appears.
    QVERIFY(seen.size() == 2 + questions || seen.size() == 3 + questions);
    for (const Seen &s : seen)
        QVERIFY2(s.title != QLatin1String("Enter Password"), qPrintable(s.text));

    // GnuPG made what was asked, expiring in two years.
    const QByteArray listing = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys"), name});
    const QList<QByteArray> lines = listing.split('\n');
    // The first "sec" line describes the primary key and the first "ssb" line its subkey. Both
    // must exist before they are used below, and the listing is printed if they do not.
    const auto sec = std::find_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith("sec:"); });
    const auto ssb = std::find_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.startsWith("ssb:"); });
    QVERIFY2(sec != lines.end() && ssb != lines.end(), listing.constData());
    QVERIFY2(sec->contains(primary) && ssb->contains(subkey), listing.constData());
    // Field 6 holds the expiry in seconds since 1970. One day of tolerance covers the time zone
    // and a run that passes midnight.
    const QDate expires = QDateTime::fromSecsSinceEpoch(sec->split(':').value(6).toLongLong()).date();
    QVERIFY2(qAbs(expires.daysTo(QDate::currentDate().addYears(2))) <= 1, qPrintable(expires.toString()));
    QString newId;
    QString newFingerprint;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("sec:"))
            newId = QString::fromLatin1(line.split(':').value(4));
        // Subkeys have "fpr" lines of their own further down. Keeping the first one takes the
        // fingerprint of the primary key, which is the one the report names.
        if (line.startsWith("fpr:") && newFingerprint.isEmpty())
            newFingerprint = QString::fromLatin1(line.split(':').value(9));
    }
    QVERIFY(!newId.isEmpty());
    QCOMPARE(newFingerprint.size(), 40);

    // The report names the new key's fingerprint in groups of four and tells how to back it up.
    const Seen *report = lastBox(seen);
    QVERIFY(report);
    QCOMPARE(report->title, QStringLiteral("Generate Key"));
    QCOMPARE(reportIcon, QStringLiteral("information"));
    QString grouped;
    // The 40 digits become ten groups with nine spaces between them, 49 characters in all; the
    // first group gets no space in front.
    for (int i = 0; i < newFingerprint.size(); i += 4)
        grouped += (i ? QStringLiteral(" ") : QString()) + newFingerprint.mid(i, 4);
    QCOMPARE(report->text,
             QStringLiteral(
                 "The key pair has been generated.\n\nFingerprint:\n%1\n\nExport a backup of its secret key and keep "
                 "it in a safe place: open the key's details (Show Key Details) and choose \"Export Private Key\".")
                 .arg(grouped));

    // Only the new key was listed again, and every key list shows the new pair.
    QCOMPARE(resets.size(), 0);
    // One insertion and no reset means that the list was extended in place. A complete reload
    // would also end at two rows but would show up in the spy for resets.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(keys->rowCount(), 2);
    QStringList algorithms;
    for (const Core::Subkey &sub : keys->keyByFingerprint(newFingerprint).subkeys())
        algorithms << sub.algorithmName;
    QCOMPARE(algorithms, listed);
    // One list belongs to the main window, the other to key management. The new key has to appear
    // in both, without either having been opened afresh.
    const QList<KeyList *> lists = window->findChildren<KeyList *>() + keyMgmt->findChildren<KeyList *>();
    QCOMPARE(lists.size(), 2);
    for (KeyList *list : lists) {
        QCOMPARE(list->view()->model()->rowCount(), 2);
        QCOMPARE(cellText(list, newId, KeyModel::NameColumn), name);
        const int row = keyRow(list, newId);
        QVERIFY(list->view()->model()->index(row, 0).data(KeyModel::SecretRole).toBool());
        QVERIFY(!list->view()->model()->index(row, KeyModel::SecretColumn).data(Qt::DecorationRole).isNull());
        // This is the only place the test picks a key before it encrypts below.
        QVERIFY(setTicked(list, newId));
    }

    // The new pair encrypts and decrypts a text in the main window.
    QPlainTextEdit *edit = window->findChild<QPlainTextEdit *>();
    // Letters outside ASCII show that the text's encoding survives the way there and back.
    const QString text = QString::fromUtf8("Gr\u00fc\u00dfe an Gina");
    edit->setPlainText(text);
    ModalAnswerer answerer;
    window->findChild<QAction *>(QStringLiteral("encryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    // Queued after the encryption, which needs no secret key and must not ask for anything. A
    // prompt at that point would raise the number of windows seen and fail the count below.
    if (!password.isEmpty())
        answerer.queueText(password);
    window->findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), text);
    // A password protects the key, and only then is one asked for.
    QCOMPARE(answerer.seen.size(), password.isEmpty() ? 0 : 1);
    // A password queued but never asked for would still be pending here.
    QCOMPARE(answerer.pending(), 0);
}

// The failure has to reach the user as a warning and leave both the keyring and the model with
// Alice's key alone.
void TestKeyGen::generationFailureReported()
{
    // GnuPG refuses an expiry date in the past; the dialog offers none, so the test moves its
    // lower bound.
    QString reportIcon;
    ModalAnswerer answerer;
    answerer.queue([](QWidget *w) {
        fill(w, Entries{"Hank Refused", "hank@example.org", "", "pw", "pw"});
        QDateEdit *expiry = child<QDateEdit>(w, "expiryDateEdit");
        // The bound must move first: a date edit does not take a date below its minimum, so the
        // other order would not set the date in 2001.
        expiry->setMinimumDate(QDate(2000, 1, 1));
        expiry->setDate(QDate(2001, 2, 3));
        pressOk(w);
    });
    answerer.queue(okToReport(&reportIcon));
    answerer.queue(okToReport(&reportIcon));
    mgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
    QVERIFY(waitForJobs());

    const Seen *report = lastBox(answerer.seen);
    QVERIFY(report);
    QCOMPARE(report->title, QStringLiteral("Generate Key"));
    QCOMPARE(reportIcon, QStringLiteral("warning"));
    // GnuPG says no more than this about a parameter it rejects.
    QCOMPARE(report->text, QStringLiteral("The key could not be generated:\nGeneral error"));
    QCOMPARE(keyIdsInDb(), QStringList{AliceId});
    QCOMPARE(model->rowCount(), 1);
}

// Five ways a generation can end. One of them adds a key, and the two that stop GnuPG at work
// expect a message in the status bar.
void TestKeyGen::commandFinishesOnce_data()
{
    QTest::addColumn<QString>("end"); // how the generation ends
    QTest::addColumn<int>("newKeys");
    QTest::addColumn<QString>("status");
    QTest::newRow("generated") << "generated" << 1 << QString();
    QTest::newRow("dialog cancelled") << "dialog cancelled" << 0 << QString();
    QTest::newRow("refused by GnuPG") << "refused" << 0 << QString();
    QTest::newRow("Cancel while GnuPG works") << "cancel button" << 0 << QStringLiteral("Cancelled");
    // The window only hides; what it ran must not go on unseen, nor leave a key half made.
    QTest::newRow("window closed while GnuPG works") << "window closed" << 0 << QStringLiteral("Cancelled");
}

// Whichever way it ends, the command must report its end exactly once, be destroyed, and leave the
// window ready for the next one.
void TestKeyGen::commandFinishesOnce()
{
    QFETCH(QString, end);
    QFETCH(int, newKeys);
    QFETCH(QString, status);

    mgmt->show();
    const bool whileRunning = end == QLatin1String("cancel button") || end == QLatin1String("window closed");
    // Becomes null by itself when the command is deleted, so the check further down shows that the
    // object is gone and not merely finished.
    QPointer<Command> command;
    int finished = 0;
    bool progressShown = false;
    // Set up after the window is shown and before the action is triggered, so it collects the
    // messages of this one run.
    QSignalSpy messages(mgmt->statusBar(), &QStatusBar::messageChanged);
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            // The command is looked up while the dialog is open, the first moment the test gets
            // control after the trigger. If none is found, nothing is connected and the count
            // stays at 0, which the final check reports.
            command = mgmt->findChild<Command *>();
            if (command)
                connect(command, &Command::finished, this, [&finished] { ++finished; });
            if (end == QLatin1String("dialog cancelled")) {
                static_cast<QDialog *>(w)->reject();
                return;
            }
            // A name of two letters: GnuPG takes it. RSA 4096 takes GnuPG long enough to be
            // stopped on its way.
            fill(w, Entries{"Jo", "jo@example.org", "", "Jo-pw-1", "Jo-pw-1"});
            chooseAlgorithm(w, whileRunning ? Core::KeyParameters::Rsa : Core::KeyParameters::Curve25519);
            if (whileRunning)
                child<QSpinBox>(w, "keySizeSpinBox")->setValue(4096);
            if (end == QLatin1String("refused")) {
                QDateEdit *expiry = child<QDateEdit>(w, "expiryDateEdit");
                expiry->setMinimumDate(QDate(2000, 1, 1));
                expiry->setDate(QDate(2001, 2, 3));
            }
            pressOk(w);
        });
        // While GnuPG works, the second window must be the progress dialog, so a single answer is
        // queued. In the other cases a report may follow, with or without a progress dialog before
        // it; a cancelled dialog leaves both answers unused.
        if (whileRunning) {
            answerer.queue([&](QWidget *w) {
                // Recorded before the button or the window is used, since either of them ends the
                // progress dialog.
                progressShown = w->findChild<QPushButton *>(QStringLiteral("cancelGenerationButton")) != nullptr;
                if (end == QLatin1String("cancel button"))
                    w->findChild<QPushButton *>(QStringLiteral("cancelGenerationButton"))->click();
                else
                    mgmt->close();
            });
        } else {
            QString icon;
            answerer.queue(okToReport(&icon));
            answerer.queue(okToReport(&icon));
        }
        mgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
        QVERIFY(waitForJobs());
        // Not a second time, later.
        QTest::qWait(50);
        if (whileRunning) {
            QVERIFY(progressShown);
            // No report after a cancel.
            QCOMPARE(answerer.seen.size(), 2);
        }
    }
    QCOMPARE(finished, 1);
    QVERIFY(command.isNull());
    QCOMPARE(keyIdsInDb().size(), 1 + newKeys);
    QCOMPARE(model->rowCount(), 1 + newKeys);
    if (newKeys)
        QVERIFY(
            runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("jo@example.org")})
                .contains(":Jo <jo@example.org>:"));
    // Nothing is left behind: no progress dialog, no wait cursor, the actions back on.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!(w->isVisible() && qobject_cast<QDialog *>(w)), qPrintable(w->windowTitle()));
    // An override cursor left set would stay for the whole application, not just for this window.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(mgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->isEnabled());
    QStringList shown;
    for (const QList<QVariant> &arguments : std::as_const(messages))
        shown.append(arguments.value(0).toString());
    // The join checks the number of messages along with their text: "Cancelled" shown twice would
    // read "Cancelled|Cancelled" and fail.
    QCOMPARE(shown.join(QLatin1Char('|')), status);
}

// Checks the key that the dialog's defaults make against a second OpenPGP program: sq encrypts to
// the exported certificate, and the main window decrypts the result. Without sq the test is
// skipped, not failed.
void TestKeyGen::sequoiaEncryptsToDefaultKey()
{
    // Sequoia refuses keys it deems too weak as recipients: the default key must not be one.
    const QString sq = QStandardPaths::findExecutable(QStringLiteral("sq"));
    if (sq.isEmpty())
        QSKIP("Sequoia's sq is not installed");
    delete mgmt;
    mgmt = nullptr;
    std::unique_ptr<GpgWin> window(new MainWindow());
    window->show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(*window);
    QVERIFY(keyMgmt);
    const QString password = QStringLiteral("Sq-interop-1");
    {
        QString reportIcon;
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            // The algorithm, size and expiry are left as the dialog offers them, because the
            // default key is what is being tested.
            fill(w, Entries{"Ivy Interop", "ivy@example.org", "", password, password});
            pressOk(w);
        });
        answerer.queue(okToReport(&reportIcon));
        answerer.queue(okToReport(&reportIcon));
        keyMgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
        QVERIFY(waitForJobs());
        // Stops here if the generation failed, before an empty export could make sq the apparent
        // cause.
        QCOMPARE(reportIcon, QStringLiteral("information"));
    }
    // The folder and the certificate in it are removed when this object goes out of scope, so it
    // has to live until sq has finished.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString certFile = dir.filePath(QStringLiteral("ivy.pub.asc"));
    QFile cert(certFile);
    QVERIFY(cert.open(QIODevice::WriteOnly));
    cert.write(runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), QStringLiteral("ivy@example.org")}));
    // Closing writes out what is still buffered; sq opens the file by its name and would otherwise
    // find it incomplete.
    cert.close();

    const QByteArray plain = "Sequoia to sealpad";
    QProcess encrypt;
    encrypt.start(sq, {QStringLiteral("encrypt"), QStringLiteral("--recipient-cert"), certFile});
    QVERIFY(encrypt.waitForStarted());
    encrypt.write(plain);
    // Tells sq that its input has ended. Without this it would go on waiting for more text and run
    // into the limit of 60 seconds below.
    encrypt.closeWriteChannel();
    QVERIFY(encrypt.waitForFinished(60000));
    QVERIFY2(encrypt.exitCode() == 0, encrypt.readAllStandardError().constData());
    const QByteArray message = encrypt.readAllStandardOutput();
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));

    QPlainTextEdit *edit = window->findChild<QPlainTextEdit *>();
    // The message is ASCII-armored, so reading it as Latin-1 loses nothing.
    edit->setPlainText(QString::fromLatin1(message));
    ModalAnswerer answerer;
    answerer.queueText(password);
    window->findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    // Exactly one window is expected: the prompt for the new key's password, answered from the
    // queue.
    QCOMPARE(answerer.seen.size(), 1);
}

// Creates the QApplication that the widgets need and runs the slots. The class with Q_OBJECT is
// defined in this source file and not in a header, so moc's code for it has to be included after
// it.
QTEST_MAIN(TestKeyGen)
#include "tst_keygen.moc"
