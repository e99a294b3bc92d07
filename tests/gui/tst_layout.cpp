// Every window and dialog, opened through the program's own actions, in each interface language
// and at a scale of 1 and 2: no window needs more than 1024 x 700 (logical pixels), no title is
// cut beside a title bar's buttons, and no label, button, group box, tab, header, menu or
// placeholder text is cut or elided; the main window at the first start and with the signature
// bar and an attachment too. Each run is a child process of its own with a 1024 x 768 screen, as
// the scale is fixed per process.
#include "gpgwin.h"
#include "keylist.h"
#include "settings.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "uncertifiedwarning.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

// Its presence alone makes a process the child; the value "1" is never read. The fixtures and the
// test look it up, so the parent touches neither the portable folder nor the agent.
const char ChildVariable[] = "SEALPAD_LAYOUT_CHILD";
// In logical pixels. The parent multiplies it by the scale for the screen it configures, and the
// child compares its own logical screen size with it again.
const QSize Screen(1024, 768);
// The whole width of the screen but 68 pixels less than its height of 768.
const QSize Largest(1024, 700);
// What a desktop's title bar needs beside the title: the window icon and three buttons.
const int TitleBarRoom = 100;

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// Gives a text as it appears on screen, without the marks of its access keys. "&Save && Close"
// becomes "Save & Close": the doubled ampersand is parked as \x01 first, as the removal of the
// single ones would take both of its halves too.
QString shown(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The texts of one window that do not fit, as "window: widget "text": why" lines.
class LayoutCheck
{
public:
    // Empty when everything fits. The modal step of the test adds its own line here for a box with
    // the wrong icon.
    QStringList problems;
    QStringList windows; // every window checked, in order

    // Needs a window that is already shown and laid out, as it compares the widgets' real sizes.
    // The window is recorded before any test of it, so one with problems still counts as checked.
    void check(QWidget *top)
    {
        const QString where = QString::fromLatin1(top->metaObject()->className()) + QStringLiteral(" \"") +
                              top->windowTitle() + QStringLiteral("\"");
        windows.append(where);
        // The larger of both in each direction: a hint of 900 x 500 with a set minimum of 1000 x
        // 400 gives 1000 x 500.
        const QSize minimum = top->minimumSizeHint().expandedTo(top->minimumSize());
        if (minimum.width() > Largest.width() || minimum.height() > Largest.height())
            add(where, QStringLiteral("minimum size"), sizeText(minimum));
        if (top->width() > Largest.width() || top->height() > Largest.height())
            add(where, QStringLiteral("opens at"), sizeText(top->size()));
        // Measured in bold, the wider case. A title of 300 pixels then needs a window of 400 with
        // the room for icon and buttons.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(top->windowTitle()) + TitleBarRoom;
        if (top->width() < titleWidth)
            add(where, QStringLiteral("title"),
                QStringLiteral("%1 px wide, the title needs %2").arg(top->width()).arg(titleWidth));
        checkChild(where, top);
        // The search goes down through all levels. A widget on a page that is not the current one
        // is not visible and so is passed over.
        for (QWidget *child : top->findChildren<QWidget *>()) {
            // Other windows (the help window is a child of the main window) are checked on their own.
            if (child->isVisible() && child->window() == top)
                checkChild(where, child);
        }
    }

private:
    // The one place that builds a problem's line, so that all of them read alike in the failure
    // message.
    void add(const QString &where, const QString &what, const QString &why)
    {
        problems.append(where + QStringLiteral(": ") + what + QStringLiteral(": ") + why);
    }

    // Reports the text without its access key marks, with the widget's present size beside the one
    // it needs.
    void cut(const QString &where, const QWidget *widget, const QString &text, const QSize &needed)
    {
        add(where,
            QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"") + shown(text) +
                QStringLiteral("\""),
            QStringLiteral("%1, needs %2").arg(sizeText(widget->size()), sizeText(needed)));
    }

    // Picks the rule by the widget's class. None of these classes derives from another one here,
    // so the order of the branches has no effect, and a widget of another class passes without a
    // check.
    void checkChild(const QString &where, QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                return;
            const QSize minimum = label->minimumSizeHint();
            // A wrapped label gets taller as it gets narrower, so its height is asked for at the
            // width it really has; a label of one line has a fixed least height.
            const int height = label->wordWrap() ? label->heightForWidth(label->width()) : minimum.height();
            if (label->width() < minimum.width() || label->height() < height)
                cut(where, label, label->text(), QSize(minimum.width(), height));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A button with only an icon has no text to cut.
            if (button->text().isEmpty())
                return;
            // The hint covers text, icon and frame. With a hint 80 wide, a text of 30 and a margin
            // of 4, a push button needs only 30 + 2 * 4 = 38; the smaller value wins, so the
            // result never exceeds the hint.
            QSize needed = button->minimumSizeHint();
            if (qobject_cast<QPushButton *>(button)) {
                // A push button's hint has a least width for looks; the text is what must fit.
                needed.setWidth(qMin(needed.width(),
                                     button->fontMetrics().horizontalAdvance(shown(button->text())) +
                                         2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)));
            }
            if (button->width() < needed.width() || button->height() < needed.height())
                cut(where, button, button->text(), needed);
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            // The group box's own hint takes in its title as well as its contents.
            const QSize needed = box->minimumSizeHint();
            if (box->width() < needed.width() || box->height() < needed.height())
                cut(where, box, box->title(), needed);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                const int needed = tabs->fontMetrics().horizontalAdvance(shown(tabs->tabText(i))) + space;
                // A tab can be wide enough and still be scrolled partly or wholly out of the bar,
                // which counts as cut too.
                if (tab.width() < needed || !tabs->rect().contains(tab))
                    cut(where, tabs, tabs->tabText(i), QSize(needed, tab.height()));
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            checkHeader(where, header);
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                // An entry the bar has no room for fails here as well: a null rectangle is
                // contained in no other.
                if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
                    cut(where, bar, action->text(), bar->actionGeometry(action).size());
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // The placeholder is drawn only while the field is empty, so a filled field has
            // nothing to measure.
            if (edit->placeholderText().isEmpty() || !edit->text().isEmpty())
                return;
            // The frame and the text margins of the style, as QLineEdit's own hint counts them.
            const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 4;
            const QMargins margins = edit->textMargins();
            // With a text of 200, a frame width of 2 and no text margins, this is 200 + 2 * 2 + 4
            // = 208.
            const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + frame + margins.left() +
                               margins.right();
            if (edit->width() < needed)
                cut(where, edit, edit->placeholderText(), QSize(needed, edit->height()));
        }
    }

    // The sections of a header are no widgets, so their sizes are asked from the header and their
    // texts from the model.
    void checkHeader(const QString &where, QHeaderView *header)
    {
        // A vertical header would carry row headings, and a header without a model has no texts.
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            // A heading of 60 pixels with a margin of 4 needs 68; the sorted section needs room
            // for the arrow and one more margin, so a mark of 10 makes that 82.
            int needed = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                needed += mark + margin;
            if (header->sectionSize(section) < needed)
                add(where, QStringLiteral("QHeaderView \"") + text + QStringLiteral("\""),
                    QStringLiteral("%1 px wide, needs %2").arg(header->sectionSize(section)).arg(needed));
        }
    }
};

// Ends the process at once when the action is missing, so callers may use the result without a
// test. QVERIFY cannot be used here, as it returns without a value.
QAction *actionNamed(QObject *window, const char *name)
{
    QAction *action = window->findChild<QAction *>(QLatin1String(name));
    if (!action)
        qFatal("no action %s", name);
    return action;
}

// The test compares two of these lists to find a window that has just opened; hidden top-level
// widgets are left out, since they exist without being open.
QWidgetList visibleWindows()
{
    QWidgetList result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            result.append(widget);
    }
    return result;
}

} // namespace

// One program in two roles: the parent starts itself once for each row, and the child, marked by
// the environment variable, opens the windows.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
};

void TestLayout::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    // The first start has no keys: the run imports them after a look at that window.
    if (qEnvironmentVariableIsSet(ChildVariable))
        resetPortableFolder();
}

// Only the child runs GnuPG, so only the child has an agent to stop.
void TestLayout::cleanupTestCase()
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        stopAgent();
}

void TestLayout::everyWindowFitsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    // Twelve rows. A tag such as "de, scale 2" is more than a name: the parent passes it on to
    // pick the child's row.
    for (int scale : {1, 2}) {
        for (const char *code : {"en", "de", "fr", "es", "ru", "pt_br"})
            QTest::addRow("%s, scale %d", code, scale) << QString::fromLatin1(code) << scale;
    }
}

// The first half is the parent, which prepares a screen and judges the child's result; the rest
// runs in the child alone. Both fetch the same row, as the child is started with the same tag.
void TestLayout::everyWindowFitsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(int, scale);

    if (!qEnvironmentVariableIsSet(ChildVariable)) {
        // The screen of the child: 1024 x 768 logical pixels at its scale.
        QTemporaryDir dir;
        // The folder is removed at the end of this block, thus after the child has finished with
        // the screen file in it.
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sizes are physical: a scale of 2 gives 2048 x 1536. Both DPI values are equal, so
        // the screen adds no factor of its own to QT_SCALE_FACTOR.
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"layout\", \"width\": %1, \"height\": %2, "
                                  "\"logicalDpi\": 96, \"logicalBaseDpi\": 96}]}")
                       .arg(Screen.width() * scale)
                       .arg(Screen.height() * scale)
                       .toUtf8());
        // Flushes the file before the child reads it at its start.
        file.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        child.setProcessEnvironment(env);
        // The child's error output, such as the name of a missing action, lands in the same text
        // that the parent prints on failure.
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QString function =
            QStringLiteral("everyWindowFitsItsTexts:") + QString::fromLatin1(QTest::currentDataTag());
        // The arguments go over as a list, so the comma and the spaces in the tag need no quoting.
        child.start(QCoreApplication::applicationFilePath(), {function});
        QVERIFY(child.waitForFinished(300000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        // An exit code of 0 only says that nothing failed; the PASS line shows that the row was
        // really run to its end.
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestLayout::everyWindowFitsItsTexts")), qPrintable(output));
        return;
    }

    // These two prove that the screen file and the scale reached the child; on another screen the
    // sizes checked below would mean nothing.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), Screen);
    QCOMPARE(qApp->devicePixelRatio(), qreal(scale));
    // Written before the settings are read and the first window is made. The MIME split is on for
    // the mail with an attachment further down.
    writeConf("[int]\nlang=" + language.toLatin1() + "\n[mime]\nparsemime=true\n");
    QTranslator application;
    QTranslator toolkit;
    Startup::installTranslators(Startup::language(Settings()), application, toolkit);
    // English must load no catalogue, and the other five languages must load one, or their rows
    // would measure English texts unnoticed.
    QCOMPARE(application.isEmpty(), language == QLatin1String("en"));

    LayoutCheck layout;
    ModalAnswerer answerer;
    QStringList unopened;
    // A modal window that the trigger opens: checked, then closed without an answer.
    const auto modal = [&](const QString &step, const std::function<void()> &trigger) {
        // Compared after the trigger: an unchanged count means that no dialog was checked.
        const int before = layout.windows.size();
        answerer.queue([&layout](QWidget *dialog) {
            layout.check(dialog);
            // Every box reached here is a question or a slip of the user's: none has the red icon
            // of a failure.
            auto *box = qobject_cast<QMessageBox *>(dialog);
            // The check above has just added this dialog, so the last entry names it.
            if (box && box->icon() == QMessageBox::Critical)
                layout.problems.append(layout.windows.last() + QStringLiteral(": the icon of a failure"));
            // Closes the dialog as Cancel would. The cast takes for granted that each step opens a
            // QDialog.
            static_cast<QDialog *>(dialog)->reject();
        });
        trigger();
        // One step stands for one dialog. A failure is noted and the run goes on, so a single run
        // names every step that opened nothing.
        if (!QTest::qWaitFor([&] { return answerer.pending() == 0; }, 60000) || layout.windows.size() == before)
            unopened.append(step);
        waitForJobs();
    };
    // A window of its own that the trigger opens, returned after its check.
    const auto window = [&](const QString &step, const std::function<void()> &trigger) -> QWidget * {
        // The new window is the one missing from this list, so it has to be taken before the
        // trigger.
        const QWidgetList before = visibleWindows();
        trigger();
        QWidget *opened = nullptr;
        const bool appeared = QTest::qWaitFor(
            [&] {
                for (QWidget *widget : visibleWindows()) {
                    if (!before.contains(widget))
                        opened = widget;
                }
                return opened != nullptr;
            },
            10000);
        // Null tells the caller to leave out what depends on the window; the step's name is
        // already noted by then.
        if (!appeared || !QTest::qWaitForWindowExposed(opened)) {
            unopened.append(step);
            return nullptr;
        }
        waitForJobs();
        layout.check(opened);
        return opened;
    };

    {
        // The block ends this window's life before the keys are imported, so the next one starts
        // with them.
        MainWindow firstStart;
        firstStart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&firstStart));
        QVERIFY(waitForJobs());
        layout.check(&firstStart);
        // The empty list of a first start shows its headings whole, and the editor keeps room
        // for a line of text.
        const QTableView *table = firstStart.findChild<KeyList *>()->view();
        // A maximum of 0 means that no column lies outside the view. It is waited for, as the
        // columns may settle after the window is shown.
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY2(firstStart.findChild<QPlainTextEdit *>()->width() >= 320,
                 qPrintable(QString::number(firstStart.findChild<QPlainTextEdit *>()->width())));
    }
    for (const char *name : {"alice.sec.asc", "bob.sec.asc", "carol.pub.asc"}) {
        // Starts as a failure, so a run that sets no exit code is not taken for a success.
        int code = -1;
        runGpg({QStringLiteral("--import"), dataPath(QString::fromLatin1(name))}, QByteArray(), &code);
        QCOMPARE(code, 0);
    }

    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(waitForJobs());
    layout.check(&main);

    modal(QStringLiteral("import key"), [&] { actionNamed(&main, "importKeyDialogAction")->trigger(); });
    modal(QStringLiteral("file encryption"), [&] { actionNamed(&main, "fileEncryptionAction")->trigger(); });
    modal(QStringLiteral("settings"), [&] { actionNamed(&main, "openSettingsAction")->trigger(); });
    modal(QStringLiteral("about"), [&] { actionNamed(&main, "aboutAction")->trigger(); });
    // Nothing ticked.
    modal(QStringLiteral("no recipient"), [&] { actionNamed(&main, "encryptAction")->trigger(); });
    auto *editor = main.findChild<QPlainTextEdit *>();
    QVERIFY(editor);
    // Encrypted to Bob alone, so only his key, which has a passphrase, can open it, and Decrypt
    // has to ask.
    editor->setPlainText(QString::fromLatin1(gpgEncrypt("for Bob", {BobId})));
    modal(QStringLiteral("passphrase prompt"), [&] { actionNamed(&main, "decryptAction")->trigger(); });
    modal(QStringLiteral("new passphrase for the text"),
          [&] { actionNamed(&main, "encryptWithPassphraseAction")->trigger(); });
    // A recipient whose key nobody certified.
    UncertifiedWarning::setAskedInThisProcess(true);
    // Carol's key came in as a public key without a certification. The switch above is on for this
    // step only, and it is put back together with the tick afterwards.
    QVERIFY(setTicked(main.findChild<KeyList *>(), CarolId));
    modal(QStringLiteral("uncertified recipient"), [&] { actionNamed(&main, "encryptAction")->trigger(); });
    QVERIFY(setTicked(main.findChild<KeyList *>(), CarolId, false));
    UncertifiedWarning::setAskedInThisProcess(false);
    // The signature bar and the attachments beside the editor.
    const QByteArray signedMail = runGpg(
        {QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--armor"),
         QStringLiteral("--local-user"), AliceId, QStringLiteral("--recipient"), AliceId, QStringLiteral("--sign"),
         QStringLiteral("--encrypt")},
        "Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\nSee the report.\n--b\n"
        "Content-Type: application/pdf; name=report.pdf\nContent-Transfer-Encoding: base64\n\nJVBERi0xLjQK\n--b--\n");
    // Signed by and encrypted to Alice: the signature fills the bar, and the two parts fill the
    // editor and the attachments.
    QVERIFY(signedMail.startsWith("-----BEGIN PGP MESSAGE-----"));
    editor->setPlainText(QString::fromLatin1(signedMail));
    actionNamed(&main, "decryptAction")->trigger();
    QVERIFY(waitForJobs());
    // The text part alone shows that the mail was split, so the second check of this window really
    // sees the attachment beside it.
    QCOMPARE(editor->toPlainText(), QStringLiteral("See the report."));
    layout.check(&main);
    // Typing marks the text as changed; without that, Open would have nothing to ask about.
    QTest::keyClicks(editor, QStringLiteral("not saved"));
    modal(QStringLiteral("unsaved text"), [&] { actionNamed(&main, "openAction")->trigger(); });

    QWidget *keyManagement =
        window(QStringLiteral("key management"), [&] { actionNamed(&main, "openKeyManagementAction")->trigger(); });
    if (keyManagement) {
        auto *keys = keyManagement->findChild<KeyList *>();
        QVERIFY(keys);
        // These first four steps need a list with nothing ticked and nothing selected, so they
        // come before any call of selectKey or setTicked.
        modal(QStringLiteral("key generation"), [&] { actionNamed(keyManagement, "generateKeyAction")->trigger(); });
        modal(QStringLiteral("nothing ticked to delete"),
              [&] { actionNamed(keyManagement, "deleteCheckedAction")->trigger(); });
        modal(QStringLiteral("nothing selected to delete"),
              [&] { actionNamed(keyManagement, "deleteSelectedAction")->trigger(); });
        modal(QStringLiteral("no key for a new date"),
              [&] { actionNamed(keyManagement, "changeExpiryAction")->trigger(); });
        // The seven steps that follow act on this selection.
        QVERIFY(selectKey(keys, AliceId));
        modal(QStringLiteral("key details"), [&] { actionNamed(keyManagement, "showDetailsAction")->trigger(); });
        modal(QStringLiteral("expiry date"), [&] { actionNamed(keyManagement, "changeExpiryAction")->trigger(); });
        modal(QStringLiteral("add user id"), [&] { actionNamed(keyManagement, "addUserIdAction")->trigger(); });
        modal(QStringLiteral("add subkey"), [&] { actionNamed(keyManagement, "addSubkeyAction")->trigger(); });
        modal(QStringLiteral("current password"),
              [&] { actionNamed(keyManagement, "changePassphraseAction")->trigger(); });
        modal(QStringLiteral("revoke key"), [&] { actionNamed(keyManagement, "revokeKeyAction")->trigger(); });
        modal(QStringLiteral("key server search"),
              [&] { actionNamed(keyManagement, "lookUpKeyServerAction")->trigger(); });
        QVERIFY(selectKey(keys, CarolId));
        modal(QStringLiteral("certify key"), [&] { actionNamed(keyManagement, "certifyAction")->trigger(); });
        // Gives the delete question a key to ask about; the step then rejects it.
        QVERIFY(setTicked(keys, BobId));
        modal(QStringLiteral("delete question"), [&] { actionNamed(keyManagement, "deleteCheckedAction")->trigger(); });
        keyManagement->close();
    }
    if (QWidget *help =
            window(QStringLiteral("user guide"), [&] { actionNamed(&main, "openTutorialAction")->trigger(); }))
        help->close();

    // Comes before the count, as a window that did not open makes the count wrong too, and this
    // message names the step.
    QVERIFY2(unopened.isEmpty(), qPrintable(QStringLiteral("not opened: ") + unopened.join(QStringLiteral(", "))));
    // Three looks at a main window, nine dialogs opened from it, the key management window with
    // its 13 dialogs, and the user guide: 3 + 9 + 1 + 13 + 1 = 27. A step added or removed above
    // changes this number.
    QVERIFY2(layout.windows.size() == 27, qPrintable(layout.windows.join(QLatin1Char('\n'))));
    QVERIFY2(layout.problems.isEmpty(), qPrintable(layout.problems.join(QLatin1Char('\n'))));
}

// The same main function serves the child, which reads the function and its row from the command
// line.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
