/*
 * Builds a window around a text browser that shows the local HTML guide, with a find bar below it
 * and a navigation tool bar above. The constructor picks the page for the locale once and loads
 * it. After that, clicked links arrive at one slot, which loads local ones in the browser and asks
 * before handing others to the desktop. Position and size are written to the settings on close, or
 * on destruction if the window is still visible, and read back by the next window constructed.
 */
#include "helpwindow.h"

#include "findbar.h"
#include "icons.h"
#include "mnemonics.h"
#include "settings.h"
#include "windowplacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    // A window of the main window: it never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("User Guide"));
    const QString iconPath = QCoreApplication::applicationDirPath() + QStringLiteral("/icons/");
    setWindowIcon(Icons::application(iconPath));

    QWidget *central = new QWidget(this);
    view = new QTextBrowser(central);
    view->setObjectName(QStringLiteral("guideBrowser"));
    // Every link goes through followLink: the browser itself would try to show a web address
    // as a file and leave an empty page.
    view->setOpenLinks(false);
    view->setOpenExternalLinks(false);
    finder = new FindBar(view, central);
    QVBoxLayout *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
    layout->addWidget(finder);
    setCentralWidget(central);

    // Fills the %1 of the tool tip with the shortcut as the platform writes it. An action without
    // a tool tip text or icon keeps Qt's defaults.
    const auto makeAction = [this, &iconPath](const char *name, const QString &text, const char *icon,
                                              const QKeySequence &shortcut, const QString &toolTip) {
        QAction *action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        if (icon)
            action->setIcon(Icons::load(iconPath, QLatin1String(icon)));
        action->setShortcut(shortcut);
        if (!toolTip.isEmpty())
            action->setToolTip(toolTip.arg(shortcut.toString(QKeySequence::NativeText)));
        // Find next, find previous and close sit on no tool bar. Their shortcuts work only because
        // the action is added to the window itself.
        addAction(action);
        return action;
    };
    QAction *back = makeAction("backAction", tr("&Back"), "go_back.png", QKeySequence::Back, tr("Go back (%1)"));
    QAction *forward =
        makeAction("forwardAction", tr("&Forward"), "go_forward.png", QKeySequence::Forward, tr("Go forward (%1)"));
    QAction *start = makeAction("homeAction", tr("&Home"), "go_home.png", QKeySequence(QStringLiteral("Alt+Home")),
                                tr("Go to the start of the guide (%1)"));
    QAction *find =
        makeAction("findAction", tr("&Find..."), "find.png", QKeySequence::Find, tr("Find a text in the guide (%1)"));
    QAction *findNext = makeAction("findNextAction", QString(), nullptr, QKeySequence(QStringLiteral("F3")), QString());
    QAction *findPrevious =
        makeAction("findPreviousAction", QString(), nullptr, QKeySequence(QStringLiteral("Shift+F3")), QString());
    QAction *close = makeAction("closeAction", QString(), nullptr, QKeySequence::Close, QString());
    // There is no history yet. The browser's backwardAvailable and forwardAvailable signals switch
    // the two actions from here on.
    back->setEnabled(false);
    forward->setEnabled(false);

    QToolBar *bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(back);
    bar->addAction(forward);
    bar->addAction(start);
    bar->addSeparator();
    bar->addAction(find);

    connect(back, &QAction::triggered, view, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, view, &QTextBrowser::forward);
    connect(view, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(view, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(start, &QAction::triggered, this, &HelpWindow::home);
    connect(find, &QAction::triggered, finder, &FindBar::open);
    connect(findNext, &QAction::triggered, finder, [this] { finder->findAgain(false); });
    connect(findPrevious, &QAction::triggered, finder, [this] { finder->findAgain(true); });
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(view, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // Where a link leads shows before it is clicked.
    connect(view, qOverload<const QUrl &>(&QTextBrowser::highlighted), this, [this](const QUrl &url) {
        // The browser sends an empty URL when the mouse leaves a link.
        if (url.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(url.toDisplayString());
    });
    Mnemonics::makeLatinReachable(this);

    // The search field is in view from the start; Escape puts it away, Ctrl+F brings it back.
    finder->show();

    const Settings settings;
    // savePlacement() writes position and size together, so testing for the size is enough to know
    // that both are stored.
    if (settings.windowSave() && settings.contains(Settings::key(Settings::HelpSize))) {
        WindowPlacement::restore(this, settings.value(Settings::HelpPos).toPoint(),
                                 settings.value(Settings::HelpSize).toSize());
    } else {
        QSize size(760, 640);
        // On a screen with 1024x600 available, 760x640 becomes 760x600.
        if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
    }

    // Must be set before home(), which reads it.
    page = guidePage(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
    home();
}

// A window closed earlier is hidden and was saved by closeEvent(), so only one still showing is
// saved here.
HelpWindow::~HelpWindow()
{
    // Also when the program ends with the window open.
    if (isVisible())
        savePlacement();
}

// For the locale de_AT this tries guide_de_at.html, then guide_de.html, then falls back to
// guide.html. The fallback is returned without a check that it exists; home() reports a missing
// page.
QString HelpWindow::guidePage(const QString &folder)
{
    const QString language = QLocale().name().toLower();
    for (const QString &code : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        const QString path = folder + QStringLiteral("/guide_") + code + QStringLiteral(".html");
        if (QFileInfo::exists(path))
            return path;
    }
    return folder + QStringLiteral("/guide.html");
}

// The owner must not be null. It is the parent of the window made here, which is how the next call
// finds the same one and why the two are destroyed together.
HelpWindow *HelpWindow::showFor(QWidget *owner)
{
    HelpWindow *help = owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!help)
        help = new HelpWindow(owner);
    // show() alone would leave a minimized window minimized.
    if (help->isMinimized())
        help->showNormal();
    else
        help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void HelpWindow::home()
{
    // Checked at each call, so a page that appears later loads on the next Home.
    if (!QFileInfo::exists(page)) {
        view->setPlainText(tr("The user guide %1 is missing.").arg(QDir::toNativeSeparators(page)));
        return;
    }
    view->setSource(QUrl::fromLocalFile(page));
}

// Accepting the event only hides the window, since WA_DeleteOnClose is not set; the page and its
// history stay for the next showFor().
void HelpWindow::closeEvent(QCloseEvent *event)
{
    savePlacement();
    event->accept();
}

void HelpWindow::followLink(const QUrl &url)
{
    // A link within the guide: a place on the page or another page beside it.
    if (url.scheme().isEmpty() || url.isLocalFile()) {
        // The clicked link stays marked, and the history would bring that mark, not the place
        // the link led to, back into view on Forward.
        QTextCursor cursor = view->textCursor();
        cursor.clearSelection();
        view->setTextCursor(cursor);
        view->setSource(url);
        return;
    }
    const QString address = url.toDisplayString();
    QMessageBox box(
        QMessageBox::Question, tr("Open Link"),
        tr("This link leads out of the guide, to:\n\n%1\n\nOpen it with the desktop's program for it?").arg(address),
        QMessageBox::Open | QMessageBox::Cancel, this);
    // With the default automatic format, an address containing markup could be rendered as rich
    // text instead of being shown literally.
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter without choosing leaves the link unopened.
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Open)
        return;
    // openUrl() returns false when the desktop could not open the address; the message then stays
    // for five seconds.
    if (!QDesktopServices::openUrl(url))
        statusBar()->showMessage(tr("No program to show %1 was found").arg(address), 5000);
}

void HelpWindow::savePlacement()
{
    Settings settings;
    // With window saving off, values stored earlier are left as they are.
    if (!settings.windowSave())
        return;
    settings.setValue(Settings::HelpPos, pos());
    settings.setValue(Settings::HelpSize, size());
    settings.sync();
}
