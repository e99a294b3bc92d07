// The user guide in the program's own window: in the interface's language without any
// desktop program, links within the guide with Back and Forward, addresses outside it only
// after a yes, the search field, and one window per run that keeps its size.
#include "findbar.h"
#include "gpgwin.h"
#include "helpwindow.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// initTestCase() and cleanupTestCase() both walk this list, so each handler that is set is also
// removed. openedUrls can tell only of addresses with these four schemes.
const QStringList DesktopSchemes{QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https"),
                                 QStringLiteral("mailto")};

// The text as the user reads it: without the accelerator's '&', and without the Latin key
// that Russian texts get in brackets.
QString shown(const QString &text)
{
    QString result = text;
    // This has to run while the '&' is still there, because the pattern looks for it. " (&H)" is
    // cut at the end of the text or just before a closing "...", so "Руководство пользователя
    // (&H)" becomes "Руководство пользователя". Brackets elsewhere in the text stay.
    result.remove(QRegularExpression(QStringLiteral(" \\(&.\\)(?=(\\.\\.\\.)?$)")));
    return result.remove(QLatin1Char('&'));
}

// The link targets and the anchors of the page.
void links(const QTextDocument *document, QStringList *hrefs, QStringList *anchors)
{
    // Anchors come from two places: names on the characters and a property of the whole block. A
    // block without the property adds an empty list. A link whose text changes its format midway
    // consists of several fragments and is listed once for each.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.anchorHref().isEmpty())
                hrefs->append(format.anchorHref());
            *anchors += format.anchorNames();
        }
        *anchors += block.blockFormat().property(QTextFormat::AnchorName).toStringList();
    }
}

// A real click on the link to `href`, brought into view first.
bool clickLink(QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The comparison is with the target as the page writes it, such as "#guide", not with
            // the full address it resolves to.
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            // The middle of the link's text keeps the click clear of its edges: a fragment at
            // position 100 with 8 characters puts the cursor at 104.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            // The rectangle is in viewport coordinates and changes with scrolling, so it is asked
            // for only after the cursor has been brought into view.
            const QRect at = browser->cursorRect(cursor);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
            // The walk must end here: the click may have loaded another page, and `block` and `it`
            // would then point into a document that has changed.
            return true;
        }
    }
    return false;
}

} // namespace

// QtTest runs the private slots as tests, in the order of their declaration, which is why
// openUrl() is a public slot. The rows share `window` and `openedUrls`; init() and cleanup() bring
// both back to empty around each row.
class TestHelp : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices hands every address here instead of to a desktop program.
    void openUrl(const QUrl &url) { openedUrls.append(url); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void guideInInterfaceLanguage_data();
    void guideInInterfaceLanguage();
    void linkWithinGuideBackAndForward();
    void searchFindsWord_data();
    void searchFindsWord();
    void addressOutsideGuideOnlyAfterYes_data();
    void addressOutsideGuideOnlyAfterYes();
    void oneWindowKeepsItsPlace();

private:
    // Gives the guide's window, creating the main window first if there is none. The main window
    // owns the result, so the pointer ends with `window`. Null means that one of the windows did
    // not appear.
    HelpWindow *openHelp();

    // Empty until a test needs it. openHelp() reuses it while it is set, so resetting it within a
    // test stands for ending the program.
    std::unique_ptr<GpgWin> window;
    QList<QUrl> openedUrls;
};

void TestHelp::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder();
    // The handler is called by its name, so openUrl() must remain a slot of that name taking one
    // QUrl.
    for (const QString &scheme : DesktopSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

void TestHelp::init()
{
    // Settings written by one row, such as the saved window size, would otherwise shape the
    // windows of the next.
    writeConf(QByteArray());
    openedUrls.clear();
}

void TestHelp::cleanup()
{
    // Runs after a failed row too. The guide's window is a child of this one and goes with it, so
    // the next row cannot find an old guide.
    window.reset();
}

void TestHelp::cleanupTestCase()
{
    // QDesktopServices keeps a plain pointer to this object, which must not outlive it.
    for (const QString &scheme : DesktopSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
    stopAgent();
}

HelpWindow *TestHelp::openHelp()
{
    if (!window) {
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
    }
    window->findChild<QAction *>(QStringLiteral("openTutorialAction"))->trigger();
    // The search goes through the main window's children, so this works only while the guide's
    // window has the main window as its parent.
    HelpWindow *help = window->findChild<HelpWindow *>();
    return help && QTest::qWaitForWindowExposed(help) ? help : nullptr;
}

void TestHelp::guideInInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry"); // the Help menu's entry
    QTest::newRow("en") << "en"
                        << "guide.html"
                        << "sealpad user guide"
                        << "&User Guide";
    QTest::newRow("de") << "de"
                        << "guide_de.html"
                        << "sealpad – Benutzerhandbuch"
                        << "Benutzer&handbuch";
    QTest::newRow("fr") << "fr"
                        << "guide_fr.html"
                        << "sealpad – guide d'utilisation"
                        << "&Guide d'utilisation";
    QTest::newRow("es") << "es"
                        << "guide_es.html"
                        << "sealpad – guía del usuario"
                        << "&Guía del usuario";
    QTest::newRow("ru") << "ru"
                        << "guide_ru.html"
                        << "sealpad — руководство пользователя"
                        << "Руководство пользователя (&H)";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "guide_pt_br.html"
                           << "sealpad – guia do usuário"
                           << "&Guia do usuário";
    // Italian stands for a language without a guide of its own: the page, its title and the menu
    // entry are all expected in English.
    QTest::newRow("no guide: English") << "it"
                                       << "guide.html"
                                       << "sealpad user guide"
                                       << "&User Guide";
}

void TestHelp::guideInInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, entry);
    // Has to exist before the main window is built, since the entry's text is compared as the
    // window shows it, and it lives until the test ends.
    const InterfaceLanguage interfaceLanguage(language);

    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    // A shortcut reaches its action only in the active window, so F1 must wait for this.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QAction *action = window->findChild<QAction *>(QStringLiteral("openTutorialAction"));
    QCOMPARE(action->text(), entry);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::keyClick(window.get(), Qt::Key_F1);
    const QList<HelpWindow *> opened = window->findChildren<HelpWindow *>();
    QCOMPARE(opened.size(), 1);
    HelpWindow *help = opened.first();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    QTextBrowser *browser = help->browser();
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).fileName(), page);
    // The file's name alone would also fit a copy elsewhere; the page must come from the help
    // folder beside the program.
    QCOMPARE(QFileInfo(browser->source().toLocalFile()).absolutePath(),
             QFileInfo(appDir() + QStringLiteral("/help")).absoluteFilePath());
    QCOMPARE(browser->documentTitle(), title);
    // The window is titled like its menu entry without the accelerator: "Benutzer&handbuch" gives
    // "Benutzerhandbuch".
    QCOMPARE(help->windowTitle(), shown(entry));
    // Nothing went to a desktop program.
    QVERIFY2(openedUrls.isEmpty(), qPrintable(openedUrls.value(0).toString()));

    // The guide names the commands as this language's menus do, with their keys.
    const QString text = browser->toPlainText();
    // Gaps are collected rather than failing at the first, so one run names every text that the
    // guide lacks.
    QStringList missing;
    for (const char *name :
         {"encryptAction", "decryptAction", "signAction", "encryptSignAction", "verifyAction", "fileEncryptionAction",
          "openKeyManagementAction", "openSettingsAction", "openTutorialAction", "lookUpKeyServerAction"}) {
        QAction *named = window->findChild<QAction *>(QLatin1String(name));
        if (!text.contains(shown(named->text())))
            missing.append(shown(named->text()));
        // An action can sit in toolbars and other widgets as well as menus. Only menus count here,
        // and an action found in two menus needs both titles in the guide.
        for (QObject *owner : named->associatedObjects()) {
            const auto *menu = qobject_cast<QMenu *>(owner);
            if (menu && !text.contains(shown(menu->title())))
                missing.append(shown(menu->title()));
        }
        // NativeText is the form in which menus show the keys, so the guide has to spell them the
        // same way. Actions without a shortcut are passed over.
        if (!named->shortcut().isEmpty() && !text.contains(named->shortcut().toString(QKeySequence::NativeText)))
            missing.append(named->shortcut().toString(QKeySequence::NativeText));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));

    // Every link within the page leads to a place on it.
    QStringList hrefs;
    QStringList anchors;
    links(browser->document(), &hrefs, &anchors);
    // Without a lower bound, a page that lost its links would pass the loop below without a single
    // check.
    QVERIFY(hrefs.size() > 10);
    for (const QString &href : std::as_const(hrefs)) {
        QVERIFY2(href.startsWith(QLatin1Char('#')), qPrintable(href));
        // The target without its '#' is the anchor's name: "#guide" needs an anchor "guide".
        QVERIFY2(anchors.contains(href.mid(1)), qPrintable(href));
    }

    // Asked again, the same window comes to the front.
    help->close();
    QVERIFY(!help->isVisible());
    action->trigger();
    // Comparing the lists of pointers shows that it is the very same object, not merely that there
    // is one window again.
    QCOMPARE(window->findChildren<HelpWindow *>(), opened);
    QVERIFY(help->isVisible());
}

void TestHelp::linkWithinGuideBackAndForward()
{
    HelpWindow *help = openHelp();
    QVERIFY(help);
    QTextBrowser *browser = help->browser();
    QAction *back = help->findChild<QAction *>(QStringLiteral("backAction"));
    QAction *forward = help->findChild<QAction *>(QStringLiteral("forwardAction"));
    // Opening the guide must not itself leave a step in the history, or Back would lead to an
    // empty page.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());
    const QUrl home = browser->source();
    QCOMPARE(browser->verticalScrollBar()->value(), 0);

    // The table of contents' link to the last section.
    QVERIFY(clickLink(browser, QStringLiteral("#guide")));
    QCOMPARE(browser->source().fragment(), QStringLiteral("guide"));
    const int there = browser->verticalScrollBar()->value();
    // The section must lie below the first screen; at 0 the later checks of the scroll position
    // could not tell this place from the top.
    QVERIFY(there > 0);
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    browser->setFocus();
    QTest::keySequence(help, QKeySequence::Back);
    QCOMPARE(browser->source(), home);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(forward->isEnabled());
    QTest::keySequence(help, QKeySequence::Forward);
    QCOMPARE(browser->source().fragment(), QStringLiteral("guide"));
    // Going through the history brings back the exact scroll position as well as the address.
    QCOMPARE(browser->verticalScrollBar()->value(), there);

    help->findChild<QAction *>(QStringLiteral("homeAction"))->trigger();
    QCOMPARE(browser->source(), home);
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(openedUrls.isEmpty());
}

void TestHelp::searchFindsWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("word") << "fingerprint" << true;
    QTest::newRow("other case") << "PASSPHRASE" << true;
    // The plus signs must be searched for as they stand; read as a regular expression, this word
    // would not match itself.
    QTest::newRow("shortcut") << "Ctrl+Shift+G" << true;
    QTest::newRow("absent") << "xylophone" << false;
}

void TestHelp::searchFindsWord()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    HelpWindow *help = openHelp();
    QVERIFY(help);
    QTextBrowser *browser = help->browser();
    // The search field is there from the start.
    QLineEdit *entry = help->findBar()->entry();
    QVERIFY(entry->isVisible());

    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    browser->setFocus();
    QTest::keySequence(help, QKeySequence::Find);
    QVERIFY(entry->hasFocus());
    QTest::keyClicks(entry, word);
    QTest::keyClick(entry, Qt::Key_Return);
    const QTextCursor first = browser->textCursor();
    // Both outcomes in one check: the selection equals the word, apart from case, exactly when the
    // row expects a find.
    QCOMPARE(first.selectedText().compare(word, Qt::CaseInsensitive) == 0, found);
    if (!found) {
        // Typing must not leave the start of the word selected either, as a search along with the
        // typing might.
        QVERIFY(!first.hasSelection());
        return;
    }
    // F3 goes on to the next place, Shift+F3 back to the first.
    QTest::keyClick(entry, Qt::Key_F3);
    const QTextCursor next = browser->textCursor();
    QCOMPARE(next.selectedText().compare(word, Qt::CaseInsensitive), 0);
    QTest::keyClick(entry, Qt::Key_F3, Qt::ShiftModifier);
    // Compared by position, since the selected text would be the same at any other place where the
    // word stands.
    QCOMPARE(browser->textCursor().selectionStart(), first.selectionStart());
}

void TestHelp::addressOutsideGuideOnlyAfterYes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("answer");
    QTest::newRow("web, cancelled") << "https://gnupg.org/documentation/" << int(QMessageBox::Cancel);
    QTest::newRow("web, opened") << "https://gnupg.org/documentation/" << int(QMessageBox::Open);
    QTest::newRow("mail, opened") << "mailto:sealpad@example.org" << int(QMessageBox::Open);
}

void TestHelp::addressOutsideGuideOnlyAfterYes()
{
    QFETCH(QString, address);
    QFETCH(int, answer);
    HelpWindow *help = openHelp();
    QVERIFY(help);
    QTextBrowser *browser = help->browser();
    // The guide's own links all stay within the page, so a small page with one outside link takes
    // its place in the same browser.
    browser->setHtml(QStringLiteral("<p>See <a href=\"%1\">this address</a>.</p>").arg(address));

    ModalAnswerer answerer;
    // The answer is queued before the click, because the click does not return until the modal box
    // has been answered.
    answerer.queueButton(answer);
    QVERIFY(clickLink(browser, address));
    QCOMPARE(answerer.seen.size(), 1);
    // The box has to show the whole address, so that the user knows what the yes is for.
    QVERIFY2(answerer.seen.first().text.contains(address), qPrintable(answerer.seen.first().text));
    // Open passes on exactly this address, once; Cancel passes on nothing.
    QCOMPARE(openedUrls, answer == QMessageBox::Open ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    // The page stays.
    QVERIFY(browser->toPlainText().contains(QStringLiteral("this address")));
}

void TestHelp::oneWindowKeepsItsPlace()
{
    // Written before openHelp() builds the main window, and after init() has emptied the settings.
    writeConf("[window]\nwindowSave=true\n");
    HelpWindow *help = openHelp();
    QVERIFY(help);
    help->resize(640, 480);
    QVERIFY(clickLink(help->browser(), QStringLiteral("#files")));
    help->close();
    QSettings written(confFile(), QSettings::IniFormat);
    // The size is read right after close(), so closing the guide alone must store it, without the
    // main window ending.
    QCOMPARE(written.value(QStringLiteral("help/size")).toSize(), QSize(640, 480));

    // The same window again, where the user left it in the guide.
    QCOMPARE(openHelp(), help);
    QCOMPARE(help->browser()->source().fragment(), QStringLiteral("files"));
    // The history outlives closing as well: the step from the top of the guide to "files" can
    // still be undone.
    QVERIFY(help->findChild<QAction *>(QStringLiteral("backAction"))->isEnabled());

    // The next run opens it at that size.
    window.reset();
    // The old pointer became invalid with the reset above, so `help` is assigned anew before it is
    // used.
    help = openHelp();
    QVERIFY(help);
    QCOMPARE(help->size(), QSize(640, 480));
}

// Supplies main() with a QApplication. The moc output is included below because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
