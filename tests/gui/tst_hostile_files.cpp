/*
 * Drives the real windows with broken, special and misleading files and checks that each failure
 * ends in a precise message, with existing files left as they were. The rows of a _data function
 * feed the test of the same name, and init() gives each row a fresh temporary folder and two keys.
 * Modal windows are answered by a ModalAnswerer whose answers must be queued before the action
 * that opens them; it records what was shown in its seen list, which the tests then compare. Work
 * runs as background jobs, so a result may be checked only after waitForJobs().
 */
#include "attachments.h"
#include "filedrop.h"
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "instancelock.h"
#include "jobprogress.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "safefile.h"
#include "settings.h"
#include "signaturebar.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include <gpgme.h>

using namespace TestSupport;

namespace {

// Placed wherever an output file would go in hostileFileRun(); finding exactly these bytes
// afterwards shows that the failed run replaced nothing.
const QByteArray OldContent("the old file, byte for byte\n");

// The generator is seeded with a fixed number, so the same size and seed give the same bytes on
// each run and a failure can be repeated.
QByteArray randomBytes(qsizetype size, quint32 seed = 99)
{
    // The buffer starts without defined content, which is fine only because the loop below sets
    // each byte to a value from 0 to 255.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison with
// expected content fails visibly and cannot be mistaken for an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held. A failure aborts the whole program through qFatal, because
// QVERIFY in a helper would return from the helper only and let the test go on with a wrong
// fixture.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// True only if the program started, ended by itself within 10 seconds and returned 0. A program
// that is not installed gives false as well, since waitForFinished() fails when nothing was
// started.
bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Joins class and title to one string, such as "QMessageBox:Error decrypting", the form in which
// the rows of hostileFileRun_data() list the expected windows.
QString titleOf(const Seen &s)
{
    return s.className + QLatin1Char(':') + s.title;
}

} // namespace

// Qt Test runs the private slots: init() and cleanup() surround each data row, while
// initTestCase() and cleanupTestCase() run once for the whole class. The rows share no files
// through tmp, which is made anew each time.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hostileFileRun_data();
    void hostileFileRun();
    void corruptedSettingsFile_data();
    void corruptedSettingsFile();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void damagedKeyDatabase_data();
    void damagedKeyDatabase();
    void namesAreNoMarkup_data();
    void namesAreNoMarkup();
    void clearSignedFileWithUnsignedParts_data();
    void clearSignedFileWithUnsignedParts();
    void saveAllNeverFollowsLinks_data();
    void saveAllNeverFollowsLinks();
    void lockHeldOnThisHost();
    void folderLockOfAnotherComputer_data();
    void folderLockOfAnotherComputer();

private:
    // Returns false when the mount fails, as it does without root rights; the caller then skips
    // its row instead of failing it.
    bool mountTmpfs(const QString &dir, const QString &options);

    // Held by pointer so that init() can put a new folder in place and cleanup() can delete the
    // old one at a chosen moment, after the unmounting.
    std::unique_ptr<QTemporaryDir> tmp;
    // Folders with a tmpfs on them that cleanup() still has to unmount.
    QStringList mounts;
};

void TestHostileFiles::initTestCase()
{
    // Done once before any window or Settings object exists, so that these find the test's paths
    // from the start.
    Startup::setIdentityAndSettingsPath();
}

void TestHostileFiles::init()
{
    // Exactly two keys are installed. Later tests rely on that count when they check that a
    // refused or cancelled import added none.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestHostileFiles::cleanup()
{
    // Unmounting must come before tmp.reset(): a mount point cannot be removed with its folder,
    // and a read-only file system would refuse the deletion of its files. This runs after failed
    // and skipped rows too.
    for (const QString &dir : std::as_const(mounts))
        run(QStringLiteral("umount"), {dir});
    // Without this the next row's cleanup would try to unmount folders that are already gone.
    mounts.clear();
    tmp.reset();
}

void TestHostileFiles::cleanupTestCase()
{
    stopAgent();
}

bool TestHostileFiles::mountTmpfs(const QString &dir, const QString &options)
{
    // The mount point has to exist before mount is called.
    QDir().mkpath(dir);
    if (!run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                       QStringLiteral("tmpfs"), dir}))
        return false;
    // Recorded only after success, so cleanup() does not unmount a folder that was never mounted.
    mounts.append(dir);
    return true;
}

// ---- File encryption dialog -----------------------------------------------------------------

void TestHostileFiles::hostileFileRun_data()
{
    QTest::addColumn<QString>("input");       // what the input file holds, or why there is none
    QTest::addColumn<QString>("output");      // where the output goes
    QTest::addColumn<bool>("encrypt");        // else decrypt
    QTest::addColumn<QStringList>("answers"); // to the passphrase prompt: "cancel" or the passphrase
    QTest::addColumn<QStringList>("shown");   // after the dialog itself
    QTest::addColumn<QString>("text");        // the last box's text; <in> the input, <out> the output path

    // Read and write failures share one title, so for these rows it is the text column that tells
    // one from the other.
    const QString readError = QStringLiteral("QMessageBox:Encrypt / Decrypt File");
    const QString writeError = QStringLiteral("QMessageBox:Encrypt / Decrypt File");
    const QString errorBox = QStringLiteral("QMessageBox:Error decrypting");
    const QString prompt = QStringLiteral("QInputDialog:Enter Password");
    // Takes the wording from gpgme at run time instead of a literal, so the expected text follows
    // the installed library and the current locale.
    const auto gpgError = [](gpgme_err_code_t code) {
        return QString::fromLocal8Bit(gpgme_strerror(gpgme_error(code)));
    };

    // A text without a final line break is compared in full. The next two rows end in one, so
    // there only the beginning is fixed and the system's own reason may follow.
    QTest::newRow("unreadable input: missing") << "missing"
                                               << "existing" << true << QStringList() << QStringList{readError}
                                               << "Cannot read file <in>:\nNo such file or directory.";
    QTest::newRow("unreadable input: a folder")
        << "folder"
        << "existing" << true << QStringList() << QStringList{readError} << "Cannot read file <in>:\n";
    QTest::newRow("unreadable input: under a regular file")
        << "underfile"
        << "existing" << true << QStringList() << QStringList{readError} << "Cannot read file <in>:\n";
    // Here "underfile" means that the output's parent is a regular file, so there is no folder to
    // write into.
    QTest::newRow("output folder missing") << "random"
                                           << "underfile" << true << QStringList() << QStringList{writeError}
                                           << "Cannot write file <out>:\nNo such folder.";
    QTest::newRow("output folder read-only") << "random"
                                             << "readonly" << true << QStringList() << QStringList{writeError}
                                             << "Cannot write file <out>:\nThe folder is read-only.";
    // The input is 600 KiB of random bytes, which do not compress, while the file system holds 64
    // KiB; the encrypted result cannot fit.
    QTest::newRow("full file system") << "random"
                                      << "full" << true << QStringList() << QStringList{writeError}
                                      << "Cannot write file <out>:\nNo space left on device.";
    // Cut inside the encrypted data: GnuPG has begun to decrypt when the input ends.
    QTest::newRow("truncated armour") << "truncated"
                                      << "existing" << false << QStringList() << QStringList{errorBox}
                                      << gpgError(GPG_ERR_DECRYPT_FAILED);
    QTest::newRow("binary garbage") << "random"
                                    << "existing" << false << QStringList() << QStringList{errorBox}
                                    << QStringLiteral("There is no encrypted message in the file.");
    // The input is encrypted with --rfc2440, which leaves out the integrity code; the row expects
    // an error and no output instead of unprotected plaintext.
    QTest::newRow("no integrity protection")
        << "nomdc"
        << "existing" << false << QStringList() << QStringList{errorBox} << gpgError(GPG_ERR_DECRYPT_FAILED);
    // Asked again after each wrong answer, three times in all.
    QTest::newRow("wrong passphrase") << "bob"
                                      << "existing" << false << QStringList(3, QStringLiteral("not bob's"))
                                      << QStringList{prompt, prompt, prompt, errorBox}
                                      << gpgError(GPG_ERR_BAD_PASSPHRASE);
    // Cancelling is the user's own decision, so no error box may follow. The empty text switches
    // off the text comparison, as the last window is then the prompt itself.
    QTest::newRow("cancelled prompt") << "bob"
                                      << "existing" << false << QStringList{QStringLiteral("cancel")}
                                      << QStringList{prompt} << QString();
}

// Builds the input and output named by the row, then runs the file dialog modally with all answers
// queued beforehand. The dialog is operated from inside its own exec(), and the test body goes on
// only when the queued function closes it. Afterwards the recorded windows are compared with the
// row, and the output folder with its state before the run.
void TestHostileFiles::hostileFileRun()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, encrypt);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, text);

    // The size matters: it must stay well above the 64 KiB of the "full" file system, even after
    // compression and encryption.
    const QByteArray plain = randomBytes(600 * 1024);
    QString inputPath = tmp->filePath(QStringLiteral("input.bin"));
    if (input == QLatin1String("missing")) {
        inputPath = tmp->filePath(QStringLiteral("gone.bin"));
    } else if (input == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(inputPath));
    } else if (input == QLatin1String("underfile")) {
        writeFile(inputPath, plain);
        // A path that leads through a regular file fails for another reason than a missing file,
        // which is why this row fixes only the start of the message.
        inputPath += QStringLiteral("/input.bin");
    } else if (input == QLatin1String("random")) {
        writeFile(inputPath, plain);
    } else if (input == QLatin1String("truncated")) {
        const QByteArray sealed = gpgEncrypt(plain, {AliceId});
        writeFile(inputPath, sealed.left(sealed.size() / 2));
    } else if (input == QLatin1String("nomdc")) {
        // The --trust-model always option lets gpg encrypt to the key without a question about its
        // validity, which nobody could answer here.
        writeFile(inputPath, runGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"),
                                     QStringLiteral("always"), QStringLiteral("--rfc2440"),
                                     QStringLiteral("--recipient"), AliceId, QStringLiteral("--encrypt")},
                                    plain));
    } else if (input == QLatin1String("bob")) {
        // Only Bob can decrypt this, so his passphrase is asked for; the rows sealed to Alice
        // expect no prompt.
        writeFile(inputPath, gpgEncrypt(plain, {BobId}));
    }

    // The folder that receives the output, with an old file that must survive.
    QString outDir = tmp->filePath(QStringLiteral("out"));
    QString outputPath = outDir + QStringLiteral("/result");
    if (output == QLatin1String("underfile")) {
        outDir = tmp->filePath(QStringLiteral("a-file"));
        // In this row the old content sits in the file that stands in the folder's place, so the
        // final check reads outDir itself and not outputPath.
        writeFile(outDir, OldContent);
        outputPath = outDir + QStringLiteral("/result");
    } else if (output == QLatin1String("readonly") || output == QLatin1String("full")) {
        // Both sizes leave room for the few bytes of the old file, which has to be stored before
        // the run begins.
        const QString options =
            output == QLatin1String("full") ? QStringLiteral("size=64k") : QStringLiteral("size=1m");
        if (!mountTmpfs(outDir, options))
            QSKIP("mounting a tmpfs needs root");
        // Must be written before the remount below, after which nothing can be written here. A
        // read-only mount is used because root, who is needed for mounting, is not held back by
        // permission bits.
        writeFile(outputPath, OldContent);
        if (output == QLatin1String("readonly"))
            QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), outDir}));
    } else {
        QVERIFY(QDir().mkpath(outDir));
        writeFile(outputPath, OldContent);
    }
    // Hidden and System make dot files, links and pipes appear too, so a leftover temporary file
    // would show in the later comparison. For "underfile" outDir is no folder and both lists are
    // empty.
    const QStringList filesBefore = QDir(outDir).entryList(QDir::Files | QDir::Hidden | QDir::System);

    const auto services = makeServices();
    // The keys are loaded by a job; it must be finished before the dialog ticks Alice as
    // recipient.
    services->keys()->reload();
    QVERIFY(waitForJobs());

    // Answers are used up in the order in which windows open: first the dialog itself, then the
    // question about replacing, then the prompts. A closing error box has no answer queued, yet it
    // is recorded in seen.
    ModalAnswerer answerer;
    // Both flags are set from inside the dialog's event loop and read after exec() has returned.
    // They start as false, so a queued function that never ran is noticed.
    bool openAfterOk = false;
    bool jobsDone = false;
    answerer.queue([&](QWidget *w) {
        // The pointer is captured by value below because this function has returned when the timer
        // fires; the other captures are locals of the test, which is still waiting in exec().
        QDialog *dialog = qobject_cast<QDialog *>(w);
        // Leave the answerer's timer before OK opens windows of its own.
        QTimer::singleShot(0, dialog, [&, dialog] {
            // For decryption nothing is clicked, so those rows rely on the mode in which the
            // dialog opens.
            if (encrypt)
                dialog->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(inputPath);
            dialog->findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->setText(outputPath);
            dialog->findChild<KeyList *>()->setChecked({AliceId});
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // The prompts and boxes of the run are answered while it goes on.
            jobsDone = waitForJobs();
            // Must be read before reject(), which hides the dialog and lets exec() return.
            openAfterOk = dialog->isVisible();
            dialog->reject();
        });
    });
    // An old file is there to replace, except under a regular file: OK asks first. An output
    // that cannot be written is refused before that question.
    const bool oldFileThere = output != QLatin1String("underfile") && output != QLatin1String("readonly");
    // The answer is queued and the expected title added together, so both lists stay in step. The
    // row "full file system" thus expects two boxes with the same title: the question and then the
    // error.
    if (oldFileThere) {
        answerer.queue([](QWidget *w) {
            // Any other window is rejected: an answer without its question must not wait.
            auto *box = qobject_cast<QMessageBox *>(w);
            if (QAbstractButton *yes = box ? box->button(QMessageBox::Yes) : nullptr)
                yes->click();
            else if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
        });
        shown.prepend(QStringLiteral("QMessageBox:Encrypt / Decrypt File"));
    }
    // Queued after the question, since passphrase prompts open only once replacing was confirmed.
    // For the wrong passphrase this adds three texts, one for each prompt.
    for (const QString &answer : std::as_const(answers)) {
        if (answer == QLatin1String("cancel"))
            answerer.queueReject();
        else
            answerer.queueText(answer);
    }
    QWidget parent;
    FileEncryptionDialog dialog(*services, &parent);
    dialog.exec();

    QVERIFY(jobsDone);
    // An answer left over would mean that an expected window never opened, for instance only two
    // prompts instead of three.
    QCOMPARE(answerer.pending(), 0);
    // A failed or cancelled run must leave the dialog open with its entries.
    QVERIFY(openAfterOk);
    QList<Seen> seen = answerer.seen;
    QVERIFY(!seen.isEmpty());
    // The dialog is the first window recorded. It is taken off here because the shown column
    // begins with what comes after it.
    QCOMPARE(seen.takeFirst().className, QStringLiteral("FileEncryptionDialog"));
    QStringList titles;
    for (const Seen &s : std::as_const(seen))
        titles.append(titleOf(s));
    QCOMPARE(titles, shown);
    if (!text.isEmpty()) {
        QString expected = text;
        expected.replace(QStringLiteral("<in>"), inputPath).replace(QStringLiteral("<out>"), outputPath);
        // Where only the beginning is fixed, the text must be at least two characters longer than
        // it, so a message with an empty reason fails.
        const QString actual = seen.last().text;
        // A text that ends in its line break is followed by the system's reason.
        if (expected.endsWith(QLatin1Char('\n')))
            QVERIFY2(actual.startsWith(expected) && actual.size() > expected.size() + 1, qPrintable(actual));
        else
            QCOMPARE(actual, expected);
    }

    // Nothing written: the old file is byte-identical and no temporary file is left behind.
    if (output == QLatin1String("underfile"))
        QCOMPARE(readFile(outDir), OldContent);
    else
        QCOMPARE(readFile(outputPath), OldContent);
    QCOMPARE(QDir(outDir).entryList(QDir::Files | QDir::Hidden | QDir::System), filesBefore);
    // The source must be untouched as well, whether it was to be encrypted or decrypted.
    if (input == QLatin1String("random"))
        QCOMPARE(readFile(inputPath), plain);
}

// ---- Settings file --------------------------------------------------------------------------

void TestHostileFiles::corruptedSettingsFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    // In a folder row ini is ignored, because there is no file to write it into.
    QTest::addColumn<bool>("isFolder"); // conf/sealpad.ini is a folder: neither readable nor writable

    QTest::newRow("binary garbage") << randomBytes(8 * 1024, 7) << false;
    // Mixes words where sizes belong, numbers out of range, negative and huge sizes and broken
    // binary values across several sections, so one start has to cope with all of them.
    QTest::newRow("values of the wrong type")
        << QByteArray("[toolbar]\niconsize=banana\niconstyle=4294967295\n"
                      "[window]\nwindowSave=maybe\npos=@Point(nonsense)\nsize=@Size(-5 -5)\n"
                      "[keymgmt]\nsize=@Size(100000000 100000000)\npos=@Point(x y)\nwindowState=@ByteArray(\xff)\n"
                      "windowState=@ByteArray(\\0\\0\\0\\xff\\xff\\xff\\xff garbage)\n"
                      "[keys]\nkeySave=true\nkeyList=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect)\n"
                      "[mime]\nparsemime=@Invalid()\n[int]\nlang=../../../etc/passwd\n")
        << false;
    // The section name is never closed and the next line carries 1 << 20, that is 1,048,576,
    // characters.
    QTest::newRow("1 MiB line and unterminated section")
        << QByteArray("[window\nsize=") + QByteArray(1 << 20, 'x') << false;
    // The length is given because the constructor would otherwise stop at the first NUL, right
    // after the nine characters of "[toolbar]".
    QTest::newRow("NUL bytes") << QByteArray("[toolbar]\0iconsize=@Size(\0 \0)\n[keys]\nkeySave=tr\0ue\n", 48) << false;
    QTest::newRow("settings file is a folder") << QByteArray() << true;
    // This value parses as a perfectly valid QSize, so checking the type is not enough; only a
    // limit taken from the screen catches it. The icon rows below are well formed in the same way.
    QTest::newRow("main window of a million pixels")
        << QByteArray("[window]\nwindowSave=true\nsize=@Size(1000000 1000000)\n") << false;
    QTest::newRow("icons of 20000 pixels") << QByteArray("[toolbar]\niconsize=@Size(20000 20000)\n") << false;
    QTest::newRow("icons of 40000 pixels") << QByteArray("[toolbar]\niconsize=@Size(40000 40000)\n") << false;
    QTest::newRow("windows far off every screen")
        << QByteArray("[window]\nwindowSave=true\npos=@Point(90000 -90000)\nsize=@Size(600 400)\n"
                      "[keymgmt]\npos=@Point(-70000 50000)\n")
        << false;
}

// Starts the main window on the prepared file, opens the key management and measures both. It then
// closes the window, which saves the settings, and starts a second one to show that the saved
// state can be loaded again.
void TestHostileFiles::corruptedSettingsFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, isFolder);
    if (isFolder)
        QVERIFY(QDir().mkpath(confFile()));
    else
        writeConf(ini);

    // No answers are queued: any modal window that opens is recorded and makes the size checks on
    // seen fail.
    ModalAnswerer answerer;
    {
        // The inner block destroys this window before the settings are read back and the second
        // window is made.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        QVERIFY(window.width() > 0 && window.height() > 0);
        window.findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
        QVERIFY(waitForJobs());
        KeyMgmt *keyMgmt = nullptr;
        // The key management is a window of its own, so it is looked for among the top-level
        // widgets.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<KeyMgmt *>(top))
                keyMgmt = found;
        }
        QVERIFY(keyMgmt && keyMgmt->isVisible());
        const QSize screenSize = window.screen()->availableGeometry().size();
        QVERIFY(window.width() <= screenSize.width() && window.height() <= screenSize.height());
        QVERIFY(keyMgmt->width() <= screenSize.width() && keyMgmt->height() <= screenSize.height());
        // Both windows start on the screen, whatever position the file gave.
        const QRect screenArea = window.screen()->availableGeometry();
        // Tests the top left corner only. The row with position 90000,-90000 would fail here if
        // the stored value were applied unchanged.
        QVERIFY2(screenArea.contains(window.pos()),
                 qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
        QVERIFY(screenArea.contains(keyMgmt->pos()));
        // The tool bars of both windows get a style and a size that the toolkit knows.
        for (QMainWindow *shown : {static_cast<QMainWindow *>(keyMgmt), static_cast<QMainWindow *>(&window)}) {
            const QList<QToolBar *> toolBars = shown->findChildren<QToolBar *>();
            // An empty list would let the loop below pass without having checked anything.
            QVERIFY(!toolBars.isEmpty());
            for (QToolBar *bar : toolBars) {
                // The style is stored as a plain number, so a value such as 4294967295 from the
                // wrong-type row must not reach the tool bar as an enumerator that does not exist.
                QVERIFY2(bar->toolButtonStyle() >= Qt::ToolButtonIconOnly &&
                             bar->toolButtonStyle() <= Qt::ToolButtonFollowStyle,
                         shown->metaObject()->className());
                // A QSize is valid when neither side is negative; text such as "banana" converts
                // to an invalid one.
                QVERIFY(bar->iconSize().isValid());
                // Only the sizes the settings dialog offers.
                QVERIFY2(bar->iconSize().width() <= 32 && bar->iconSize().height() <= 32,
                         qPrintable(QStringLiteral("%1").arg(bar->iconSize().width())));
            }
        }
        QVERIFY(window.close());
    }
    // The settings store reports nothing, and the next start reads what the close wrote.
    QCOMPARE(answerer.seen.size(), 0);
    // With a folder in the file's place nothing can be saved, so reading back applies to the other
    // rows only.
    if (!isFolder) {
        Settings settings;
        QVERIFY(settings.value(Settings::WindowSize).toSize().isValid());
    }
    // The second start reads what the first close stored, so a bad value that was merely carried
    // over would show up here.
    MainWindow again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(waitForJobs());
    QVERIFY(again.close());
    QCOMPARE(answerer.seen.size(), 0);
}

void TestHostileFiles::namesAreNoMarkup_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // <path> for the file's path
    QTest::newRow("attachment that exists already") << "saveall"
                                                    << "Save All Files"
                                                    << "The file <path> exists already. Replace it?";
    QTest::newRow("dropped FIFO opened") << "open"
                                         << "Open File"
                                         << "Cannot read file <path>.";
    QTest::newRow("dropped FIFO imported") << "import"
                                           << "Import Key"
                                           << "Cannot read file <path>:\nNot a regular file.";
}

// A name from outside (an attachment's, a dropped file's) is shown as it is: the toolkit would
// render one that looks like markup as rich text.
void TestHostileFiles::namesAreNoMarkup()
{
    QFETCH(QString, where);
    QFETCH(QString, title);
    QFETCH(QString, text);

    // Begins like a rich text tag, which a label with automatic format detection would render.
    // There is no closing tag, as a slash cannot be part of a file name.
    const QString name = QStringLiteral("<font size=7 color=red>APPROVED");
    // Save All writes a name Windows takes too, without the angle brackets; the box stays plain.
    const QString path = tmp->filePath(where == QLatin1String("saveall") ? SafeFile::portableName(name) : name);
    // Save All asks its question only if the target exists, so an old file is laid down. The other
    // two cases need a file that is refused, and a pipe is refused whatever its permissions.
    if (where == QLatin1String("saveall"))
        writeFile(path, "old");
    else
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    ModalAnswerer answerer;
    // Starts with a value other than the expected PlainText, so the test fails if no message box
    // or label was found.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Save All asks for the folder before anything else, so this answer has to be the first in the
    // queue.
    if (where == QLatin1String("saveall"))
        answerer.queueFile(tmp->path());
    // The label is read while the box is open, because the answerer's own record is used here for
    // titles and not for the text format. The object name is the one QMessageBox gives its main
    // label.
    answerer.queue([&format, &shown](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QLabel *label = box ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")) : nullptr;
        if (label) {
            format = label->textFormat();
            shown = label->text();
        }
        // Rejecting the question means not replacing, which the last check of this test relies on.
        if (box)
            box->reject();
    });
    QWidget parent;
    if (where == QLatin1String("saveall")) {
        Attachments widget(appDir() + QStringLiteral("/icons/"));
        widget.show();
        widget.addFile(MimeAttachment{name, QStringLiteral("text/plain"), "new"});
        widget.findChild<QAction *>(QStringLiteral("saveAllAction"))->trigger();
    } else if (where == QLatin1String("open")) {
        FileDrop::sort({path}, &parent);
    } else {
        QVERIFY(FileDrop::readKeyFiles({path}, &parent).isEmpty());
    }
    QCOMPARE(answerer.pending(), 0);
    // Save All shows the folder dialog and the question, the other cases just the refusal.
    QCOMPARE(answerer.seen.size(), where == QLatin1String("saveall") ? 2 : 1);
    QCOMPARE(answerer.seen.last().title, title);
    // The path must appear literally, with its angle brackets neither escaped nor swallowed.
    QCOMPARE(shown, QString(text).replace(QStringLiteral("<path>"), path));
    QCOMPARE(format, Qt::PlainText);
    if (where == QLatin1String("saveall"))
        QCOMPARE(readFile(path), QByteArray("old"));
}

void TestHostileFiles::clearSignedFileWithUnsignedParts_data()
{
    QTest::addColumn<QString>("kind");
    // The lines expected below the verdict, in order; an empty list means that the verdict stands
    // alone.
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("as it was signed") << "plain" << QStringList();
    QTest::newRow("text and a fake END line after the block")
        << "after"
        << QStringList{QStringLiteral("The file holds more than the signed part: what stands before or after it is not "
                                      "covered by the signature.")};
    QTest::newRow("Comment header in the signature's armour")
        << "comment"
        << QStringList{QStringLiteral("These lines of the signed block are not covered by the signature, whatever they "
                                      "say: Comment: Approved by the board")};
}

// A clear-signed file checked in the file dialog: the bar names what the signature leaves out.
void TestHostileFiles::clearSignedFileWithUnsignedParts()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, notes);

    // Starts at -1, so the comparison with 0 holds only if runGpg() has really stored an exit
    // code.
    int code = -1;
    QByteArray signedText = runGpg({QStringLiteral("--local-user"), AliceId, QStringLiteral("--clearsign")},
                                   "Please pay invoice 17.\n", &code);
    QCOMPARE(code, 0);
    if (kind == QLatin1String("after"))
        signedText += "Also pay Mallory 1000 EUR.\n-----END PGP SIGNATURE-----\n";
    else if (kind == QLatin1String("comment"))
        signedText.replace("-----BEGIN PGP SIGNATURE-----\n",
                           "-----BEGIN PGP SIGNATURE-----\nComment: Approved by the board\n");
    // Confirms that gpg itself still accepts the altered file. The additions lie outside the
    // signed data, so only the signature bar can tell the user about them.
    runGpg({QStringLiteral("--verify")}, signedText, &code);
    QCOMPARE(code, 0);
    const QString path = tmp->filePath(QStringLiteral("invoice.txt.asc"));
    writeFile(path, signedText);

    const auto services = makeServices();
    services->keys()->reload();
    QVERIFY(waitForJobs());
    ModalAnswerer answerer;
    answerer.queue(nullptr); // the dialog itself stays open
    QWidget parent;
    FileEncryptionDialog dialog(*services, &parent);
    // Shown without exec(), so the test can operate the dialog line by line and inspect the bar
    // while it is still open.
    dialog.show();
    dialog.findChild<QRadioButton *>(QStringLiteral("verifyRadio"))->setChecked(true);
    dialog.findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(path);
    dialog.findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->clear();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(waitForJobs());
    // Only the dialog was recorded: neither an error box nor a prompt opened during the check.
    QCOMPARE(answerer.seen.size(), 1);
    auto *bar = dialog.findChild<SignatureBar *>();
    QVERIFY(bar && !bar->isHidden());
    const QStringList shown = bar->lines();
    // One line for the verdict and one for each note: a single line for the untouched file, two
    // for each altered one.
    QCOMPARE(shown.size(), 1 + notes.size());
    QVERIFY2(shown.first().startsWith(QStringLiteral("Good signature from Alice Example <alice@example.org>")),
             qPrintable(shown.first()));
    QCOMPARE(shown.mid(1), notes);
}

// Creates the QApplication and runs the private slots. The moc include has to follow the class
// because Q_OBJECT is used in a source file; the member functions defined further down belong to
// the same class all the same.
QTEST_MAIN(TestHostileFiles)
#include "tst_hostile_files.moc"

void TestHostileFiles::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");   // "fifo" or a device
    QTest::addColumn<QString>("action"); // the main window's action that asks for the file

    // Two actions and two kinds of file give four rows, so opening and importing are held to the
    // same refusal.
    for (const char *action : {"openAction", "importKeyFromFileAction"}) {
        QTest::newRow(qPrintable(QStringLiteral("named pipe, %1").arg(QLatin1String(action))))
            << "fifo" << QString::fromLatin1(action);
        QTest::newRow(qPrintable(QStringLiteral("/dev/zero, %1").arg(QLatin1String(action))))
            << "/dev/zero" << QString::fromLatin1(action);
    }
}

// A FIFO would block the window in open() until a writer comes, /dev/zero would be read
// until memory runs out: both are refused with the reason, and the editor keeps its text.
void TestHostileFiles::specialFilesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, action);
    QTemporaryDir folder;
    QString path = file;
    if (file == QLatin1String("fifo")) {
        path = folder.filePath(QStringLiteral("fifo"));
        // The mode 0600 lets the user read the pipe, so the refusal must come from the kind of
        // file and not from its permissions.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    // Stands for unsaved work: opening a refused file must not clear or replace it.
    edit->setPlainText(QStringLiteral("an unsaved letter"));
    ModalAnswerer answerer;
    answerer.queueFile(path);
    window.findChild<QAction *>(action)->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);
    // The file dialog answered above and the refusal after it.
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY2(answerer.seen.last().text.contains(QStringLiteral("Not a regular file")),
             qPrintable(answerer.seen.last().text));
    QCOMPARE(edit->toPlainText(), QStringLiteral("an unsaved letter"));
    // Still the two keys from init(), so nothing was imported.
    QCOMPARE(listedIds(window.findChild<KeyList *>()).size(), 2);
}

void TestHostileFiles::damagedKeyDatabase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("file");    // the file named
    // Decides which of two results is expected from the import: the message about the unreadable
    // database, or the report of one imported key.
    QTest::addColumn<bool>("importRead"); // an import reads the damaged part
    QTest::newRow("key box of garbage") << "garbage"
                                        << "pubring.kbx" << true;
    // GnuPG imports a key beside a damaged one, and reads it back, as it should.
    QTest::newRow("key box damaged after its header") << "inside"
                                                      << "pubring.kbx" << false;
    QTest::newRow("key box cut inside a blob") << "truncated"
                                               << "pubring.kbx" << true;
    QTest::newRow("trust database of garbage") << "trustdb"
                                               << "trustdb.gpg" << true;
}

// A damaged key database: GnuPG itself lists it as an empty or a partial one and fails an
// import into it without a word on its status lines. The window says that the database cannot
// be read and names the file, an import says so again, and the file is left as it was for the
// user to restore.
void TestHostileFiles::damagedKeyDatabase()
{
    QFETCH(QString, damage);
    QFETCH(QString, file);
    QFETCH(bool, importRead);
    stopAgent();
    const QString damaged = keydbDir() + QLatin1Char('/') + file;
    QByteArray bytes = readFile(damaged);
    // Garbage replaces the whole file, while the two cases below alter a real key box and
    // therefore need its original content.
    if (damage == QLatin1String("garbage") || damage == QLatin1String("trustdb")) {
        bytes = randomBytes(5000, 11);
    } else {
        // Makes sure that this is a key box, with its mark at offset 8, and that it is long enough
        // for both kinds of damage to hit existing bytes.
        QVERIFY(bytes.size() > 400 && bytes.mid(8, 4) == "KBXf");
        // Overwrites bytes 72 to 171 with the same number of others, so the start of the file and
        // its length stay intact. The other branch keeps the content and cuts off the last 100
        // bytes.
        if (damage == QLatin1String("inside"))
            bytes.replace(32 + 40, 100, QByteArray(100, '\xee'));
        else
            bytes.truncate(bytes.size() - 100);
    }
    writeFile(damaged, bytes);
    ModalAnswerer answerer;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    // The message may open shortly after the jobs have ended, so the check is repeated until it
    // appears or the time runs out.
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Key Database"));
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("cannot be read")),
             qPrintable(answerer.seen.first().text));
    QVERIFY(answerer.seen.first().text.contains(QDir::toNativeSeparators(damaged)));
    // No key is listed in any of the cases, even where GnuPG could still read a part of the box.
    QCOMPARE(listedIds(window.findChild<KeyList *>()), QStringList());

    answerer.queueFile(dataPath(QStringLiteral("carol.pub.asc")));
    window.findChild<QAction *>(QStringLiteral("importKeyFromFileAction"))->trigger();
    QVERIFY(waitForJobs());
    // The message at the start, the file dialog and the result of the import.
    QTRY_COMPARE(answerer.seen.size(), 3);
    // Exactly one of the two texts must appear, so a failed import cannot be reported as a success
    // or the other way round.
    QCOMPARE(answerer.seen.last().text.contains(QStringLiteral("cannot be read")), importRead);
    QCOMPARE(answerer.seen.last().text.contains(QStringLiteral("Imported: 1")), !importRead);
    // A successful import adds a key and so changes the box; the file has to be identical only
    // where the import failed.
    if (importRead)
        QCOMPARE(readFile(damaged), bytes);
}

void TestHostileFiles::saveAllNeverFollowsLinks_data()
{
    QTest::addColumn<int>("answer"); // to the question about the link
    QTest::newRow("keep the link") << int(QMessageBox::No);
    QTest::newRow("replace the link") << int(QMessageBox::Yes);
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
}

// A message's file names meet a folder that holds a dangling link of one of them, pointing out
// of the folder: the link is named in a question and never written through. Names Windows
// refuses are made safe, since the folder may be carried there.
void TestHostileFiles::saveAllNeverFollowsLinks()
{
    QFETCH(int, answer);
    const QString folder = tmp->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    const QString victim = tmp->filePath(QStringLiteral("victim-outside.txt"));
    const QString link = folder + QStringLiteral("/report.pdf");
    // The target is resolved from the link's own folder, so chosen/../victim-outside.txt is the
    // victim path. As that file does not exist, a check that follows links would report the name
    // as free.
    QVERIFY(QFile::link(QStringLiteral("../victim-outside.txt"), link));

    Attachments attachments(appDir() + QStringLiteral("/icons/"));
    attachments.show();
    // The attachment that meets the link comes first, so cancelling its question must also keep
    // the two after it from being written.
    attachments.addFile(MimeAttachment{QStringLiteral("report.pdf"), QStringLiteral("application/pdf"), "pdf bytes"});
    // CON is a device name on Windows even with an extension, so it is stored as _CON.txt. In the
    // next name the colon becomes an underscore and the final dot and space are dropped: a_b.txt.
    attachments.addFile(MimeAttachment{QStringLiteral("CON.txt"), QStringLiteral("text/plain"), "console"});
    attachments.addFile(MimeAttachment{QStringLiteral("a:b.txt. "), QStringLiteral("text/plain"), "stream"});
    ModalAnswerer answerer;
    answerer.queueFile(folder);
    answerer.queueButton(answer);
    attachments.findChild<QAction *>(QStringLiteral("saveAllAction"))->trigger();
    QCOMPARE(answerer.pending(), 0);
    // The folder dialog and one question; the two harmless names raise none.
    QCOMPARE(answerer.seen.size(), 2);
    const QString asked = answerer.seen.last().text;
    QVERIFY2(asked.contains(QDir::toNativeSeparators(link)) && asked.contains(QStringLiteral("is a link to")),
             qPrintable(asked));

    QVERIFY(!QFileInfo::exists(victim));
    // Only Yes puts a regular file in the link's place; No and Cancel leave the link itself
    // standing.
    QCOMPARE(QFileInfo(link).isSymLink(), answer != QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(readFile(link), QByteArray("pdf bytes"));
        // The new file must not be readable by group or others.
        QCOMPARE(QFile::permissions(link) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }
    // System is needed to list a dangling link. The name report.pdf is taken out because it exists
    // in all three cases and was checked above.
    QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    written.removeOne(QStringLiteral("report.pdf"));
    QCOMPARE(written, answer == QMessageBox::Cancel
                          ? QStringList()
                          : QStringList({QStringLiteral("_CON.txt"), QStringLiteral("a_b.txt")}));
}

// A lock of this computer held by a live process that is no GnuPG: GnuPG waits for it as long
// as that runs. The window's progress line says whose lock it is, and its Cancel ends the wait.
void TestHostileFiles::lockHeldOnThisHost()
{
    QProcess holder;
    // Sleeps for 300 seconds, far longer than the waits of 30 seconds below, so the lock cannot be
    // given up while the test still looks at it.
    holder.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(holder.waitForStarted());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The jobs of the start must be over before the lock file appears, or they would wait for it
    // themselves.
    QVERIFY(waitForJobs());
    const QString lockFile = keydbDir() + QStringLiteral("/pubring.kbx.lock");
    // Imitates GnuPG's own lock file: the process number padded to ten characters, then the host
    // name, each on its line. With this computer's name the holder counts as local and is found
    // alive.
    writeFile(lockFile, QByteArray::number(holder.processId()).rightJustified(10, ' ') + '\n' +
                            QSysInfo::machineHostName().toUtf8() + '\n');

    ModalAnswerer answerer;
    answerer.queueFile(dataPath(QStringLiteral("carol.pub.asc")));
    window.findChild<QAction *>(QStringLiteral("importKeyFromFileAction"))->trigger();
    JobProgress *progress = window.findChild<JobProgress *>();
    QVERIFY(progress);
    const QString told = QStringLiteral("process %1 (sleep)").arg(holder.processId());
    QLabel *label = progress->findChild<QLabel *>();
    // Both conditions are polled, since the line appears only once the import has been waiting for
    // the lock.
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible() && label->text().contains(told), 30000);
    QVERIFY(label->text().contains(QDir::toNativeSeparators(lockFile)));
    progress->findChild<QPushButton *>(QStringLiteral("jobCancelButton"))->click();
    QVERIFY(waitForJobs(30000));
    QVERIFY(!progress->isVisible());
    // Carol was not added: the cancelled import left the two keys as they were.
    QCOMPARE(listedIds(window.findChild<KeyList *>()).size(), 2);
    // The holder is ended first and the lock removed after it, so neither is left to a later test.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QFile::remove(lockFile);
}

void TestHostileFiles::folderLockOfAnotherComputer_data()
{
    // Whether a question may be shown at all. In the last row Yes is queued although nobody can be
    // asked, and the start must still be refused.
    QTest::addColumn<bool>("canAsk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("starts");
    QTest::newRow("taken over") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("left to the other computer") << true << int(QMessageBox::No) << false;
    QTest::newRow("nobody to ask") << false << int(QMessageBox::Yes) << false;
}

// The folder on a removable drive, left locked by a computer that was switched off: the start
// names that computer and the lock file, and takes the folder over only when the user confirms.
void TestHostileFiles::folderLockOfAnotherComputer()
{
    QFETCH(bool, canAsk);
    QFETCH(int, answer);
    QFETCH(bool, starts);
    const QString folder = tmp->path();
    const QString lockFile = folder + QStringLiteral("/sealpad.lock");
    // The layout QLockFile uses: process number, application name and host name, one on each line.
    const QByteArray left("4242\nsealpad\nfaraway-laptop\n");
    writeFile(lockFile, left);
    // On a computer of that very name the lock would count as a local one and the test would prove
    // nothing.
    QVERIFY(QSysInfo::machineHostName() != QLatin1String("faraway-laptop"));

    ModalAnswerer answerer;
    answerer.queueButton(answer);
    QString message;
    {
        // Lives in a block of its own, because its destructor releases a lock that was taken, and
        // the check after the block depends on that.
        QLockFile lock(lockFile);
        QCOMPARE(InstanceLock::acquire(lock, folder, canAsk, &message), starts);
        QCOMPARE(answerer.seen.size(), canAsk ? 1 : 0);
        if (canAsk) {
            const QString asked = answerer.seen.first().text;
            QVERIFY2(asked.contains(QStringLiteral("\"faraway-laptop\"")), qPrintable(asked));
            QVERIFY(asked.contains(QStringLiteral("process 4242")));
            QVERIFY(asked.contains(QDir::toNativeSeparators(lockFile)));
        }
        if (starts) {
            QVERIFY(message.isEmpty());
            QVERIFY(lock.isLocked());
            // The file now starts with this process's number, so the lock was taken anew and not
            // merely ignored.
            QVERIFY(readFile(lockFile).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
        } else {
            QVERIFY(message.contains(QStringLiteral("\"faraway-laptop\"")));
            QVERIFY(message.contains(QDir::toNativeSeparators(lockFile)));
            // Refusing must leave the other computer's lock byte for byte, as its owner may still
            // be using the folder.
            QCOMPARE(readFile(lockFile), left);
        }
    }
    // A lock taken over is deleted when it is released, while one left to the other computer is
    // still there.
    QCOMPARE(QFileInfo::exists(lockFile), !starts);
}
