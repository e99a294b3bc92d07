#include "context.h"
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "keylist.h"
#include "startup.h"
#include "testsupport.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace TestSupport;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(4711);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// Every byte value, NUL and lone CR included, and text line ends of both kinds: none may change.
QByteArray binarySample()
{
    QByteArray bytes;
    for (int i = 0; i < 512; ++i)
        bytes.append(char(i % 256));
    bytes.append("line\r\nline\nline\r\x1a\0tail", 22);
    return bytes + randomBytes(70000);
}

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

void clickOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// The first "Done" box the user saw, or none.
const Seen *doneBox(const QList<Seen> &seen)
{
    for (const Seen &s : seen) {
        if (s.title == QLatin1String("Done"))
            return &s;
    }
    return nullptr;
}

// Keeps the process from writing files larger than `bytes` while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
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
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensInDecryptModeAndKeyListFollowsAction();
    void proposesOutputName_data();
    void proposesOutputName();
    void filledOutputIsNeverChanged();
    void cancelledFileDialogEmptiesField_data();
    void cancelledFileDialogEmptiesField();
    void encryptThenDecryptKeepsBytes();
    void decryptsGpgCommandLineOutput_data();
    void decryptsGpgCommandLineOutput();
    void noKeyTickedWritesNothing();
    void unreadableInputWritesNothing_data();
    void unreadableInputWritesNothing();
    void decryptionWithoutOutputWritesNothing();
    void unwritableOutputKeepsOldFile_data();
    void unwritableOutputKeepsOldFile();
    void fiftyMegabytesThroughMainWindow();

private:
    // Runs the dialog; `steps` act on it once it is on screen, and it is rejected afterwards
    // when they left it open. Answers for the windows the steps open are queued after.
    void runDialog(const std::function<void(QDialog *)> &steps,
                   const std::function<void(ModalAnswerer &)> &nested = nullptr);
    static void queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps);

    GpgME::Context *context = nullptr;
    QTemporaryDir *dir = nullptr;
    QList<Seen> seen;
    int result = -1;
};

void TestFileEncryption::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc")});
    context = new GpgME::Context();
}

void TestFileEncryption::init()
{
    dir = new QTemporaryDir();
    QVERIFY(dir->isValid());
    seen.clear();
    result = -1;
}

void TestFileEncryption::cleanup()
{
    delete dir;
    dir = nullptr;
}

void TestFileEncryption::cleanupTestCase()
{
    delete context;
    context = nullptr;
    stopAgent();
}

void TestFileEncryption::queueSteps(ModalAnswerer &answerer, const std::function<void(QDialog *)> &steps)
{
    answerer.queue([steps](QWidget *w) {
        QDialog *dialog = qobject_cast<QDialog *>(w);
        // Leave the answerer's timer before the steps open windows of their own.
        QTimer::singleShot(0, dialog, [dialog, steps] {
            steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    });
}

void TestFileEncryption::runDialog(const std::function<void(QDialog *)> &steps,
                                   const std::function<void(ModalAnswerer &)> &nested)
{
    ModalAnswerer answerer;
    queueSteps(answerer, steps);
    if (nested)
        nested(answerer);
    QWidget parent;
    FileEncryptionDialog *dialog = new FileEncryptionDialog(context, appDir() + QStringLiteral("/icons/"), &parent);
    result = dialog->result();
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
        shown << keys->isVisible();
        child<QRadioButton>(d, "encryptRadio")->click();
        shown << keys->isVisible();
        child<QRadioButton>(d, "decryptRadio")->click();
        shown << keys->isVisible();
    });
    QVERIFY(decryptFirst);
    QCOMPARE(shown, (QList<bool>{false, true, false}));
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestFileEncryption::proposesOutputName_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("proposed");

    QTest::newRow("encrypt adds .asc") << true << "report.pdf"
                                       << "report.pdf.asc";
    QTest::newRow("encrypt of .asc still adds") << true << "report.pdf.asc"
                                                << "report.pdf.asc.asc";
    QTest::newRow("decrypt removes .asc") << false << "report.pdf.asc"
                                          << "report.pdf";
    QTest::newRow("decrypt removes .ASC") << false << "REPORT.ASC"
                                          << "REPORT";
    QTest::newRow("decrypt adds .out") << false << "report.pdf"
                                       << "report.pdf.out";
}

void TestFileEncryption::proposesOutputName()
{
    QFETCH(bool, encrypt);
    QFETCH(QString, input);
    QFETCH(QString, proposed);
    const QString inputPath = dir->filePath(input);
    writeFile(inputPath, "x");
    QString inField, outField;
    runDialog(
        [&](QDialog *d) {
            if (encrypt)
                child<QRadioButton>(d, "encryptRadio")->click();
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
            outputEdit(d)->setText(typed);
            child<QPushButton>(d, "inputBrowseButton")->click();
            outFields << outputEdit(d)->text();
            child<QRadioButton>(d, "encryptRadio")->click();
            outFields << outputEdit(d)->text();
            child<QRadioButton>(d, "decryptRadio")->click();
            outFields << outputEdit(d)->text();
        },
        [&](ModalAnswerer &a) { a.queueFile(inputPath); });
    QCOMPARE(outFields, (QStringList{typed, typed, typed}));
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
    const QString path = dir->filePath(QStringLiteral("some.file"));
    QString emptiedText = QStringLiteral("unchanged"), keptText;
    runDialog(
        [&](QDialog *d) {
            inputEdit(d)->setText(path);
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

    bool visibleAtDone = true;
    QPointer<QDialog> running;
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
            clickOk(d);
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
    QCOMPARE(gpgDecrypt(encrypted, QString(), &code), plain);
    QCOMPARE(code, 0);
    // Encrypted for the ticked key only.
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, encrypted);
    QCOMPARE(packets.count("pubkey enc packet"), 1);

    visibleAtDone = true;
    runDialog(
        [&](QDialog *d) {
            running = d;
            inputEdit(d)->setText(encryptedPath);
            outputEdit(d)->setText(decryptedPath);
            clickOk(d);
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
    QTest::newRow("output replaces the input file") << false << true;
}

void TestFileEncryption::decryptsGpgCommandLineOutput()
{
    QFETCH(bool, armor);
    QFETCH(bool, inPlace);
    const QByteArray plain = binarySample();
    QStringList args{QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--recipient"), AliceId,
                     QStringLiteral("--encrypt")};
    if (armor)
        args.prepend(QStringLiteral("--armor"));
    int code = -1;
    const QByteArray message = runGpg(args, plain, &code);
    QCOMPARE(code, 0);
    QCOMPARE(message.startsWith("-----BEGIN PGP MESSAGE-----"), armor);

    const QString inputPath = dir->filePath(QStringLiteral("message.gpg"));
    const QString outputPath = inPlace ? inputPath : dir->filePath(QStringLiteral("plain.bin"));
    writeFile(inputPath, message);
    if (!inPlace)
        writeFile(outputPath, "an older file, overwritten without a question");
    runDialog([&](QDialog *d) {
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        clickOk(d);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().text, QStringLiteral("Output saved to ") + outputPath);
    QCOMPARE(readFile(outputPath), plain);
}

void TestFileEncryption::noKeyTickedWritesNothing()
{
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    const QString outputPath = inputPath + QStringLiteral(".asc");
    writeFile(inputPath, binarySample());
    writeFile(outputPath, "old");
    bool openAfterOk = false;
    runDialog([&](QDialog *d) {
        child<QRadioButton>(d, "encryptRadio")->click();
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        clickOk(d);
        openAfterOk = d->isVisible();
    });
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("No Key Selected"));
    QCOMPARE(readFile(outputPath), QByteArray("old"));
}

void TestFileEncryption::unreadableInputWritesNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << "missing.bin"
                                  << "No such file or directory";
    QTest::newRow("a folder") << "folder"
                              << "";
    QTest::newRow("empty field") << ""
                                 << "";
}

void TestFileEncryption::unreadableInputWritesNothing()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    const QString inputPath = input.isEmpty() ? QString() : dir->filePath(input);
    const QString outputPath = dir->filePath(QStringLiteral("out.asc"));
    writeFile(outputPath, "old");
    bool openAfterOk = false;
    DebugCapture capture;
    // Encryption of empty input would succeed: it must not be reached.
    runDialog([&](QDialog *d) {
        child<QRadioButton>(d, "encryptRadio")->click();
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        d->findChild<KeyList *>()->setChecked({AliceId});
        clickOk(d);
        openAfterOk = d->isVisible();
    });
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().className, QStringLiteral("QMessageBox"));
    QCOMPARE(seen.first().title, QStringLiteral("Application"));
    const QString prefix = QStringLiteral("Cannot read file %1:\n").arg(inputPath);
    QVERIFY2(seen.first().text.startsWith(prefix) && seen.first().text.endsWith(QLatin1Char('.')) &&
                 seen.first().text.size() > prefix.size() + 1,
             qPrintable(seen.first().text));
    if (!reason.isEmpty())
        QVERIFY2(seen.first().text.contains(reason), qPrintable(seen.first().text));
    QVERIFY(capture.lines().contains(QStringLiteral("couldn't open file: ") + inputPath));
    QCOMPARE(readFile(outputPath), QByteArray("old"));
}

void TestFileEncryption::decryptionWithoutOutputWritesNothing()
{
    // A message of nothing decrypts to nothing, as a run stopped by "Unsupported algorithm" does.
    const QString inputPath = dir->filePath(QStringLiteral("empty.asc"));
    const QString outputPath = dir->filePath(QStringLiteral("empty"));
    writeFile(inputPath, gpgEncrypt(QByteArray(), {AliceId}));
    writeFile(outputPath, "old");
    bool openAfterOk = false;
    runDialog([&](QDialog *d) {
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        clickOk(d);
        openAfterOk = d->isVisible();
    });
    QVERIFY(openAfterOk);
    QVERIFY(!doneBox(seen));
    QCOMPARE(readFile(outputPath), QByteArray("old"));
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
    const QByteArray plain = randomBytes(600000);
    const QString inputPath = dir->filePath(QStringLiteral("sample.bin"));
    writeFile(inputPath, plain);
    QString outputPath;
    if (underRegularFile) {
        outputPath = inputPath + QStringLiteral("/sample.bin.asc");
    } else {
        outputPath = dir->filePath(QStringLiteral("sample.bin.asc"));
        writeFile(outputPath, "the old file");
    }
    bool openAfterOk = false;
    runDialog([&](QDialog *d) {
        child<QRadioButton>(d, "encryptRadio")->click();
        inputEdit(d)->setText(inputPath);
        outputEdit(d)->setText(outputPath);
        d->findChild<KeyList *>()->setChecked({AliceId});
        if (underRegularFile) {
            clickOk(d);
        } else {
            // The armored output is larger than files may grow: its write fails after some bytes.
            FileSizeLimit limit(64 * 1024);
            clickOk(d);
        }
        openAfterOk = d->isVisible();
    });
    QVERIFY(openAfterOk);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().title, QStringLiteral("File"));
    const QString prefix = QStringLiteral("Cannot write file %1:\n").arg(outputPath);
    QVERIFY2(seen.first().text.startsWith(prefix) && seen.first().text.size() > prefix.size() + 1,
             qPrintable(seen.first().text));
    if (!reason.isEmpty())
        QVERIFY2(seen.first().text.contains(reason), qPrintable(seen.first().text));
    if (underRegularFile) {
        QCOMPARE(readFile(inputPath), plain);
    } else {
        QCOMPARE(readFile(outputPath), QByteArray("the old file"));
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("sample.bin"), QStringLiteral("sample.bin.asc")}));
    }
}

void TestFileEncryption::fiftyMegabytesThroughMainWindow()
{
    const QByteArray plain = randomBytes(50 * 1024 * 1024);
    const QString plainPath = dir->filePath(QStringLiteral("big.bin"));
    const QString encryptedPath = plainPath + QStringLiteral(".asc");
    const QString decryptedPath = dir->filePath(QStringLiteral("big.out"));
    writeFile(plainPath, plain);

    GpgWin window;
    QAction *action = window.findChild<QAction *>(QStringLiteral("fileEncryptionAction"));
    QVERIFY(action);
    QElapsedTimer clock;
    qint64 encryptMs = 0, decryptMs = 0;
    {
        ModalAnswerer answerer;
        queueSteps(answerer, [&](QDialog *d) {
            child<QRadioButton>(d, "encryptRadio")->click();
            inputEdit(d)->setText(plainPath);
            outputEdit(d)->setText(encryptedPath);
            d->findChild<KeyList *>()->setChecked({AliceId});
            clock.start();
            clickOk(d);
            encryptMs = clock.elapsed();
        });
        action->trigger();
        QVERIFY(doneBox(answerer.seen));
    }
    {
        ModalAnswerer answerer;
        queueSteps(answerer, [&](QDialog *d) {
            inputEdit(d)->setText(encryptedPath);
            outputEdit(d)->setText(decryptedPath);
            clock.start();
            clickOk(d);
            decryptMs = clock.elapsed();
        });
        action->trigger();
        QVERIFY(doneBox(answerer.seen));
    }
    qInfo("50 MiB: encrypt %lld ms, decrypt %lld ms", encryptMs, decryptMs);
    QVERIFY(readFile(decryptedPath) == plain);
}

QTEST_MAIN(TestFileEncryption)
#include "tst_fileencryption.moc"
