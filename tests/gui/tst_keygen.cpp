#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "session.h"
#include "startup.h"
#include "testsupport.h"
#include "themecolors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

template <typename T> T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

void pressOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

struct Entries
{
    QString name;
    QString email;
    QString comment;
    QString password;
    QString repeat;
};

void fill(QWidget *dialog, const Entries &entries)
{
    child<QLineEdit>(dialog, "nameEdit")->setText(entries.name);
    child<QLineEdit>(dialog, "emailEdit")->setText(entries.email);
    child<QLineEdit>(dialog, "commentEdit")->setText(entries.comment);
    child<QLineEdit>(dialog, "passwordEdit")->setText(entries.password);
    child<QLineEdit>(dialog, "repeatPasswordEdit")->setText(entries.repeat);
}

const QString NameMessage = QStringLiteral("  Name must contain at least five characters.  \n");
const QString LineMessage =
    QStringLiteral("  Name, E-Mailaddress, Comment and Password must not contain line breaks.  \n");
const QString PasswordMessage = QStringLiteral("  Password and Repeat don't match.  ");

// The progress dialog, if it shows before GnuPG has finished, is left to close itself; the
// report box that follows is answered. Queued twice, it fits either order.
ModalAnswerer::Answer okToReport(QString *icon)
{
    return [icon](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return;
        *icon = box->icon() == QMessageBox::Information ? QStringLiteral("information")
                : box->icon() == QMessageBox::Warning   ? QStringLiteral("warning")
                                                        : QStringLiteral("other");
        if (box->textFormat() != Qt::PlainText)
            icon->append(QStringLiteral(", rich text"));
        box->button(QMessageBox::Ok)->click();
    };
}

const Seen *lastBox(const QList<Seen> &seen)
{
    return !seen.isEmpty() && seen.last().className == QLatin1String("QMessageBox") ? &seen.last() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestKeyGen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void validation_data();
    void validation();
    void parameterBlock_data();
    void parameterBlock();
    void dialogInputs();
    void strength_data();
    void strength();
    void generation_data();
    void generation();
    void generationFailureReported();

private:
    // Opens the generation dialog and hands it to the answer; the dialog is rejected after it
    // unless the answer closed it.
    void withDialog(const std::function<void(QWidget *)> &answer);
    QStringList keyIdsInDb() const;

    std::unique_ptr<KeyModel> model;
    std::unique_ptr<PassphrasePrompt> prompt;
    KeyMgmt *mgmt = nullptr;
};

void TestKeyGen::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestKeyGen::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
    prompt = std::make_unique<PassphrasePrompt>();
    model->reload();
    mgmt = new KeyMgmt(Session{engine(), model.get(), prompt.get(), appDir() + QStringLiteral("/icons/")});
    QVERIFY(waitForJobs());
}

void TestKeyGen::cleanup()
{
    delete mgmt;
    mgmt = nullptr;
    model.reset();
    prompt.reset();
    QVERIFY(waitForJobs());
}

void TestKeyGen::cleanupTestCase()
{
    stopAgent();
}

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
    QVERIFY(answered);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Generate Key"));
    // No progress dialog: nothing was generated.
    QCOMPARE(answerer.seen.size(), 1);
}

void TestKeyGen::validation_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");

    QTest::newRow("short name, passwords differ")
        << Entries{"Abcd", "", "", "secret-1", "secret-2"} << NameMessage + PasswordMessage;
    QTest::newRow("line break in name") << Entries{"Mallory\nName-Email: x@example.org", "", "", "", ""} << LineMessage;
    QTest::newRow("line break in e-mail")
        << Entries{"Mallory Doe", "m@example.org\nExpire-Date: 1d", "", "", ""} << LineMessage;
    QTest::newRow("carriage return in comment")
        << Entries{"Mallory Doe", "", "note\r%no-protection", "", ""} << LineMessage;
    QTest::newRow("line break in password")
        << Entries{"Mallory Doe", "", "", "pass\nKey-Type: RSA", "pass\nKey-Type: RSA"} << LineMessage;
    QTest::newRow("NUL in comment") << Entries{"Mallory Doe", "", QStringLiteral("a") + QChar(0) + "b", "", ""}
                                    << LineMessage;
}

void TestKeyGen::validation()
{
    QFETCH(Entries, entries);
    QFETCH(QString, message);

    const QStringList before = keyIdsInDb();
    QString shown;
    QColor colour;
    bool filled = false;
    bool stillOpen = false;
    withDialog([&](QWidget *w) {
        fill(w, entries);
        pressOk(w);
        QLabel *error = child<QLabel>(w, "errorLabel");
        shown = error->text();
        colour = error->palette().color(QPalette::Inactive, QPalette::Window);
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

void TestKeyGen::parameterBlock_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QDate>("expiry"); // null: "Never Expire" stays ticked
    QTest::addColumn<QString>("keySize");
    QTest::addColumn<QString>("block");

    const QString head = QStringLiteral("<GnupgKeyParms format=\"internal\">\nKey-Type: DSA\nKey-Length: 1024\n"
                                        "Subkey-Type: ELG-E\nSubkey-Length: ");
    QTest::newRow("no comment, no e-mail, never, no password")
        << Entries{"Grace Tester", "", "", "", ""} << QDate() << QString()
        << head + "2048\nName-Real: Grace Tester\nExpire-Date: 0\n%no-protection\n</GnupgKeyParms>";
    QTest::newRow("everything, a date")
        << Entries{QString::fromUtf8("Gr\u00e2ce Tester"), "grace@example.org", "work", "pw", "pw"}
        << QDate::currentDate().addYears(1) << QStringLiteral("3072")
        << head + QString::fromUtf8("3072\nName-Real: Gr\u00e2ce Tester\nName-Comment: work\n") +
               "Name-Email: grace@example.org\nExpire-Date: " +
               QDate::currentDate().addYears(1).toString(QStringLiteral("yyyy-MM-dd")) +
               "\nPassphrase: pw\n</GnupgKeyParms>";
    // GnuPG would round 2000 up to 2016 bits: the box shows and writes what GnuPG makes.
    QTest::newRow("typed size off the 32-bit grid")
        << Entries{"Grace Tester", "grace@example.org", "", "", ""} << QDate() << QStringLiteral("2000")
        << head + "2016\nName-Real: Grace Tester\nName-Email: grace@example.org\nExpire-Date: 0\n%no-protection\n"
                  "</GnupgKeyParms>";
}

void TestKeyGen::parameterBlock()
{
    QFETCH(Entries, entries);
    QFETCH(QDate, expiry);
    QFETCH(QString, keySize);
    QFETCH(QString, block);

    QString written;
    withDialog([&](QWidget *w) {
        fill(w, entries);
        if (!keySize.isEmpty()) {
            QLineEdit *sizeText = child<QSpinBox>(w, "keySizeSpinBox")->findChild<QLineEdit *>();
            sizeText->selectAll();
            QTest::keyClicks(sizeText, keySize);
        }
        if (expiry.isValid()) {
            child<QCheckBox>(w, "neverExpireCheckBox")->click();
            child<QDateEdit>(w, "expiryDateEdit")->setDate(expiry);
        }
        // A password in the repetition only: validation stops OK, the size box has its say.
        child<QLineEdit>(w, "repeatPasswordEdit")->setText(entries.repeat + QStringLiteral("x"));
        pressOk(w);
        child<QLineEdit>(w, "repeatPasswordEdit")->setText(entries.repeat);
        written = mgmt->keyGenParameters();
    });
    QCOMPARE(written, block);
}

void TestKeyGen::dialogInputs()
{
    withDialog([&](QWidget *w) {
        QSpinBox *size = child<QSpinBox>(w, "keySizeSpinBox");
        QCOMPARE(size->value(), 2048);
        QCOMPARE(size->singleStep(), 256);
        // GnuPG 2.2 gives 3072 bits for less than 1024 and 4096 for more than 4096.
        QCOMPARE(size->minimum(), 1024);
        QCOMPARE(size->maximum(), 4096);

        QDateEdit *date = child<QDateEdit>(w, "expiryDateEdit");
        QCOMPARE(date->date(), QDate::currentDate().addYears(5));
        QCOMPARE(date->minimumDate(), QDate::currentDate());
        QVERIFY(!date->isEnabled());
        child<QCheckBox>(w, "neverExpireCheckBox")->click();
        QVERIFY(date->isEnabled());
        child<QCheckBox>(w, "neverExpireCheckBox")->click();
        QVERIFY(!date->isEnabled());

        QSlider *slider = child<QSlider>(w, "strengthSlider");
        QVERIFY(!slider->isEnabled());
        QCOMPARE(slider->maximum(), 6);
    });
}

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

void TestKeyGen::strength()
{
    QFETCH(QString, password);
    QFETCH(int, strength);
    int value = -1;
    withDialog([&](QWidget *w) {
        QLineEdit *edit = child<QLineEdit>(w, "passwordEdit");
        edit->setText(QStringLiteral("x"));
        edit->setText(password);
        value = child<QSlider>(w, "strengthSlider")->value();
    });
    QCOMPARE(value, strength);
}

void TestKeyGen::generation_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("no password") << QString();
    QTest::newRow("password") << QStringLiteral("Gina-pw-1");
}

void TestKeyGen::generation()
{
    QFETCH(QString, password);

    // The running program: main window, key management opened from it.
    delete mgmt;
    mgmt = nullptr;
    std::unique_ptr<GpgWin> window(new GpgWin());
    window->show();
    QVERIFY(waitForJobs());
    window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
    KeyMgmt *keyMgmt = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *k = qobject_cast<KeyMgmt *>(w))
            keyMgmt = k;
    }
    QVERIFY(keyMgmt);
    KeyModel *keys = window->session().keys;
    QCOMPARE(keys->rowCount(), 1);
    QSignalSpy resets(keys, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(keys, &QAbstractItemModel::rowsInserted);

    const QString name = QStringLiteral("Gina Generated");
    QString reportIcon;
    QList<Seen> seen;
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            fill(w, Entries{name, "gina@example.org", "", password, password});
            child<QSpinBox>(w, "keySizeSpinBox")->setValue(1024);
            pressOk(w);
        });
        answerer.queue(okToReport(&reportIcon));
        answerer.queue(okToReport(&reportIcon));
        keyMgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
        QVERIFY(waitForJobs());
        seen = answerer.seen;
    }
    // The dialog, perhaps the progress dialog, and the report. GnuPG's second question for the
    // new key's passphrase (an agent that caches nothing forgets it before the subkey) is
    // answered with the one typed: no prompt.
    QVERIFY(seen.size() == 2 || seen.size() == 3);
    for (const Seen &s : seen)
        QVERIFY2(s.title != QLatin1String("Enter Password"), qPrintable(s.text));

    // GnuPG made what was asked: DSA 1024 with an ElGamal subkey of 1024 bits.
    const QByteArray listing = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys"), name});
    QVERIFY2(listing.contains(":1024:17:") && listing.contains(":1024:16:"), listing.constData());
    QString newId;
    QString newFingerprint;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("sec:"))
            newId = QString::fromLatin1(line.split(':').value(4));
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
    for (int i = 0; i < newFingerprint.size(); i += 4)
        grouped += (i ? QStringLiteral(" ") : QString()) + newFingerprint.mid(i, 4);
    QCOMPARE(report->text, QStringLiteral("The key pair has been generated.\n\nFingerprint:\n%1\n\nExport a backup of "
                                          "its secret key and keep it in a safe place: open the key's details (Show "
                                          "Keydetails) and choose \"Export Private Key\".")
                               .arg(grouped));

    // Only the new key was listed again, and every key list shows the new pair.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(keys->rowCount(), 2);
    const QList<KeyList *> lists = window->findChildren<KeyList *>() + keyMgmt->findChildren<KeyList *>();
    QCOMPARE(lists.size(), 2);
    for (KeyList *list : lists) {
        QCOMPARE(list->view()->model()->rowCount(), 2);
        QCOMPARE(cellText(list, newId, KeyModel::NameColumn), name);
        const int row = keyRow(list, newId);
        QVERIFY(list->view()->model()->index(row, 0).data(KeyModel::SecretRole).toBool());
        QVERIFY(!list->view()->model()->index(row, KeyModel::SecretColumn).data(Qt::DecorationRole).isNull());
        QVERIFY(setTicked(list, newId));
    }

    // The new pair encrypts and decrypts a text in the main window.
    QPlainTextEdit *edit = window->findChild<QPlainTextEdit *>();
    const QString text = QString::fromUtf8("Gr\u00fc\u00dfe an Gina");
    edit->setPlainText(text);
    ModalAnswerer answerer;
    window->findChild<QAction *>(QStringLiteral("encryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    if (!password.isEmpty())
        answerer.queueText(password);
    window->findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), text);
    // A password protects the key, and only then is one asked for.
    QCOMPARE(answerer.seen.size(), password.isEmpty() ? 0 : 1);
    QCOMPARE(answerer.pending(), 0);
}

void TestKeyGen::generationFailureReported()
{
    // GnuPG refuses an expiry date in the past; the dialog offers none, so the test moves its
    // lower bound.
    QString reportIcon;
    ModalAnswerer answerer;
    answerer.queue([](QWidget *w) {
        fill(w, Entries{"Hank Refused", "hank@example.org", "", "", ""});
        child<QSpinBox>(w, "keySizeSpinBox")->setValue(1024);
        child<QCheckBox>(w, "neverExpireCheckBox")->click();
        QDateEdit *expiry = child<QDateEdit>(w, "expiryDateEdit");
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

QTEST_MAIN(TestKeyGen)
#include "tst_keygen.moc"
