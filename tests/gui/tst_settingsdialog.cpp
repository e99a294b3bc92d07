/*
 * Drives the settings dialog through its own widgets and checks what it shows, what it writes to
 * the settings file, and how open windows and the GnuPG agent follow a change. Most cases seed the
 * file with writeConf(), run the dialog with steps that end in OK or Cancel, then compare a
 * snapshot of the widgets or the file. A modal dialog blocks its caller, so the steps are queued
 * with a ModalAnswerer before it opens. The settings file is removed before each case, while the
 * catalogue folder made in initTestCase() serves the whole run and is replaced by a link again in
 * cleanupTestCase().
 */
#include "gpgwin.h"
#include "keymgmt.h"
#include "settings.h"
#include "settingsdialog.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace TestSupport;

namespace {

// What the dialog showed when it opened.
struct Shown
{
    QStringList radios; // texts of the selected radio buttons, sorted
    bool windowSave = false;
    bool keySave = false;
    bool parseMime = false;
    QStringList languages;
    QString language;
    // QComboBox reports -1 for no current item, so -2 marks a snapshot that was never taken: a
    // case that expects -1 fails if its steps did not run.
    int languageIndex = -2;
};

// Matches the visible text exactly, so it relies on the untranslated English labels. A missing
// button ends the whole test program through qFatal(), which is why callers use the result without
// a null check.
QRadioButton *radio(QWidget *dialog, const QString &text)
{
    const QList<QRadioButton *> buttons = dialog->findChildren<QRadioButton *>();
    for (QRadioButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    qFatal("no radio button %s", qPrintable(text));
    return nullptr;
}

// Looks the box up by object name, not by label; as with radio(), a missing one ends the test
// program.
QCheckBox *check(QWidget *dialog, const char *name)
{
    QCheckBox *box = dialog->findChild<QCheckBox *>(QLatin1String(name));
    if (!box)
        qFatal("no check box %s", name);
    return box;
}

QComboBox *languageCombo(QWidget *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("languageCombo"));
}

// Copies plain values out of the widgets, so the result can still be compared after runDialog()
// has destroyed the dialog.
Shown shownIn(QWidget *dialog)
{
    Shown s;
    const QList<QRadioButton *> buttons = dialog->findChildren<QRadioButton *>();
    for (QRadioButton *button : buttons) {
        // Size and style are separate choices, so normally two texts are collected; a stored value
        // that matches no button adds none.
        if (button->isChecked())
            s.radios << button->text();
    }
    // Sorting makes the result independent of the order of the widgets in the dialog. Expected
    // lists must therefore be alphabetical, such as "just text" before "small".
    s.radios.sort();
    s.windowSave = check(dialog, "windowSaveCheck")->isChecked();
    s.keySave = check(dialog, "keySaveCheck")->isChecked();
    s.parseMime = check(dialog, "parseMimeCheck")->isChecked();
    QComboBox *combo = languageCombo(dialog);
    for (int i = 0; i < combo->count(); ++i)
        s.languages << combo->itemText(i);
    s.language = combo->currentText();
    s.languageIndex = combo->currentIndex();
    return s;
}

// click() runs the connected slots before it returns, so anything to be read from the open dialog
// has to be read before this call.
void pressButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

// A catalogue whose translation of "English" in the dialog's context is `name`.
bool compileCatalogue(const QString &folder, const QString &code, const QString &name)
{
    const QString source = folder + QStringLiteral("/sealpad_") + code + QStringLiteral(".ts");
    QFile ts(source);
    if (!ts.open(QIODevice::WriteOnly))
        return false;
    // The name goes into the XML unescaped, so it must not hold characters such as & or <. It is
    // written as UTF-8 to match the declaration, which keeps the accent in "Português".
    ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" +
             code.toLatin1() +
             "\">\n<context>\n<name>SettingsDialog</name>\n<message>\n<source>English</source>\n"
             "<translation>" +
             name.toUtf8() + "</translation>\n</message>\n</context>\n</TS>\n");
    // Closing flushes the text to disk; lrelease is another process and would otherwise find an
    // incomplete file.
    ts.close();
    // Taken from the tools folder of the Qt in use, so it need not be on the PATH.
    const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    const QString qm = folder + QStringLiteral("/sealpad_") + code + QStringLiteral(".qm");
    const int code_ = QProcess::execute(lrelease, {QStringLiteral("-silent"), source, QStringLiteral("-qm"), qm});
    // Only the compiled catalogue stays in the folder, whether or not lrelease succeeded.
    QFile::remove(source);
    // execute() gives a negative code when the tool cannot start or crashes, so any non-zero value
    // counts as failure. The size of a missing file is 0, which covers a run that reported success
    // but wrote nothing.
    return code_ == 0 && QFileInfo(qm).size() > 0;
}

} // namespace

// QtTest calls the private slots in the order of their declaration, with init() before each case
// and each data row. The cases pass the dialog's outcome through `result`; QVERIFY and QCOMPARE
// leave only the function they stand in, so a check that fails in a helper does not stop its
// caller.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void emptyFileShowsDefaults();
    void loadsStoredValues_data();
    void loadsStoredValues();
    void storesChoices_data();
    void storesChoices();
    void unmatchedValuesAreKept();
    void cancelWritesNothing();
    void mainWindowAppliesLookAtOnce_data();
    void mainWindowAppliesLookAtOnce();
    void languagesFromCatalogues_data();
    void languagesFromCatalogues();
    void passphraseCacheAndForgetting();

private:
    // Runs the dialog; `steps` act on it once it is on screen and press OK or Cancel.
    void runDialog(const std::function<void(QDialog *)> &steps);
    // Separate from runDialog() for the cases in which the main window opens the dialog itself;
    // static because it needs nothing but its arguments.
    static void queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps);

    // Where the ts link pointed before the run; cleanupTestCase() links there again.
    QString tsLinkTarget;
    // What exec() returned in the last runDialog(). -1 is neither Rejected (0) nor Accepted (1),
    // so a dialog that never ran matches no expectation.
    int result = -1;
};

void TestSettingsDialog::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder();

    // ts beside the test is a link to the build's shared folder: two catalogues of our own go
    // into a real folder in its place for this run.
    const QString ts = appDir() + QStringLiteral("/ts");
    // Read before the link is removed. When ts is a real folder, as after a run that was cut
    // short, the build's own folder is used instead, so that cleanup makes a proper link again.
    tsLinkTarget =
        QFileInfo(ts).isSymLink() ? QFileInfo(ts).symLinkTarget() : QStringLiteral(SEALPAD_PORTABLE_DIR "/ts");
    // The link itself has to be removed as a file: removeRecursively() on it would go through it
    // and delete the content of the shared folder.
    if (QFileInfo(ts).isSymLink())
        QVERIFY(QFile::remove(ts));
    else
        QDir(ts).removeRecursively();
    QVERIFY(QDir().mkpath(ts));
    QVERIFY(compileCatalogue(ts, QStringLiteral("de"), QStringLiteral("Deutsch")));
    // The underscore in the code checks that a language is taken from the whole rest of the file
    // name, pt_br from sealpad_pt_br.qm, not just from its last part.
    QVERIFY(compileCatalogue(ts, QStringLiteral("pt_br"), QStringLiteral("Português (Brasil)")));
}

void TestSettingsDialog::init()
{
    // Without a file the dialog shows its defaults, so no case inherits values from the one
    // before. That there may be nothing to remove is fine.
    QFile::remove(confFile());
    result = -1;
}

void TestSettingsDialog::cleanupTestCase()
{
    const QString ts = appDir() + QStringLiteral("/ts");
    QDir(ts).removeRecursively();
    // The real folder must be gone first, as QFile::link() does not replace an existing name.
    QFile::link(tsLinkTarget, ts);
    stopAgent();
}

// Queues one answer for the next modal window: `steps` run with it as a dialog. Must be called
// before the dialog opens, with an answerer that outlives it.
void TestSettingsDialog::queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps)
{
    answerer.queue([steps](QWidget *w) {
        QDialog *dialog = qobject_cast<QDialog *>(w);
        // Runs the steps from the event loop after the answerer's callback has returned, not
        // inside it. With the dialog as context the call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(0, dialog, [dialog, steps] {
            steps(dialog);
            // Steps that pressed no button, for example because a check in them failed, would
            // leave exec() waiting forever.
            if (dialog->isVisible())
                dialog->reject();
        });
    });
}

void TestSettingsDialog::runDialog(const std::function<void(QDialog *)> &steps)
{
    ModalAnswerer answerer;
    queueSteps(answerer, steps);
    QWidget parent;
    Settings settings;
    SettingsDialog dialog(settings, nullptr, &parent);
    // Built without running: nothing has been shown yet.
    QVERIFY(answerer.seen.isEmpty());
    // Blocks until the queued steps have closed the dialog.
    result = dialog.exec();
    // Exactly one window: a message box raised along the way would count as a second and fail
    // here.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().className, QStringLiteral("SettingsDialog"));
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Settings"));
}

void TestSettingsDialog::emptyFileShowsDefaults()
{
    Shown shown;
    runDialog([&](QDialog *d) {
        shown = shownIn(d);
        pressButton(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(shown.radios, (QStringList{QStringLiteral("large"), QStringLiteral("text and icons")}));
    // Window geometry is kept, and PGP/MIME messages are split, unless the user says otherwise.
    QVERIFY(shown.windowSave);
    QVERIFY(!shown.keySave);
    QVERIFY(shown.parseMime);
    QCOMPARE(shown.language, QStringLiteral("System Default"));
    QCOMPARE(result, int(QDialog::Rejected));
    // Opening and cancelling must not even create the file.
    QVERIFY(!QFileInfo::exists(confFile()));
}

void TestSettingsDialog::loadsStoredValues_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<bool>("windowSave");
    QTest::addColumn<bool>("keySave");
    QTest::addColumn<bool>("parseMime");

    // @Size(12 12) is how QSettings spells a QSize in an INI file. The style is the number of a
    // Qt::ToolButtonStyle: 0 icons only, 1 text only, 2 text beside the icon, 3 text under it.
    QTest::newRow("small, just text") << QByteArray("[toolbar]\niconsize=@Size(12 12)\niconstyle=1\n")
                                      << QStringList{QStringLiteral("just text"), QStringLiteral("small")} << true
                                      << false << true;
    QTest::newRow("medium, just icons, all ticked")
        << QByteArray("[toolbar]\niconsize=@Size(24 24)\niconstyle=0\n[window]\nwindowSave=true\n"
                      "[keys]\nkeySave=true\n[mime]\nparsemime=true\n")
        << QStringList{QStringLiteral("just icons"), QStringLiteral("medium")} << true << true << true;
    // The width of 99 fits no button; the height of 24 alone selects medium.
    QTest::newRow("height decides the size")
        << QByteArray("[toolbar]\niconsize=@Size(99 24)\n")
        << QStringList{QStringLiteral("medium"), QStringLiteral("text and icons")} << true << false << true;
    // 48 is none of the heights 12, 24 and 32, and style 2 has no button either, so both groups
    // stay without a selection and the list is empty.
    QTest::newRow("no button for other values")
        << QByteArray("[toolbar]\niconsize=@Size(48 48)\niconstyle=2\n") << QStringList() << true << false << true;
    // Both switches are on by default, so a stored false has to be told apart from a missing
    // entry.
    QTest::newRow("switched off stays off")
        << QByteArray("[window]\nwindowSave=false\n[mime]\nparsemime=false\n")
        << QStringList{QStringLiteral("large"), QStringLiteral("text and icons")} << false << false << false;
    QTest::newRow("MIME switch as the decrypt command spells it")
        << QByteArray("[mime]\nparseMime=true\n")
        << QStringList{QStringLiteral("large"), QStringLiteral("text and icons")} << true << false << true;
}

void TestSettingsDialog::loadsStoredValues()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, radios);
    QFETCH(bool, windowSave);
    QFETCH(bool, keySave);
    QFETCH(bool, parseMime);
    // Must come before runDialog(), which creates the Settings object and the dialog.
    writeConf(ini);
    Shown shown;
    runDialog([&](QDialog *d) {
        shown = shownIn(d);
        pressButton(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(shown.radios, radios);
    QCOMPARE(shown.windowSave, windowSave);
    QCOMPARE(shown.keySave, keySave);
    QCOMPARE(shown.parseMime, parseMime);
}

void TestSettingsDialog::storesChoices_data()
{
    QTest::addColumn<QString>("sizeButton");
    QTest::addColumn<QString>("styleButton");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("style");

    QTest::newRow("small, just text, ticked") << "small"
                                              << "just text" << true << QSize(12, 12) << 1;
    QTest::newRow("medium, just icons") << "medium"
                                        << "just icons" << false << QSize(24, 24) << 0;
    QTest::newRow("large, text and icons, ticked") << "large"
                                                   << "text and icons" << true << QSize(32, 32) << 3;
}

void TestSettingsDialog::storesChoices()
{
    QFETCH(QString, sizeButton);
    QFETCH(QString, styleButton);
    QFETCH(bool, tick);
    QFETCH(QSize, size);
    QFETCH(int, style);
    // Start from the opposite, so that every stored value comes from the dialog.
    writeConf(tick ? QByteArray("[window]\nwindowSave=false\n[mime]\nparsemime=false\n")
                   : QByteArray("[window]\nwindowSave=true\n[keys]\nkeySave=true\n[mime]\nparseMime=true\n"));
    runDialog([&](QDialog *d) {
        radio(d, sizeButton)->click();
        radio(d, styleButton)->click();
        for (const char *name : {"windowSaveCheck", "keySaveCheck", "parseMimeCheck"})
            check(d, name)->setChecked(tick);
        pressButton(d, QDialogButtonBox::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));

    const QByteArray ini = readConf();
    // The newline after the number makes the match cover the whole value, so that 1 is not found
    // in 10.
    QVERIFY2(ini.contains("iconstyle=" + QByteArray::number(style) + '\n'), ini.constData());
    // One entry for the MIME switch, in the spelling the dialog writes.
    QVERIFY2(ini.contains("[mime]\nparsemime=" + QByteArray(tick ? "true" : "false")), ini.constData());
    // The row without ticks starts with an entry in this spelling, so the dialog has to remove it
    // and not just add its own beside it.
    QVERIFY2(!ini.contains("parseMime"), ini.constData());

    // A new object reads back what is stored, independently of the one the dialog worked with.
    Settings settings;
    QCOMPARE(settings.value(QStringLiteral("toolbar/iconsize")).toSize(), size);
    QCOMPARE(settings.value(QStringLiteral("toolbar/iconstyle")).toInt(), style);
    QCOMPARE(settings.value(QStringLiteral("window/windowSave")).toBool(), tick);
    QCOMPARE(settings.value(QStringLiteral("keys/keySave")).toBool(), tick);
    // The file holds parsemime, yet it is asked for as parseMime: in the ticked rows this passes
    // only if Settings finds the entry under either spelling.
    QCOMPARE(settings.value(QStringLiteral("mime/parseMime")).toBool(), tick);
    // The untouched language choice, System Default, is stored as an empty code.
    QCOMPARE(settings.value(QStringLiteral("int/lang")).toString(), QString());
}

// With neither a size nor a style button selected, OK has to leave those two entries alone instead
// of writing a default over them.
void TestSettingsDialog::unmatchedValuesAreKept()
{
    writeConf("[toolbar]\niconsize=@Size(48 48)\niconstyle=2\n");
    runDialog([&](QDialog *d) { pressButton(d, QDialogButtonBox::Ok); });
    QCOMPARE(result, int(QDialog::Accepted));
    Settings settings;
    QCOMPARE(settings.value(QStringLiteral("toolbar/iconsize")).toSize(), QSize(48, 48));
    QCOMPARE(settings.value(QStringLiteral("toolbar/iconstyle")).toInt(), 2);
    // This entry was not in the file before, which proves that OK did write and that the old
    // values did not survive merely because nothing was stored.
    QVERIFY(settings.contains(QStringLiteral("window/windowSave")));
}

void TestSettingsDialog::cancelWritesNothing()
{
    const QByteArray before("[toolbar]\niconsize=@Size(24 24)\niconstyle=1\n[int]\nlang=de\n");
    writeConf(before);
    runDialog([&](QDialog *d) {
        // Small replaces the stored medium, just icons replaces just text, and further down System
        // Default replaces German, so a value that slipped through would show in the file.
        radio(d, QStringLiteral("small"))->click();
        radio(d, QStringLiteral("just icons"))->click();
        check(d, "parseMimeCheck")->setChecked(true);
        languageCombo(d)->setCurrentIndex(languageCombo(d)->findText(QStringLiteral("System Default")));
        pressButton(d, QDialogButtonBox::Cancel);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    // Compared byte for byte: rewriting the same values in another layout would fail too.
    QCOMPARE(readConf(), before);
}

void TestSettingsDialog::mainWindowAppliesLookAtOnce_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("style");

    QTest::newRow("OK") << true << QSize(24, 24) << int(Qt::ToolButtonIconOnly);
    // The same medium and just icons are picked in this row, but the expected look is the default
    // one the window started with.
    QTest::newRow("Cancel") << false << QSize(32, 32) << int(Qt::ToolButtonTextUnderIcon);
}

void TestSettingsDialog::mainWindowAppliesLookAtOnce()
{
    QFETCH(bool, accept);
    QFETCH(QSize, size);
    QFETCH(int, style);
    MainWindow window;
    QVERIFY(waitForJobs());
    QAction *action = window.findChild<QAction *>(QStringLiteral("openSettingsAction"));
    QVERIFY(action);
    // An open key management window takes the new look as well.
    window.findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
    KeyMgmt *keyMgmt = nullptr;
    // Searched among the top-level widgets, which finds the window whether or not it is a child of
    // the main window.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<KeyMgmt *>(top))
            keyMgmt = found;
    }
    QVERIFY(keyMgmt);
    const QList<QToolBar *> toolBars = window.findChildren<QToolBar *>();
    QCOMPARE(toolBars.size(), 3);
    const QList<QToolBar *> keyMgmtBars = keyMgmt->findChildren<QToolBar *>();
    QCOMPARE(keyMgmtBars.size(), 1);
    // The starting look equals what the Cancel row expects and differs from the OK row in both
    // size and style, so the check after the dialog shows a real change or none.
    for (QToolBar *bar : toolBars + keyMgmtBars) {
        QCOMPARE(int(bar->toolButtonStyle()), int(Qt::ToolButtonTextUnderIcon));
        QCOMPARE(bar->iconSize(), QSize(32, 32));
    }

    ModalAnswerer answerer;
    queueSteps(answerer, [&](QDialog *d) {
        radio(d, QStringLiteral("medium"))->click();
        radio(d, QStringLiteral("just icons"))->click();
        pressButton(d, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    // Returns only after the dialog has closed, so the checks can follow at once; the steps had to
    // be queued before it.
    action->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Settings"));

    for (QToolBar *bar : toolBars + keyMgmtBars) {
        QCOMPARE(int(bar->toolButtonStyle()), style);
        QCOMPARE(bar->iconSize(), size);
    }
    // The window's own properties are checked besides those of its tool bar, as the two can differ
    // in Qt.
    QCOMPARE(int(keyMgmt->toolButtonStyle()), style);
    QCOMPARE(keyMgmt->iconSize(), size);
    // After Cancel the file may exist for other reasons, so only the absence of the style entry is
    // required there.
    if (accept)
        QVERIFY2(readConf().contains("iconstyle=0\n"), readConf().constData());
    else
        QVERIFY(!QFileInfo::exists(confFile()) || !readConf().contains("iconstyle"));
}

// The names offered are the catalogues' own translations of "English", as written by
// compileCatalogue(); the codes come from their file names. Each row goes from a stored code to
// the name shown, then from the name chosen to the code stored.
void TestSettingsDialog::languagesFromCatalogues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("code");

    QTest::newRow("choose a language") << QByteArray() << "System Default"
                                       << "Deutsch"
                                       << "de";
    QTest::newRow("code with an underscore, back to the default")
        << QByteArray("[int]\nlang=pt_br\n") << "Português (Brasil)"
        << "System Default"
        << "";
    QTest::newRow("choose the other language") << QByteArray("[int]\nlang=de\n") << "Deutsch"
                                               << "Português (Brasil)"
                                               << "pt_br";
    // No catalogue for the stored code: no current item, and OK stores the system language.
    QTest::newRow("stored code without catalogue") << QByteArray("[int]\nlang=xx\n") << ""
                                                   << ""
                                                   << "";
}

void TestSettingsDialog::languagesFromCatalogues()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(QString, code);
    writeConf(stored);
    Shown opened;
    runDialog([&](QDialog *d) {
        opened = shownIn(d);
        // An empty choice leaves the combo box as it opened, which is how the row without a
        // matching catalogue presses OK with no current item.
        if (!choice.isEmpty())
            languageCombo(d)->setCurrentIndex(languageCombo(d)->findText(choice));
        pressButton(d, QDialogButtonBox::Ok);
    });
    // English, the program's own language, is always offered.
    QCOMPARE(opened.languages, (QStringList{QStringLiteral("System Default"), QStringLiteral("Deutsch"),
                                            QStringLiteral("English"), QStringLiteral("Português (Brasil)")}));
    QCOMPARE(opened.language, shown);
    // An empty text alone could also be an item without a label; -1 shows that no item is current.
    if (shown.isEmpty())
        QCOMPARE(opened.languageIndex, -1);
    QCOMPARE(result, int(QDialog::Accepted));
    Settings settings;
    // value() gives an empty string for a missing entry as well, so only this line proves that the
    // empty code of System Default was really written.
    QVERIFY(settings.contains(QStringLiteral("int/lang")));
    QCOMPARE(settings.value(QStringLiteral("int/lang")).toString(), code);
}

QTEST_MAIN(TestSettingsDialog)
// The agent keeps passphrases for the time the settings give (10 minutes unless set), written
// into the key database's gpg-agent.conf beside the user's own lines; Forget Passphrases
// empties its cache, and the program's own store, at once.
void TestSettingsDialog::passphraseCacheAndForgetting()
{
    resetPortableFolder({QStringLiteral("bob.sec.asc")});
    // An agent still running could hold Bob's passphrase from earlier or go on with old options.
    stopAgent();
    const QString agentConf = keydbDir() + QStringLiteral("/gpg-agent.conf");
    const QByteArray userLines("allow-loopback-pinentry\ndisable-scdaemon\n# mine\nkeep-display\n");
    {
        QFile conf(agentConf);
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(userLines);
    }
    // Reads the file afresh on each call. A file that cannot be opened gives an empty text, which
    // fails the checks on its content.
    const auto confText = [&agentConf] {
        QFile conf(agentConf);
        return conf.open(QIODevice::ReadOnly) ? conf.readAll() : QByteArray();
    };
    const QByteArray message = gpgEncrypt("kept for a while\n", {BobId});
    // Whether the agent still holds the passphrase: GnuPG decrypts without being given one.
    const auto agentKeepsIt = [&message] {
        // Starts as a failure, so that only a real exit code of 0 together with the right text
        // counts.
        int code = -1;
        return gpgDecrypt(message, QString(), &code) == "kept for a while\n" && code == 0;
    };
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    // 10 minutes are 600 seconds. The first limit starts again with each use of the passphrase,
    // the second does not; with both equal, use cannot stretch the time. The newlines around them
    // make sure that they are whole lines.
    QVERIFY2(confText().contains("\ndefault-cache-ttl 600\nmax-cache-ttl 600\n"), confText().constData());
    // The user's lines, comment included, must follow the program's entries unchanged.
    QVERIFY(confText().endsWith(userLines));

    auto *edit = window.findChild<QPlainTextEdit *>();
    int asked = 0;
    // Decrypts the message in the window with Bob's passphrase ready for a box, and leaves in
    // `asked` how many boxes came. The answer stays unused if the passphrase is still known.
    const auto decrypt = [&] {
        ModalAnswerer answerer;
        answerer.queueText(BobPassphrase);
        edit->setPlainText(QString::fromLatin1(message));
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), QStringLiteral("kept for a while\n"));
        asked = int(answerer.seen.size());
        // Decrypting changes the document; marked as unmodified, it gives the window no unsaved
        // text to ask about later.
        edit->document()->setModified(false);
    };
    // Shows that the agent starts empty, so that a passphrase found after decrypting was put there
    // by the program.
    QVERIFY(!agentKeepsIt());
    decrypt();
    QCOMPARE(asked, 1);
    QVERIFY(agentKeepsIt());
    QAction *forget = window.findChild<QAction *>(QStringLiteral("forgetPassphrasesAction"));
    forget->trigger();
    // The command runs in the background and is disabled meanwhile, so its being enabled again
    // marks the end; checking the agent earlier could still find the passphrase.
    QVERIFY(!forget->isEnabled());
    QTRY_VERIFY(forget->isEnabled());
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("GnuPG keeps no passphrase now."));
    QVERIFY(!agentKeepsIt());
    decrypt();
    // Asked again: had either the agent or the program's own store kept the passphrase, no box
    // would have come.
    QCOMPARE(asked, 1);

    // Set to nothing in the dialog: the agent keeps none, and the user's lines stay.
    ModalAnswerer answerer;
    queueSteps(answerer, [](QDialog *d) {
        d->findChild<QSpinBox *>(QStringLiteral("passphraseCacheSpin"))->setValue(0);
        pressButton(d, QDialogButtonBox::Ok);
    });
    window.findChild<QAction *>(QStringLiteral("openSettingsAction"))->trigger();
    QTRY_COMPARE(answerer.seen.size(), 1);
    QVERIFY2(confText().contains("\ndefault-cache-ttl 0\nmax-cache-ttl 0\n"), confText().constData());
    QVERIFY(confText().endsWith(userLines));
    // The decryption just before the dialog had filled the cache again, so the new limit must also
    // clear what is already held.
    QVERIFY(!agentKeepsIt());
    decrypt();
    // With a limit of 0 a passphrase entered just now is not kept either.
    QVERIFY(!agentKeepsIt());
    window.close();
    stopAgent();
}

#include "tst_settingsdialog.moc"
