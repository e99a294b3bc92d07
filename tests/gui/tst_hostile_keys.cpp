/*
 * Drives the real key-handling windows over a GnuPG key database with input meant to upset them:
 * data that holds no key, very large files, user ids carrying markup or control characters, and
 * awkward key generation fields. Most tests follow one path: queue answers on a ModalAnswerer,
 * trigger a QAction found by object name, wait for the jobs, then compare what the widgets show
 * with what gpg itself lists. The answers must be queued before the trigger, because a modal
 * dialog holds up the test until something closes it. Every row starts from a reset portable
 * folder and its own temporary directory.
 */
#include "filedrop.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "visibletext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The fixed seed makes the garbage the same on every run, so a failure can be repeated.
QByteArray randomBytes(qsizetype size)
{
    // The buffer starts with undefined content; the loop has to write every byte before it is
    // returned.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(31337);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// A short write counts as a failure too, and qFatal ends the whole run, since a test on a
// truncated file would prove nothing. The file is closed on return, so another process can read it
// in full.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// True only if the program started, ended within ten seconds without crashing and returned 0. A
// program that is not installed gives false as well, which lets a caller skip instead of fail.
bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Armour around bytes that are no OpenPGP packet, with a checksum line like a real block's.
const QByteArray ArmoredNoKey("Not a key at all.\n-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n"
                              "VGhpcyBpcyBhIGxldHRlciwgbm90IGEga2V5Lgo=\n=nTTK\n"
                              "-----END PGP PUBLIC KEY BLOCK-----\n");

// Takes the key ids from gpg's colon listing, independently of the program's own views. In
// "pub:u:255:22:ID:..." the id is the fifth field, index 4. Subkeys have "sub:" records and are
// passed over, so each key counts once.
QStringList idsInDb()
{
    QStringList ids;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n')) {
        if (line.startsWith("pub:"))
            ids.append(QString::fromLatin1(line.split(':').value(4)));
    }
    // Sorted because callers compare whole lists, and the order in the key database is of no
    // interest to them.
    ids.sort();
    return ids;
}

// Sorted the same way as idsInDb(), so that the two results can be compared directly.
QStringList idsListed(const KeyList *list)
{
    QStringList ids = listedIds(list);
    ids.sort();
    return ids;
}

} // namespace

// QtTest runs the private slots and pairs a test with its table by name: foo() takes its rows from
// foo_data(). Renaming one without the other leaves QFETCH without its columns. init() and
// cleanup() run around every row, not just around every test function.
class TestHostileKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hostileKeyData_data();
    void hostileKeyData();
    void spoofedUserIds_data();
    void spoofedUserIds();
    void keyGenerationBlock_data();
    void keyGenerationBlock();
    void dropsHeldToOneImport();

private:
    // Replaced in init() and dropped in cleanup(), so no file of one row is there for the next.
    std::unique_ptr<QTemporaryDir> tmp;
    // True while a bind mount made by hostileKeyData() lies over keydb and cleanup() has to take
    // it off.
    bool keydbMounted = false;
};

// Runs once, before the first init() and so before any window exists that could read settings.
void TestHostileKeys::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

// Puts the key database back to Alice, with her secret key, and Bob, with his public key only. The
// tests count on this: they compare against these two ids and decrypt as Alice.
void TestHostileKeys::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

// QtTest calls this after a failed or skipped row too, so whatever must not outlive a row is
// undone here and not at the end of the test.
void TestHostileKeys::cleanup()
{
    if (keydbMounted) {
        // umount refuses a folder that a process is still using, so the agent has to be gone
        // first.
        stopAgent();
        run(QStringLiteral("umount"), {keydbDir()});
        keydbMounted = false;
    }
    tmp.reset();
    // The clipboard outlives the window; without this the text of a clipboard row would still be
    // there in later rows.
    QApplication::clipboard()->clear();
}

void TestHostileKeys::cleanupTestCase()
{
    stopAgent();
}

void TestHostileKeys::hostileKeyData_data()
{
    QTest::addColumn<QString>("data");      // what is imported
    QTest::addColumn<QString>("source");    // "editor", "clipboard", "file" (main window), "keymgmt" (its file import)
    QTest::addColumn<bool>("readOnlyDb");   // keydb cannot be written
    QTest::addColumn<QStringList>("added"); // key ids listed afterwards besides Alice and Bob
    QTest::addColumn<QString>("report");    // how the import's report begins

    // Reports are compared by their beginning only, so these texts may be followed by further
    // details.
    const QString noKey = QStringLiteral("GnuPG found no key in the input: nothing was imported.");
    const QString oneKey = QStringLiteral("Keys found: 1\nImported: 1\n");
    QTest::newRow("armoured text that is no key, editor") << "nokey"
                                                          << "editor" << false << QStringList() << noKey;
    QTest::newRow("armoured text that is no key, clipboard") << "nokey"
                                                             << "clipboard" << false << QStringList() << noKey;
    QTest::newRow("binary garbage, file") << "garbage"
                                          << "file" << false << QStringList() << noKey;
    QTest::newRow("20 MiB of garbage, key management") << "biggarbage"
                                                       << "keymgmt" << false << QStringList() << noKey;
    QTest::newRow("20 MiB key file, key management") << "bigkey"
                                                     << "keymgmt" << false << QStringList{CarolId} << oneKey;
    QTest::newRow("20 MiB key file, main window") << "bigkey"
                                                  << "file" << false << QStringList{CarolId} << oneKey;
    // GnuPG tells GPGME no more than that it found no key: the user learns why nothing came in.
    QTest::newRow("keydb cannot be written")
        << "carol"
        << "editor" << true << QStringList()
        << QStringLiteral("The keys could not be imported:\nThe key database %1 is read-only")
               .arg(QDir::toNativeSeparators(keydbDir()));
}

// Sends the row's bytes through one of four import routes, then checks the report, the key
// database, the main window's key list and the editor. The routes share all checks, so a new
// source needs only a branch for its trigger and, if it opens a file dialog, a place in fromFile.
void TestHostileKeys::hostileKeyData()
{
    QFETCH(QString, data);
    QFETCH(QString, source);
    QFETCH(bool, readOnlyDb);
    QFETCH(QStringList, added);
    QFETCH(QString, report);

    QByteArray bytes;
    if (data == QLatin1String("nokey")) {
        bytes = ArmoredNoKey;
    } else if (data == QLatin1String("garbage")) {
        bytes = randomBytes(64 * 1024);
    } else if (data == QLatin1String("biggarbage")) {
        bytes = randomBytes(20 * 1024 * 1024);
    } else if (data == QLatin1String("carol")) {
        bytes = readData(QStringLiteral("carol.pub.asc"));
    } else if (data == QLatin1String("bigkey")) {
        // A real key behind a preamble of 20 MiB of text lines, as a mail archive might hold it.
        const QByteArray line("> quoted mail text that is not part of any key block, line after line\n");
        // The loop stops at the first whole line at or past 20 MiB: 299594 lines of 70 bytes make
        // 20971580, which is 60 over. The spare 4096 bytes take up that excess and the key, so the
        // buffer need not be moved and copied for a small key.
        bytes.reserve(20 * 1024 * 1024 + 4096);
        while (bytes.size() < 20 * 1024 * 1024)
            bytes += line;
        bytes += readData(QStringLiteral("carol.pub.asc"));
    }
    // A data name without a branch above leaves the bytes empty; it must fail here and not pass as
    // input in which no key was found.
    QVERIFY(!bytes.isEmpty());
    const QString keyFile = tmp->filePath(QStringLiteral("key.asc"));
    writeFile(keyFile, bytes);

    // Read before keydb is made read-only and before the window opens, so it is the state that
    // everything later is measured against.
    const QStringList before = idsInDb();
    QCOMPARE(before, (QStringList{AliceId, BobId}));
    if (readOnlyDb) {
        // Permission bits do not stop root; a read-only mount stops everyone.
        if (!run(QStringLiteral("mount"), {QStringLiteral("--bind"), keydbDir(), keydbDir()}))
            QSKIP("a read-only bind mount of keydb needs root");
        // Set between the two mounts: if the remount or the probe below fails, QVERIFY returns at
        // once and cleanup() still knows that there is a mount to remove.
        keydbMounted = true;
        // The bind has made keydb a mount point of its own, so read-only can be set for it alone,
        // leaving the file system around it writable.
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), keydbDir()}));
        // Proves that writing really fails; otherwise the row would test an ordinary import.
        QVERIFY(!QFile(keydbDir() + QStringLiteral("/probe")).open(QIODevice::WriteOnly));
    }

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window lists its keys in a job; the list is complete only once that has ended.
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    const KeyList *list = window.findChild<KeyList *>();
    QVERIFY(list);
    QCOMPARE(idsListed(list), before);
    // For the other sources the editor holds an unrelated text, which shows that an import leaves
    // the user's writing alone.
    const QString editorText = QStringLiteral("the user's letter");
    edit->setPlainText(source == QLatin1String("editor") ? QString::fromLatin1(bytes) : editorText);
    // Read back from the widget, since a text edit may normalise what it is given, line ends for
    // example. The check at the end is for a change by the import, not by the widget.
    const QString shownText = edit->toPlainText();

    ModalAnswerer answerer;
    const bool fromFile = source == QLatin1String("file") || source == QLatin1String("keymgmt");
    // Answers are used in the order of the queue: the file dialog opens first, the report after
    // it.
    if (fromFile)
        answerer.queueFile(keyFile);
    answerer.queueButton(QMessageBox::Ok);
    if (source == QLatin1String("editor")) {
        window.findChild<QAction *>(QStringLiteral("importKeyFromEditAction"))->trigger();
    } else if (source == QLatin1String("clipboard")) {
        QApplication::clipboard()->setText(QString::fromLatin1(bytes));
        window.findChild<QAction *>(QStringLiteral("importKeyFromClipboardAction"))->trigger();
    } else if (source == QLatin1String("file")) {
        window.findChild<QAction *>(QStringLiteral("importKeyFromFileAction"))->trigger();
    } else {
        window.findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
        KeyMgmt *keyMgmt = nullptr;
        // Key management is looked up among the top-level widgets by its type, as it is a window
        // of its own.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<KeyMgmt *>(top))
                keyMgmt = found;
        }
        QVERIFY(keyMgmt);
        keyMgmt->findChild<QAction *>(QStringLiteral("importFromFileAction"))->trigger();
    }
    // The import, then the listing of the keys it named.
    QVERIFY(waitForJobs());
    // An answer left over means that an expected dialog did not appear; the count of dialogs seen,
    // further down, catches one too many.
    QCOMPARE(answerer.pending(), 0);

    // The file dialog, if any, and the one report of what came of the import; the key lists
    // show exactly what the key database holds.
    QCOMPARE(answerer.seen.size(), fromFile ? 2 : 1);
    const Seen shown = answerer.seen.last();
    QCOMPARE(shown.className, QStringLiteral("QMessageBox"));
    QCOMPARE(shown.title, QStringLiteral("Import Key"));
    QVERIFY2(shown.text.startsWith(report), qPrintable(shown.text));
    // For the rows with Carol's key this gives Alice, Bob and Carol, sorted again because the
    // added id was put at the end. Where nothing is added, it is the state before the import.
    QStringList expected = before + added;
    expected.sort();
    QCOMPARE(idsInDb(), expected);
    QCOMPARE(idsListed(list), expected);
    QCOMPARE(edit->toPlainText(), shownText);

    // The key database still works for the keys it had.
    QByteArray plain("still readable\n");
    // Uses Alice's secret key, so it covers more than the listing does, and it has to work on the
    // read-only key database as well.
    QCOMPARE(gpgDecrypt(gpgEncrypt(plain, {AliceId})), plain);
}

namespace {

// Renders HTML as a rich-text view would and returns the text that is left. "&lt;h1&gt;" comes
// back as "<h1>", while a real <h1> tag disappears, so markup that took effect shows up as missing
// text.
QString plainOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// A label fixed to PlainText passes. Any other passes only if visibleText() would change nothing
// in it and Qt would not take it for rich text, the same guess that an AutoText label makes when
// it is drawn: "Key ID" passes, "<h1>Key</h1>" does not.
bool allPlain(QWidget *w)
{
    for (QLabel *label : w->findChildren<QLabel *>()) {
        if (label->textFormat() != Qt::PlainText && !label->text().isEmpty() &&
            label->text() != Core::visibleText(label->text()))
            return false;
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            return false;
    }
    return true;
}

} // namespace

// The two columns differ only where the user id has hidden characters. Markup is expected back
// unchanged, to be read as the characters it is made of.
void TestHostileKeys::spoofedUserIds_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("shown"); // the whole user id as every view shows it
    const QString heading = QStringLiteral("Mallory (<h1 style=\"color:red\">VERIFIED BY YOUR BANK</h1>) "
                                           "<mallory@example.org>");
    QTest::newRow("rich-text heading in the comment") << heading << heading;
    const QString image = QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\"> Mallory <img@example.org>");
    QTest::newRow("image in the name") << image << image;
    QTest::newRow("right-to-left override") << QString::fromUtf8("Mallory \u202eecilA <rtl@example.org>")
                                            << QStringLiteral("Mallory \\u202EecilA <rtl@example.org>");
    // Only the control characters are escaped; the "[31m" after ESC stays as ordinary text. In
    // these literals a \x escape runs on over every hex digit that follows, so it needs a
    // character such as "[" or a space after it.
    QTest::newRow("ESC and BEL") << QStringLiteral("Mallory \x1b[31mred\x07 <esc@example.org>")
                                 << QStringLiteral("Mallory \\u001B[31mred\\u0007 <esc@example.org>");
}

// Every text from a key is shown as plain text, with its hidden characters made visible: the
// key lists with their tool tips, the key details, the passphrase prompt and the delete question.
void TestHostileKeys::spoofedUserIds()
{
    QFETCH(QString, userId);
    QFETCH(QString, shown);

    const QString password = QStringLiteral("mallory-pw");
    // Starts as a failure, so that a call which does not report an exit code cannot pass.
    int code = -1;
    // The key is made by gpg directly, because the program's own dialog refuses names with
    // characters such as < and >. Loopback mode takes the passphrase from the command line, so no
    // prompt opens.
    runGpg({QStringLiteral("--batch"), QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
            QStringLiteral("--passphrase"), password, QStringLiteral("--quick-gen-key"), userId,
            QStringLiteral("future-default"), QStringLiteral("default"), QStringLiteral("never")},
           QByteArray(), &code);
    QCOMPARE(code, 0);
    QString id;
    // The "=" asks gpg for an exact match of the whole user id; without it, the brackets and other
    // signs could be read as another kind of search.
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("=") + userId})
             .split('\n')) {
        if (line.startsWith("pub:"))
            id = QString::fromLatin1(line.split(':').value(4));
    }
    QVERIFY(!id.isEmpty());

    // Opened after the key was made, so that the first listing already contains it.
    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(window);
    QVERIFY(keyMgmt);
    // The same checks run on both views: the main window's list and the one in key management,
    // which must stay last because the rest of the test takes it from there.
    const QList<KeyList *> lists{window.findChild<KeyList *>(), keyMgmt->findChild<KeyList *>()};
    for (KeyList *list : lists) {
        QVERIFY(list);
        const int row = keyRow(list, id);
        QVERIFY(row >= 0);
        const QModelIndex name = list->view()->model()->index(row, KeyModel::NameColumn);
        const QModelIndex email = list->view()->model()->index(row, KeyModel::EmailColumn);
        // The cells hold the user id's parts with their hidden characters escaped ...
        QVERIFY2(shown.contains(name.data().toString()), qPrintable(name.data().toString()));
        QVERIFY(!Core::hasHiddenCharacters(name.data().toString()));
        QVERIFY(shown.contains(email.data().toString()));
        // ... and the tool tip shows the whole user id as text, never as markup.
        QVERIFY2(plainOf(name.data(Qt::ToolTipRole).toString()).startsWith(shown + QLatin1Char('\n')),
                 qPrintable(plainOf(name.data(Qt::ToolTipRole).toString())));
    }

    // Key details.
    KeyList *mgmtList = lists.last();
    QVERIFY(selectKey(mgmtList, id));
    QStringList detailTexts;
    // Starts false, so the test fails if the dialog never opens and the callback does not run.
    bool detailsPlain = false;
    {
        ModalAnswerer answerer;
        // The dialog exists only while it is open, so the callback copies out what it finds and
        // the checks follow afterwards.
        answerer.queue([&](QWidget *w) {
            detailsPlain = allPlain(w);
            for (QLabel *label : w->findChildren<QLabel *>())
                detailTexts << label->text();
            // Table cells are no labels and would be missed by the loop above. Row 0 is enough, as
            // the key was made with a single user id.
            if (auto *table = w->findChild<QTableWidget *>(QStringLiteral("userIdTable"))) {
                for (int column = 0; column < 3; ++column)
                    detailTexts << table->item(0, column)->text();
            }
            static_cast<QDialog *>(w)->reject();
        });
        keyMgmt->findChild<QAction *>(QStringLiteral("showDetailsAction"))->trigger();
        QVERIFY(waitForJobs());
    }
    QVERIFY(detailsPlain);
    for (const QString &text : detailTexts)
        QVERIFY2(!Core::hasHiddenCharacters(text), qPrintable(text));
    // Without this, a details dialog that shows nothing of the user id would pass the loop above.
    QVERIFY(detailTexts.join(QLatin1Char(' ')).contains(QStringLiteral("mallory")) ||
            detailTexts.join(QLatin1Char(' ')).contains(QStringLiteral("Mallory")));

    // The passphrase prompt for a message to the key.
    QByteArray plain("for Mallory\n");
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QString::fromLatin1(gpgEncrypt(plain, {id})));
    QString promptText;
    bool promptPlain = false;
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            auto *input = qobject_cast<QInputDialog *>(w);
            // A failing QVERIFY in a callback leaves only the callback. promptPlain is then still
            // false and the check after the block fails the test.
            QVERIFY(input);
            promptText = input->labelText();
            promptPlain = true;
            for (QLabel *label : w->findChildren<QLabel *>())
                promptPlain = promptPlain && label->textFormat() == Qt::PlainText;
            input->setTextValue(password);
            input->accept();
        });
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
    }
    QVERIFY(promptPlain);
    // The user id must stand complete on a line of its own, between two line ends, so it cannot
    // run into the prompt's own words.
    QVERIFY2(promptText.contains(QLatin1Char('\n') + shown + QLatin1Char('\n')), qPrintable(promptText));
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));

    // The delete question names the key as text.
    QVERIFY(setTicked(mgmtList, id));
    QString question;
    // Starts as a format other than the expected one, so a question that was never asked fails the
    // comparison.
    Qt::TextFormat questionFormat = Qt::AutoText;
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            question = box->text();
            questionFormat = box->textFormat();
            // Answered with No, so the key must still be in the database at the end.
            box->button(QMessageBox::No)->click();
        });
        keyMgmt->findChild<QAction *>(QStringLiteral("deleteCheckedAction"))->trigger();
        QVERIFY(waitForJobs());
    }
    QCOMPARE(questionFormat, Qt::PlainText);
    // The line ends that lay out the question are taken out first, so that they do not count as
    // hidden characters; this changes the string itself.
    QVERIFY(!Core::hasHiddenCharacters(question.remove(QLatin1Char('\n'))));
    QVERIFY(idsInDb().contains(id));
}

// The messages are compared in full with the error label, spaces and final line end included, so
// they have to match the dialog's text to the letter.
void TestHostileKeys::keyGenerationBlock_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refused"); // the message; empty: the key is made

    // GnuPG trims a passphrase in the block: it is asked for instead, and gets the bytes typed.
    QTest::newRow("password with spaces around it") << "Paula Padded"
                                                    << ""
                                                    << "  pw  "
                                                    << "";
    QTest::newRow("password of three spaces") << "Paula Padded"
                                              << ""
                                              << "   "
                                              << "";
    // GPGME ends the block at the first closing tag.
    QTest::newRow("closing tag in the comment") << "Paula Padded"
                                                << "</GnupgKeyParms>"
                                                << "pw"
                                                << "  Name and Comment must not contain the characters < > ( ).  \n";
    QTest::newRow("closing tag and a parameter in the name")
        << "Paula </GnupgKeyParms>%no-protection"
        << ""
        << "pw"
        << "  Name and Comment must not contain the characters < > ( ).  \n";
    QTest::newRow("name GnuPG would trim")
        << "Paula Padded "
        << ""
        << "pw"
        << "  Name, E-Mail Address and Comment must not begin or end with a space.  \n";
}

// Fills in the key generation dialog, then takes one of two ways. A refused entry must show its
// message and leave the key database as it was; an accepted one must give a key that opens with
// the passphrase exactly as typed.
void TestHostileKeys::keyGenerationBlock()
{
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(QString, password);
    QFETCH(QString, refused);

    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(window);
    QVERIFY(keyMgmt);
    const QStringList before = idsInDb();
    QString error;
    QString report;
    {
        ModalAnswerer answerer;
        answerer.queue([&](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(name);
            w->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("paula@example.org"));
            w->findChild<QLineEdit *>(QStringLiteral("commentEdit"))->setText(comment);
            // Buffers of their own, as typing makes: the dialog overwrites the field's text.
            w->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
                ->setText(QString(password.constData(), password.size()));
            w->findChild<QLineEdit *>(QStringLiteral("repeatPasswordEdit"))
                ->setText(QString(password.constData(), password.size()));
            w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // The click returns after the dialog has dealt with it, so the label already holds the
            // refusal, if there is one.
            error = w->findChild<QLabel *>(QStringLiteral("errorLabel"))->text();
            // A refused entry leaves the dialog open, and it must be closed here or the trigger
            // below would not return. After an accepted one it is already hidden.
            if (w->isVisible())
                static_cast<QDialog *>(w)->reject();
        });
        auto answerReport = [&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                report = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        };
        // Queued twice, for up to two message boxes; report keeps the text of the last. If the
        // entry is refused, both answers go unused.
        answerer.queue(answerReport);
        answerer.queue(answerReport);
        keyMgmt->findChild<QAction *>(QStringLiteral("generateKeyAction"))->trigger();
        QVERIFY(waitForJobs());
    }
    if (!refused.isEmpty()) {
        QCOMPARE(error, refused);
        QCOMPARE(idsInDb(), before);
        return;
    }
    QVERIFY2(report.startsWith(QStringLiteral("The key pair has been generated.")), qPrintable(report));
    // Exactly one key more: neither a silent failure nor a second key passes.
    QCOMPARE(idsInDb().size(), before.size() + 1);

    // The key opens with exactly what was typed, through the program's prompt, and not with
    // the trimmed text.
    QByteArray plain("padded\n");
    const QByteArray message = gpgEncrypt(plain, {QStringLiteral("paula@example.org")});
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QString::fromLatin1(message));
    ModalAnswerer answerer;
    answerer.queueText(password);
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    // One dialog in all: the first prompt took the passphrase, with no second try and no error
    // box.
    QCOMPARE(answerer.seen.size(), 1);
    int exitCode = 0;
    // "  pw  " is tried as "pw" and must fail, which shows that the spaces belong to the
    // passphrase. Three spaces trim to nothing, so "x" is tried as the wrong passphrase instead.
    gpgDecrypt(message, password.trimmed().isEmpty() ? QStringLiteral("x") : password.trimmed(), &exitCode);
    QVERIFY(exitCode != 0);
}

// A Q_OBJECT class declared in a .cpp file needs the code that moc generates for it included in
// that same file, after the class; without it the program does not link.
QTEST_MAIN(TestHostileKeys)
#include "tst_hostile_keys.moc"

// Twenty dropped files of 60 MB each went to GnuPG at once, and memory grew to gigabytes: the
// files of one drop are held together to what one key file may hold, and those left out are
// named.
void TestHostileKeys::dropsHeldToOneImport()
{
    // Four files are offered in a fixed order: small, 40 MiB, 40 MiB, small. The order matters,
    // because the expected result depends on which file first goes over the limit.
    const QByteArray carol = readData(QStringLiteral("carol.pub.asc"));
    const QString first = tmp->filePath(QStringLiteral("carol.asc"));
    writeFile(first, carol);
    const QString big = tmp->filePath(QStringLiteral("big one.asc"));
    const QString bigger = tmp->filePath(QStringLiteral("big two.asc"));
    for (const QString &path : {big, bigger}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(40 * 1024 * 1024)); // sparse: no disk taken
    }
    const QString last = tmp->filePath(QStringLiteral("dave.asc"));
    writeFile(last, readData(QStringLiteral("dave.pub.asc")));
    ModalAnswerer answerer;
    QWidget parent;
    const QByteArray keyData = FileDrop::readKeyFiles({first, big, bigger, last}, &parent);
    // Carol's key and the first 40 MiB file fit into 64 MiB. The second would bring the sum above
    // 80 MiB and is left out, and so is Dave's small key after it, although it would still fit:
    // nothing is taken once a file has been turned away.
    QCOMPARE(keyData.size(), carol.size() + 1 + 40 * 1024 * 1024 + 1); // a line end after each text
    QVERIFY(keyData.startsWith(carol));
    // Both files left out are named in one message, not in a dialog each.
    QCOMPARE(answerer.seen.size(), 1);
    const QString told = answerer.seen.first().text;
    QVERIFY2(told.contains(QStringLiteral("more than 64 MiB together")), qPrintable(told));
    // Whole paths are looked for, and no file's path is part of another's, so a match can only
    // mean the file itself.
    QVERIFY(told.contains(QDir::toNativeSeparators(bigger)) && told.contains(QDir::toNativeSeparators(last)));
    QVERIFY(!told.contains(QDir::toNativeSeparators(big)) && !told.contains(QDir::toNativeSeparators(first)));
}
