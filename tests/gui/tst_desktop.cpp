// What a user meets at the desktop: files dropped on the windows and key lists, the keyboard
// (Quit, Save As, Redo, Find, leaving the editor, mnemonics a Latin layout reaches), the
// first-start hint, tool bars that fit in every language, icons and About.
#include "fileencryptiondialog.h"
#include "findbar.h"
#include "gpgwin.h"
#include "keyhint.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "mnemonics.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "textswap.h"
#include "themecolors.h"

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Sends a real drag of local files onto `target`, as a file manager does: enter, then drop.
// True when the widget took both.
bool dropFiles(QWidget *target, const QStringList &paths)
{
    // Qt gives a drop to the widget that took the drag enter before it, so the enter has to be
    // sent first and has to be accepted. The paths go in as file URLs, the form in which a file
    // manager hands them over.
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    // The events hold only a pointer to the mime data, so it has to live until both have been
    // delivered.
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    // Copy and Move are both on offer, so the receiver may choose either. A drag event starts out
    // ignored: it counts as accepted only when a handler says so.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    // False when the file cannot be opened or takes fewer bytes than given. An existing file is
    // emptied first, and the data is on disk once the QFile goes out of scope at the return.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A tool bar shows all its buttons when its extension button (») is hidden.
bool fitsInWindow(const QToolBar *bar)
{
    // A bar without the extension button counts as not fitting. isVisible() is also false for a
    // window that is not shown, so the answer means something only after the window has been
    // exposed.
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    return extension && !extension->isVisible();
}

} // namespace

// A test opens its own window with openWindow(), after any change to the key folder or the
// language, because the window reads both as it is built. The lookups below go through that window
// and need it to exist.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in this order and calls init() and cleanup() around each data row too,
    // so no row sees the keys or the window of the row before.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void droppedFileOnWindow_data();
    void droppedFileOnWindow();
    void droppedFileAsksAboutUnsavedText_data();
    void droppedFileAsksAboutUnsavedText();
    void keyFileDroppedOnKeyList_data();
    void keyFileDroppedOnKeyList();
    void textDragStaysText();
    void quitShortcutAsksAboutUnsavedText_data();
    void quitShortcutAsksAboutUnsavedText();
    void firstStartHint();
    void hintButtonsGenerateAndImport();
    void editingKeys();
    void findBar();
    void findBarFindsAcrossCuts();
    void mnemonicsReachableWithLatinLayout_data();
    void mnemonicsReachableWithLatinLayout();
    void russianMenusHaveLatinMnemonics();
    void toolBarsFitInEveryLanguage_data();
    void toolBarsFitInEveryLanguage();
    void iconsHaveEverySizeAndEveryWindowOne();
    void fileDialogShowsEightKeys();
    void dialogsOverTheirWindow_data();
    void dialogsOverTheirWindow();
    void errorColourFollowsPalette_data();
    void errorColourFollowsPalette();
    void aboutNamesEngineVersions();

private:
    // False when the window does not come up or its jobs do not end. Callers wrap it in QVERIFY,
    // as nothing after it makes sense without a window.
    bool openWindow();
    QPlainTextEdit *editor() const { return window->findChild<QPlainTextEdit *>(); }
    KeyList *keyList() const { return window->findChild<KeyList *>(); }

    // Tests that set a language or change the key folder midway reset this themselves, so
    // cleanup() may find it empty.
    std::unique_ptr<GpgWin> window;
    // One folder for the whole run, not one for each test: a file of the same name is overwritten
    // by the next row that writes it.
    QTemporaryDir files;
};

void TestDesktop::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    QVERIFY(files.isValid());
}

void TestDesktop::init()
{
    // One secret key, Alice's, is the usual start. A test that needs another set calls this again
    // before it opens its window.
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

void TestDesktop::cleanup()
{
    // A failed check leaves its test at once, with typed text still in the editor. The flag that
    // the question about unsaved text goes by is cleared before the window is destroyed.
    if (window)
        window->findChild<QPlainTextEdit *>()->document()->setModified(false);
    window.reset();
}

void TestDesktop::cleanupTestCase()
{
    // Once for the run, after the last window has gone.
    stopAgent();
}

bool TestDesktop::openWindow()
{
    // Assigning here destroys a window left from before, but only after the new one has been
    // built. Tests that need the old one gone first reset it themselves.
    window = std::make_unique<MainWindow>();
    window->show();
    // The jobs are waited for only once the window is exposed. After that the first listing of the
    // keys is done, so a test may compare the key list at once.
    return QTest::qWaitForWindowExposed(window.get()) && waitForJobs();
}

// ---- Drops ----------------------------------------------------------------------------------

void TestDesktop::droppedFileOnWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("onEditor");
    // A key file is imported whatever its name; an armored message and a text are opened in
    // the editor; anything else goes to the file dialog as its input.
    for (const bool onEditor : {true, false}) {
        // Four kinds of file on two targets make eight rows. The editor and the bare window have
        // to treat the same file alike.
        const char *where = onEditor ? " on the editor" : " on the window";
        QTest::newRow(qPrintable(QStringLiteral("key file") + where)) << "key" << onEditor;
        QTest::newRow(qPrintable(QStringLiteral("armored message") + where)) << "message" << onEditor;
        QTest::newRow(qPrintable(QStringLiteral("text file") + where)) << "text" << onEditor;
        QTest::newRow(qPrintable(QStringLiteral("binary file") + where)) << "binary" << onEditor;
    }
}

void TestDesktop::droppedFileOnWindow()
{
    QFETCH(QString, kind);
    QFETCH(bool, onEditor);
    QVERIFY(openWindow());
    // The starting point: a file that is no key must leave the list exactly like this.
    QCOMPARE(listedIds(keyList()), QStringList{AliceId});

    QByteArray content;
    QString name;
    if (kind == QLatin1String("key")) {
        // The name says text while the content is a key, and it holds a space. The import
        // therefore has to go by the content, and the path has to survive the trip through a URL.
        content = readData(QStringLiteral("carol.pub.asc"));
        name = QStringLiteral("carol key.txt");
    } else if (kind == QLatin1String("message")) {
        content = gpgEncrypt("for alice\n", {AliceId});
        name = QStringLiteral("letter.asc");
    } else if (kind == QLatin1String("text")) {
        content = QStringLiteral("Grüße\nzweite Zeile\n").toUtf8();
        name = QStringLiteral("notes.txt");
    } else {
        // The data starts with a zero byte, so its length must come from the array. sizeof gives
        // 15 with the closing zero, less one makes 14 bytes; a length found by looking for the
        // first zero would be 0.
        static const char binary[] = "\x00\x01\x02PNG\x00\xff\xfe data";
        content = QByteArray(binary, sizeof binary - 1);
        name = QStringLiteral("picture.png");
    }
    // Guards the test itself: a key file that could not be read or an encryption that failed would
    // give empty content, and the checks below would then prove nothing.
    QVERIFY(content.size() > 10);
    const QString path = files.filePath(name);
    QVERIFY(writeFile(path, content));

    // Answers are queued before the drop, since the windows they are meant for come up as its
    // consequence. For a message or a text nothing is queued, and the test later checks that
    // nothing was seen.
    ModalAnswerer answerer;
    QString dialogInput;
    bool dialogEncrypts = false;
    if (kind == QLatin1String("key")) {
        answerer.queueButton(QMessageBox::Ok); // the import report
    } else if (kind == QLatin1String("binary")) {
        // What the dialog shows is copied out while it is open, because it is gone once rejected.
        // The lambda writes to locals by reference, so they have to outlive the answerer's use of
        // it.
        answerer.queue([&dialogInput, &dialogEncrypts](QWidget *w) {
            if (auto *dialog = qobject_cast<FileEncryptionDialog *>(w)) {
                dialogInput = dialog->findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->text();
                dialogEncrypts = dialog->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->isChecked();
                dialog->reject();
            }
        });
    }
    // The editor is a scroll area, and drags over its text arrive at the viewport rather than at
    // the editor widget.
    QWidget *target = onEditor ? editor()->viewport() : static_cast<QWidget *>(window.get());
    QVERIFY(dropFiles(target, {path}));

    if (kind == QLatin1String("key")) {
        // The import runs as a job after the drop has returned, hence the wait of up to 60
        // seconds. The single window seen at the end is the report, so a key is imported without a
        // question.
        QTRY_VERIFY_WITH_TIMEOUT(listedIds(keyList()).contains(CarolId), 60000);
        QVERIFY(waitForJobs());
        QVERIFY(editor()->toPlainText().isEmpty());
        QCOMPARE(answerer.seen.size(), 1);
    } else if (kind == QLatin1String("binary")) {
        // The dialog may open only after the drop event has returned, so the test waits for it. It
        // has to come with the dropped path filled in and encryption chosen.
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().className, QStringLiteral("FileEncryptionDialog"));
        QCOMPARE(dialogInput, path);
        QVERIFY(dialogEncrypts);
        QVERIFY(editor()->toPlainText().isEmpty());
    } else {
        // Carriage returns are taken out of the expected text because the editor holds plain line
        // feeds, whatever line ends gpg wrote into the armor.
        QTRY_COMPARE(editor()->toPlainText(), QString::fromUtf8(content).remove(QLatin1Char('\r')));
        // The "[*]" is the placeholder that Qt replaces with the modified marker when it shows the
        // title; windowTitle() returns it unreplaced.
        QCOMPARE(window->windowTitle(), name + QStringLiteral("[*] - sealpad"));
        QVERIFY(answerer.seen.isEmpty());
        QCOMPARE(listedIds(keyList()), QStringList{AliceId});
    }
}

void TestDesktop::droppedFileAsksAboutUnsavedText_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancel keeps the text") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard opens the file") << int(QMessageBox::Discard) << true;
}

void TestDesktop::droppedFileAsksAboutUnsavedText()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    QVERIFY(openWindow());
    // Typed, not set: setPlainText() would leave the document unmodified, and no question would
    // come.
    QTest::keyClicks(editor(), QStringLiteral("unsaved"));
    QVERIFY(editor()->document()->isModified());
    const QString path = files.filePath(QStringLiteral("message.asc"));
    const QByteArray message = gpgEncrypt("secret\n", {AliceId});
    QVERIFY(writeFile(path, message));

    ModalAnswerer answerer;
    answerer.queueButton(answer);
    QVERIFY(dropFiles(editor()->viewport(), {path}));
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
    if (opened)
        QTRY_COMPARE(editor()->toPlainText(), QString::fromLatin1(message));
    else
        QCOMPARE(editor()->toPlainText(), QStringLiteral("unsaved"));
}

void TestDesktop::keyFileDroppedOnKeyList_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("binary");
    // Three places times two forms of the same key make six rows.
    for (const char *where : {"main window", "key management", "file encryption"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, armored").arg(QLatin1String(where)))) << where << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, binary export").arg(QLatin1String(where)))) << where << true;
    }
}

void TestDesktop::keyFileDroppedOnKeyList()
{
    QFETCH(QString, where);
    QFETCH(bool, binary);
    QVERIFY(openWindow());
    // A key GnuPG wrote without armor is a key file for a key list too.
    QByteArray key = readData(QStringLiteral("carol.pub.asc"));
    if (binary)
        key = runGpg({QStringLiteral("--dearmor")}, key);
    QVERIFY(!key.isEmpty());
    const QString path = files.filePath(binary ? QStringLiteral("carol.gpg") : QStringLiteral("carol.asc"));
    QVERIFY(writeFile(path, key));

    KeyList *list = keyList();
    // The dialog is also a child of the window. This pointer goes at the end of the test, before
    // cleanup() destroys the window, so the dialog is deleted once and takes itself off its
    // parent.
    std::unique_ptr<FileEncryptionDialog> fileDialog;
    if (where == QLatin1String("file encryption")) {
        fileDialog = std::make_unique<FileEncryptionDialog>(window->services(), window.get());
        fileDialog->show();
        // Encrypt is chosen first because this is the mode in which the recipients' key list is on
        // show.
        fileDialog->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
        list = fileDialog->findChild<KeyList *>();
    } else if (where == QLatin1String("key management")) {
        // The action hands nothing back, so the window it opens is looked for among the
        // application's top-level widgets. A null result means it did not open.
        window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
        KeyMgmt *keys = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<KeyMgmt *>(w))
                keys = found;
        }
        QVERIFY(keys);
        list = keys->findChild<KeyList *>();
    }
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    QVERIFY(dropFiles(list->view()->viewport(), {path}));
    // The wait is on the very list that took the drop, so the row also shows that this list picks
    // up the new key by itself.
    QTRY_VERIFY_WITH_TIMEOUT(listedIds(list).contains(CarolId), 60000);
    QVERIFY(waitForJobs());
    QVERIFY(editor()->toPlainText().isEmpty());
}

void TestDesktop::textDragStaysText()
{
    // A drag of text, not of files, is the editor's own: the drop handler leaves it alone.
    QVERIFY(openWindow());
    // dropFiles() is of no use here as it sends URLs. Only Copy is offered, and the enter comes
    // first for the same reason as there.
    QMimeData mime;
    mime.setText(QStringLiteral("dragged words"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor()->viewport(), &enter);
    QVERIFY(enter.isAccepted()); // by the editor
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor()->viewport(), &drop);
    QCOMPARE(editor()->toPlainText(), QStringLiteral("dragged words"));
}

// ---- Keyboard -------------------------------------------------------------------------------

void TestDesktop::quitShortcutAsksAboutUnsavedText_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    // An answer of 0 stands for no question at all: nothing is queued then, and the test expects
    // to see no window.
    QTest::newRow("nothing to save") << false << 0 << true;
    QTest::newRow("unsaved, cancel") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("unsaved, discard") << true << int(QMessageBox::Discard) << true;
}

void TestDesktop::quitShortcutAsksAboutUnsavedText()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, quits);
    QVERIFY(openWindow());
    // Keyboard shortcuts match only in the active window, so being exposed is not enough for the
    // Ctrl+Q below.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (modified)
        QTest::keyClicks(editor(), QStringLiteral("not saved"));
    ModalAnswerer answerer;
    if (answer)
        answerer.queueButton(answer);
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    if (modified) {
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Unsaved Changes"));
    }
    // Closing hides the window while the test still owns the object, which is why its visibility
    // can be asked afterwards. The count that follows shows that no second question came.
    QTRY_COMPARE(window->isVisible(), !quits);
    QCOMPARE(answerer.seen.size(), modified ? 1 : 0);
    if (!quits)
        QCOMPARE(editor()->toPlainText(), QStringLiteral("not saved"));
}

void TestDesktop::editingKeys()
{
    QVERIFY(openWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Commands are found by object name, so renaming one in the window means renaming it here.
    auto action = [this](const char *name) { return window->findChild<QAction *>(QLatin1String(name)); };
    QCOMPARE(action("quitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(action("saveAsAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Redo is compared with the platform's own standard key, while the other three are the same
    // fixed keys everywhere.
    QCOMPARE(action("redoAction")->shortcut(), QKeySequence(QKeySequence::Redo));
    QCOMPARE(action("findAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));

    // Redo brings back what Undo took.
    QPlainTextEdit *edit = editor();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("abc"));
    action("undoAction")->trigger();
    // The three letters were typed without a break and form one undo step, so a single Undo takes
    // all of them.
    QVERIFY(edit->toPlainText().isEmpty());
    action("redoAction")->trigger();
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc"));

    // Tab types a tab; Ctrl+Tab leaves the editor for another widget of the window.
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc\t"));
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    // Focus may be nowhere for a moment while it moves, so the check waits for a widget that is
    // there and is not the editor.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != edit);
    QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
    // The same text as before: Ctrl+Tab moved the focus and typed nothing.
    QCOMPARE(edit->toPlainText(), QStringLiteral("abc\t"));

    // Ctrl+Shift+S asks for a file name.
    edit->setFocus();
    ModalAnswerer answerer;
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answerer.seen.size(), 1);
    QVERIFY(answerer.seen.first().className.contains(QStringLiteral("FileDialog")));

    // Every command of the window is in a menu, where the keyboard reaches it.
    QSet<QAction *> inMenus;
    // Two passes collect the actions, first from the menus under the menu bar and then from all
    // menus of the window, wherever they hang. An action found twice is kept once, as this is a
    // set.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
        for (QAction *a : menu->actions())
            inMenus.insert(a);
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        for (QAction *a : menu->actions())
            inMenus.insert(a);
    }
    // The check runs one way: what is on a tool bar must be in a menu, but a menu may hold more.
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        for (QAction *a : bar->actions()) {
            if (a->objectName() == QLatin1String("importKeyDialogAction"))
                continue; // the menu's Import Key From... offers the same three ways
            QVERIFY2(inMenus.contains(a), qPrintable(a->text()));
        }
    }
    // These two are asked for by name, so that they stay in a menu even if they leave the tool
    // bars.
    QVERIFY(inMenus.contains(action("appendSelectedKeysAction")));
    QVERIFY(inMenus.contains(action("generateKeyPairAction")));
}

void TestDesktop::findBar()
{
    QVERIFY(openWindow());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QPlainTextEdit *edit = editor();
    // "one" stands at 0, 8 and 18 in this text, and "two" at 4. The selection starts checked below
    // are these places.
    edit->setPlainText(QStringLiteral("one two one three one"));
    auto *bar = window->findChild<FindBar *>();
    QVERIFY(bar);
    QVERIFY(bar->isHidden());

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(bar->entry()->hasFocus());
    QTest::keyClicks(bar->entry(), QStringLiteral("one"));
    QTest::keyClick(bar->entry(), Qt::Key_Return);
    QCOMPARE(edit->textCursor().selectionStart(), 0);
    QTest::keyClick(bar->entry(), Qt::Key_Return);
    QCOMPARE(edit->textCursor().selectionStart(), 8);
    QTest::keyClick(bar->entry(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(edit->textCursor().selectionStart(), 0);
    // From the first place backwards it goes round to the last.
    QTest::keyClick(bar->entry(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(edit->textCursor().selectionStart(), 18);
    // Going round the end is a success, so the entry keeps its normal colour.
    QCOMPARE(bar->entry()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    // Not found: the entry turns the palette's error colour and the selection stays.
    bar->entry()->setText(QStringLiteral("four"));
    QTest::keyClick(bar->entry(), Qt::Key_Return);
    // Still the last place found before the failed search.
    QCOMPARE(edit->textCursor().selectionStart(), 18);
    QCOMPARE(bar->entry()->palette().color(QPalette::Base), ThemeColors::errorBackground(QApplication::palette()));

    // F3 from the editor finds again; Escape closes the bar and goes back to the text.
    bar->entry()->setText(QStringLiteral("two"));
    // Escape comes before any search for the new word, so the F3 below has to take it from the
    // closed bar's entry. "two" stands at 4, before the selection at 18, so the search also has to
    // go round the end.
    QTest::keyClick(bar->entry(), Qt::Key_Escape);
    QVERIFY(bar->isHidden());
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("two"));
}

// A line too long to lay out at once is shown cut into blocks: a place that runs over a cut
// is found as well, forwards and backwards, in the order of the text.
void TestDesktop::findBarFindsAcrossCuts()
{
    QVERIFY(openWindow());
    // With pieces of CutPiece characters, the first place starts 3 before a cut and is split as
    // "nee" and "dle"; the third starts 2 before one and is split after "Ne". The second lies
    // whole in a short line. The odd capitals show that case does not count.
    const QString text = QString(TextSwap::CutPiece - 3, QLatin1Char('a')) + QStringLiteral("needle") +
                         QString(3 * TextSwap::LongLine, QLatin1Char('a')) + QStringLiteral("\nshort needle line\n") +
                         QString(2 * TextSwap::CutPiece - 2, QLatin1Char('c')) + QStringLiteral("NeedLe") +
                         QString(TextSwap::LongLine, QLatin1Char('c'));
    auto *swap = window->findChild<TextSwap *>();
    QVERIFY(swap);
    bool replaced = false;
    // The text goes in bit by bit and the callback runs at the end, so the jobs have to be waited
    // for before the flag is read.
    swap->replace(text, [&replaced] { replaced = true; });
    QVERIFY(waitForJobs());
    QVERIFY(replaced);
    // Without this the test could pass on a text that was never cut and so prove nothing about
    // places across cuts.
    QVERIFY(swap->hasCutLines());
    QPlainTextEdit *edit = editor();
    auto *bar = window->findChild<FindBar *>();
    QVERIFY(bar);
    bar->open();
    bar->entry()->setText(QStringLiteral("needle"));
    // selectedText() would put a paragraph separator where a cut runs through the selection.
    // TextSwap::textBetween() gives the text as it was before the cutting, and lower case makes
    // "NeedLe" comparable.
    const auto selected = [edit] {
        const QTextCursor c = edit->textCursor();
        return TextSwap::textBetween(edit->document(), c.selectionStart(), c.selectionEnd()).toLower();
    };
    QList<int> starts;
    // Three places and four searches: the fourth has to come round to the first.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(bar->findNext());
        QCOMPARE(selected(), QStringLiteral("needle"));
        starts.append(edit->textCursor().selectionStart());
    }
    QVERIFY(starts.at(0) < starts.at(1) && starts.at(1) < starts.at(2));
    QCOMPARE(starts.at(3), starts.at(0)); // round to the first again
    QVERIFY(bar->findPrevious());
    // Backwards from the first place comes the third, and then the second.
    QCOMPARE(edit->textCursor().selectionStart(), starts.at(2));
    QVERIFY(bar->findPrevious());
    QCOMPARE(edit->textCursor().selectionStart(), starts.at(1));
    QCOMPARE(selected(), QStringLiteral("needle"));
    // Only the first place has an "a" on both sides. The second stands before a space and the
    // third between two c's, so the match starts one character before the first place.
    bar->entry()->setText(QStringLiteral("aneedlea"));
    QVERIFY(bar->findNext());
    QCOMPARE(edit->textCursor().selectionStart(), starts.at(0) - 1);
    bar->entry()->setText(QStringLiteral("needles"));
    // No place is followed by an "s", so the search goes all the way round and reports failure.
    QVERIFY(!bar->findNext());
}

void TestDesktop::mnemonicsReachableWithLatinLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reachable");
    QTest::newRow("Latin stays") << "Save &As"
                                 << "Save &As";
    QTest::newRow("digit stays") << "&1 file"
                                 << "&1 file";
    QTest::newRow("no mnemonic") << "Key Management"
                                 << "Key Management";
    // A doubled ampersand is a literal one and no mnemonic, so the text has to come back
    // unchanged.
    QTest::newRow("literal ampersand") << "Тест && Ключ"
                                       << "Тест && Ключ";
    // Ф is on the A key, и on the B key, Ш on the I key of the standard Russian layout.
    QTest::newRow("Cyrillic") << "&Файл"
                              << "Файл (&A)";
    QTest::newRow("Cyrillic inside") << "Импорт ключа &из..."
                                     << "Импорт ключа из (&B)...";
    QTest::newRow("lower case") << "&шифрование"
                                << "шифрование (&I)";
    // Б sits on the comma key: without a Latin letter the mnemonic stays as it is.
    QTest::newRow("no Latin key") << "А && &Б"
                                  << "А && &Б";
}

void TestDesktop::mnemonicsReachableWithLatinLayout()
{
    QFETCH(QString, text);
    QFETCH(QString, reachable);
    // A plain function from text to text, so no window is needed here.
    QCOMPARE(Mnemonics::latinReachable(text), reachable);
}

void TestDesktop::russianMenusHaveLatinMnemonics()
{
    const InterfaceLanguage interfaceLanguage(QStringLiteral("ru"));
    // Without the translation the menus would be English, and their titles would pass the check
    // for A to Z without showing anything.
    QVERIFY(interfaceLanguage.translated());
    QVERIFY(openWindow());
    QStringList menuTitles;
    for (QAction *menu : window->menuBar()->actions()) {
        menuTitles.append(menu->text());
        // Gives Alt plus the letter behind the ampersand, or an empty sequence when the title has
        // none. key() then leaves the Alt out.
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(menu->text()));
        const int key = mnemonic[0].key();
        QVERIFY2(key >= Qt::Key_A && key <= Qt::Key_Z, qPrintable(menu->text()));
    }
    QVERIFY(menuTitles.contains(QStringLiteral("Файл (&A)")));
    // The tool bars keep their texts as translated.
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("encryptAction"))->iconText(), QStringLiteral("Зашифровать"));
    // The window has to go while the language is still set. interfaceLanguage ends with this
    // function, but cleanup() runs only after it.
    window.reset();
}

// ---- First start ----------------------------------------------------------------------------

void TestDesktop::firstStartHint()
{
    // Takes back the key that init() put in; the window must not exist yet, as it lists the keys
    // when it starts.
    resetPortableFolder();
    QVERIFY(openWindow());
    auto *hint = window->findChild<KeyHint *>();
    QVERIFY(hint);
    QVERIFY(listedIds(keyList()).isEmpty());
    // Only now, with the empty list known, is the hint due.
    QTRY_VERIFY(hint->isVisible());
    QVERIFY(hint->generateButton()->isVisible());
    QVERIFY(hint->importButton()->isVisible());

    // The first key takes it away; a database empty again brings it back.
    const QString fingerprint = makeKey(QStringLiteral("First Key <first@example.org>"));
    // The key was made outside the window, which learns of it only through this refresh. The same
    // call after the deletion finds the fingerprint gone and takes the row away.
    window->services().keys()->refresh({fingerprint});
    QVERIFY(waitForJobs());
    QTRY_COMPARE(listedIds(keyList()).size(), 1);
    QVERIFY(!hint->isVisible());
    runGpg({QStringLiteral("--batch"), QStringLiteral("--yes"), QStringLiteral("--delete-secret-and-public-key"),
            fingerprint});
    window->services().keys()->refresh({fingerprint});
    QVERIFY(waitForJobs());
    QTRY_VERIFY(hint->isVisible());
    window.reset();

    // With keys it never shows.
    resetPortableFolder({QStringLiteral("carol.pub.asc")});
    QVERIFY(openWindow());
    // The list is compared first: a hidden hint proves something only once the key is known to be
    // listed.
    QCOMPARE(listedIds(keyList()), QStringList{CarolId});
    QVERIFY(!window->findChild<KeyHint *>()->isVisible());
}

void TestDesktop::hintButtonsGenerateAndImport()
{
    resetPortableFolder();
    QVERIFY(openWindow());
    auto *hint = window->findChild<KeyHint *>();
    QTRY_VERIFY(hint->isVisible());

    ModalAnswerer answerer;
    // The dialog is only looked at and closed, so the key list is still empty for the import that
    // follows.
    answerer.queueReject();
    hint->generateButton()->click();
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Generate Key"));

    // Import Key: the import dialog, then the key file.
    answerer.queueButton(QDialogButtonBox::Ok);
    // Three windows in a row: the import dialog, left at the choice it opens with, the file
    // dialog, and the report. As the generate dialog was seen first, the import dialog is at index
    // 1.
    answerer.queueFile(dataPath(QStringLiteral("carol.pub.asc")));
    answerer.queueButton(QMessageBox::Ok);
    hint->importButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(listedIds(keyList()).contains(CarolId), 60000);
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Import Key"));
    QTRY_VERIFY(!hint->isVisible());
}

// ---- Layout, icons, colours -----------------------------------------------------------------

void TestDesktop::toolBarsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es", "ru", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestDesktop::toolBarsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Set before the window is built, because the texts are translated at that moment.
    const InterfaceLanguage interfaceLanguage(language);
    QVERIFY(openWindow());
    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    // The count keeps the loop below from passing over an empty list.
    QCOMPARE(bars.size(), 3);
    for (QToolBar *bar : bars)
        QVERIFY2(fitsInWindow(bar), qPrintable(bar->windowTitle()));
    QVERIFY(window->width() >= 800);

    window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
    KeyMgmt *keys = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<KeyMgmt *>(w))
            keys = found;
    }
    QVERIFY(keys);
    // A bar in a window not yet shown would pass fitsInWindow() without being laid out.
    QVERIFY(QTest::qWaitForWindowExposed(keys));
    for (QToolBar *bar : keys->findChildren<QToolBar *>())
        QVERIFY2(fitsInWindow(bar), qPrintable(bar->windowTitle()));
    window.reset();
}

void TestDesktop::iconsHaveEverySizeAndEveryWindowOne()
{
    QVERIFY(openWindow());
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    for (const int size : {16, 22, 32, 48, 64, 128})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    const QIcon encrypt = window->findChild<QAction *>(QStringLiteral("encryptAction"))->icon();
    QVERIFY(encrypt.availableSizes().contains(QSize(16, 16)));
    QVERIFY(encrypt.availableSizes().contains(QSize(48, 48)));
    // At a scale factor of 2 a 32-pixel button gets a picture larger than 32 pixels.
    QVERIFY(encrypt.pixmap(QSize(32, 32), 2.0).width() > 32);

    window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Equal cache keys mean the very same icon, not just one that looks alike.
        if (qobject_cast<KeyMgmt *>(w))
            QCOMPARE(w->windowIcon().cacheKey(), window->windowIcon().cacheKey());
    }
    FileEncryptionDialog dialog(window->services(), window.get());
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.windowIcon().availableSizes(), sizes);
}

void TestDesktop::fileDialogShowsEightKeys()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc")});
    QVERIFY(openWindow());
    FileEncryptionDialog dialog(window->services(), window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
    auto *list = dialog.findChild<KeyList *>();
    QVERIFY(list->isVisible());
    // Both keys have to be listed first: the height of row 0 is taken as the measure below, and an
    // empty table has no such row.
    QTRY_COMPARE(listedIds(list).size(), 2);
    const QTableView *view = list->view();
    // With rows of 30 pixels, for example, the viewport has to be at least 240 pixels high. Two
    // keys are enough to measure, as the room counts and not the rows filled.
    QVERIFY2(view->viewport()->height() >= 8 * view->rowHeight(0),
             qPrintable(QStringLiteral("%1 for rows of %2").arg(view->viewport()->height()).arg(view->rowHeight(0))));
    // The dialog opens over its window.
    QCOMPARE(dialog.parentWidget(), window.get());
}

void TestDesktop::dialogsOverTheirWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("import dialog") << "importKeyDialogAction"
                                   << "Import Key";
    // Alice's key is neither ticked nor selected, so the command has no recipient and shows its
    // message box.
    QTest::newRow("nothing ticked") << "encryptAction"
                                    << "Encrypt";
    QTest::newRow("file encryption") << "fileEncryptionAction"
                                     << "Encrypt / Decrypt File";
    QTest::newRow("settings") << "openSettingsAction"
                              << "Settings";
    QTest::newRow("about") << "aboutAction"
                           << "About sealpad";
}

void TestDesktop::dialogsOverTheirWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, title);
    QVERIFY(openWindow());
    ModalAnswerer answerer;
    QWidget *parent = nullptr;
    // The parent is read while the dialog is open. It is only compared afterwards, never used
    // through this pointer.
    answerer.queue([&parent](QWidget *w) {
        parent = w->parentWidget();
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    });
    window->findChild<QAction *>(action)->trigger();
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, title);
    QCOMPARE(parent, window.get());
}

void TestDesktop::errorColourFollowsPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0);
    QTest::newRow("dark") << QColor(35, 35, 38) << QColor(230, 230, 230);
}

void TestDesktop::errorColourFollowsPalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    const QColor error = ThemeColors::errorBackground(palette);
    // Red, as light or as dark as the base, so that the palette's text reads on it.
    QVERIFY(error.red() > error.green() + 40);
    QVERIFY(error.red() > error.blue() + 40);
    // Both have to lie on the same side of 0.5. The dark base has a lightness of about 0.14, so
    // its error colour must stay below the middle; the white base has 1.0, so its colour must not.
    QCOMPARE(error.lightnessF() < 0.5, base.lightnessF() < 0.5);
    const auto contrast = [](const QColor &a, const QColor &b) { return qAbs(a.lightnessF() - b.lightnessF()); };
    // For the dark palette the text has a lightness of about 0.9, so the error colour must be
    // darker than about 0.5. Black text on the light one asks for more than 0.4.
    QVERIFY(contrast(error, text) > 0.4);

    QLabel band;
    band.setPalette(palette);
    ThemeColors::markError(&band, true);
    QVERIFY(band.autoFillBackground());
    QCOMPARE(band.palette().color(QPalette::Window), error);
    // The palette above sets Text but not WindowText, so a match shows that markError() carries
    // the text colour over.
    QCOMPARE(band.palette().color(QPalette::WindowText), text);
}

// ---- About ---------------------------------------------------------------------------------

void TestDesktop::aboutNamesEngineVersions()
{
    QVERIFY(openWindow());
    const QByteArray version = runGpg({QStringLiteral("--version")});
    // The first line of the output ends in the version, so the part after the last space is the
    // number the About box has to name.
    const QString gnupg = QString::fromLatin1(version.split('\n').first()).section(QLatin1Char(' '), -1);
    QVERIFY(!gnupg.isEmpty());
    ModalAnswerer answerer;
    window->findChild<QAction *>(QStringLiteral("aboutAction"))->trigger();
    // Compared without waiting: the box has come and gone by the time trigger() returns.
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("GnuPG ") + gnupg),
             qPrintable(answerer.seen.first().text));
    QVERIFY(answerer.seen.first().text.contains(QStringLiteral("GPGME 1.")));
}

// Makes the application object and runs the slots. The moc file is included because a class with
// Q_OBJECT stands in this source file and not in a header.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
