/*
 * Runs encrypt, sign, verify and decrypt on the text of a live window and checks how each command
 * ends: normally, with a box, refused because another one runs, or cancelled by closing the
 * window. initTestCase prepares the key folder and encrypts one long letter; init then builds a
 * fresh window for each data row and cleanup destroys it, so rows share only the key folder and
 * the two strings. The commands work asynchronously: a test starts one, lets the event loop turn
 * in waitForJobs or a QTRY macro, and only then looks at the editor, the boxes and the signal
 * count.
 */
#include "command.h"
#include "decryptcommand.h"
#include "decryptjob.h"
#include "editorsession.h"
#include "encryptcommand.h"
#include "keylist.h"
#include "keymodel.h"
#include "signcommand.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "verifycommand.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

QStringList boxTitles(const QList<Seen> &seen)
{
    QStringList titles;
    for (const Seen &s : seen)
        titles.append(s.title);
    return titles;
}

} // namespace

class TestTextCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void commandFinishesOnce_data();
    void commandFinishesOnce();
    void secondCommandRefusedWhileDecryptRuns_data();
    void secondCommandRefusedWhileDecryptRuns();
    void closingWindowCancelsCommand_data();
    void closingWindowCancelsCommand();

private:
    // Finds by object name, so the names used below must match those the window gives its actions.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }

    // Owns the window of the current row. edit and session point into it and are stale from
    // cleanup until the next init looks them up again.
    std::unique_ptr<GpgWin> window;
    QPlainTextEdit *edit = nullptr;
    EditorSession *session = nullptr;
    QString letter;
    QString longMessage;
};

void TestTextCommands::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    letter = longLetter();
    // The letter goes through Latin-1, so a character outside it would be lost here and the
    // decrypted text could no longer equal letter.
    longMessage = QString::fromLatin1(gpgEncrypt(letter.toLatin1(), {AliceId}));
    QVERIFY(longMessage.startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
}

void TestTextCommands::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Jobs begun with the window end first, so that the jobs a test finds later belong to its own
    // command.
    QVERIFY(waitForJobs());
    edit = window->findChild<QPlainTextEdit *>();
    session = window->findChild<EditorSession *>();
    QVERIFY(edit && session);
}

void TestTextCommands::cleanup()
{
    window.reset();
    QVERIFY(waitForJobs());
}

void TestTextCommands::cleanupTestCase()
{
    stopAgent();
}

// Each way a text command can end (done, a box, refused input) comes to one finished(), and the
// command is gone afterwards.
void TestTextCommands::commandFinishesOnce_data()
{
    // ticked says whether Alice's key is checked in the key list, boxes gives the titles expected
    // in order, and textReplaced whether the editor must differ from text afterwards.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("textReplaced");

    const QString plain = QStringLiteral("Meet me at noon.\n");
    const QString message = QString::fromLatin1(gpgEncrypt(plain.toUtf8(), {AliceId}));
    const QString signedText =
        QString::fromLatin1(runGpg({QStringLiteral("--clearsign"), QStringLiteral("-u"), AliceId}, plain.toUtf8()));
    QTest::newRow("encrypt") << "encrypt" << plain << true << QStringList() << true;
    QTest::newRow("encrypt, nothing ticked")
        << "encrypt" << plain << false << QStringList{QStringLiteral("Encrypt")} << false;
    QTest::newRow("encrypt and sign") << "encryptAndSign" << plain << true << QStringList() << true;
    QTest::newRow("sign") << "sign" << plain << false << QStringList() << true;
    QTest::newRow("verify, clear-signed") << "verify" << signedText << false << QStringList() << false;
    QTest::newRow("verify, nothing signed")
        << "verify" << plain << false << QStringList{QStringLiteral("Error verifying")} << false;
    QTest::newRow("decrypt") << "decrypt" << message << false << QStringList() << true;
    QTest::newRow("decrypt, no message") << "decrypt" << plain << false
                                         << QStringList{QStringLiteral("Error decrypting")} << false;
}

void TestTextCommands::commandFinishesOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(bool, ticked);
    QFETCH(QStringList, boxes);
    QFETCH(bool, textReplaced);

    KeyList *list = window->findChild<KeyList *>();
    if (ticked)
        QVERIFY(setTicked(list, AliceId));
    edit->setPlainText(text);
    AppServices &services = window->services();
    Command *started = nullptr;
    // Both encrypting rows use one class; the third argument, true for encryptAndSign, asks for
    // the signature.
    if (command == QLatin1String("encrypt") || command == QLatin1String("encryptAndSign"))
        started = new EncryptCommand(list->checkedKeys(), list->selectedKeys(), command != QLatin1String("encrypt"),
                                     *session, services);
    else if (command == QLatin1String("sign"))
        started = new SignCommand(*session, services);
    else if (command == QLatin1String("verify"))
        started = new VerifyCommand(*session, services);
    else
        started = new DecryptCommand(*session, services);
    // alive turns null when the command is destroyed. The pointer, the spy and the answerer are
    // all in place before start(), so that a finished() or a box coming from within start() is not
    // missed.
    QPointer<Command> alive(started);
    QSignalSpy finished(started, &Command::finished);
    ModalAnswerer answerer;
    started->start();
    QVERIFY(waitForJobs());
    QTRY_VERIFY(!alive);
    // The spy outlives its sender, so the count can still be read; one rules out both a missing
    // and a repeated signal.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(boxTitles(answerer.seen), boxes);
    QCOMPARE(edit->toPlainText() != text, textReplaced);
    QVERIFY(window->findChildren<Core::Job *>().isEmpty());
    QVERIFY(!window->isBusy());
}

// While Decrypt runs, every other text command (called as a slot, the actions being off) is
// refused with a box, and the decryption ends as if it had been alone.
void TestTextCommands::secondCommandRefusedWhileDecryptRuns_data()
{
    QTest::addColumn<QString>("slot");
    for (const char *slot : {"encrypt", "encryptAndSign", "sign", "verify", "decrypt"})
        QTest::newRow(slot) << QString::fromLatin1(slot);
}

void TestTextCommands::secondCommandRefusedWhileDecryptRuns()
{
    QFETCH(QString, slot);

    // With a key ticked, a refused encrypt cannot be confused with one that lacks a recipient,
    // which shows a box titled "Encrypt".
    QVERIFY(setTicked(window->findChild<KeyList *>(), AliceId));
    edit->setPlainText(longMessage);
    action("decryptAction")->trigger();
    // No event loop turn lies between trigger() and this check, so the window has to be busy by
    // the time trigger() returns.
    QVERIFY(window->isBusy());
    QVERIFY(!action("encryptAction")->isEnabled());

    ModalAnswerer answerer;
    QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
    QTRY_COMPARE(boxTitles(answerer.seen), QStringList{QStringLiteral("Please Wait")});
    QCOMPARE(answerer.seen.value(0).text,
             QStringLiteral("Another operation is still running. Try again when it has finished."));
    QVERIFY(waitForJobs());
    QTRY_VERIFY(!window->isBusy());
    QVERIFY2(edit->toPlainText() == letter, "the decrypted letter differs");
    // Still only the refusal: the decryption ended without a box of its own.
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(action("encryptAction")->isEnabled());
}

// Closing the window stops its command, whether it still reads the editor's text or GnuPG is
// already at work: the text stays, and no command, job or wait cursor is left.
void TestTextCommands::closingWindowCancelsCommand_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<bool>("waitForGnupg");
    QTest::newRow("decrypt, reading the text") << "decryptAction" << false;
    QTest::newRow("decrypt, GnuPG at work") << "decryptAction" << true;
    QTest::newRow("encrypt, GnuPG at work") << "encryptAction" << true;
}

void TestTextCommands::closingWindowCancelsCommand()
{
    QFETCH(QString, actionName);
    QFETCH(bool, waitForGnupg);

    QVERIFY(setTicked(window->findChild<KeyList *>(), AliceId));
    const QString text = actionName == QLatin1String("decryptAction") ? longMessage : letter;
    edit->setPlainText(text);
    // A modified document could make close() ask about unsaved text, and no ModalAnswerer is here
    // to answer.
    edit->document()->setModified(false);
    action(actionName.toLatin1().constData())->trigger();
    QPointer<Command> command = window->findChild<Command *>();
    QVERIFY(command);
    QSignalSpy finished(command.data(), &Command::finished);
    QPointer<Core::Job> job = window->findChild<Core::Job *>();
    QVERIFY(job);
    // The job exists as soon as trigger() returns but is not running yet. Turning the event loop
    // until it runs gives the later stage; checking at once, with no turn, gives the earlier one.
    if (waitForGnupg)
        QTRY_VERIFY(job && job->isRunning());
    else
        QVERIFY(!job->isRunning());

    // The unique_ptr still holds the closed window, so its editor, status bar and children can be
    // examined below.
    QVERIFY(window->close());
    QVERIFY(waitForJobs());
    QTRY_VERIFY(!command);
    // A cancelled command must report its end too, and just once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!job);
    QVERIFY(window->findChildren<Core::Job *>().isEmpty());
    QVERIFY2(edit->toPlainText() == text, "the text changed");
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Cancelled"));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!window->isBusy());
}

QTEST_MAIN(TestTextCommands)
#include "tst_textcommands.moc"
