/*
 * Drives the file encryption dialog, the main window action that opens it and FileCommand through
 * real Qt windows and real GnuPG runs, then checks the boxes shown and the bytes, names and
 * permissions on disk. A test hands runDialog() its steps and the answers for the windows those
 * steps will open; queueSteps() starts the steps once the dialog is on screen, and okAndWait()
 * presses OK and runs the event loop until the job has ended. The outcome comes back through the
 * members `result`, `seen` and `jobsDone`, which init() resets for each row together with a new
 * temporary folder. The services are shared by the whole run. Answers are used in the order they
 * are queued, so they must be queued in the order the windows appear.
 */
#include "filecommand.h"
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "jobslot.h"
#include "keylist.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace TestSupport;

namespace {

// A file that cannot be opened gives the same empty array as an empty file. Where the difference
// matters, a test has to ask QFile::exists() as well, as emptyMessageDecryptsToEmptyFile() does.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the file or truncates an old one. A failure aborts the whole run through qFatal(), since
// no test could say anything useful without its input.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The seed is fixed, so equal sizes give equal bytes on every call and in every run, and a failure
// can be repeated.
QByteArray randomBytes(qsizetype size)
{
    // Leaving the memory unset is fine because the loop below fills each position before anything
    // reads it.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(4711);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// Large random files, written in pieces so that the test never holds them in memory.
void writeRandomFile(const QString &path, qsizetype size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Another fixed seed: the large file is the same in each run too.
    QRandomGenerator rng(815);
    // 1024 * 1024 / 4 makes 262144 words, which is one piece of 1 MiB.
    QList<quint32> chunk(1024 * 1024 / sizeof(quint32));
    for (qsizetype written = 0; written < size; written += chunk.size() * sizeof(quint32)) {
        rng.fillRange(chunk.data(), chunk.size());
        // The last piece may be shorter: for 1.5 MiB the second round starts at 1 MiB and writes
        // the remaining 512 KiB, although a full piece was generated. `written` then overshoots
        // `size`, which ends the loop.
        const qint64 piece = qMin<qint64>(size - written, chunk.size() * qint64(sizeof(quint32)));
        if (file.write(reinterpret_cast<const char *>(chunk.constData()), piece) != piece)
            qFatal("cannot write %s", qPrintable(path));
    }
}

// Every byte value, NUL and lone CR included, and text line ends of both kinds: none may change.
QByteArray binarySample()
{
    QByteArray bytes;
    // Two rounds over the 256 values, so that 255 followed by 0 occurs as well.
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    // The length is given because the text holds a NUL, at which a plain C string would end: 6 + 5
    // + 5 bytes for the three lines, 2 for the control characters and 4 for the tail make 22.
    bytes.append("line\r\nline\nline\r\x1a\0tail", 22);
    // 512 + 22 + 70000 bytes: 70534 in all.
    return bytes + randomBytes(70000);
}

// Looks a widget up by object name and type at any depth below the dialog. A renamed widget, or
// one of another class, stops the run here with its name instead of crashing later on a null
// pointer.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QLineEdit *inputEdit(QWidget *d)
{
    return child<QLineEdit>(d, "inputFileEdit");
}
QLineEdit *outputEdit(QWidget *d)
{
    return child<QLineEdit>(d, "outputFileEdit");
}

// Takes the first button box found below the dialog; the result is null if that box has no such
// standard button.
QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// click() runs the connected slots before it returns, so a message box opened by them has been
// answered by the time this returns. A job they started may still be running. A disabled button
// ignores the click.
void clickOk(QWidget *dialog)
{
    button(dialog, QDialogButtonBox::Ok)->click();
}

// Hidden and special files are included so that a leftover under a dot name shows up too. Folders
// are not listed. Names come sorted, which lets two calls be compared directly to prove that
// nothing was added or removed.
QStringList filesIn(const QTemporaryDir *dir)
{
    return QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Sets the process's file creation mask while it lives.
class Umask
{
public:
    // umask() sets the new mask and returns the one before it, so a single call does both. The
    // mask belongs to the process, hence the destructor must put the old one back for the tests
    // that follow.
    explicit Umask(mode_t mask) : saved(::umask(mask)) {}
    ~Umask() { ::umask(saved); }

private:
    mode_t saved;
};

const QString DialogTitle = QStringLiteral("Encrypt / Decrypt File");

// The exact wording is part of what the tests check: isReplaceQuestion() compares the whole text,
// path included.
QString replaceQuestion(const QString &path)
{
    return QStringLiteral("The file %1 exists. Replace it?").arg(path);
}

// All three parts must match, so that an error box with the same title, or a question about
// another path, is not taken for consent to replace this one.
bool isReplaceQuestion(const Seen &s, const QString &path)
{
    return s.className == QLatin1String("QMessageBox") && s.title == DialogTitle && s.text == replaceQuestion(path);
}

// Presses a button of the next message box; a window without it is rejected, so that an
// answer meant for a question that never came cannot keep the test waiting.
void queueBoxButton(ModalAnswerer &answerer, QMessageBox::StandardButton which)
{
    // `which` is captured by value because the answer runs long after this function has returned.
    // A message box that lacks the button takes the reject() branch too, as does any other kind of
    // dialog.
    answerer.queue([which](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (QAbstractButton *pressed = box ? box->button(which) : nullptr)
            pressed->click();
        else if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    });
}

// Follows symbolic links. The mask strips the file type bits and keeps the permissions with the
// setuid, setgid and sticky bits. A failed stat() gives a value that no masked mode can equal, so
// a comparison with a real mode fails.
mode_t modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return mode_t(-1);
    return info.st_mode & 07777;
}

// The first "Done" box the user saw, or none.
const Seen *doneBox(const QList<Seen> &seen)
{
    // The pointer returned below leads into the caller's list and is good until that list changes
    // or goes; the tests use it as a yes or no.
    for (const Seen &s : seen) {
        if (s.title == QLatin1String("Done"))
            return &s;
    }
    return nullptr;
}

// The files of `folder` this process holds open: a worker's input and its unnamed output.
QStringList openFilesUnder(const QString &folder)
{
    // Each entry of /proc/self/fd is a link to what the descriptor has open, so this needs Linux.
    // For a file without a name the link still begins with its folder, which is how an unnamed
    // output is noticed although filesIn() cannot list it.
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // System is needed because the link of an unnamed file points to nothing that exists, and QDir
    // leaves such links out otherwise.
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        // The slash keeps a neighbour out: without it, folder "/tmp/ab" would also match
        // "/tmp/abc/file".
        if (target.startsWith(folder + QLatin1Char('/')))
            open.append(target);
    }
    return open;
}

const QString SymmetricPassphrase = QStringLiteral("pw");

// A message encrypted with SymmetricPassphrase: its decryption asks the passphrase prompt.
QByteArray symmetricMessage(const QByteArray &plain)
{
    // Starts as a failure, so that a run that never sets an exit code is not taken for a success.
    int code = -1;
    const QByteArray message =
        runGpg({QStringLiteral("--armor"), QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                QStringLiteral("--passphrase"), SymmetricPassphrase, QStringLiteral("--symmetric")},
               plain, &code);
    if (code != 0)
        qFatal("gpg --symmetric failed");
    return message;
}

// Keeps the process from writing files larger than `bytes` while it lives.
class FileSizeLimit
{
public:
    // The limit counts for the whole process, worker threads included, so an instance should live
    // just as long as the write that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, write() fails with EFBIG instead ("File too large"), an error the code under
        // test can report.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Just the soft limit is lowered. The hard one stays as it was, since an ordinary user
        // could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler: in the other order, a write between the two calls
    // could still meet the low limit and kill the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved;
    void (*previousHandler)(int);
};

} // namespace

class TestFileEncryption : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() and cleanupTestCase() once around the whole run and init() and
    // cleanup() around each data row. A slot ending in _data fills the table for the test of the
    // same name; the tests run in the order they are declared here.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensInDecryptModeAndKeyListFollowsAction();
    void proposesOutputName_data();
    void proposesOutputName();
    void filledOutputIsNeverChanged();
    void typedInputGetsOutputProposed();
    void unusableOutputRunsNothing_data();
    void unusableOutputRunsNothing();
    void cancelledFileDialogEmptiesField_data();
    void cancelledFileDialogEmptiesField();
    void encryptThenDecryptKeepsBytes();
    void decryptsGpgCommandLineOutput_data();
    void decryptsGpgCommandLineOutput();
    void noKeyTickedWritesNothing();
    void unreadableInputWritesNothing_data();
    void unreadableInputWritesNothing();
    void emptyMessageDecryptsToEmptyFile();
    void unwritableOutputKeepsOldFile_data();
    void unwritableOutputKeepsOldFile();
    void cancelMidwayLeavesNothing_data();
    void cancelMidwayLeavesNothing();
    void decryptedFileIsOwnerOnly_data();
    void decryptedFileIsOwnerOnly();
    void existingOutputNeedsConsent_data();
    void existingOutputNeedsConsent();
    void fiftyMegabytesThroughMainWindow();
    void fileCommandEndsOnce_data();
    void fileCommandEndsOnce();
    void closingDialogCancelsAndLeavesNothing();
    void secondOperationIsRefusedWithMessage();
    void cancelledPromptSaysCancelled();
    void binaryOutputIsNotArmoured_data();
    void binaryOutputIsNotArmoured();

private:
    // Runs the dialog; `steps` act on it once it is on screen, and it is rejected afterwards
    // when they left it open. Answers for the windows the steps open are queued after.
    void runDialog(const std::function<void(QDialog *)> &steps,
                   const std::function<void(ModalAnswerer &)> &nested = nullptr);
    // Queues the steps as the answer to the next window, which must be the encryption dialog.
    // runDialog() uses it for a dialog of its own, fiftyMegabytesThroughMainWindow() for one the
    // main window opens.
    void queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps);
    // OK, then the event loop until the job it started has delivered its result.
    void okAndWait(QDialog *dialog);

    // Made once in initTestCase() and shared by all tests, so a change to the key list made by one
    // test would be seen by the next.
    std::unique_ptr<AppServices> services;
    // The folder of the current row, owned here: init() makes it and cleanup() deletes it with all
    // it holds.
    QTemporaryDir *dir = nullptr;
    // The windows that came up during the last runDialog(), in order, without the encryption
    // dialog itself.
    QList<Seen> seen;
    // What exec() returned. The start value -1 is neither Accepted nor Rejected, so a dialog that
    // never ran satisfies no comparison.
    int result = -1;
    // Turns false when a wait for jobs runs out of time. The waits happen inside callbacks, where
    // a QVERIFY would leave just the callback, so the failure is noted here and checked once
    // exec() has returned.
    bool jobsDone = true;
    // The large inputs of the cancel rows, kept for the whole run.
    std::unique_ptr<QTemporaryDir> largeInputs;
};

// Prepares a portable folder with two key files and loads them. The tests encrypt for the first
// key, whose secret part is there, so that the result can be decrypted again.
void TestFileEncryption::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc")});
    services = makeServices();
    services->keys()->reload();
    // reload() works through jobs: the number of rows means something only after they have ended.
    // Two key files must give two rows.
    QVERIFY(waitForJobs());
    QCOMPARE(services->keys()->rowCount(), 2);
}

// A folder of its own for each row means that filesIn() lists nothing but what this row wrote, and
// that no old output raises an unexpected replace question.
void TestFileEncryption::init()
{
    dir = new QTemporaryDir();
    QVERIFY(dir->isValid());
    // Without these resets, a row whose dialog never ran could pass on the results of the row
    // before it.
    seen.clear();
    result = -1;
    jobsDone = true;
}

// Runs after a failed row too, so the files go whichever way the test ended.
void TestFileEncryption::cleanup()
{
    delete dir;
    dir = nullptr;
}

void TestFileEncryption::cleanupTestCase()
{
    // The services go first, so that none of their objects is left when the agent is stopped.
    services.reset();
    stopAgent();
}

void TestFileEncryption::queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps)
{
    // `steps` is copied into the closure, as the answer may run after the caller's argument is
    // gone. What the steps themselves capture by reference has to outlive the dialog.
    answerer.queue([this, steps](QWidget *w) {
        // A guarded pointer, because the steps may end with the dialog closed or destroyed. The
        // timer below also has the dialog as its context and does not fire once that is gone.
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(w);
        // Leave the answerer's timer before the steps open windows of their own.
        QTimer::singleShot(0, dialog, [this, dialog, steps] {
            steps(dialog);
            // While a job runs, reject() only cancels it and the dialog stays.
            if (!waitForJobs())
                jobsDone = false;
            // If the steps leave the dialog open, this is what makes exec() return, with Rejected.
            // A dialog that closed itself after a successful job is no longer visible and keeps
            // its Accepted result.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
    });
}

// Boxes the job brings up, such as the passphrase prompt or "Done", are met and answered while the
// event loop runs here, so their answers have to be queued beforehand. Steps may read the dialog's
// state straight after this call.
void TestFileEncryption::okAndWait(QDialog *dialog)
{
    clickOk(dialog);
    if (!waitForJobs())
        jobsDone = false;
}

// Blocks until the dialog has closed. The windows are recorded by the answerer, and the dialog's
// own entry is checked and removed here, so that callers can count the boxes from zero: a plain
// success leaves one entry, "Done".
void TestFileEncryption::runDialog(const std::function<void(QDialog *)> &steps,
                                   const std::function<void(ModalAnswerer &)> &nested)
{
    ModalAnswerer answerer;
    // The steps must be queued before the nested answers: the first window to appear is the dialog
    // itself and takes the first answer.
    queueSteps(answerer, steps);
    if (nested)
        nested(answerer);
    QWidget parent;
    // On the stack and after `parent`, so the dialog is destroyed first and takes itself out of
    // the parent's children. In the other order the parent would delete an object it does not own.
    FileEncryptionDialog dialog(*services, &parent);
    result = dialog.exec();
    QVERIFY(jobsDone);
    QVERIFY(!dialog.isBusy());
    // Copied out, since the answerer goes at the end of this function while the tests look at the
    // list afterwards.
    seen = answerer.seen;
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first().className, QStringLiteral("FileEncryptionDialog"));
    QCOMPARE(seen.first().title, QStringLiteral("Encrypt / Decrypt File"));
    seen.removeFirst();
}

void TestFileEncryption::opensInDecryptModeAndKeyListFollowsAction()
{
    QList<bool> shown;
    bool decryptFirst = false;
    runDialog([&](QDialog *d) {
        KeyList *keys = d->findChild<KeyList *>();
        decryptFirst = child<QRadioButton>(d, "decryptRadio")->isChecked();
        // Three readings are collected: at the start, after a switch to encryption and after the
        // switch back. The list must be hidden, shown and hidden again.
        shown << keys->isVisible();
        child<QRadioButton>(d, "encryptRadio")->click();
        shown << keys->isVisible();
        child<QRadioButton>(d, "decryptRadio")->click();
        shown << keys->isVisible();
    });
    QVERIFY(decryptFirst);
    QCOMPARE(shown, (QList<bool>{false, true, false}));
    // The steps never press OK, so the closing reject() of queueSteps() gives the result.
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestFileEncryption::proposesOutputName_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("encrypt adds .asc") << true << "report.pdf"
                                       << "report.pdf.asc";
    // Encryption appends without looking at the old ending; removing or skipping it would propose
    // the input file itself as the output.
    QTest::newRow("encrypt of .asc still adds") << true << "report.pdf.asc"
                                                << "report.pdf.asc.asc";
    QTest::newRow("decrypt removes .asc") << false << "report.pdf.asc"
                                          << "report.pdf";
    // The ending is recognised in capitals too, and the rest of the name keeps its case.
    QTest::newRow("decrypt removes .ASC") << false << "REPORT.ASC"
                                          << "REPORT";
    QTest::newRow("decrypt removes .gpg") << false << "report.pdf.gpg"
                                          << "report.pdf";
    // With no known ending to remove, something has to be added, or the proposal would name the
    // input file.
    QTest::newRow("decrypt adds .out") << false << "report.pdf"
                                       << "report.pdf.out";
}

void TestFileEncryption::proposesOutputName()
{
    QFETCH(bool, encrypt);
    QFETCH(QString, input);
    QFETCH(QString, proposed);
    const QString inputPath = dir->filePath(input);
    // The content does not matter: OK is never pressed, and just the name leads to the proposal.
    writeFile(inputPath, "x");
    QString inField, outField;
    runDialog(
        [&](QDialog *d) {
            if (encrypt)
                child<QRadioButton>(d, "encryptRadio")->click();
            // The click opens the file dialog and returns after the queued answer has closed it,
            // so both fields can be read at once.
            child<QPushButton>(d, "inputBrowseButton")->click();
            inField = inputEdit(d)->text();
            outField = outputEdit(d)->text();
        },
        [&](ModalAnswerer &a) { a.queueFile(inputPath); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Open File"));
    QCOMPARE(inField, inputPath);
    QCOMPARE(outField, dir->filePath(proposed));
}

void TestFileEncryption::filledOutputIsNeverChanged()
{
    const QString inputPath = dir->filePath(QStringLiteral("report.pdf.asc"));
    writeFile(inputPath, "x");
    const QString typed = dir->filePath(QStringLiteral("mine.bin"));
    QStringList outFields;
    runDialog(
        [&](QDialog *d) {
            // Set before the input is chosen. Were the field treated as a proposal, browsing would
            // turn it into report.pdf, and the switch to encryption into report.pdf.asc.asc.
            outputEdit(d)->setText(typed);
            child<QPushButton>(d, "inputBrowseButton")->click();
            outFields << outputEdit(d)->text();
            child<QRadioButton>(d, "encryptRadio")->click();
            outFields << outputEdit(d)->text();
            child<QRadioButton>(d, "decryptRadio")->click();
            outFields << outputEdit(d)->text();
        },
        [&](ModalAnswerer &a) { a.queueFile(inputPath); });
    // One reading after each step: browsing, switching to encryption and switching back.
    QCOMPARE(outFields, (QStringList{typed, typed, typed}));
}

void TestFileEncryption::typedInputGetsOutputProposed()
{
    const QString first = dir->filePath(QStringLiteral("a.pdf"));
    const QString second = dir->filePath(QStringLiteral("b.txt"));
    const QString mine = dir->filePath(QStringLiteral("mine.gpg"));
    QStringList outFields;
    runDialog([&](QDialog *d) {
        child<QRadioButton>(d, "encryptRadio")->click();
        QLineEdit *input = inputEdit(d);
        // keyClicks() sends one key event for each character, as a user does, so the proposal has
        // to keep up with a half-typed name and be right at the last letter.
        QTest::keyClicks(input, first);
        outFields << outputEdit(d)->text();
        // The proposal follows a changed input.
        input->selectAll();
        QTest::keyClicks(input, second);
        outFields << outputEdit(d)->text();
        // An output the user typed stays whatever the input becomes.
        outputEdit(d)->selectAll();
        QTest::keyClicks(outputEdit(d), mine);
        // The cursor is at the end of the field, so the input becomes b.txt.old. A proposal still
        // following it would read b.txt.old.asc in place of the typed name.
        QTest::keyClicks(input, QStringLiteral(".old"));
        outFields << outputEdit(d)->text();
    });
    QCOMPARE(outFields, (QStringList{first + QStringLiteral(".asc"), second + QStringLiteral(".asc"), mine}));
}

void TestFileEncryption::unusableOutputRunsNothing_data()
{
    QTest::addColumn<QString>("mode");   // the radio button
    QTest::addColumn<QString>("output"); // under the test's folder; "-" for an empty field
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the output path

    // Shared by three rows: the message for an empty output is the same in each mode.
    const QString none = QStringLiteral("There is no output file: enter the file to write to under Output.");
    QTest::newRow("encrypt, empty") << "encryptRadio"
                                    << "-" << DialogTitle << none;
    QTest::newRow("decrypt, empty") << "decryptRadio"
                                    << "-" << DialogTitle << none;
    QTest::newRow("sign, empty") << "signRadio"
                                 << "-" << DialogTitle << none;
    // The output is the folder "sub", which the test creates; %1 is filled in by the test, because
    // the temporary path is not known when the table is built.
    QTest::newRow("encrypt, a folder") << "encryptRadio"
                                       << "sub"
                                       << "Encrypt / Decrypt File"
                                       << "Cannot write file %1:\nIt is a folder.";
    QTest::newRow("decrypt, no such folder") << "decryptRadio"
                                             << "missing/out.txt"
                                             << "Encrypt / Decrypt File"
                                             << "Cannot write file %1:\nNo such folder.";
}

void TestFileEncryption::unusableOutputRunsNothing()
{
    QFETCH(QString, mode);
    QFETCH(QString, output);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    const QByteArray plain = binarySample();
    writeFile(inputPath, plain);
    // filesIn() lists no folders, so this one does not appear in `before`.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sub")));
    const QString outputPath = output == QLatin1String("-") ? QString() : dir->filePath(output);
    const QStringList before = filesIn(dir);
    // Both flags start with the value that fails, so that steps which never ran cannot pass the
    // test.
    bool busyAfterOk = true;
    bool openAfterOk = false;
    runDialog(
        [&](QDialog *d) {
            child<QRadioButton>(d, mode.toLatin1().constData())->click();
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            // A key is ticked so that a bad output is the one thing wrong; otherwise the encrypt
            // rows could fail for want of a recipient.
            d->findChild<KeyList *>()->setChecked({AliceId});
            // The box comes inside OK, before any job starts.
            clickOk(d);
            // Read right after the click, without running the event loop: a job started and
            // quickly finished would go unnoticed if the test waited first.
            busyAfterOk = static_cast<FileEncryptionDialog *>(d)->isBusy();
            openAfterOk = d->isVisible();
        },
        [&](ModalAnswerer &a) { queueBoxButton(a, QMessageBox::Ok); });
    QVERIFY(!busyAfterOk);
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, title);
    // Rows without a placeholder are compared as they stand, since arg() on a text without %1
    // prints a warning.
    QCOMPARE(seen.first().text, text.contains(QLatin1String("%1")) ? text.arg(outputPath) : text);
    QCOMPARE(filesIn(dir), before);
    QCOMPARE(readFile(inputPath), plain);
}

void TestFileEncryption::cancelledFileDialogEmptiesField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("caption");

    QTest::newRow("input") << "inputBrowseButton"
                           << "inputFileEdit"
                           << "outputFileEdit"
                           << "Open File";
    QTest::newRow("output") << "outputBrowseButton"
                            << "outputFileEdit"
                            << "inputFileEdit"
                            << "Save File";
}

void TestFileEncryption::cancelledFileDialogEmptiesField()
{
    QFETCH(QString, button);
    QFETCH(QString, emptied);
    QFETCH(QString, kept);
    QFETCH(QString, caption);
    // Never created: the fields are filled with a path, but no job touches it.
    const QString path = dir->filePath(QStringLiteral("some.file"));
    // Starts with text, so the field counts as emptied only if the steps really read an empty one.
    QString emptiedText = QStringLiteral("unchanged"), keptText;
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(path);
            // Both fields get the same path, so that one check covers either row: the browsed
            // field must lose it and the other must keep it.
            outputEdit(d)->setText(path);
            child<QPushButton>(d, button.toLatin1().constData())->click();
            emptiedText = child<QLineEdit>(d, emptied.toLatin1().constData())->text();
            keptText = child<QLineEdit>(d, kept.toLatin1().constData())->text();
        },
        [&](ModalAnswerer &a) { a.queueReject(); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, caption);
    QCOMPARE(emptiedText, QString());
    QCOMPARE(keptText, path);
}

void TestFileEncryption::encryptThenDecryptKeepsBytes()
{
    const QByteArray plain = binarySample();
    const QString plainPath = dir->filePath(QStringLiteral("sample.bin"));
    const QString encryptedPath = plainPath + QStringLiteral(".asc");
    const QString decryptedPath = dir->filePath(QStringLiteral("back.bin"));
    writeFile(plainPath, plain);

    // Starts true, the failing value: only the answer to the "Done" box can turn it false.
    bool visibleAtDone = true;
    QPointer<QDialog> running;
    // Used for both runs below. It notes whether the dialog is still on screen at the moment the
    // "Done" box is up; a dialog already destroyed counts as not visible.
    const auto doneAnswer = [&](ModalAnswerer &a) {
        a.queue([&](QWidget *box) {
            visibleAtDone = running && running->isVisible();
            static_cast<QMessageBox *>(box)->accept();
        });
    };

    runDialog(
        [&](QDialog *d) {
            running = d;
            child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(plainPath);
            outputEdit(d)->setText(encryptedPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            okAndWait(d);
        },
        doneAnswer);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!visibleAtDone);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Done"));
    QCOMPARE(seen.first().text, QStringLiteral("Output saved to ") + encryptedPath);

    const QByteArray encrypted = readFile(encryptedPath);
    QVERIFY(encrypted.startsWith("-----BEGIN PGP MESSAGE-----"));
    int code = -1;
    // GnuPG itself reads the message back, so an error that the dialog's encryption and decryption
    // had in common would still be found.
    QCOMPARE(gpgDecrypt(encrypted, QString(), &code), plain);
    QCOMPARE(code, 0);
    // Encrypted for the ticked key only.
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, encrypted);
    // The key list holds two keys and one is ticked. Each recipient adds one such packet, so a
    // second would mean that the message was also readable with another key.
    QCOMPARE(packets.count("pubkey enc packet"), 1);

    // The first run left it false; without the reset the second check would prove nothing.
    visibleAtDone = true;
    // No radio button is pressed here, as the dialog opens in decrypt mode.
    runDialog(
        [&](QDialog *d) {
            running = d;
            inputEdit(d)->setText(encryptedPath);
            outputEdit(d)->setText(decryptedPath);
            okAndWait(d);
        },
        doneAnswer);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!visibleAtDone);
    QVERIFY(doneBox(seen));
    QCOMPARE(readFile(decryptedPath), plain);
}

void TestFileEncryption::decryptsGpgCommandLineOutput_data()
{
    QTest::addColumn<bool>("armor");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("binary message") << false << false;
    QTest::newRow("armored message") << true << false;
    // Input and output are the same path, so the message must be read completely before the result
    // takes its place.
    QTest::newRow("output replaces the input file") << false << true;
}

void TestFileEncryption::decryptsGpgCommandLineOutput()
{
    QFETCH(bool, armor);
    QFETCH(bool, inPlace);
    const QByteArray plain = binarySample();
    // Without the trust model option GnuPG would not accept, in a run without questions, a key
    // nobody has certified.
    QStringList args{QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--recipient"), AliceId,
                     QStringLiteral("--encrypt")};
    if (armor)
        args.prepend(QStringLiteral("--armor"));
    int code = -1;
    const QByteArray message = runGpg(args, plain, &code);
    QCOMPARE(code, 0);
    // Makes sure the input has the format the row is named for, before the dialog sees it.
    QCOMPARE(message.startsWith("-----BEGIN PGP MESSAGE-----"), armor);

    const QString inputPath = dir->filePath(QStringLiteral("message.gpg"));
    const QString outputPath = inPlace ? inputPath : dir->filePath(QStringLiteral("plain.bin"));
    writeFile(inputPath, message);
    // With this file written, the output exists in each row, in-place or not, and so the replace
    // question is expected in all of them.
    if (!inPlace)
        writeFile(outputPath, "an older file, replaced once the user agrees");
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            okAndWait(d);
        },
        [](ModalAnswerer &a) { queueBoxButton(a, QMessageBox::Yes); });
    QCOMPARE(result, int(QDialog::Accepted));
    // The question and then "Done". Just the question has a queued answer.
    QCOMPARE(seen.size(), 2);
    QVERIFY(isReplaceQuestion(seen.first(), outputPath));
    QCOMPARE(seen.last().text, QStringLiteral("Output saved to ") + outputPath);
    QCOMPARE(readFile(outputPath), plain);
}

void TestFileEncryption::noKeyTickedWritesNothing()
{
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    const QString outputPath = inputPath + QStringLiteral(".asc");
    writeFile(inputPath, binarySample());
    // The output exists, yet the test expects a single box: the missing recipient is reported
    // before anybody is asked about replacing the file.
    writeFile(outputPath, "old");
    bool openAfterOk = false;
    runDialog([&](QDialog *d) {
        child<QRadioButton>(d, "encryptRadio")->click();
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        okAndWait(d);
        openAfterOk = d->isVisible();
    });
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Encrypt"));
    QCOMPARE(seen.first().text, QStringLiteral("No recipient is ticked: tick the boxes of the recipients' keys."));
    QCOMPARE(readFile(outputPath), QByteArray("old"));
}

void TestFileEncryption::unreadableInputWritesNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << "missing.bin"
                                  << "No such file or directory";
    QTest::newRow("a folder") << "folder"
                              << "Not a regular file";
    // Opening a FIFO blocks until a writer comes, which none does.
    QTest::newRow("a named pipe") << "fifo"
                                  << "Not a regular file";
    // No reason is named for an empty path: the test then checks that some text follows the
    // prefix, whatever it says.
    QTest::newRow("empty field") << ""
                                 << "";
}

void TestFileEncryption::unreadableInputWritesNothing()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    // Mode 0600 lets the process open the pipe, so the refusal must come from the kind of file and
    // not from its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
    const QString inputPath = input.isEmpty() ? QString() : dir->filePath(input);
    const QString outputPath = dir->filePath(QStringLiteral("out.asc"));
    // Being there, it raises the replace question, and its content shows afterwards whether
    // anything was written.
    writeFile(outputPath, "old");
    bool openAfterOk = false;
    DebugCapture capture;
    // Encryption of empty input would succeed: it must not be reached. The old file may go, but
    // a failed run keeps it all the same.
    runDialog(
        [&](QDialog *d) {
            child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            okAndWait(d);
            openAfterOk = d->isVisible();
        },
        [](ModalAnswerer &a) { queueBoxButton(a, QMessageBox::Yes); });
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 2);
    // The question comes before the input is looked at. It is taken off the list here, which
    // leaves the error box as the first entry.
    QVERIFY(isReplaceQuestion(seen.takeFirst(), outputPath));
    QCOMPARE(seen.first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Encrypt / Decrypt File"));
    const QString prefix = QStringLiteral("Cannot read file %1:\n").arg(inputPath);
    // The size check asks for at least one character between the prefix and the final full stop,
    // so that a box with an empty reason fails.
    QVERIFY2(seen.first().text.startsWith(prefix) && seen.first().text.endsWith(QLatin1Char('.')) &&
                 seen.first().text.size() > prefix.size() + 1,
             qPrintable(seen.first().text));
    if (!reason.isEmpty())
        QVERIFY2(seen.first().text.contains(reason), qPrintable(seen.first().text));
    // The log must name the path too, apart from what the box tells the user.
    QVERIFY(capture.lines().contains(QStringLiteral("couldn't open file: ") + inputPath));
    QCOMPARE(readFile(outputPath), QByteArray("old"));
}

void TestFileEncryption::emptyMessageDecryptsToEmptyFile()
{
    // Nothing is what the message holds: it replaces the old file like any other output.
    const QString inputPath = dir->filePath(QStringLiteral("empty.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("empty"));
    // A valid message with no content, which differs from an empty input file: decrypting it
    // succeeds.
    writeFile(inputPath, gpgEncrypt(QByteArray(), {AliceId}));
    writeFile(outputPath, "old");
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            okAndWait(d);
        },
        [](ModalAnswerer &a) { queueBoxButton(a, QMessageBox::Yes); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(seen.size(), 2);
    QVERIFY(isReplaceQuestion(seen.first(), outputPath));
    QVERIFY(doneBox(seen));
    // Needed besides the comparison below, because readFile() returns an empty array for a missing
    // file as well.
    QVERIFY(QFile::exists(outputPath));
    QCOMPARE(readFile(outputPath), QByteArray());
}

void TestFileEncryption::unwritableOutputKeepsOldFile_data()
{
    QTest::addColumn<bool>("underRegularFile");
    QTest::addColumn<QString>("reason");

    // Permission bits do not stop root: these targets fail for every user.
    QTest::newRow("folder is a regular file") << true << "";
    QTest::newRow("write fails half way") << false << "File too large";
}

void TestFileEncryption::unwritableOutputKeepsOldFile()
{
    QFETCH(bool, underRegularFile);
    QFETCH(QString, reason);
    // Random data does not compress. Armour turns 3 bytes into 4 characters, so 600000 bytes
    // become more than 800000, far above the limit of 65536 set below.
    const QByteArray plain = randomBytes(600000);
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    writeFile(inputPath, plain);
    QString outputPath;
    if (underRegularFile) {
        // The input file stands where a folder would have to be, so nothing can be created under
        // this path.
        outputPath = inputPath + QStringLiteral("/sample.bin.asc");
    } else {
        outputPath = dir->filePath(QStringLiteral("sample.bin.asc"));
        writeFile(outputPath, "the old file");
    }
    bool openAfterOk = false;
    runDialog(
        [&](QDialog *d) {
            child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            if (underRegularFile) {
                okAndWait(d);
            } else {
                // The armored output is larger than files may grow: its write fails after some bytes.
                FileSizeLimit limit(64 * 1024);
                // The wait is inside the block: the limit must last until the job has ended and
                // must be lifted before anything else is written.
                okAndWait(d);
            }
            openAfterOk = d->isVisible();
        },
        [&](ModalAnswerer &a) {
            // Just the second row has an old file to ask about; an answer queued in the other row
            // would be spent on its error box.
            if (!underRegularFile)
                queueBoxButton(a, QMessageBox::Yes);
        });
    QVERIFY(openAfterOk);
    // Removing the question here lets the checks below serve both rows, with the error box as the
    // single entry.
    if (!underRegularFile)
        QVERIFY(isReplaceQuestion(seen.takeFirst(), outputPath));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Encrypt / Decrypt File"));
    const QString prefix = QStringLiteral("Cannot write file %1:\n").arg(outputPath);
    QVERIFY2(seen.first().text.startsWith(prefix) && seen.first().text.size() > prefix.size() + 1,
             qPrintable(seen.first().text));
    if (!reason.isEmpty())
        QVERIFY2(seen.first().text.contains(reason), qPrintable(seen.first().text));
    if (underRegularFile) {
        // The path went through the input file, which must have survived the attempt.
        QCOMPARE(readFile(inputPath), plain);
    } else {
        QCOMPARE(readFile(outputPath), QByteArray("the old file"));
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("sample.bin"), QStringLiteral("sample.bin.asc")}));
    }
}

void TestFileEncryption::cancelMidwayLeavesNothing_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("existingOutput");

    QTest::newRow("encrypt, new output file") << true << false;
    QTest::newRow("encrypt, existing output file") << true << true;
    // Decrypted data is the secret itself: not a byte of it may stay behind.
    QTest::newRow("decrypt, new output file") << false << false;
    QTest::newRow("decrypt, existing output file") << false << true;
}

void TestFileEncryption::cancelMidwayLeavesNothing()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, existingOutput);
    // The inputs are only read: every row takes the same ones, made by the first row that needs
    // them, in a folder of their own; the outputs go to the row's folder.
    if (!largeInputs) {
        largeInputs = std::make_unique<QTemporaryDir>();
        QVERIFY(largeInputs->isValid());
        // 128 MiB, enough for GnuPG to report progress several times before it is done.
        writeRandomFile(largeInputs->filePath(QStringLiteral("large.bin")), 128 * 1024 * 1024);
    }
    const QString plainPath = largeInputs->filePath(QStringLiteral("large.bin"));
    const QString sealedPath = plainPath + QStringLiteral(".gpg");
    const QString inputPath = encrypt ? plainPath : sealedPath;
    const QString outputPath = dir->filePath(encrypt ? QStringLiteral("large.bin.asc") : QStringLiteral("back.bin"));
    // Made by the first decrypt row and reused by the next: encrypting this much with a slow
    // cipher takes time.
    if (!encrypt && !QFileInfo::exists(sealedPath)) {
        int code = -1;
        // Triple DES decrypts at a fraction of the speed of AES: long enough to be cancelled
        // half way, where AES would be done before the first progress report.
        runGpg({QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--compress-algo"),
                QStringLiteral("none"), QStringLiteral("--cipher-algo"), QStringLiteral("3DES"),
                QStringLiteral("--recipient"), AliceId, QStringLiteral("--output"), sealedPath,
                QStringLiteral("--encrypt"), plainPath},
               QByteArray(), &code);
        QCOMPARE(code, 0);
    }
    if (existingOutput)
        writeFile(outputPath, "the old file");
    // Taken after the old output was written, so it is the exact listing a cancelled run has to
    // leave behind.
    const QStringList before = filesIn(dir);

    // Each of these starts with the value that fails its check below.
    bool barWhileRunning = false, streamed = false, openAfterCancel = false, barAfterCancel = true;
    bool okAfterCancel = false;
    QStringList filesAfterCancel;
    QByteArray outputAfterCancel;
    int boxesAfterCancel = -1;
    QString statusAfterCancel;
    // The steps need the list of windows while the dialog still runs, but `seen` is filled after
    // it closes. The nested callback sets this pointer before exec() starts.
    ModalAnswerer *answerer = nullptr;
    runDialog(
        [&](QDialog *d) {
            if (encrypt)
                child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            QProgressBar *bar = child<QProgressBar>(d, "progressBar");
            // Cancel as soon as GnuPG reports a part of the input as done: a wait in the event
            // loop would see the first report only when the flood of reports has ended, by
            // which time a decryption is over.
            int boxesBeforeCancel = -1;
            const QMetaObject::Connection onProgress = connect(bar, &QProgressBar::valueChanged, d, [&](int value) {
                // Acts once, and only on real progress: a maximum of 0 is a bar without a known
                // total, and a value of 0 tells of no byte done.
                if (streamed || bar->maximum() == 0 || value <= 0)
                    return;
                // Set before the click, so that a report arriving while the cancel is handled does
                // not press the button again.
                streamed = true;
                boxesBeforeCancel = int(answerer->seen.size());
                button(d, QDialogButtonBox::Cancel)->click();
            });
            clickOk(d);
            // Read before the event loop runs again, so the bar must be shown by OK itself.
            barWhileRunning = bar->isVisible();
            auto *dialog = static_cast<FileEncryptionDialog *>(d);
            (void)QTest::qWaitFor([&] { return streamed || !dialog->isBusy(); }, 120000);
            // The second run below has to reach its end, so nothing may press Cancel on progress
            // any more.
            disconnect(onProgress);
            if (!waitForJobs())
                jobsDone = false;
            openAfterCancel = d->isVisible();
            barAfterCancel = bar->isVisible();
            okAfterCancel = button(d, QDialogButtonBox::Ok)->isEnabled();
            filesAfterCancel = filesIn(dir);
            outputAfterCancel = readFile(outputPath);
            // Counts the windows that came after the cancel. If the cancel never happened, the
            // count before it is still -1 and the difference is at least 1, so the comparison with
            // 0 fails.
            boxesAfterCancel = int(answerer->seen.size()) - boxesBeforeCancel;
            statusAfterCancel = child<QLabel>(d, "statusLabel")->text();
            // The same request again, through to its end.
            okAndWait(d);
        },
        [&](ModalAnswerer &a) {
            answerer = &a;
            // Asked before each run while the old file is there.
            if (existingOutput) {
                // Two runs, two questions: the cancelled run must have left the old file in place
                // for the second question to come.
                queueBoxButton(a, QMessageBox::Yes);
                queueBoxButton(a, QMessageBox::Yes);
            }
        });
    QVERIFY(barWhileRunning);
    QVERIFY(streamed);
    QVERIFY(openAfterCancel);
    QVERIFY(!barAfterCancel);
    QVERIFY(okAfterCancel);
    QCOMPARE(boxesAfterCancel, 0);
    QCOMPARE(statusAfterCancel, QStringLiteral("Cancelled"));
    // No output, no partial file under another name, and the old file as it was.
    QCOMPARE(filesAfterCancel, before);
    // With no old file readFile() gives an empty array for the missing output; the listing above
    // tells missing from empty.
    QCOMPARE(outputAfterCancel, existingOutput ? QByteArray("the old file") : QByteArray());

    QCOMPARE(result, int(QDialog::Accepted));
    if (existingOutput) {
        // Two questions and the "Done" box of the second run; the cancelled run adds no box of its
        // own.
        QCOMPARE(seen.size(), 3);
        QVERIFY(isReplaceQuestion(seen.takeFirst(), outputPath));
        QVERIFY(isReplaceQuestion(seen.takeFirst(), outputPath));
    }
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Done"));
    QStringList after = before;
    if (!existingOutput) {
        after.append(QFileInfo(outputPath).fileName());
        // filesIn() returns names in sorted order, so the appended one has to be moved to its
        // place.
        after.sort();
    }
    QCOMPARE(filesIn(dir), after);
    QFile output(outputPath);
    QVERIFY(output.open(QIODevice::ReadOnly));
    if (encrypt) {
        QVERIFY(output.read(64).startsWith("-----BEGIN PGP MESSAGE-----"));
        // Armour makes the message larger than the random input it holds.
        QVERIFY(output.size() > QFileInfo(plainPath).size());
    } else {
        QFile plain(plainPath);
        QVERIFY(plain.open(QIODevice::ReadOnly));
        // Checked first, since the loop below ends with the plain file and would not notice extra
        // bytes at the end of the output.
        QCOMPARE(output.size(), plain.size());
        // Compared piece by piece: hashing both would take longer than the decryption.
        while (!plain.atEnd())
            QVERIFY(output.read(1024 * 1024) == plain.read(1024 * 1024));
    }
}

void TestFileEncryption::decryptedFileIsOwnerOnly_data()
{
    QTest::addColumn<int>("oldMode"); // of the file the output replaces; -1: there is none

    QTest::newRow("new file") << -1;
    // Replacing a file would keep its permissions, and hand the secret to its readers.
    QTest::newRow("replaces a file readable by all") << 0644;
    QTest::newRow("replaces a file writable by all") << 0666;
}

void TestFileEncryption::decryptedFileIsOwnerOnly()
{
    QFETCH(int, oldMode);
    // Without care a new file would be readable by everyone under this mask.
    Umask mask(022);
    const QByteArray plain = binarySample();
    const QString inputPath = dir->filePath(QStringLiteral("secret.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("secret"));
    writeFile(inputPath, gpgEncrypt(plain, {AliceId}));
    if (oldMode >= 0) {
        writeFile(outputPath, "public, once");
        // chmod() is not subject to the mask, whereas creation is: under 022 a file asked for as
        // 0666 would come out as 0644, and the last row could not be set up.
        QCOMPARE(::chmod(QFile::encodeName(outputPath).constData(), mode_t(oldMode)), 0);
        QCOMPARE(modeOf(outputPath), mode_t(oldMode));
    }
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            okAndWait(d);
        },
        [&](ModalAnswerer &a) {
            if (oldMode >= 0)
                queueBoxButton(a, QMessageBox::Yes);
        });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(doneBox(seen));
    QCOMPARE(readFile(outputPath), plain);
    // The same mode in each row: 0600 neither follows from the mask, which would allow 0644, nor
    // from the file that was replaced.
    QCOMPARE(modeOf(outputPath), mode_t(0600));
}

void TestFileEncryption::existingOutputNeedsConsent_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("replace"); // the answer to the question

    QTest::newRow("encrypt, Yes replaces") << true << true;
    QTest::newRow("encrypt, No keeps") << true << false;
    QTest::newRow("decrypt, Yes replaces") << false << true;
    QTest::newRow("decrypt, No keeps") << false << false;
}

void TestFileEncryption::existingOutputNeedsConsent()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, replace);
    const QByteArray plain = binarySample();
    const QString inputPath = dir->filePath(encrypt ? QStringLiteral("sample.bin") : QStringLiteral("sample.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("chosen.out"));
    // Each mode gets an input it can process, so that a Yes leads to a finished job.
    writeFile(inputPath, encrypt ? plain : gpgEncrypt(plain, {AliceId}));
    const QByteArray old("the old file, which only a Yes may replace");
    writeFile(outputPath, old);
    const QStringList before = filesIn(dir);

    bool fileDialogAsks = true, busyAfterOk = true, openAfterOk = false;
    runDialog(
        [&](QDialog *d) {
            if (encrypt)
                child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(inputPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            // Returns once the file dialog has been accepted, so the output field is filled before
            // OK is pressed.
            child<QPushButton>(d, "outputBrowseButton")->click();
            clickOk(d);
            busyAfterOk = static_cast<FileEncryptionDialog *>(d)->isBusy();
            if (!waitForJobs())
                jobsDone = false;
            openAfterOk = d->isVisible();
        },
        [&](ModalAnswerer &a) {
            // The output chosen in the file dialog: the question comes once, on OK.
            a.queue([&](QWidget *w) {
                auto *fileDialog = qobject_cast<QFileDialog *>(w);
                if (!fileDialog)
                    return;
                // The file dialog must not ask about overwriting, or the user would answer the
                // same question twice, here and again on OK.
                fileDialogAsks = !fileDialog->testOption(QFileDialog::DontConfirmOverwrite);
                fileDialog->selectFile(outputPath);
                // The name is also written into the line edit of Qt's own dialog, from which the
                // accepted file is read; selectFile() alone may not have filled it.
                if (auto *nameEdit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    nameEdit->setText(outputPath);
                // done() is protected in QFileDialog but public in QDialog, hence the cast. The
                // call is virtual and still reaches the file dialog's own version.
                static_cast<QDialog *>(fileDialog)->done(QDialog::Accepted);
            });
            queueBoxButton(a, replace ? QMessageBox::Yes : QMessageBox::No);
        });
    QVERIFY(!fileDialogAsks);
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen.takeFirst().title, QStringLiteral("Save File"));
    const Seen question = seen.takeFirst();
    QVERIFY2(isReplaceQuestion(question, outputPath), qPrintable(question.text));
    // The output existed beforehand, so the listing is the same after a Yes and after a No; any
    // difference is a leftover.
    QCOMPARE(filesIn(dir), before);
    if (replace) {
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(doneBox(seen));
        const QByteArray written = readFile(outputPath);
        if (encrypt)
            QCOMPARE(gpgDecrypt(written), plain);
        else
            QCOMPARE(written, plain);
    } else {
        // No starts nothing: the dialog stays for another name, and the old file is untouched.
        QVERIFY(!busyAfterOk);
        QVERIFY(openAfterOk);
        QCOMPARE(seen.size(), 0);
        QCOMPARE(readFile(outputPath), old);
    }
}

void TestFileEncryption::fiftyMegabytesThroughMainWindow()
{
    const QByteArray plain = randomBytes(50 * 1024 * 1024);
    const QString plainPath = dir->filePath(QStringLiteral("big.bin"));
    const QString encryptedPath = plainPath + QStringLiteral(".asc");
    const QString decryptedPath = dir->filePath(QStringLiteral("big.out"));
    writeFile(plainPath, plain);

    MainWindow window;
    // The window starts jobs of its own, which must be over before the dialog asks for one.
    QVERIFY(waitForJobs());
    QAction *action = window.findChild<QAction *>(QStringLiteral("fileEncryptionAction"));
    QVERIFY(action);
    QElapsedTimer clock;
    qint64 encryptMs = 0, decryptMs = 0;
    {
        // Each run has its own answerer, so the second doneBox() check cannot be met by the box of
        // the first run.
        ModalAnswerer answerer;
        queueSteps(answerer, [&](QDialog *d) {
            child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(plainPath);
            outputEdit(d)->setText(encryptedPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            clock.start();
            okAndWait(d);
            encryptMs = clock.elapsed();
        });
        // trigger() comes back after the dialog has closed, so the flags and times set by the
        // steps are complete here.
        action->trigger();
        QVERIFY(jobsDone);
        QVERIFY(doneBox(answerer.seen));
    }
    {
        ModalAnswerer answerer;
        queueSteps(answerer, [&](QDialog *d) {
            inputEdit(d)->setText(encryptedPath);
            outputEdit(d)->setText(decryptedPath);
            clock.start();
            okAndWait(d);
            decryptMs = clock.elapsed();
        });
        action->trigger();
        QVERIFY(jobsDone);
        QVERIFY(doneBox(answerer.seen));
    }
    // The times are printed for information; no limit is checked, as they depend on the machine.
    qInfo("50 MiB: encrypt %lld ms, decrypt %lld ms", encryptMs, decryptMs);
    QVERIFY(readFile(decryptedPath) == plain);
}

void TestFileEncryption::fileCommandEndsOnce_data()
{
    // encrypt, decrypt, sign, verify a file; message, plain: into a file named in the file
    // dialog; cancelled: a message whose passphrase prompt is closed
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("inputThere");
    QTest::addColumn<bool>("outputGiven"); // message, plain: a file chosen in the file dialog
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("boxes"); // titles of the windows the user saw
    QTest::addColumn<QString>("status");    // %1: the output

    const QString decrypted = QStringLiteral("Decrypted into %1");
    const QStringList none;
    const QStringList save{QStringLiteral("Save File")};
    QTest::newRow("encrypt a file") << "encrypt" << true << true << true << none << "";
    QTest::newRow("decrypt a file") << "decrypt" << true << true << true << none << decrypted;
    QTest::newRow("sign a file") << "sign" << true << true << true << none << "";
    QTest::newRow("verify a signature") << "verify" << true << true << true << none << "";
    QTest::newRow("decrypt a message into a file") << "message" << true << true << true << save << decrypted;
    QTest::newRow("save plain data into a file") << "plain" << true << true << true << save << "Saved %1";
    QTest::newRow("missing input") << "decrypt" << false << true << false << QStringList{DialogTitle} << "";
    QTest::newRow("no output named") << "encrypt" << true << false << false << QStringList{DialogTitle} << "";
    QTest::newRow("file dialog closed") << "message" << true << false << false << save << "";
    // Two windows in this order: the output is chosen first and the passphrase asked for after it.
    QTest::newRow("passphrase prompt closed")
        << "cancelled" << true << true << false << QStringList{"Save File", "Enter Password"} << "Cancelled";
}

// Every way a file command goes ends in one finished(), after which the command is gone and
// the slot free; what it wrote is what GnuPG reads back.
void TestFileEncryption::fileCommandEndsOnce()
{
    QFETCH(QString, operation);
    QFETCH(bool, inputThere);
    QFETCH(bool, outputGiven);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, boxes);
    QFETCH(QString, status);
    const QByteArray plain = binarySample();
    const QString plainPath = dir->filePath(QStringLiteral("sample.bin"));
    const QString sealedPath = dir->filePath(QStringLiteral("sample.bin.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("out"));
    writeFile(plainPath, plain);
    const QByteArray sealed = gpgEncrypt(plain, {AliceId});
    writeFile(sealedPath, sealed);
    // For this row `outputPath` holds a detached signature made by GnuPG, and the command gets it
    // as its input together with the file it signs.
    if (operation == QLatin1String("verify")) {
        int code = -1;
        runGpg({QStringLiteral("--local-user"), AliceId, QStringLiteral("--output"), outputPath,
                QStringLiteral("--detach-sign"), plainPath},
               QByteArray(), &code);
        QCOMPARE(code, 0);
    }
    // Taken after all inputs are in place, the signature included, so that a failed command must
    // leave exactly these files.
    const QStringList before = filesIn(dir);

    QWidget parent;
    auto *slot = new JobSlot(&parent, nullptr);
    const QString missing = dir->filePath(QStringLiteral("missing"));
    const QString given = outputGiven ? outputPath : QString();
    FileCommand *command = nullptr;
    if (operation == QLatin1String("message")) {
        command = FileCommand::decryptMessage(QString::fromLatin1(sealed), *services, &parent);
    } else if (operation == QLatin1String("cancelled")) {
        command = FileCommand::decryptMessage(QString::fromLatin1(symmetricMessage(plain)), *services, &parent);
    } else if (operation == QLatin1String("plain")) {
        // A copy of its own: the command wipes the data it was given.
        command = FileCommand::savePlainData(QByteArray(plain.constData(), plain.size()), *services, &parent);
    } else if (operation == QLatin1String("verify")) {
        command = new FileCommand(FileCommand::Verify, outputPath, plainPath, *services, &parent);
    } else {
        const bool decrypt = operation == QLatin1String("decrypt");
        // A missing input takes precedence over the operation; otherwise decryption reads the
        // sealed file, while encryption and signing read the plain one.
        const QString input = !inputThere ? missing : decrypt ? sealedPath : plainPath;
        const auto mode = decrypt                              ? FileCommand::Decrypt
                          : operation == QLatin1String("sign") ? FileCommand::Sign
                                                               : FileCommand::Encrypt;
        command = new FileCommand(mode, input, given, *services, &parent);
        // The key is looked up by its id, so the order of the rows in the key list does not
        // matter.
        for (int row = 0; row < services->keys()->rowCount(); ++row) {
            if (services->keys()->key(row).keyId() == AliceId)
                command->setRecipients({services->keys()->key(row)});
        }
    }
    // The command deletes itself, so the test must not touch the plain pointer after start(); this
    // one turns null when the command goes.
    QPointer<FileCommand> alive(command);
    QSignalSpy finished(command, &Command::finished);
    QSignalSpy statusShown(slot, &JobSlot::statusShown);
    // Starts as the opposite of what the row expects, so the comparison fails if finished() never
    // comes.
    bool succeeded = !succeeds;
    QList<Core::Signature> signatures;
    // The results have to be read while the signal is delivered: by the time the checks below run,
    // the command no longer exists.
    connect(command, &Command::finished, this, [&] {
        succeeded = command->succeeded();
        signatures = command->signatures();
    });
    ModalAnswerer answerer;
    // These three operations ask for the output in a file dialog. Its answer is queued first
    // because that window comes before the passphrase prompt.
    if (operation == QLatin1String("message") || operation == QLatin1String("plain") ||
        operation == QLatin1String("cancelled")) {
        if (outputGiven)
            answerer.queueFile(outputPath);
        else
            answerer.queueReject();
    }
    if (operation == QLatin1String("cancelled"))
        answerer.queueReject();
    command->start();
    QVERIFY(waitForJobs());
    // Deletion may come in a later turn of the event loop than the end of the job, so this retries
    // instead of checking once.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!slot->isBusy());
    QCOMPARE(succeeded, succeeds);
    QStringList titles;
    for (const Seen &s : std::as_const(answerer.seen))
        titles.append(s.title);
    QCOMPARE(titles, boxes);
    // The last status shown counts. A command that showed none compares as an empty text, which is
    // what the rows with an empty status expect.
    QCOMPARE(statusShown.isEmpty() ? QString() : statusShown.last().first().toString(),
             status.contains(QLatin1String("%1")) ? status.arg(outputPath) : status);

    if (!succeeds) {
        QCOMPARE(filesIn(dir), before);
    } else if (operation == QLatin1String("encrypt")) {
        QCOMPARE(gpgDecrypt(readFile(outputPath)), plain);
    } else if (operation == QLatin1String("sign")) {
        int code = -1;
        // Verifying the signature against the plain file proves that it is detached and covers
        // exactly these bytes.
        runGpg({QStringLiteral("--verify"), outputPath, plainPath}, QByteArray(), &code);
        QCOMPARE(code, 0);
    } else if (operation == QLatin1String("verify")) {
        QCOMPARE(signatures.size(), 1);
        QCOMPARE(signatures.first().status, Core::Signature::Good);
    } else {
        // Decrypted data, whichever way it came: all of it, for its owner only.
        QCOMPARE(readFile(outputPath), plain);
        QCOMPARE(modeOf(outputPath), mode_t(0600));
    }
}

// The dialog goes while its job runs (its window closes): the job is cancelled with it, and
// neither the output nor a partial file stays.
void TestFileEncryption::closingDialogCancelsAndLeavesNothing()
{
    const QString inputPath = dir->filePath(QStringLiteral("sealed.asc"));
    writeFile(inputPath, symmetricMessage(binarySample()));
    const QStringList before = filesIn(dir);
    ModalAnswerer answerer;
    QWidget parent;
    // On the heap, because the answer below deletes it in the middle of its job; the guarded
    // pointer then turns null, which the test checks.
    QPointer<FileEncryptionDialog> dialog = new FileEncryptionDialog(*services, &parent);
    // Shown without exec(), so that the dialog can be destroyed while its job runs without a
    // nested exec() on it to return from.
    dialog->setModal(false);
    dialog->show();
    inputEdit(dialog)->setText(inputPath);
    outputEdit(dialog)->setText(dir->filePath(QStringLiteral("plain.bin")));
    bool busyAtPrompt = false;
    answerer.queue([&](QWidget *w) {
        // GnuPG waits for the passphrase with the output open.
        busyAtPrompt = dialog->isBusy();
        delete dialog;
        // The right passphrase: a job that went on would now decrypt and commit the output.
        if (auto *prompt = qobject_cast<QInputDialog *>(w)) {
            prompt->setTextValue(SymmetricPassphrase);
            prompt->accept();
        }
    });
    // The prompt comes up during the click or the wait after it; by then the answer is already
    // queued.
    clickOk(dialog);
    QVERIFY(waitForJobs());
    QVERIFY(dialog.isNull());
    QVERIFY(busyAtPrompt);
    // The worker ends on its own: once it has let go of the files, nothing of the output is left.
    QTRY_COMPARE_WITH_TIMEOUT(openFilesUnder(dir->path()), QStringList(), 30000);
    QCOMPARE(filesIn(dir), before);
    // The prompt was the only window: a dialog that is gone reports neither success nor an error.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Enter Password"));
    // A wait cursor set for the job must have been taken back, although the dialog that started it
    // no longer exists.
    QVERIFY(!QApplication::overrideCursor());
}

// A second operation asked for while one runs (as the signature bar's recheck asks) is refused
// with a message; the first one goes on to its end.
void TestFileEncryption::secondOperationIsRefusedWithMessage()
{
    const QByteArray plain = binarySample();
    const QString inputPath = dir->filePath(QStringLiteral("sealed.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("plain.bin"));
    // Its decryption waits for the passphrase prompt: the job surely runs meanwhile.
    writeFile(inputPath, symmetricMessage(plain));
    QPointer<FileEncryptionDialog> running;
    bool busyAtPrompt = false;
    runDialog(
        [&](QDialog *d) {
            running = static_cast<FileEncryptionDialog *>(d);
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            okAndWait(d);
        },
        [&](ModalAnswerer &a) {
            a.queue([&](QWidget *w) {
                busyAtPrompt = running && running->isBusy();
                // Asks for a second operation from within the prompt's answer, at a moment when
                // the first job cannot have ended, as it still needs the passphrase.
                if (running)
                    running->executeAction();
                if (auto *prompt = qobject_cast<QInputDialog *>(w)) {
                    prompt->setTextValue(SymmetricPassphrase);
                    prompt->accept();
                }
            });
            // The refusal box is taken as it comes: closed.
        });
    QVERIFY(busyAtPrompt);
    QCOMPARE(result, int(QDialog::Accepted));
    QStringList titles;
    for (const Seen &s : std::as_const(seen))
        titles.append(s.title);
    // The refusal box and the prompt overlap, so the test fixes which windows appear and not their
    // order.
    titles.sort();
    QCOMPARE(titles,
             (QStringList{QStringLiteral("Done"), QStringLiteral("Enter Password"), QStringLiteral("Please Wait")}));
    // The refused request must not have disturbed the first one: its output is complete.
    QCOMPARE(readFile(outputPath), plain);
}

// A cancel is neither an error box nor silence: the dialog stays and says "Cancelled".
void TestFileEncryption::cancelledPromptSaysCancelled()
{
    const QString inputPath = dir->filePath(QStringLiteral("sealed.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("plain.bin"));
    writeFile(inputPath, symmetricMessage("secret"));
    const QStringList before = filesIn(dir);
    QString status;
    bool open = false;
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(inputPath);
            outputEdit(d)->setText(outputPath);
            okAndWait(d);
            open = d->isVisible();
            QLabel *label = child<QLabel>(d, "statusLabel");
            // A hidden label counts as no text, because a status nobody can see would not tell the
            // user anything.
            status = label->isVisible() ? label->text() : QString();
        },
        [](ModalAnswerer &a) { a.queueReject(); });
    QVERIFY(open);
    QCOMPARE(status, QStringLiteral("Cancelled"));
    // Just the prompt: no error box follows a cancel.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("Enter Password"));
    QCOMPARE(filesIn(dir), before);
}

void TestFileEncryption::binaryOutputIsNotArmoured_data()
{
    QTest::addColumn<QString>("mode");   // the radio button
    QTest::addColumn<QString>("ending"); // of the output proposed for binary packets

    QTest::newRow("encrypt") << "encryptRadio"
                             << ".gpg";
    QTest::newRow("sign") << "signRadio"
                          << ".sig";
}

// Armour stays the default; binary output is a choice, the proposed output's ending follows it,
// and GnuPG reads the packets written.
void TestFileEncryption::binaryOutputIsNotArmoured()
{
    QFETCH(QString, mode);
    QFETCH(QString, ending);
    const QByteArray plain = binarySample();
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    writeFile(inputPath, plain);
    QStringList proposals;
    bool armoredByDefault = false;
    runDialog(
        [&](QDialog *d) {
            child<QRadioButton>(d, mode.toLatin1().constData())->click();
            // The input is chosen through the file dialog and the output left to the proposal,
            // since the proposed name is what the check box has to change.
            child<QPushButton>(d, "inputBrowseButton")->click();
            auto *binary = child<QCheckBox>(d, "binaryCheck");
            // The box must be offered in this mode and be unticked, which makes armour the
            // default.
            armoredByDefault = binary->isVisible() && !binary->isChecked();
            proposals << outputEdit(d)->text();
            binary->click();
            proposals << outputEdit(d)->text();
            // Needed for the encrypt row, which would stop without a recipient.
            d->findChild<KeyList *>()->setChecked({AliceId});
            okAndWait(d);
        },
        [&](ModalAnswerer &a) { a.queueFile(inputPath); });
    QVERIFY(armoredByDefault);
    // For sample.bin the first proposal is sample.bin.asc in both rows; ticking the box turns it
    // into sample.bin.gpg or sample.bin.sig.
    QCOMPARE(proposals, (QStringList{inputPath + QStringLiteral(".asc"), inputPath + ending}));
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(doneBox(seen));
    // The test never typed this name: that the file is there shows the job wrote to the proposed
    // output.
    const QByteArray written = readFile(inputPath + ending);
    QVERIFY(!written.contains("-----BEGIN PGP"));
    // An OpenPGP packet starts with its tag bit set; armour is ASCII.
    QVERIFY(!written.isEmpty() && (uchar(written.at(0)) & 0x80));
    int code = -1;
    // A message is decrypted and compared; a signature holds no data of its own and is verified
    // against the input file.
    if (ending == QLatin1String(".gpg")) {
        QCOMPARE(gpgDecrypt(written, QString(), &code), plain);
    } else {
        runGpg({QStringLiteral("--verify"), inputPath + ending, inputPath}, QByteArray(), &code);
    }
    QCOMPARE(code, 0);
}

// Supplies main() with the application object the widgets need. The include after it is required
// because the class with Q_OBJECT is defined in a source file, so its generated code has to be
// compiled here.
QTEST_MAIN(TestFileEncryption)
#include "tst_fileencryption.moc"
