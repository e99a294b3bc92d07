/*
 * Checks what a main window reads from the settings file as it opens and writes there as it
 * closes: position and size, docks and toolbars, ticked keys, and the question about unsaved text.
 * The settings have to be written before the window is built, so a test first writes its file,
 * then opens a window, changes it and closes it. What survived is read from the file and, in the
 * tests that check a restart, from a second window that plays the next start. The tests share the
 * window member, which openWindow() replaces, so raw pointers into the old window end there.
 */
#include "gpgwin.h"
#include "keylist.h"
#include "keymodel.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QDockWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The settings file as another reader sees it once the window has written it.
QVariant stored(const QString &key)
{
    // Keys are addressed as group and name, so pos under [window] is read as "window/pos".
    QSettings file(confFile(), QSettings::IniFormat);
    return file.value(key);
}

// Tells an absent key from one stored with an empty value, which the value alone, once converted,
// may not show.
bool isStored(const QString &key)
{
    QSettings file(confFile(), QSettings::IniFormat);
    return file.contains(key);
}

// Works on its own copy, so the caller's list keeps its order. Ticked ids are compared as sets,
// and sorting both sides gives them one order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUsesStoredLook_data();
    void startUsesStoredLook();
    void closeStoresGeometry_data();
    void closeStoresGeometry();
    void arrangementRestored();
    void checkedKeysRemembered_data();
    void checkedKeysRemembered();
    void closeBeforeListingKeepsStoredKeys();
    void closeFollowsTheModifiedQuestion_data();
    void closeFollowsTheModifiedQuestion();

private:
    bool openWindow();
    void tick(const QString &id);
    QStringList ticked() const;

    // Holds a MainWindow through its base type. It is empty between tests, because cleanup()
    // destroys the window.
    std::unique_ptr<GpgWin> window;
};

void TestWindowState::initTestCase()
{
    // Runs before the first window exists, so every window here starts with the identity and
    // settings path in place.
    Startup::setIdentityAndSettingsPath();
}

void TestWindowState::init()
{
    // Alice and Bob have secret keys, Carol only a public one; the rows about remembered ticks
    // rest on that difference. openWindow() waits for exactly three listed keys, so a key added
    // here changes its count too.
    resetPortableFolder(
        {QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"), QStringLiteral("carol.pub.asc")});
}

void TestWindowState::cleanup()
{
    // Runs after a failed test as well, so no window lives on into the next init(), which resets
    // the folder.
    window.reset();
}

void TestWindowState::cleanupTestCase()
{
    stopAgent();
}

// A fresh window, as at the next start of the program, with its key listing arrived.
bool TestWindowState::openWindow()
{
    // The old window goes first: the assignment below builds the new one before it would drop the
    // old, and two windows would exist for a moment.
    window.reset();
    window = std::make_unique<MainWindow>();
    window->show();
    // The order matters: the listing is counted only after the window is exposed and its jobs have
    // ended. A false result comes from whichever step fails first, and callers wrap the call in
    // QVERIFY to stop the test.
    return QTest::qWaitForWindowExposed(window.get()) && waitForJobs() &&
           listedIds(window->findChild<KeyList *>()).size() == 3;
}

void TestWindowState::tick(const QString &id)
{
    // A failed check returns from this helper only. The failure is recorded, and the calling test
    // goes on to its own comparisons.
    QVERIFY2(setTicked(window->findChild<KeyList *>(), id), qPrintable(QStringLiteral("no row for ") + id));
}

QStringList TestWindowState::ticked() const
{
    return sorted(window->findChild<KeyList *>()->getChecked());
}

void TestWindowState::startUsesStoredLook_data()
{
    QTest::addColumn<QByteArray>("conf"); // empty: no settings file at all
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("style");

    QTest::newRow("no settings file") << QByteArray() << QPoint(100, 100) << QSize(800, 450) << QSize(32, 32)
                                      << int(Qt::ToolButtonTextUnderIcon);
    // With windowSave false the stored position and size are passed over for the defaults, 100,100
    // and 800x450, while the toolbar values still apply: iconstyle=0 is Qt::ToolButtonIconOnly.
    QTest::newRow("geometry stored, windowSave false")
        << QByteArray("[window]\nwindowSave=false\npos=@Point(300 200)\nsize=@Size(640 400)\n"
                      "[toolbar]\niconsize=@Size(12 12)\niconstyle=0\n")
        << QPoint(100, 100) << QSize(800, 450) << QSize(12, 12) << int(Qt::ToolButtonIconOnly);
    QTest::newRow("geometry stored, windowSave true")
        << QByteArray("[window]\nwindowSave=true\npos=@Point(300 200)\nsize=@Size(640 400)\n"
                      "[toolbar]\niconsize=@Size(24 24)\niconstyle=1\n")
        << QPoint(300, 200) << QSize(640, 400) << QSize(24, 24) << int(Qt::ToolButtonTextOnly);
    // Asking for stored geometry without having any falls back to the same defaults as no file at
    // all.
    QTest::newRow("windowSave true, nothing stored")
        << QByteArray("[window]\nwindowSave=true\n") << QPoint(100, 100) << QSize(800, 450) << QSize(32, 32)
        << int(Qt::ToolButtonTextUnderIcon);
}

void TestWindowState::startUsesStoredLook()
{
    QFETCH(QByteArray, conf);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QSize, iconSize);
    QFETCH(int, style);

    if (!conf.isEmpty())
        writeConf(conf);
    // Set up before the window opens, so that a dialog raised during the start would show up in
    // seen, which must be empty at the end.
    ModalAnswerer answerer;
    QVERIFY(openWindow());
    GpgWin *w = window.get();
    QCOMPARE(w->pos(), pos);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->iconSize(), iconSize);
    QCOMPARE(int(w->toolButtonStyle()), style);
    QVERIFY(ticked().isEmpty());
    QCOMPARE(w->dockWidgetArea(w->findChild<QDockWidget *>(QStringLiteral("keyListDock"))), Qt::RightDockWidgetArea);
    // isHidden() asks for the dock's own state, whether or not its parent window is on screen.
    QVERIFY(w->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isHidden());
    QVERIFY(answerer.seen.isEmpty());
}

void TestWindowState::closeStoresGeometry_data()
{
    QTest::addColumn<QByteArray>("conf");
    // What the next start is expected to do, not what the file says: the first row has no file and
    // still expects the geometry back.
    QTest::addColumn<bool>("windowSave");
    // Kept unless the user says otherwise.
    QTest::newRow("nothing chosen") << QByteArray() << true;
    QTest::newRow("windowSave true") << QByteArray("[window]\nwindowSave=true\n") << true;
    QTest::newRow("windowSave false") << QByteArray("[window]\nwindowSave=false\n") << false;
}

void TestWindowState::closeStoresGeometry()
{
    QFETCH(QByteArray, conf);
    QFETCH(bool, windowSave);
    if (!conf.isEmpty())
        writeConf(conf);
    QVERIFY(openWindow());
    GpgWin *w = window.get();
    // Both values differ from the defaults, so a restored window cannot be mistaken for one that
    // merely started fresh.
    w->resize(700, 420);
    w->move(250, 150);
    // Makes sure the move took effect; otherwise the stored position below would be compared with
    // a place the window never had.
    QCOMPARE(w->pos(), QPoint(250, 150));
    QVERIFY(w->close());

    // Stored whatever windowSave says.
    QCOMPARE(stored(QStringLiteral("window/pos")).toPoint(), QPoint(250, 150));
    QCOMPARE(stored(QStringLiteral("window/size")).toSize(), QSize(700, 420));
    // The state is an opaque block, so only its presence is checked here; arrangementRestored()
    // checks its effect.
    QVERIFY(!stored(QStringLiteral("window/windowState")).toByteArray().isEmpty());

    QVERIFY(openWindow());
    // openWindow() destroyed the window that w pointed to, so the pointer is fetched again.
    w = window.get();
    // With windowSave true the second window stands at 250,150 with 700x420; with false it is back
    // at 100,100 with 800x450, although the file holds the other values.
    QCOMPARE(w->pos(), windowSave ? QPoint(250, 150) : QPoint(100, 100));
    QCOMPARE(w->size(), windowSave ? QSize(700, 420) : QSize(800, 450));
}

void TestWindowState::arrangementRestored()
{
    QVERIFY(openWindow());
    GpgWin *w = window.get();
    auto *keyListDock = w->findChild<QDockWidget *>(QStringLiteral("keyListDock"));
    // The dock starts on the right, so finding it on the left after a restart shows that the
    // arrangement was stored.
    w->addDockWidget(Qt::LeftDockWidgetArea, keyListDock);
    w->findChild<QToolBar *>(QStringLiteral("keyToolBar"))->hide();
    QVERIFY(w->close());

    // Restored also with windowSave false (absent): only position and size depend on it.
    QVERIFY(openWindow());
    w = window.get();
    keyListDock = w->findChild<QDockWidget *>(QStringLiteral("keyListDock"));
    QCOMPARE(w->dockWidgetArea(keyListDock), Qt::LeftDockWidgetArea);
    QVERIFY(keyListDock->isVisible());
    QVERIFY(w->findChild<QToolBar *>(QStringLiteral("keyToolBar"))->isHidden());
    // The toolbars nobody touched must stay visible, so that hiding one is not restored as hiding
    // all.
    QVERIFY(w->findChild<QToolBar *>(QStringLiteral("cryptToolBar"))->isVisible());
    QVERIFY(w->findChild<QToolBar *>(QStringLiteral("editToolBar"))->isVisible());
    QVERIFY(w->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isHidden());
}

void TestWindowState::checkedKeysRemembered_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QStringList>("tickedAtStart");
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<bool>("listKept");      // "keys/keyList" in the file after the close
    QTest::addColumn<QStringList>("stored"); // its value read as a string list
    QTest::addColumn<QStringList>("tickedNext");

    // Only ids with a secret key are written: Alice and Carol are ticked, the file gets Alice, and
    // the next start ticks Alice alone.
    QTest::newRow("secret and public key ticked")
        << QByteArray("[keys]\nkeySave=true\n") << QStringList() << QStringList{AliceId, CarolId} << true
        << QStringList{AliceId} << QStringList{AliceId};
    QTest::newRow("two secret keys ticked")
        << QByteArray("[keys]\nkeySave=true\n") << QStringList() << QStringList{AliceId, BobId} << true
        << sorted({AliceId, BobId}) << sorted({AliceId, BobId});
    // Carol has no secret key, so no id is left to write. The entry still exists, and its empty
    // value reads back as a list of one empty string, not as an empty list.
    QTest::newRow("only a public key ticked: empty string")
        << QByteArray("[keys]\nkeySave=true\n") << QStringList() << QStringList{CarolId} << true
        << QStringList{QString()} << QStringList();
    // Nothing is ticked by hand: Bob's tick comes from the file and is written back by the close.
    QTest::newRow("stored list ticked at start, kept")
        << (QByteArray("[keys]\nkeySave=true\nkeyList=") + BobId.toLatin1() + '\n') << QStringList{BobId}
        << QStringList() << true << QStringList{BobId} << QStringList{BobId};
    // The id belongs to none of the three keys, so no row is ticked, and the close replaces the
    // stale entry with an empty one.
    QTest::newRow("stale id ticks nothing")
        << QByteArray("[keys]\nkeySave=true\nkeyList=0123456789ABCDEF\n") << QStringList() << QStringList() << true
        << QStringList{QString()} << QStringList();
    QTest::newRow("keySave false: list ignored and removed")
        << (QByteArray("[keys]\nkeySave=false\nkeyList=") + AliceId.toLatin1() + '\n') << QStringList()
        << QStringList{AliceId} << false << QStringList() << QStringList();
}

void TestWindowState::checkedKeysRemembered()
{
    QFETCH(QByteArray, conf);
    QFETCH(QStringList, tickedAtStart);
    QFETCH(QStringList, tick);
    QFETCH(bool, listKept);
    // This local hides the function stored(), and tick above hides the member function, hence
    // ::stored() and this->tick() below.
    QFETCH(QStringList, stored);
    QFETCH(QStringList, tickedNext);

    writeConf(conf);
    ModalAnswerer answerer;
    QVERIFY(openWindow());
    // Stored ticks are set when the listing arrives.
    QCOMPARE(ticked(), tickedAtStart);
    for (const QString &id : tick)
        this->tick(id);
    QVERIFY(window->close());

    // Presence is checked apart from the value, since an absent entry would also read as an empty
    // list.
    QCOMPARE(isStored(QStringLiteral("keys/keyList")), listKept);
    if (listKept)
        QCOMPARE(sorted(::stored(QStringLiteral("keys/keyList")).toStringList()), stored);
    else
        QVERIFY(!readConf().contains("keyList"));

    QVERIFY(openWindow());
    QCOMPARE(ticked(), tickedNext);
    QVERIFY(answerer.seen.isEmpty());
}

void TestWindowState::closeBeforeListingKeepsStoredKeys()
{
    // Bob is stored but cannot be ticked yet when the window closes. Writing the ticks of an
    // unloaded list would wipe him out, which this test rules out.
    writeConf("[keys]\nkeySave=true\nkeyList=" + BobId.toLatin1() + "\n");
    // Closed before its listing could arrive: no event is handled in between.
    window = std::make_unique<MainWindow>();
    // Guards the premise: had the listing already arrived, the test would pass without showing
    // anything. openWindow() is not used because it waits for the listing.
    QVERIFY(!window->findChild<KeyList *>()->keyModel()->isLoaded());
    QVERIFY(window->close());
    window.reset();
    // Lets the jobs the closed window had begun come to an end before the file is read and the
    // next window opens.
    QVERIFY(waitForJobs());
    QCOMPARE(::stored(QStringLiteral("keys/keyList")).toStringList(), QStringList{BobId});

    QVERIFY(openWindow());
    QCOMPARE(ticked(), QStringList{BobId});
}

void TestWindowState::closeFollowsTheModifiedQuestion_data()
{
    QTest::addColumn<QList<int>>("answers"); // QMessageBox buttons; QMessageBox::NoButton rejects a dialog
    QTest::addColumn<bool>("viaQuit");
    QTest::addColumn<bool>("closed");

    QTest::newRow("cancel") << QList<int>{QMessageBox::Cancel} << false << false;
    QTest::newRow("escape") << QList<int>{QMessageBox::NoButton} << false << false;
    // Two dialogs follow each other here: Save answers the question, then the file dialog is
    // rejected, and that must keep the window open.
    QTest::newRow("save, save dialog cancelled")
        << QList<int>{QMessageBox::Save, QMessageBox::NoButton} << false << false;
    QTest::newRow("discard") << QList<int>{QMessageBox::Discard} << false << true;
    QTest::newRow("discard, through Quit") << QList<int>{QMessageBox::Discard} << true << true;
}

void TestWindowState::closeFollowsTheModifiedQuestion()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, viaQuit);
    QFETCH(bool, closed);

    // A close that goes through removes this list, as keySave is false. The entry therefore
    // betrays a write: it must be gone after a close and untouched after a cancelled one.
    const QByteArray conf = "[keys]\nkeySave=false\nkeyList=" + AliceId.toLatin1() + "\n";
    writeConf(conf);
    QVERIFY(openWindow());
    window->move(220, 130);
    // Typed as key events, because setPlainText() would leave the document counted as unmodified
    // and no question would come.
    QTest::keyClicks(window->findChild<QPlainTextEdit *>(), QStringLiteral("unsaved"));

    ModalAnswerer answerer;
    // Answers are queued before the close, since a modal dialog holds up the call that raised it.
    // They are used in the order the dialogs appear.
    for (int answer : answers) {
        if (answer == QMessageBox::NoButton)
            answerer.queueReject();
        else
            answerer.queueButton(answer);
    }
    if (viaQuit)
        window->findChild<QAction *>(QStringLiteral("quitAction"))->trigger();
    else
        window->close();

    // Equal counts mean that no expected dialog was missing and no extra one came; they also
    // ensure that first() below has an element.
    QCOMPARE(answerer.seen.size(), answers.size());
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Unsaved Changes"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
    QCOMPARE(window->isVisible(), !closed);
    if (closed) {
        QCOMPARE(stored(QStringLiteral("window/pos")).toPoint(), QPoint(220, 130));
        QVERIFY(!isStored(QStringLiteral("keys/keyList")));
    } else {
        // Nothing stored: the file is byte for byte what it was.
        QCOMPARE(readConf(), conf);
        QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("unsaved"));
    }
}

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
