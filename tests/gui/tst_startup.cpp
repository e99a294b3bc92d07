/*
 * Runs the application's main window and its settings class under Qt Test and checks what a user
 * or the settings file would show. The window tests build a MainWindow in a freshly reset program
 * folder and compare titles, docks, menus, tool bars, shortcuts and message boxes with fixed
 * texts. The settings tests write an INI file first, then read or change it through Settings and
 * compare the values or the file's bytes. Program identity and settings path are set once before
 * all tests, because both windows and Settings objects depend on them. Message boxes are collected
 * by a ModalAnswerer, which has to exist before the action that opens the box.
 */
#include "gpgwin.h"
#include "keylist.h"
#include "settings.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

using namespace TestSupport;

namespace {

// Entry texts of a menu or tool bar; a separator is an empty text.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QString() : action->text());
    return result;
}

// The title must match exactly, ampersand included: "&File" is found, "File" gives null. Callers
// use the result at once, so menusAndToolBars() first compares the whole menu bar; a failed
// QCOMPARE leaves the test before any lookup.
QMenu *menuNamed(QMainWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs the tests in the order declared
// here. A slot ending in _data fills the table for the test of the same name, which then runs once
// per row.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowWithoutSettings();
    void menusAndToolBars();
    void actionsCarryShortcutsAndTips();
    void aboutBox();
    void missingEngineStillOpensWindow();
    void settingsMatchKeysInAnyCase_data();
    void settingsMatchKeysInAnyCase();
    void typedEntriesMatchKeysInAnyCase_data();
    void typedEntriesMatchKeysInAnyCase();
    void settingsRemoveEverySpelling_data();
    void settingsRemoveEverySpelling();
    void settingsOnlyFromProgramFile_data();
    void settingsOnlyFromProgramFile();
};

// Runs once, before the first init(), so no Settings or MainWindow is built before the path is in
// place.
void TestStartup::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

// Runs before each test and again before each data row, so a settings file written by one row does
// not reach the next. The tests count on the key of Alice being the only one listed afterwards and
// on no conf folder being there.
void TestStartup::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

void TestStartup::cleanupTestCase()
{
    stopAgent();
}

void TestStartup::windowWithoutSettings()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Background jobs have to end before the status text and the key list are compared, or the
    // result would depend on timing.
    QVERIFY(waitForJobs());

    // windowTitle() returns the text as it was set, with the [*] placeholder for the modified
    // mark. The native window's title has the placeholder resolved, and for an unmodified document
    // it simply vanishes.
    QCOMPARE(window.windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
    QCOMPARE(window.windowHandle()->title(), QStringLiteral("untitled.txt - sealpad"));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Ready"));
    // At least the size it always had; wider when the tool bars need it.
    QVERIFY(window.width() >= 800);
    QCOMPARE(window.height(), 450);
    QCOMPARE(window.iconSize(), QSize(32, 32));
    QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(window.findChild<QPlainTextEdit *>()->toPlainText().isEmpty());

    auto *keyDock = window.findChild<QDockWidget *>(QStringLiteral("keyListDock"));
    auto *attachmentDock = window.findChild<QDockWidget *>(QStringLiteral("attachmentDock"));
    // Both docks are found by object name, so a changed name stops the test here instead of at a
    // null pointer below.
    QVERIFY(keyDock && attachmentDock);
    QCOMPARE(keyDock->windowTitle(), QStringLiteral("Encrypt for:"));
    QCOMPARE(window.dockWidgetArea(keyDock), Qt::RightDockWidgetArea);
    QVERIFY(keyDock->isVisible());
    QCOMPARE(attachmentDock->windowTitle(), QStringLiteral("Attached files:"));
    QCOMPARE(window.dockWidgetArea(attachmentDock), Qt::BottomDockWidgetArea);
    // isHidden() is true only for a widget that is itself hidden, whereas a false isVisible()
    // could also come from a parent not being shown.
    QVERIFY(attachmentDock->isHidden());
    // The bottom corners belong to the side areas, so the attachment dock at the bottom does not
    // reach under the key dock on the right.
    QCOMPARE(window.corner(Qt::BottomLeftCorner), Qt::LeftDockWidgetArea);
    QCOMPARE(window.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);

    // The key list in the dock lists the keydb and offers appending keys.
    KeyList *keyList = keyDock->widget()->findChild<KeyList *>();
    QVERIFY(keyList);
    QCOMPARE(listedIds(keyList), QStringList{AliceId});
    QCOMPARE(texts(keyList->findChild<QMenu *>()->actions()),
             QStringList{QStringLiteral("Append Selected Key(s) To Text")});

    // Nothing is written until a setting changes.
    QVERIFY(!QFileInfo::exists(appDir() + QStringLiteral("/conf")));
    // Closing is what brings the settings file into being: the conf folder was still absent in the
    // check before, and the file must exist right after.
    QVERIFY(window.close());
    QVERIFY(QFileInfo::exists(confFile()));
}

void TestStartup::menusAndToolBars()
{
    MainWindow window;
    // The extra parentheses around the lists are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the list into several macro arguments. An empty
    // text in a list stands for a separator, so grouping and order are compared as well.
    QCOMPARE(texts(window.menuBar()->actions()), (QStringList{"&File", "&Edit", "&Crypt", "&Keys", "&View", "&Help"}));
    QCOMPARE(texts(menuNamed(window, "&File")->actions()),
             (QStringList{"&Open...", "&Save", "Save &As", "&Print", "", "&Quit"}));
    QCOMPARE(texts(menuNamed(window, "&Edit")->actions()),
             (QStringList{"&Undo", "&Redo", "", "&Copy", "Cu&t", "&Paste", "Select &All", "", "F&ind...", "Find &Next",
                          "Find Pre&vious", "", "Se&ttings"}));
    QCOMPARE(texts(menuNamed(window, "&Crypt")->actions()),
             (QStringList{"&Encrypt", "Encrypt with &Passphrase...", "&Decrypt", "", "&Sign", "Encrypt and Si&gn",
                          "Verif&y", "", "&File Encryption", "", "Fo&rget Passphrases"}));
    QMenu *keys = menuNamed(window, "&Keys");
    QCOMPARE(texts(keys->actions()), (QStringList{"&Import Key From...", "Key Management", "&Generate Key Pair...", "",
                                                  "&Look Up on Key Server...", "", "Append Selected Key(s) To Text"}));
    // The first entry of the Keys menu opens a submenu, reached through its action's menu().
    QCOMPARE(texts(keys->actions().first()->menu()->actions()), (QStringList{"&File", "&Editor", "&Clipboard"}));
    // These entries repeat the window titles of the three tool bars and the two docks, so renaming
    // one of those changes this menu's expected texts too.
    QCOMPARE(texts(menuNamed(window, "&View")->actions()),
             (QStringList{"Crypt", "Key", "Edit", "Encrypt for:", "Attached files:"}));
    QCOMPARE(texts(menuNamed(window, "&Help")->actions()), (QStringList{"&User Guide", "&About"}));

    const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
    QStringList barTitles;
    for (QToolBar *bar : bars)
        barTitles.append(bar->windowTitle());
    // Comparing the titles first also proves that there are exactly three bars in this order,
    // which the at(0) to at(2) calls below rely on.
    QCOMPARE(barTitles, (QStringList{"Crypt", "Key", "Edit"}));
    QCOMPARE(texts(bars.at(0)->actions()),
             (QStringList{"&Encrypt", "&Decrypt", "&Sign", "Encrypt and Si&gn", "Verif&y", "&File Encryption"}));
    // "Import Key" differs from the menu's "&Import Key From...", so the bar holds an action of
    // its own here and does not share the menu's.
    QCOMPARE(texts(bars.at(1)->actions()), (QStringList{"Import Key", "Key Management"}));
    QCOMPARE(texts(bars.at(2)->actions()), (QStringList{"&Copy", "&Paste", "Select &All"}));
}

void TestStartup::actionsCarryShortcutsAndTips()
{
    MainWindow window;
    // Looks actions up by object name, not by visible text. The result is dereferenced directly,
    // so the object names are part of what this test depends on.
    auto action = [&window](const char *name) { return window.findChild<QAction *>(QLatin1String(name)); };
    QCOMPARE(action("encryptAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QCOMPARE(action("decryptAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    // Open is compared with the platform's standard key, which can differ between systems; the
    // other shortcuts here are fixed combinations.
    QCOMPARE(action("openAction")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(action("saveAsAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(action("quitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(action("encryptAction")->toolTip(), QStringLiteral("Encrypt Message"));
    QCOMPARE(action("cutAction")->toolTip(), QStringLiteral("Cut the current selection's contents to the clipboard"));
    QCOMPARE(action("appendSelectedKeysAction")->toolTip(),
             QStringLiteral("Append The Selected Keys To Text in Editor"));
    QVERIFY(!action("encryptAction")->icon().isNull());
    QVERIFY(action("undoAction")->icon().isNull());

    // Ctrl+E reaches the encrypt command: with nothing ticked the context says so.
    window.show();
    // Being exposed is not enough here: Qt delivers shortcuts only to the active window, so the
    // key press below would otherwise do nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalAnswerer answerer;
    QPlainTextEdit *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QStringLiteral("keep me"));
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    // The box may open after keyClick() has returned, so this keeps polling until one has been
    // recorded. The text must then be unchanged, since nothing was encrypted.
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Encrypt"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("keep me"));
    edit->document()->setModified(false);
}

void TestStartup::aboutBox()
{
    MainWindow window;
    // Created before the trigger because the box is modal. The count is compared without waiting,
    // so the box must have been opened and answered by the time trigger() returns.
    ModalAnswerer answerer;
    window.findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("About sealpad"));
    // The version is spelled out, so this line has to change together with the application's
    // version number.
    QVERIFY(answerer.seen.first().text.startsWith(QStringLiteral("<center><h2>sealpad 0.2.4</h2></center>")));
    QVERIFY(answerer.seen.first().text.contains(QStringLiteral("example.org")));
}

void TestStartup::missingEngineStillOpensWindow()
{
    const QString engine = appDir() + QStringLiteral("/bin/gpg");
    const QString target = QFile::symLinkTarget(engine);
    // An empty target would mean that the engine is not a symbolic link. Going on would then
    // delete the program itself, with nothing to link back to.
    QVERIFY(!target.isEmpty());
    // Every later test needs the engine back, whatever fails here.
    const auto relink = qScopeGuard([&] {
        // Also runs when a failed check returns early. The link is made only if it is gone, so a
        // failed removal leaves the existing one alone.
        if (!QFileInfo(engine).isSymLink())
            QFile::link(target, engine);
    });
    QVERIFY(QFile::remove(engine));
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        QVERIFY(listedIds(window.findChild<KeyList *>()).isEmpty());

        // Listing the keys fails too, and says so in a box of its own whenever the listing ends:
        // before, with or after the decryption's box.
        ModalAnswerer answerer;
        QPlainTextEdit *edit = window.findChild<QPlainTextEdit *>();
        // The frame lines make this look like an armored message while the body is no valid one.
        // The text matters again at the end, where it must still be in the editor.
        edit->setPlainText(QStringLiteral("-----BEGIN PGP MESSAGE-----\n\nxx\n-----END PGP MESSAGE-----\n"));
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
        // Builds the list anew on each call, because the polling check below has to see boxes that
        // arrive later.
        const auto titles = [&answerer] {
            QStringList seen;
            for (const Seen &box : answerer.seen)
                seen.append(box.title);
            return seen;
        };
        // Waits for the title and not for a number of boxes: if the listing's box comes first, a
        // count of 1 would be reached before the decryption has reported anything.
        QTRY_VERIFY2(titles().contains(QStringLiteral("Error decrypting")), qPrintable(titles().join(u',')));
        // Besides it, the listing's box at the most.
        const QStringList seen = titles();
        QCOMPARE(seen.count(QStringLiteral("Error decrypting")), 1);
        // Allowed are "Error decrypting" alone, or that and "Key Database" in either order. A
        // third box, or a second one with another title, fails and prints the titles.
        QVERIFY2(seen.size() == 1 || (seen.size() == 2 && seen.contains(QStringLiteral("Key Database"))),
                 qPrintable(seen.join(u',')));
        QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
        edit->document()->setModified(false);
    }
}

// Rows for lookup by a spelled-out key. The QVariant columns let one table hold booleans, sizes,
// numbers and strings.
void TestStartup::settingsMatchKeysInAnyCase_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("fallback");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("absent file gives the default")
        << QByteArray() << "mime/parseMime" << QVariant(false) << QVariant(false);
    QTest::newRow("absent key gives the default") << QByteArray("[window]\nwindowSave=true\n") << "window/size"
                                                  << QVariant(QSize(800, 450)) << QVariant(QSize(800, 450));
    QTest::newRow("written lower, read camel")
        << QByteArray("[mime]\nparsemime=true\n") << "mime/parseMime" << QVariant(false) << QVariant(true);
    QTest::newRow("hand-edited section") << QByteArray("[MIME]\nParseMime=true\n") << "mime/parsemime"
                                         << QVariant(false) << QVariant(true);
    // @Size(24 24) is how QSettings writes a QSize in an INI file, so the value arrives as a size
    // and not as text.
    QTest::newRow("size in any case") << QByteArray("[toolbar]\niconsize=@Size(24 24)\n") << "TOOLBAR/ICONSIZE"
                                      << QVariant(QSize(32, 32)) << QVariant(QSize(24, 24));
    // The fallback of 3 covers only a missing key. Here the key exists, so "banana" is returned,
    // and turning it into an unsigned number gives 0.
    QTest::newRow("corrupted value converts to 0")
        << QByteArray("[toolbar]\niconstyle=banana\n") << "toolbar/iconstyle" << QVariant(3u) << QVariant(0u);
    QTest::newRow("corrupted file") << QByteArray("\x01\x02[[[\n=\n\xff\xfe") << "int/lang"
                                    << QVariant(QStringLiteral("de_DE")) << QVariant(QStringLiteral("de_DE"));
}

void TestStartup::settingsMatchKeysInAnyCase()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, key);
    QFETCH(QVariant, fallback);
    QFETCH(QVariant, expected);
    // An empty array means that no file is written at all, which is the "absent file" row.
    if (!ini.isEmpty())
        writeConf(ini);
    Settings settings;
    QVariant value = settings.value(key, fallback);
    // INI values come back as text, for example "true", so they are converted to the expected type
    // before comparing.
    value.convert(expected.metaType()); // a value that does not convert becomes 0, as readers see it
    QCOMPARE(value, expected);
}

// Rows for lookup through the Entry enum. There is no fallback column because the default belongs
// to the entry itself: an absent window size yields 800 by 450.
void TestStartup::typedEntriesMatchKeysInAnyCase_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("hand-edited section and key")
        << QByteArray("[MIME]\nParseMime=true\n") << int(Settings::ParseMime) << QVariant(true);
    QTest::newRow("older spelling") << QByteArray("[mime]\nparseMime=true\n") << int(Settings::ParseMime)
                                    << QVariant(true);
    QTest::newRow("size in any case") << QByteArray("[Toolbar]\nICONSIZE=@Size(24 24)\n") << int(Settings::IconSize)
                                      << QVariant(QSize(24, 24));
    // QSettings splits an unquoted value at its commas and drops the space after them, so "A, B"
    // is read as the two strings A and B.
    QTest::newRow("list in any case") << QByteArray("[KEYS]\nkeylist=A, B\n") << int(Settings::KeyList)
                                      << QVariant(QStringList{QStringLiteral("A"), QStringLiteral("B")});
    QTest::newRow("absent gives the default")
        << QByteArray("[window]\nwindowSave=true\n") << int(Settings::WindowSize) << QVariant(QSize(800, 450));
    // Unlike the lookup by spelling, where an unusable value becomes 0, a typed entry falls back
    // to its default: "yes" is no size, so 800 by 450 is expected.
    QTest::newRow("value of another type gives the default")
        << QByteArray("[window]\nsize=yes\n") << int(Settings::WindowSize) << QVariant(QSize(800, 450));
}

void TestStartup::typedEntriesMatchKeysInAnyCase()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, entry);
    QFETCH(QVariant, expected);
    writeConf(ini);
    Settings settings;
    // Compared without any conversion, so the typed lookup itself has to return the right type.
    QCOMPARE(settings.value(Settings::Entry(entry)), expected);
}

void TestStartup::settingsRemoveEverySpelling_data()
{
    QTest::addColumn<bool>("typed"); // through the Entry table, else by spelling
    QTest::newRow("by spelling") << false;
    QTest::newRow("through the table") << true;
}

// The file starts with two spellings each of parseMime and keyList. Setting the first must leave a
// single lower-case line, and removing the second must leave none, whether the key is given as
// text or as an Entry.
void TestStartup::settingsRemoveEverySpelling()
{
    QFETCH(bool, typed);
    writeConf("[mime]\nparseMime=true\nPARSEMIME=true\n[keys]\nkeyList=A, B\nKeyList=C\n");
    {
        // The inner block destroys the Settings object before the file is read, as changes may
        // stay in memory until then.
        Settings settings;
        if (typed) {
            settings.setValue(Settings::ParseMime, false);
            settings.remove(Settings::KeyList);
        } else {
            settings.setValue(QStringLiteral("mime/parsemime"), false);
            settings.remove(QStringLiteral("keys/keyList"));
        }
    }
    const QByteArray conf = readConf();
    // The search is case-sensitive, so the old spellings are told apart from the new "parsemime",
    // which must occur exactly once. For the key list the text is lowered first, to catch any
    // spelling left over.
    QVERIFY2(!conf.contains("parseMime"), conf.constData());
    QVERIFY2(!conf.contains("PARSEMIME"), conf.constData());
    QCOMPARE(conf.count("parsemime="), 1);
    QVERIFY(conf.contains("parsemime=false"));
    QVERIFY2(!conf.toLower().contains("keylist"), conf.constData());
    Settings reread;
    // The fallback is the opposite of the stored value, so a lookup that missed the entry would
    // return true and fail.
    QCOMPARE(reread.value(QStringLiteral("mime/parseMime"), true).toBool(), false);
}

void TestStartup::settingsOnlyFromProgramFile_data()
{
    QTest::addColumn<QByteArray>("programFile"); // conf/sealpad.ini; empty: none

    QTest::newRow("only the organisation-wide file") << QByteArray();
    QTest::newRow("beside the program's file") << QByteArray("[int]\nlang=de_DE\n");
}

void TestStartup::settingsOnlyFromProgramFile()
{
    // The old organisation-wide file, conf.ini in the program folder: every entry it holds
    // differs from the default.
    const QString orgFile = appDir() + QStringLiteral("/conf.ini");
    const QByteArray orgConf = "[window]\nwindowSave=false\npos=@Point(300 200)\nsize=@Size(640 400)\n"
                               "[toolbar]\niconsize=@Size(12 12)\niconstyle=0\n[mime]\nparsemime=false\n"
                               "[keys]\nkeySave=true\nkeyList=" +
                               AliceId.toLatin1() + "\n";
    {
        // The block closes the file, and so flushes it, before any Settings object can look at it.
        QFile file(orgFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(orgConf), orgConf.size());
    }
    // Removes the file on every way out, including a failed check, so that it cannot influence a
    // later test.
    const auto removeOrgFile = qScopeGuard([&orgFile] { QFile::remove(orgFile); });
    QFETCH(QByteArray, programFile);
    if (!programFile.isEmpty())
        writeConf(programFile);

    {
        Settings settings;
        QCOMPARE(settings.fileName(), confFile());
        QCOMPARE(Settings::filePath(), confFile());
        // By default QSettings also searches the organisation-wide file for keys missing in the
        // program's own. This file does hold toolbar/iconsize, so a true result would mean that it
        // had been consulted.
        QVERIFY(!settings.contains(QStringLiteral("toolbar/iconsize")));
        QVERIFY(settings.value(QStringLiteral("mime/parsemime"), true).toBool());
        QCOMPARE(settings.iconSize(), QSize(32, 32));
        QCOMPARE(settings.iconStyle(), int(Qt::ToolButtonTextUnderIcon));
        QVERIFY(settings.windowSave());
        QVERIFY(!settings.keySave());
        QVERIFY(settings.keyList().isEmpty());
        QVERIFY(settings.parseMime());
        // The language is the one value that differs between the rows: unset without a program
        // file, de_DE when that file supplies it.
        QCOMPARE(settings.language(), programFile.isEmpty() ? QString() : QStringLiteral("de_DE"));
    }

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    // The default position; the organisation-wide file asks for 300, 200.
    QCOMPARE(window.pos(), QPoint(100, 100));
    // At least the size it always had; wider when the tool bars need it.
    QVERIFY(window.width() >= 800);
    QCOMPARE(window.height(), 450);
    QCOMPARE(window.iconSize(), QSize(32, 32));
    QCOMPARE(window.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    KeyList *keyList = window.findChild<KeyList *>();
    QCOMPARE(listedIds(keyList), QStringList{AliceId});
    // That file also turns key saving on and names this very key. The key being listed but not
    // ticked shows that its selection was not taken over.
    QVERIFY(keyList->getChecked().isEmpty());
    QVERIFY(window.close());

    // The window writes the program's file only.
    QVERIFY(QFileInfo::exists(confFile()));
    QFile file(orgFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte after the window has closed and saved, so even a rewrite with equal
    // values in another layout would fail.
    QCOMPARE(file.readAll(), orgConf);
}

// Supplies main() with an application object and runs the class. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file, not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
