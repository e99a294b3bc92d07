/*
 * Checks how the interface language is chosen, loaded and shown, and whether the translation
 * catalogues are sound. The language tests write a configuration, pass the answer of
 * Startup::language with two local translators to installTranslators, and then build a window
 * whose menu texts show what was loaded. The translators are installed before the window is built
 * and, being declared first, outlive it. The dialogs are examined from inside their modal loops
 * through ModalAnswerer, while the catalogue test parses the .ts sources without any window. The
 * helpers reduce menus, dialogs and messages to string lists, so an empty list of clashes means
 * success and a failure prints readable lines.
 */
#include "gpgwin.h"
#include "keymgmt.h"
#include "settings.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace TestSupport;

namespace {

// Set for the second process that emptyLanguageFollowsSystemLocale starts. Its presence makes that
// process run the checks instead of starting yet another one.
const char ChildVariable[] = "SEALPAD_TRANSLATIONS_CHILD";

// The texts keep their '&', so the expected lists fix the accelerators of the menu bar as well as
// the words.
QStringList menuBarTexts(QMainWindow &window)
{
    QStringList result;
    for (const QAction *action : window.menuBar()->actions())
        result.append(action->text());
    return result;
}

// The letter after a single '&', lower case; a null char when the text has none.
QChar mnemonic(const QString &text)
{
    // Ends one character early so that i + 1 can be read; an '&' at the very end counts for
    // nothing. "&Datei" gives 'd', "Файл (&A)" gives 'a'.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // "&&" shows a plain ampersand. Both halves are stepped over, or the second would be
        // paired with what follows: "A&&B" would give 'b' instead of none.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// Texts that share an accelerator letter, as "menu: a / b" lines.
QStringList clashes(const QString &where, const QStringList &texts)
{
    QStringList result;
    // Keeps the first text seen for each letter. Three texts on one letter therefore give two
    // lines, both naming the first.
    QHash<QChar, QString> owner;
    for (const QString &text : texts) {
        const QChar letter = mnemonic(text);
        // Without this, all texts lacking an accelerator would clash with each other over the null
        // char.
        if (letter.isNull())
            continue;
        if (owner.contains(letter))
            result.append(where + QStringLiteral(": ") + owner.value(letter) + QStringLiteral(" / ") + text);
        else
            owner.insert(letter, text);
    }
    return result;
}

// Walks the menus breadth first. The bar is one group and each menu another, since a letter need
// only be unique among entries open together; submenus join the queue as they are met, so nested
// ones are checked too.
QStringList menuClashes(QMenuBar *bar)
{
    QStringList texts;
    QStringList result;
    QList<QMenu *> menus;
    for (QAction *action : bar->actions()) {
        texts.append(action->text());
        if (action->menu())
            menus.append(action->menu());
    }
    result += clashes(QStringLiteral("menu bar"), texts);
    while (!menus.isEmpty()) {
        QMenu *menu = menus.takeFirst();
        texts.clear();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts.append(action->text());
            if (action->menu())
                menus.append(action->menu());
        }
        result += clashes(menu->title(), texts);
    }
    return result;
}

// Every button of the dialog, its own and those of its button box, shares one set of letters.
QStringList dialogClashes(QWidget *dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        // A hidden button cannot be reached by its letter, so another one may use it.
        if (!button->isHidden())
            texts.append(button->text());
    }
    return clashes(dialog->windowTitle(), texts);
}

QAction *actionNamed(QObject &window, const char *name)
{
    QAction *action = window.findChild<QAction *>(QLatin1String(name));
    // Ends the run with the missing name, so callers can use the result without a null check.
    if (!action)
        qFatal("no action %s", name);
    return action;
}

// One translated text of a .ts file. type is the attribute of its translation element, empty when
// the text is finished. A plural message becomes several of these, one per form, with the same
// source.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Reads the file in one forward pass: context, message and numerus hold what earlier elements said
// until a translated text completes a record. *error is written only on failure, so the caller
// passes an empty string; after a parse error the messages read so far are still returned.
QList<Message> readCatalogueSource(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name stands ahead of the messages of its context and holds for them until the next
        // one.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps the source or translation of the message before from leaking
            // into this one.
            message = Message{context, QString(), QString(), QString()};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be taken before any text is read, because the reader then moves
            // on past this start element.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds one <numerusform> per form: each is checked on its own.
            if (!numerus) {
                // readElementText() raises an error on a child element, so it is called only where
                // the translation is plain text.
                message.translation = xml.readElementText();
                messages.append(message);
            }
        } else if (xml.name() == QLatin1String("numerusform")) {
            // Context, source and type are still those of the enclosing message, so three forms
            // append three complete records.
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Sorted, so a translation may reorder its placeholders: "%1 of %2" and "%2: %1" both give "%1",
// "%2". Repeats are kept, so one used twice in the source must appear twice in the translation.
QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList result;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        result.append(it.next().captured());
    result.sort();
    return result;
}

// Returns the blanks themselves and not their number, so a tab in place of a space counts as a
// difference. No margin gives an empty string.
QString leadingSpace(const QString &text)
{
    return QRegularExpression(QStringLiteral("^\\s*")).match(text).captured();
}

// The leftmost match starts at the first of the closing blanks, so the whole margin is captured:
// "Name: \n" gives the space and the line break.
QString trailingSpace(const QString &text)
{
    return QRegularExpression(QStringLiteral("\\s*$")).match(text).captured();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void configuredLanguageLoadsCatalogues_data();
    void configuredLanguageLoadsCatalogues();
    void emptyLanguageFollowsSystemLocale_data();
    void emptyLanguageFollowsSystemLocale();
    void languageWithoutCataloguesStartsUntranslated();
    void languageListNamesEachLanguageInItself();
    void acceleratorsUniquePerMenuAndDialog_data();
    void acceleratorsUniquePerMenuAndDialog();
    void catalogueSourcesKeepTheShapeOfTheirTexts_data();
    void catalogueSourcesKeepTheShapeOfTheirTexts();
};

void TestTranslations::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

void TestTranslations::cleanupTestCase()
{
    stopAgent();
}

void TestTranslations::configuredLanguageLoadsCatalogues_data()
{
    // toolkitCancel is what Qt's own "Cancel" must read, which comes from the second catalogue;
    // menus holds the menu bar with its accelerators.
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("toolkitCancel");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("december"); // dates follow the interface language

    QTest::newRow("de_DE falls back to de")
        << QByteArray("[int]\nlang=de_DE\n") << "sealpad_de.qm"
        << "Abbrechen" << QStringList{"&Datei", "&Bearbeiten", "&Verschlüsselung", "&Schlüssel", "&Ansicht", "&Hilfe"}
        << "Dez.";
    // The code the settings dialog stores is the catalogue's own suffix.
    QTest::newRow("pt_br from the settings dialog")
        << QByteArray("[int]\nlang=pt_br\n") << "sealpad_pt_br.qm"
        << "Cancelar" << QStringList{"&Arquivo", "&Editar", "&Criptografia", "C&haves", "E&xibir", "Aj&uda"} << "dez.";
    QTest::newRow("ru") << QByteArray("[int]\nlang=ru\n") << "sealpad_ru.qm"
                        << "Отмена"
                        // Cyrillic mnemonics get the Latin letter of their key, reached with any layout.
                        << QStringList{"Файл (&A)",  "Правка (&G)", "Шифрование (&I)",
                                       "Ключи (&R)", "Вид (&D)",    "Справка (&C)"}
                        << "дек.";
}

void TestTranslations::configuredLanguageLoadsCatalogues()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, catalogue);
    QFETCH(QString, toolkitCancel);
    QFETCH(QStringList, menus);
    QFETCH(QString, december);

    // Written before Settings() is constructed below, as the language is taken from there.
    writeConf(conf);
    QTranslator application;
    QTranslator toolkit;
    Startup::installTranslators(Startup::language(Settings()), application, toolkit);
    // QLocale() without arguments is the default locale, so this shows that it was switched along
    // with the translators.
    QCOMPARE(QLocale().toString(QDate(2026, 12, 20), QStringLiteral("MMM")), december);

    QCOMPARE(QFileInfo(application.filePath()).fileName(), catalogue);
    QCOMPARE(QFileInfo(application.filePath()).absolutePath(),
             QFileInfo(appDir() + QStringLiteral("/ts")).absoluteFilePath());
    // Both catalogues must have the same suffix: sealpad_pt_br.qm goes with qt_windows_pt_br.qm.
    QCOMPARE(QFileInfo(toolkit.filePath()).fileName(),
             QString(catalogue).replace(QStringLiteral("sealpad_"), QStringLiteral("qt_windows_")));
    // Looks the text up through the installed translators, which shows that the toolkit catalogue
    // is in use and not merely loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), toolkitCancel);

    MainWindow window;
    QCOMPARE(menuBarTexts(window), menus);
}

void TestTranslations::emptyLanguageFollowsSystemLocale_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("catalogue"); // empty: the program's own English
    QTest::addColumn<QStringList>("menus");
    const QStringList french{"&Fichier", "É&dition", "&Chiffrement", "C&lés", "Afficha&ge", "&Aide"};
    // A configuration with no lang entry at all has to act like one whose entry is empty.
    QTest::newRow("no key") << QByteArray("[window]\nwindowSave=false\n") << "fr_FR"
                            << "fr" << french;
    QTest::newRow("empty key") << QByteArray("[int]\nlang=\n") << "fr_FR"
                               << "fr" << french;
    // The locale is pt_BR, the catalogue file sealpad_pt_br.qm.
    QTest::newRow("Brazilian system") << QByteArray("[int]\nlang=\n") << "pt_BR"
                                      << "pt_br" << QStringList{"&Arquivo", "&Editar", "&Criptografia",
                                                                "C&haves",  "E&xibir", "Aj&uda"};
    // English chosen in the settings dialog on a French desktop.
    QTest::newRow("English on a French system") << QByteArray("[int]\nlang=en\n") << "fr_FR" << QString()
                                                << QStringList{"&File", "&Edit", "&Crypt", "&Keys", "&View", "&Help"};
}

// QLocale::system() is read from the environment once per process, so the French system
// is a second run of this test in a process whose LC_ALL is French.
void TestTranslations::emptyLanguageFollowsSystemLocale()
{
    QFETCH(QByteArray, conf);
    QFETCH(QString, locale);
    QFETCH(QString, catalogue);
    QFETCH(QStringList, menus);

    // The parent only starts the child and judges its result; the child finds the variable set and
    // goes on to the checks further down.
    if (!qEnvironmentVariableIsSet(ChildVariable)) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        // LC_ALL overrides LANG and the single LC_ settings inherited from the parent's
        // environment.
        env.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Function and data tag together select one row, as in
        // "emptyLanguageFollowsSystemLocale:no key". The argument goes to the child without a
        // shell, so the space needs no quoting.
        const QString function =
            QStringLiteral("emptyLanguageFollowsSystemLocale:") + QString::fromLatin1(QTest::currentDataTag());
        child.start(QCoreApplication::applicationFilePath(), {function});
        // Five minutes in milliseconds; by default the wait would give up after 30 seconds.
        QVERIFY(child.waitForFinished(300000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        // The exit code alone does not prove a pass, because a run that skipped the function ends
        // with 0 too. section() drops the data tag and leaves the function name to look for.
        QVERIFY2(
            output.contains(QStringLiteral("PASS   : TestTranslations::") + function.section(QLatin1Char(':'), 0, 0)),
            qPrintable(output));
        return;
    }

    // Shows first that the environment took effect, so that a locale the system did not accept is
    // not blamed on Startup.
    QCOMPARE(QLocale::system().name(), locale);
    writeConf(conf);
    // The answer is the locale as the system spells it, such as pt_BR; finding sealpad_pt_br.qm
    // from it is left to installTranslators.
    QCOMPARE(Startup::language(Settings()), catalogue.isEmpty() ? QStringLiteral("en") : locale);
    QTranslator application;
    QTranslator toolkit;
    Startup::installTranslators(Startup::language(Settings()), application, toolkit);
    if (catalogue.isEmpty()) {
        // English is the language of the source texts, so nothing is loaded, yet the default
        // locale still has to leave French or dates would stay in it.
        QVERIFY(application.isEmpty());
        QVERIFY(toolkit.isEmpty());
        QCOMPARE(QLocale().language(), QLocale::English);
    } else {
        QCOMPARE(QFileInfo(application.filePath()).fileName(), QStringLiteral("sealpad_%1.qm").arg(catalogue));
        QCOMPARE(QFileInfo(toolkit.filePath()).fileName(), QStringLiteral("qt_windows_%1.qm").arg(catalogue));
    }

    MainWindow window;
    QCOMPARE(menuBarTexts(window), menus);
}

void TestTranslations::languageWithoutCataloguesStartsUntranslated()
{
    writeConf("[int]\nlang=xx\n");
    // Created ahead of the window, so that a box about the missing catalogues would be recorded;
    // the count of 0 at the end rules one out.
    ModalAnswerer answerer;
    QTranslator application;
    QTranslator toolkit;
    Startup::installTranslators(Startup::language(Settings()), application, toolkit);
    QVERIFY(application.isEmpty());
    QVERIFY(toolkit.isEmpty());

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(menuBarTexts(window), (QStringList{"&File", "&Edit", "&Crypt", "&Keys", "&View", "&Help"}));
    QCOMPARE(answerer.seen.size(), 0);
}

void TestTranslations::languageListNamesEachLanguageInItself()
{
    // No translators are installed in this test, so the entry for the system's language reads
    // "System Default" while the others keep their own names.
    writeConf("[int]\nlang=\n");
    MainWindow window;
    ModalAnswerer answerer;
    QStringList offered;
    // Queued before the action is triggered, since the dialog is modal: this runs inside its event
    // loop, and reject() is what lets trigger() return. If the combo box is not found, offered
    // stays empty and the comparison below fails.
    answerer.queue([&offered](QWidget *dialog) {
        if (QComboBox *combo = dialog->findChild<QComboBox *>(QStringLiteral("languageCombo"))) {
            for (int i = 0; i < combo->count(); ++i)
                offered.append(combo->itemText(i));
        }
        static_cast<QDialog *>(dialog)->reject();
    });
    actionNamed(window, "openSettingsAction")->trigger();

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().className, QStringLiteral("SettingsDialog"));
    // Sorting makes the check independent of the order in the combo box. It goes by character
    // code, which puts the Cyrillic name last.
    offered.sort();
    QCOMPARE(offered, (QStringList{"Deutsch", "English", "Español", "Français", "Português (Brasil)", "System Default",
                                   "Русский"}));
}

void TestTranslations::acceleratorsUniquePerMenuAndDialog_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"de", "fr", "es", "ru", "pt_br"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslations::acceleratorsUniquePerMenuAndDialog()
{
    QFETCH(QString, language);
    writeConf("[int]\nlang=" + language.toLatin1() + "\n");
    QTranslator application;
    QTranslator toolkit;
    Startup::installTranslators(Startup::language(Settings()), application, toolkit);
    // With no catalogue loaded, the checks below would examine the English texts and say nothing
    // about this language.
    QVERIFY(!application.isEmpty());

    QStringList found;
    MainWindow window;
    QVERIFY(waitForJobs());
    found += menuClashes(window.menuBar());

    // Uses the services of window, so it is declared after it and destroyed before it.
    KeyMgmt keyMgmt(window.services());
    found += menuClashes(keyMgmt.menuBar());

    ModalAnswerer answerer;
    QStringList dialogs;
    // Runs inside each dialog: notes its class, gathers its clashes and closes it so that the next
    // action can be triggered.
    const auto inspect = [&found, &dialogs](QWidget *dialog) {
        dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
        found += dialogClashes(dialog);
        static_cast<QDialog *>(dialog)->reject();
    };
    // One answer for each of the four actions triggered below. A further dialog needs another
    // answer here and its class in the expected list.
    for (int i = 0; i < 4; ++i)
        answerer.queue(inspect);
    actionNamed(window, "importKeyDialogAction")->trigger();
    actionNamed(window, "fileEncryptionAction")->trigger();
    actionNamed(window, "openSettingsAction")->trigger();
    actionNamed(keyMgmt, "generateKeyAction")->trigger();

    // Checked before the verdict, because an action that opened no dialog would add no clashes and
    // so go unnoticed.
    QCOMPARE(dialogs, (QStringList{"ImportSourceDialog", "FileEncryptionDialog", "SettingsDialog", "KeyGenDialog"}));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTranslations::catalogueSourcesKeepTheShapeOfTheirTexts_data()
{
    // ownName is how the catalogue must translate the entry "English" of the settings dialog: by
    // the name of its own language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ownName");
    QTest::newRow("de") << "de"
                        << "Deutsch";
    QTest::newRow("fr") << "fr"
                        << "Français";
    QTest::newRow("es") << "es"
                        << "Español";
    QTest::newRow("ru") << "ru"
                        << "Русский";
    QTest::newRow("pt_br") << "pt_br"
                           << "Português (Brasil)";
}

// The translator's slips that lrelease lets through: a lost %1 or line break, a changed
// margin, broken markup, an accelerator gained or lost.
void TestTranslations::catalogueSourcesKeepTheShapeOfTheirTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, ownName);

    QString error;
    // Reads the .ts source, two folders above the test data, and not the .qm file that the program
    // loads.
    const QList<Message> messages = readCatalogueSource(
        QStringLiteral(SEALPAD_TEST_DATA) + QStringLiteral("/../../ts/sealpad_") + language + QStringLiteral(".ts"),
        &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A floor for files that parse but yield next to nothing, in which the loop would find no
    // faults.
    QVERIFY(messages.size() > 150);

    // Takes a percent sign with a single digit or n, so of "%12" only "%1" is compared.
    const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    // Matches the whole tag with its attributes, so a changed attribute is reported as well as a
    // lost tag.
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Faults are gathered and not checked one by one, so a single run lists them for the whole
    // catalogue.
    QStringList faults;
    QString english;
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
        // Kept for the last comparison. If the catalogue lacks this entry, english stays empty and
        // that comparison fails.
        if (m.context == QLatin1String("SettingsDialog") && m.source == QLatin1String("English"))
            english = m.translation;
        // An unfinished text is reported once; going on would add faults that only follow from the
        // missing translation.
        if (!m.type.isEmpty() || m.translation.isEmpty()) {
            faults.append(where + QStringLiteral("not finished"));
            continue;
        }
        if (matches(m.source, placeholder) != matches(m.translation, placeholder))
            faults.append(where + QStringLiteral("placeholders"));
        if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n')))
            faults.append(where + QStringLiteral("line breaks"));
        if (leadingSpace(m.source) != leadingSpace(m.translation) ||
            trailingSpace(m.source) != trailingSpace(m.translation))
            faults.append(where + QStringLiteral("leading or trailing space"));
        if (matches(m.source, tag) != matches(m.translation, tag))
            faults.append(where + QStringLiteral("markup"));
        // Only the presence of an accelerator is compared, as the letter may change: "&File" and
        // "&Datei" agree. The second condition reports any further '&' in the translation,
        // including one written as "&&".
        if (mnemonic(m.source).isNull() != mnemonic(m.translation).isNull() ||
            m.translation.count(QLatin1Char('&')) > 1)
            faults.append(where + QStringLiteral("accelerator"));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(english, ownName);
}

// QTEST_MAIN creates the application object the windows need. The class with Q_OBJECT is declared
// in a source file, so its moc output is included right after.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
