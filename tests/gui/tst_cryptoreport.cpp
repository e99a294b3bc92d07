/*
 * Puts the editor window and the file dialog through encryptions that must be refused and
 * decryptions that must fail, and checks the message box word for word. Both tests run on data
 * rows, most of them doubled for editor and file, and each row starts with a fresh key folder and
 * an empty temporary directory. The file rows go through one shared helper that fills in the
 * dialog, presses OK and closes it; the editor rows drive the main window directly. Either way the
 * windows shown end up in one list, so the closing checks serve both. Answers to boxes also note
 * in a member whether the text was plain, which each test compares last.
 */
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// The ids a message to these keys carries are those of the encryption subkeys. They differ from
// the key's own id: the refusal rows name Carol's key as E978B5BA930A2E65.
const QString CarolSubkey = QStringLiteral("F888515E1A257292");
const QString DaveSubkey = QStringLiteral("46589A2ADEFED17E");
// Used both to generate the key and to build the line expected in the box, so the two cannot drift
// apart.
const QString RevokedUserId = QStringLiteral("Rita Revoked <rita@example.org>");
// Ends in a blank line: what follows it in the box is one line per key, and the test cuts the head
// off by its length.
const QString RefusalHead = QStringLiteral("Nothing has been encrypted: these keys cannot be used.\n\n");

// An unopenable file gives a marker instead of empty bytes, so a comparison fails with a readable
// reason.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A short write counts as a failure too. qFatal() ends the whole run, since no test result means
// anything without its input file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Removes a key through GnuPG directly, so a key list already loaded still shows it. An id GnuPG
// does not list changes nothing and reports nothing; the caller has to check the outcome.
void deleteOutside(const QString &id)
{
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        // Field 9, counted from 0, holds the fingerprint: "fpr:::::::::ABCD:" splits into "fpr",
        // eight empty fields, then "ABCD". The primary key's record comes before those of its
        // subkeys, so the return after the first match keeps subkey fingerprints out.
        if (line.startsWith("fpr:")) {
            runGpg({QStringLiteral("--delete-secret-and-public-key"), QString::fromLatin1(line.split(':').value(9))});
            return;
        }
    }
}

// Key lists tick only keys that can encrypt: a key ticked while it could is revoked behind
// the program's back, and the encryption finds out.
void revokeOutside(const QString &id)
{
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith("fpr:")) {
            revokeKey(QString::fromLatin1(line.split(':').value(9)));
            return;
        }
    }
}

bool hasPublicKey(const QString &id)
{
    // Starts at -1 so that a run that sets no exit code counts as "not there".
    int code = -1;
    runGpg({QStringLiteral("--list-keys"), id}, QByteArray(), &code);
    return code == 0;
}

} // namespace

// What the editor and the file dialog tell the user when nothing could be encrypted or
// decrypted.
class TestCryptoReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void refusedEncryptionNamesEveryKey_data();
    void refusedEncryptionNamesEveryKey();
    void decryptionFailureSaysWhy_data();
    void decryptionFailureSaysWhy();

private:
    // The key id of a table entry: a fixture id, or "revoked" for a key made here.
    QString idOf(const QString &entry) const { return made.value(entry, entry); }
    QString withIds(QString text) const;
    // Runs the file dialog once on `input` into `output`; `beforeOk` runs in the dialog just
    // before OK. Returns the windows it showed, the dialog itself first.
    QList<Seen> runFileDialog(bool encrypt, const QString &input, const QString &output, const QStringList &ticked,
                              const std::function<void()> &beforeOk);

    std::unique_ptr<QTemporaryDir> tmp;
    // Table entry to the 16-digit id of the key generated for it. Empty in rows that generate
    // none, and idOf() then hands the entry back unchanged.
    QHash<QString, QString> made;
    QList<bool> plainBoxes; // each box's text is plain text
};

void TestCryptoReport::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestCryptoReport::init()
{
    // Alice and Bob come with secret keys, the other three with public keys only. That is why a
    // message for Carol or Dave can be made here but not decrypted.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.pub.asc"),
                         QStringLiteral("erin.pub.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
    // QtTest runs all rows on the same object, so members would otherwise carry over from the row
    // before.
    made.clear();
    plainBoxes.clear();
}

void TestCryptoReport::cleanup()
{
    // Jobs have to end first: resetting the QTemporaryDir deletes the folder they may still be
    // reading or writing.
    QVERIFY(waitForJobs());
    tmp.reset();
}

void TestCryptoReport::cleanupTestCase()
{
    stopAgent();
}

QString TestCryptoReport::withIds(QString text) const
{
    // Replaces only names found in `made`, brackets included: "key ID <revoked>" becomes "key ID "
    // and the 16 digits, while the address in angle brackets in the user ID stays as it is.
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        text.replace(QLatin1Char('<') + it.key() + QLatin1Char('>'), it.value());
    return text;
}

QList<Seen> TestCryptoReport::runFileDialog(bool encrypt, const QString &input, const QString &output,
                                            const QStringList &ticked, const std::function<void()> &beforeOk)
{
    // Works on services of its own, with the key list read before the dialog opens. If that does
    // not finish, the empty result tells the caller, who checks for it before taking the first
    // entry.
    const auto services = makeServices();
    services->keys()->reload();
    if (!waitForJobs())
        return {};

    ModalAnswerer answerer;
    // Queued before exec(), which blocks until the dialog closes. The first answer is for the
    // dialog itself, the second for the box that OK brings up.
    answerer.queue([&](QWidget *w) {
        auto *dialog = qobject_cast<QDialog *>(w);
        // Leave the answerer's timer before OK opens windows of its own.
        QTimer::singleShot(0, dialog, [&, dialog] {
            // Decryption clicks nothing and relies on the mode the dialog opens in.
            if (encrypt)
                dialog->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(input);
            dialog->findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->setText(output);
            dialog->findChild<KeyList *>()->setChecked(ticked);
            // Decryption passes an empty function, and calling that would throw.
            if (beforeOk)
                beforeOk();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // The box appears and is answered during this wait, while the dialog is still open.
            // Only then is the dialog rejected, which lets exec() return.
            waitForJobs();
            dialog->reject();
        });
    });
    answerer.queue([this](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // A window that is not a message box makes the cast null and is recorded as false, so it
        // fails the final comparison instead of crashing here.
        plainBoxes.append(box && box->textFormat() == Qt::PlainText);
        static_cast<QDialog *>(w)->reject();
    });
    // Declared before the dialog so that it is destroyed after it; the other way round the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    FileEncryptionDialog dialog(*services, &parent);
    dialog.exec();
    waitForJobs();
    return answerer.seen;
}

void TestCryptoReport::refusedEncryptionNamesEveryKey_data()
{
    QTest::addColumn<QString>("where"); // editor | file
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("deleted"); // after they were ticked
    QTest::addColumn<QStringList>("lines");   // the box's, after its first sentence

    const QString carol = QStringLiteral("Carol Example <carol@example.org>, key ID E978B5BA930A2E65: not found");
    // The key is generated while the test runs, so its id is unknown here; withIds() fills it in.
    const QString revoked = RevokedUserId + QStringLiteral(", key ID <revoked>: revoked");
    const QStringList all{AliceId, QStringLiteral("revoked"), CarolId};
    for (const QString &where : {QStringLiteral("editor"), QStringLiteral("file")}) {
        const QByteArray in = where.toLatin1() + ": ";
        // Alice's key stays usable and must not be named: one bad key stops the encryption for
        // everybody, yet the box blames only that one.
        QTest::newRow(in + "revoked after ticking")
            << where << QStringList{QStringLiteral("revoked"), AliceId} << QStringList() << QStringList{revoked};
        QTest::newRow(in + "deleted after ticking")
            << where << QStringList{AliceId, CarolId} << QStringList{CarolId} << QStringList{carol};
        // GnuPG alone would name one of them.
        QTest::newRow(in + "all at once") << where << all << QStringList{CarolId} << QStringList{revoked, carol};
    }
}

// A box names every key that cannot be used with the reason in words, and nothing is
// encrypted: the editor keeps its text, the output file is not written.
void TestCryptoReport::refusedEncryptionNamesEveryKey()
{
    QFETCH(QString, where);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, lines);

    // Made usable, ticked, and revoked before the encryption. Keys that cannot encrypt
    // already cannot be ticked at all.
    const bool revoking = ticked.contains(QStringLiteral("revoked"));
    // Has to happen before a window or dialog reads the key list, or there would be no row to
    // tick. The last 16 digits match the form of the fixture ids.
    if (revoking)
        made.insert(QStringLiteral("revoked"), makeKey(RevokedUserId).right(16));
    const auto spoil = [this, revoking] {
        if (revoking)
            revokeOutside(made.value(QStringLiteral("revoked")));
    };
    // A key that could not be made would give a shorter id; better to stop here than at a puzzling
    // mismatch later.
    for (const QString &id : std::as_const(made))
        QCOMPARE(id.size(), 16);
    QStringList ids;
    for (const QString &entry : std::as_const(ticked))
        ids.append(idOf(entry));
    // In the order of the key list.
    QStringList expected = withIds(lines.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    expected.sort();

    QList<Seen> seen;
    if (where == QLatin1String("editor")) {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        KeyList *list = window.findChild<KeyList *>();
        for (const QString &id : std::as_const(ids))
            QVERIFY2(setTicked(list, id), qPrintable(id));
        // Comes after ticking, so the window still holds a ticked key that GnuPG no longer has.
        for (const QString &id : std::as_const(deleted))
            deleteOutside(id);
        spoil();
        auto *edit = window.findChild<QPlainTextEdit *>();
        const QString text = QStringLiteral("for all of you\n");
        edit->setPlainText(text);
        ModalAnswerer answerer;
        answerer.queue([this](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            plainBoxes.append(box && box->textFormat() == Qt::PlainText);
            static_cast<QDialog *>(w)->accept();
        });
        window.findChild<QAction *>(QStringLiteral("encryptAction"))->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), text);
        seen = answerer.seen;
        // The list shows the keys as they are now: a deleted one is gone.
        for (const QString &id : std::as_const(deleted))
            QCOMPARE(keyRow(list, id), -1);
        // The keys that are left keep their ticks; the revoked one can no longer be ticked.
        for (const QString &id : std::as_const(ids)) {
            // In the "all at once" row Carol is skipped as deleted, Alice must still be ticked,
            // and the generated key must not be. Where none was generated, the lookup gives a null
            // string that equals no id, so each remaining key must be ticked.
            if (!deleted.contains(id))
                QCOMPARE(isTicked(list, id), id != made.value(QStringLiteral("revoked")));
        }
        edit->document()->setModified(false);
    } else {
        const QString input = tmp->filePath(QStringLiteral("letter.txt"));
        const QString output = tmp->filePath(QStringLiteral("letter.txt.asc"));
        writeFile(input, "for all of you\n");
        seen = runFileDialog(true, input, output, ids, [&deleted, &spoil] {
            for (const QString &id : std::as_const(deleted))
                deleteOutside(id);
            spoil();
        });
        QVERIFY(!seen.isEmpty());
        // Takes the dialog off the list, leaving just the box, as in the editor branch.
        QCOMPARE(seen.takeFirst().className, QStringLiteral("FileEncryptionDialog"));
        // Hidden files are listed too, so a leftover partial output would show up.
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("letter.txt")});
        QCOMPARE(readFile(input), QByteArray("for all of you\n"));
    }
    // Proves the deletion really happened, as deleteOutside() itself reports no failure.
    for (const QString &id : std::as_const(deleted))
        QVERIFY(!hasPublicKey(id));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Error encrypting"));
    QVERIFY2(seen.first().text.startsWith(RefusalHead), qPrintable(seen.first().text));
    QStringList named = seen.first().text.mid(RefusalHead.size()).split(QLatin1Char('\n'));
    // Both sides are sorted, so the test fixes which lines the box has but not their order.
    named.sort();
    QCOMPARE(named, expected);
    // One entry means exactly one box was answered. Plain text matters because user IDs contain
    // angle brackets, which Qt could otherwise take for markup.
    QCOMPARE(plainBoxes, QList<bool>{true});
}

void TestCryptoReport::decryptionFailureSaysWhy_data()
{
    QTest::addColumn<QString>("where"); // editor | file
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("text"); // of the box; <what> is "text" or "file"

    for (const QString &where : {QStringLiteral("editor"), QStringLiteral("file")}) {
        const QByteArray in = where.toLatin1() + ": ";
        QTest::newRow(in + "no secret key")
            << where << "for carol"
            << "There is no secret key for this message. It is encrypted for:\n" + CarolSubkey;
        QTest::newRow(in + "no secret key, two recipients")
            << where << "for carol and dave"
            << "There is no secret key for this message. It is encrypted for:\n" + CarolSubkey + "\n" + DaveSubkey;
        QTest::newRow(in + "clear-signed") << where << "clear-signed"
                                           << "The <what> is signed, not encrypted: there is nothing to decrypt.";
        QTest::newRow(in + "signed without encryption")
            << where << "signed"
            << "The <what> is signed, not encrypted: there is nothing to decrypt.";
        QTest::newRow(in + "plain text") << where << "plain"
                                         << "There is no encrypted message in the <what>.";
    }
    // Has no editor counterpart: raw OpenPGP bytes would not survive being put into a text widget.
    QTest::newRow("file: signed binary") << "file"
                                         << "signed binary"
                                         << "The file is signed, not encrypted: there is nothing to decrypt.";
}

// The box is titled as a decryption error and says why in the user's terms; the text or the
// output file stays as it was.
void TestCryptoReport::decryptionFailureSaysWhy()
{
    QFETCH(QString, where);
    QFETCH(QString, content);
    QFETCH(QString, text);

    const QByteArray plain("signed or sealed\n");
    const QStringList signer{QStringLiteral("--local-user"), AliceId};
    QByteArray input;
    if (content == QLatin1String("for carol"))
        input = gpgEncrypt(plain, {CarolId});
    else if (content == QLatin1String("for carol and dave"))
        input = gpgEncrypt(plain, {CarolId, DaveId});
    else if (content == QLatin1String("clear-signed"))
        input = runGpg(signer + QStringList{QStringLiteral("--clearsign")}, plain);
    else if (content == QLatin1String("signed"))
        input = runGpg(signer + QStringList{QStringLiteral("--armor"), QStringLiteral("--sign")}, plain);
    else if (content == QLatin1String("signed binary"))
        input = runGpg(signer + QStringList{QStringLiteral("--sign")}, plain);
    else
        input = "Dear Bob,\nnothing secret in here.\n";
    // Empty output means GnuPG failed to make the message, and the test would then be checking the
    // wrong error.
    QVERIFY(!input.isEmpty());
    text.replace(QStringLiteral("<what>"),
                 where == QLatin1String("editor") ? QStringLiteral("text") : QStringLiteral("file"));
    if (content == QLatin1String("for carol and dave")) {
        // In the order the message lists them.
        const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, input);
        // Both ids must be present before their positions are compared: a missing one gives -1,
        // which would count as coming first.
        QVERIFY2(packets.indexOf(CarolSubkey.toLatin1()) >= 0 && packets.indexOf(DaveSubkey.toLatin1()) >= 0,
                 packets.constData());
        if (packets.indexOf(DaveSubkey.toLatin1()) < packets.indexOf(CarolSubkey.toLatin1()))
            text = "There is no secret key for this message. It is encrypted for:\n" + DaveSubkey + "\n" + CarolSubkey;
    }

    QList<Seen> seen;
    if (where == QLatin1String("editor")) {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        auto *edit = window.findChild<QPlainTextEdit *>();
        edit->setPlainText(QString::fromLatin1(input));
        // Read back from the widget, because it turns line ends such as "\r\n" into "\n";
        // comparing with the input itself could fail though nothing was changed.
        const QString before = edit->toPlainText();
        ModalAnswerer answerer;
        answerer.queue([this](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            plainBoxes.append(box && box->textFormat() == Qt::PlainText);
            static_cast<QDialog *>(w)->accept();
        });
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), before);
        seen = answerer.seen;
        edit->document()->setModified(false);
    } else {
        const QString inputPath = tmp->filePath(QStringLiteral("message.asc"));
        writeFile(inputPath, input);
        seen = runFileDialog(false, inputPath, tmp->filePath(QStringLiteral("message")), {}, {});
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.takeFirst().className, QStringLiteral("FileEncryptionDialog"));
        // The input alone is left, so the failed decryption created no output file called
        // "message".
        QCOMPARE(QDir(tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("message.asc")});
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Error decrypting"));
    QCOMPARE(seen.first().text, text);
    QCOMPARE(plainBoxes, QList<bool>{true});
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(TestCryptoReport)
#include "tst_cryptoreport.moc"
