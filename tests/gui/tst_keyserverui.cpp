/*
 * Drives the key server commands through the program's own windows, with a local server that works
 * and with others that stay silent or send garbage. initTestCase() starts the working server and
 * has a separate GnuPG peer make a key, publish it and sign a message; the tests share all of
 * these. init() gives each test a key folder without that key, so the signer starts out unknown. A
 * test queues answers for the modal windows it expects, triggers an action, waits for the jobs and
 * then reads the answered windows, the key list and the signature bar.
 */
#include "jobprogress.h"
#include "keylist.h"
#include "keymodel.h"
#include "keysearchjob.h"
#include "keyserverdialog.h"
#include "keyserverfixture.h"
#include "keyserverjob.h"
#include "settings.h"
#include "settingsdialog.h"
#include "signaturebar.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace TestSupport;

// Lets the checks take the result out of a spy's QVariant with value(). The macro specializes a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Core::KeyServerResult)

namespace {

// Counts the turns of the GUI thread's event loop while it lives: a window that waits on the
// network stops counting.
class Heartbeat
{
public:
    Heartbeat()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++beats; });
        // At 20 ms a beat, more than five beats take upwards of 100 ms of a running event loop.
        timer.start(20);
    }
    QTimer timer;
    int beats = 0;
};

// Called before the window or the services that are to use the address are built.
void writeKeyServer(const QString &server)
{
    writeConf("[keyserver]\nserver=" + server.toUtf8() + "\n");
}

} // namespace

// The key server commands as the user gives them, against Debian's sks on the loopback
// interface, and against a network that misbehaves.
class TestKeyServerUi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void lookUpFromTheKeyMenu_data();
    void lookUpFromTheKeyMenu();
    void searchDialogMarksAndStops();
    void signatureBarFetchesTheSigner();
    void refreshShowsRevokedAndPublishReachesThePeer();
    void failuresLeaveTheWindowResponsive_data();
    void failuresLeaveTheWindowResponsive();
    void noNetworkUnlessAsked();
    void keyServerSetting_data();
    void keyServerSetting();
    // Last: it runs the application's event loop to its end.
    void quitStopsDirmngr();

private:
    QAction *action(QWidget *window, const char *name) const;

    // Both last for the whole run, so keys sent to the server by one test are still there for the
    // next.
    std::unique_ptr<SksServer> sks;
    std::unique_ptr<PeerGpg> peer;
    // The full fingerprint. Its last 16 digits are the long key ID, which is how the tests find
    // the key in lists.
    QString alice;
    QByteArray signedByAlice;
};

void TestKeyServerUi::initTestCase()
{
    sks = std::make_unique<SksServer>();
    // The server comes first because the peer needs its address to send the key.
    QVERIFY2(sks->start(), qPrintable(sks->problem()));
    peer = std::make_unique<PeerGpg>();
    alice = peer->makeKey(QStringLiteral("Alice Peer <alice.peer@example.org>"));
    QVERIFY(!alice.isEmpty());
    QVERIFY(peer->send(alice, sks->url()));
    // Sending returns before the key can be counted on to be found, so each upload in these tests
    // is followed by such a wait.
    QVERIFY(sks->waitForKey(alice));
    signedByAlice = peer->clearSign(alice, "Meet me at noon.\n");
    QVERIFY(signedByAlice.startsWith("-----BEGIN PGP SIGNED MESSAGE-----"));
    // Set for the whole process, because the tests have no hold on the jobs that the windows start
    // themselves. The watchdog case needs its limit to run out before waitForJobs() gives up.
    Core::KeyServerJob::setDefaultTimeLimits(20000, 3000);
}

void TestKeyServerUi::init()
{
    // The peer's key is not among these, so a lookup has something new to bring in.
    resetPortableFolder({QStringLiteral("bob.sec.asc")});
    writeKeyServer(sks->url());
}

void TestKeyServerUi::cleanup()
{
    // GnuPG leaves dirmngr running after a lookup. The next test sets up its folder and server
    // afresh, and noNetworkUnlessAsked() must find none running.
    stopDirmngr(keydbDir());
}

void TestKeyServerUi::cleanupTestCase()
{
    stopDirmngr(keydbDir());
    stopAgent();
    peer.reset();
    sks.reset();
}

// Ends the whole run if the action is missing, so callers can use the result without a null check.
QAction *TestKeyServerUi::action(QWidget *window, const char *name) const
{
    QAction *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

void TestKeyServerUi::lookUpFromTheKeyMenu_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("name") << QStringLiteral("Alice Peer");
    QTest::newRow("mail address") << QStringLiteral("alice.peer@example.org");
}

void TestKeyServerUi::lookUpFromTheKeyMenu()
{
    QFETCH(QString, query);
    MainWindow window;
    window.show();
    // The window lists its keys in a job. Without this wait the key would seem absent just because
    // the list is still empty.
    QVERIFY(waitForJobs());
    KeyList *list = window.findChild<KeyList *>();
    QVERIFY(keyRow(list, alice.right(16)) < 0);

    ModalAnswerer answerer;
    QStringList rows;
    // The dialog is modal and trigger() does not return while it is open, so the search and the
    // import have to be driven from this callback.
    answerer.queue([&](QWidget *w) {
        auto *dialog = qobject_cast<KeyServerDialog *>(w);
        if (!dialog)
            return;
        // Connected before the search button is clicked, so the end of the search cannot be
        // missed. The dialog is also the context object, which ends the connection with it.
        connect(dialog, &KeyServerDialog::searchFinished, dialog, [dialog, &rows] {
            auto *results = dialog->findChild<QTreeWidget *>(QStringLiteral("resultList"));
            for (int i = 0; i < results->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int c = 0; c < results->columnCount(); ++c)
                    cells.append(results->topLevelItem(i)->text(c));
                rows.append(cells.join(QLatin1Char('|')));
            }
            dialog->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        });
        dialog->findChild<QLineEdit *>(QStringLiteral("queryEdit"))->setText(query);
        dialog->findChild<QPushButton *>(QStringLiteral("searchButton"))->click();
    });
    // Answers the second window, the report on the import.
    answerer.queueButton(QMessageBox::Ok);
    action(&window, "lookUpKeyServerAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(rows.size(), 1);
    // The cells are joined with bars, so a row reads as the user id, a bar, the 16-digit key ID, a
    // bar and the rest.
    QVERIFY2(rows.first().startsWith(QStringLiteral("Alice Peer <alice.peer@example.org>|") + alice.right(16) + '|'),
             qPrintable(rows.first()));
    // The row ends in a bar only if its last cell is empty, and that cell would hold the mark.
    QVERIFY2(rows.first().endsWith(QLatin1Char('|')), "not marked revoked or expired");
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.at(1).text.contains(QStringLiteral("New: Alice Peer")),
             qPrintable(answerer.seen.at(1).text));
    // In the window's list at once, from the import's own listing.
    QVERIFY(keyRow(list, alice.right(16)) >= 0);
}

// The dialog marks a revoked key as such, and Stop ends a search the server never answers.
void TestKeyServerUi::searchDialogMarksAndStops()
{
    // A peer of its own, so that the revoked key does not get into the shared one.
    PeerGpg revoker;
    const QString dora = revoker.makeKey(QStringLiteral("Dora Revoked <dora@example.org>"));
    QVERIFY(revoker.revoke(dora));
    QVERIFY(revoker.send(dora, sks->url()));
    QVERIFY(sks->waitForKey(dora, true));

    auto services = makeServices();
    // Opens the dialog with show() rather than exec(), so the test goes on while the search runs.
    // The services are captured by reference: after they are replaced below, the next dialog is
    // built on the new ones.
    auto search = [&services](const QString &query) {
        auto dialog = std::make_unique<KeyServerDialog>(*services);
        dialog->show();
        dialog->findChild<QLineEdit *>(QStringLiteral("queryEdit"))->setText(query);
        dialog->findChild<QPushButton *>(QStringLiteral("searchButton"))->click();
        return dialog;
    };
    {
        // This dialog refers to the present services, so the block ends its life before they are
        // replaced.
        auto dialog = search(QStringLiteral("dora@example.org"));
        QSignalSpy finished(dialog.get(), &KeyServerDialog::searchFinished);
        QVERIFY(finished.wait(60000));
        auto *results = dialog->findChild<QTreeWidget *>(QStringLiteral("resultList"));
        QCOMPARE(results->topLevelItemCount(), 1);
        QCOMPARE(results->topLevelItem(0)->text(1), dora.right(16));
        QCOMPARE(results->topLevelItem(0)->text(4), QStringLiteral("revoked"));
        // Nothing was selected by the test: the only hit is chosen without it.
        QCOMPARE(dialog->chosenKeys().size(), 1);
        QCOMPARE(dialog->chosenKeys().first().fingerprint(), dora);
    }
    BrokenServer silent(BrokenServer::Silent);
    writeKeyServer(silent.url());
    // Built again so that the new server address is read.
    services = makeServices();
    auto dialog = search(QStringLiteral("anyone"));
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("searchButton"));
    // Stop is to end a request that has reached the server, not one that is still being set up.
    QTRY_VERIFY_WITH_TIMEOUT(silent.connections() >= 1, 30000);
    QVERIFY(dialog->isSearching());
    // One button serves both purposes, and its text goes back to Search once the search has ended.
    QCOMPARE(button->text(), QStringLiteral("&Stop"));
    QSignalSpy finished(dialog.get(), &KeyServerDialog::searchFinished);
    button->click();
    QVERIFY(finished.wait(Core::KeyServerJob::DefaultIdleMsecs / 2));
    // The flag shows that the search ended because of Stop, which the signal alone would not.
    QVERIFY(finished.at(0).at(0).value<Core::KeyServerResult>().cancelled);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
             QStringLiteral("The search was stopped."));
    QCOMPARE(button->text(), QStringLiteral("&Search"));
    QVERIFY(dialog->chosenKeys().isEmpty());
}

void TestKeyServerUi::signatureBarFetchesTheSigner()
{
    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    auto *bar = window.findChild<SignatureBar *>();
    edit->setPlainText(QString::fromLatin1(signedByAlice));
    action(&window, "verifyAction")->trigger();
    QVERIFY(waitForJobs());
    // value(0) gives an empty string if the bar has no lines, so the check fails instead of
    // reading past the end.
    QVERIFY(bar->lines().value(0).startsWith(QStringLiteral("Signed by a key that is not in the key database")));
    auto *lookUp = bar->findChild<QPushButton *>(QStringLiteral("lookUpKeyServerButton"));
    QVERIFY(lookUp && lookUp->isVisible());

    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    lookUp->click();
    // Covers the whole chain that one click sets off: the lookup, the import and the second
    // verification.
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(answerer.seen.first().text.contains(QStringLiteral("New: Alice Peer")));
    // Checked again by itself: the signature holds.
    QVERIFY2(
        bar->lines().value(0).startsWith(QStringLiteral("Good signature from Alice Peer <alice.peer@example.org>")),
        qPrintable(bar->lines().value(0)));
    QVERIFY(!lookUp->isVisible());
    // Verifying must leave the message in the editor as it was.
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(signedByAlice));
}

void TestKeyServerUi::refreshShowsRevokedAndPublishReachesThePeer()
{
    // A key of its own in this test, revoked by its peer after it was imported here.
    PeerGpg friendly;
    const QString carl = friendly.makeKey(QStringLiteral("Carl Friend <carl@example.org>"));
    QVERIFY(friendly.send(carl, sks->url()));
    QVERIFY(sks->waitForKey(carl));
    int code = -1;
    // Imported while the key is still good, so the refresh below has a revocation to find.
    runGpg({QStringLiteral("--import")}, friendly.exportKey(carl), &code);
    QCOMPARE(code, 0);
    QVERIFY(friendly.revoke(carl));
    QVERIFY(friendly.send(carl, sks->url()));
    // An unrevoked copy is on the server already, and a plain wait could be content with that one.
    QVERIFY(sks->waitForKey(carl, true));
    // Made in the program's own key folder, not by a peer, so its secret key is here and it may be
    // published.
    const QString own = makeKey(QStringLiteral("Own Key <own.publish@example.org>"));
    QVERIFY(!own.isEmpty());

    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(window);
    QVERIFY(keyMgmt);
    QVERIFY(waitForJobs());
    KeyList *list = keyMgmt->findChild<KeyList *>();
    QVERIFY(selectKey(list, carl.right(16)));
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    action(keyMgmt, "refreshKeysAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    // The report must begin with this line, with the key ID in place of %1.
    QVERIFY2(answerer.seen.first().text.startsWith(
                 QStringLiteral("Revoked: Carl Friend <carl@example.org> (%1)").arg(carl.right(16))),
             qPrintable(answerer.seen.first().text));
    QCOMPARE(cellText(list, carl.right(16), KeyModel::ValidityColumn), QStringLiteral("revoked"));
    // The main window's list is the same model.
    QCOMPARE(cellText(window.findChild<KeyList *>(), carl.right(16), KeyModel::ValidityColumn),
             QStringLiteral("revoked"));

    // Publishing asks first, with No as the default, and says that it cannot be undone.
    QVERIFY(selectKey(list, own.right(16)));
    // Yes is clicked only if No is the default button. With any other default the key is not sent
    // and the checks below fail.
    answerer.queue([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->defaultButton() == box->button(QMessageBox::No))
            box->button(QMessageBox::Yes)->click();
    });
    action(keyMgmt, "sendToKeyServerAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(answerer.seen.at(1).text.contains(QStringLiteral("cannot be undone")));
    QVERIFY(sks->waitForKey(own));
    // A peer that starts without the key, so having it afterwards proves that it came from the
    // server.
    PeerGpg receiver;
    QVERIFY(receiver.receive(own, sks->url()));
    QVERIFY(receiver.hasKey(own));

    // Someone else's key is not published.
    QVERIFY(selectKey(list, carl.right(16)));
    // A single OK is enough: the refusal comes as a message in place of the question.
    answerer.queueButton(QMessageBox::Ok);
    action(keyMgmt, "sendToKeyServerAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 3);
    QVERIFY(answerer.seen.at(2).text.contains(QStringLiteral("Only an own key")));
}

void TestKeyServerUi::failuresLeaveTheWindowResponsive_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("told");
    // A behaviour of -1 means that no server is started; the other rows carry a BrokenServer value
    // as an int.
    QTest::newRow("nobody listens") << -1 << false << QStringLiteral("cannot be reached");
    // The text in the last column is not read for this row, since a cancelled lookup opens no
    // message box.
    QTest::newRow("no answer, cancelled") << int(BrokenServer::Silent) << true << QString();
    QTest::newRow("no answer, watchdog") << int(BrokenServer::Silent) << false
                                         << QStringLiteral("did not answer in time");
    QTest::newRow("50 MiB of garbage") << int(BrokenServer::Flood) << false << QString();
}

void TestKeyServerUi::failuresLeaveTheWindowResponsive()
{
    QFETCH(int, behaviour);
    QFETCH(bool, cancel);
    QFETCH(QString, told);
    std::unique_ptr<BrokenServer> broken;
    if (behaviour >= 0)
        broken = std::make_unique<BrokenServer>(BrokenServer::Behaviour(behaviour));
    // With no server the address names a free port of this machine, where the connection is
    // refused.
    writeKeyServer(broken ? broken->url() : QStringLiteral("hkp://127.0.0.1:%1").arg(freePort()));
    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    auto *bar = window.findChild<SignatureBar *>();
    edit->setPlainText(QString::fromLatin1(signedByAlice));
    action(&window, "verifyAction")->trigger();
    QVERIFY(waitForJobs());
    // Compared at the end: a failed lookup must not add a key.
    const int keysBefore = window.findChild<KeyList *>()->view()->model()->rowCount();

    ModalAnswerer answerer;
    if (!cancel)
        answerer.queueButton(QMessageBox::Ok);
    // Started just before the click, so that it counts little besides the time of the lookup.
    Heartbeat heartbeat;
    bar->findChild<QPushButton *>(QStringLiteral("lookUpKeyServerButton"))->click();
    if (cancel) {
        // Only the Silent row cancels, so broken is not null here. The connection shows that the
        // lookup is waiting for its answer.
        QTRY_VERIFY_WITH_TIMEOUT(broken->connections() >= 1, 30000);
        const int beats = heartbeat.beats;
        // More than five further beats must come while the server holds its answer back.
        QTRY_VERIFY(heartbeat.beats > beats + 5);
        auto *cancelButton = window.findChild<QPushButton *>(QStringLiteral("jobCancelButton"));
        QVERIFY(cancelButton);
        // The button may show some time after the job has started, so the check is repeated until
        // it does.
        QTRY_VERIFY(cancelButton->isVisible());
        cancelButton->click();
    }
    QVERIFY(waitForJobs());
    // The event loop went on turning while the window waited for the network (a refused
    // connection is told at once).
    if (broken)
        QVERIFY(heartbeat.beats > 5);
    // No answer was queued for this case, and no window may have opened: the status bar alone
    // tells of it.
    if (cancel) {
        QVERIFY(answerer.seen.isEmpty());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Cancelled"));
    } else {
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().className, QStringLiteral("QMessageBox"));
        QVERIFY2(answerer.seen.first().text.contains(told), qPrintable(answerer.seen.first().text));
        QVERIFY(answerer.seen.first().text.contains(QStringLiteral("The key server ")));
    }
    QCOMPARE(window.findChild<KeyList *>()->view()->model()->rowCount(), keysBefore);
    QVERIFY(bar->lines().value(0).startsWith(QStringLiteral("Signed by a key that is not in the key database")));
}

void TestKeyServerUi::noNetworkUnlessAsked()
{
    // Replaces the folder from init(). This is the test key of that name, not the peer's Alice,
    // whose key has to stay unknown for the last step.
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    // Stands in for the key server and counts connections, so a lookup nobody asked for would
    // show.
    BrokenServer listener(BrokenServer::Silent);
    writeKeyServer(listener.url());
    {
        // The window lives in a block of its own, so the checks below also cover what happens
        // while it closes.
        MainWindow window;
        window.show();
        QVERIFY(waitForJobs());
        auto *edit = window.findChild<QPlainTextEdit *>();
        KeyList *list = window.findChild<KeyList *>();
        QVERIFY(setTicked(list, AliceId));
        edit->setPlainText(QStringLiteral("No network, please.\n"));
        action(&window, "encryptAction")->trigger();
        QVERIFY(waitForJobs());
        QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
        // Works on the text the encryption has just left in the editor, as the signing after it
        // works on the decrypted text.
        action(&window, "decryptAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), QStringLiteral("No network, please.\n"));
        action(&window, "signAction")->trigger();
        QVERIFY(waitForJobs());
        QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----")));
        // A signer the database lacks is only offered.
        edit->setPlainText(QString::fromLatin1(signedByAlice));
        action(&window, "verifyAction")->trigger();
        QVERIFY(waitForJobs());
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("lookUpKeyServerButton"))->isVisible());
    }
    // Three signs of network use are checked: a connection to the server, a running dirmngr and a
    // configuration file written for it.
    QCOMPARE(listener.connections(), 0);
    QVERIFY(!dirmngrRunning(keydbDir()));
    QVERIFY(!QFile::exists(keydbDir() + QStringLiteral("/dirmngr.conf")));
}

void TestKeyServerUi::keyServerSetting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");
    // The blanks around the address are to be dropped before it is stored.
    QTest::newRow("an hkps address") << QStringLiteral(" hkps://keys.example.org ")
                                     << QStringLiteral("hkps://keys.example.org") << false;
    QTest::newRow("empty: the default") << QString() << QStringLiteral("hkps://keys.openpgp.org") << false;
    // An entry that is refused leaves the setting at its default.
    QTest::newRow("no address") << QStringLiteral("keys example org") << QStringLiteral("hkps://keys.openpgp.org")
                                << true;
}

void TestKeyServerUi::keyServerSetting()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // Removes the configuration init() wrote, since with it the dialog would show the local server
    // and not the default.
    QDir(appDir() + QStringLiteral("/conf")).removeRecursively();
    Settings settings(confFile());
    SettingsDialog dialog(settings);
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("keyServerEdit"));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("hkps://keys.openpgp.org"));
    edit->setText(typed);
    ModalAnswerer answerer;
    if (refused)
        answerer.queueButton(QMessageBox::Ok);
    // click() handles the entry before it returns, so the answer to a possible message box has to
    // be queued by now.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // Rejected is also the result of a dialog that has not been closed, which is the case after a
    // refused entry.
    QCOMPARE(dialog.result(), refused ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(answerer.seen.size(), refused ? 1 : 0);
    QCOMPARE(settings.keyServer(), stored);
}

void TestKeyServerUi::quitStopsDirmngr()
{
    AppServices services(appDir());
    services.stopAgentAtQuit();
    // Declared after the services and so destroyed before them, as it works with their engine.
    Core::KeySearchJob job(services.engine());
    QSignalSpy spy(&job, &Core::KeySearchJob::result);
    job.start(sks->url(), QStringLiteral("alice.peer@example.org"));
    QVERIFY(spy.wait(60000));
    QVERIFY(spy.at(0).at(0).value<Core::KeyServerResult>().ok());
    // Without a running dirmngr at this point, its absence at the end would prove nothing.
    QVERIFY(dirmngrRunning(keydbDir()));
    // As the program ends: its event loop returns, and the application says it is about to quit.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    // The process may need a moment to end after the loop has returned, so the check is repeated
    // for up to five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!dirmngrRunning(keydbDir()), 5000);
}

QTEST_MAIN(TestKeyServerUi)
#include "tst_keyserverui.moc"
