#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

namespace {

const QString Prompt = QStringLiteral("QInputDialog:Enter Password");
const QString Refusal = QStringLiteral("QMessageBox:Enter Password");
const QString Passphrase = QStringLiteral("correct horse, ünïcode");
const QString Letter = QStringLiteral("Dear Erin,\nthe key is under the mat. Grüße, € 5\n");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray run(const QString &program, const QStringList &args, const QByteArray &input, int *exitCode,
               const QString &home = QString())
{
    QProcess process;
    if (!home.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        process.setProcessEnvironment(env);
    }
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    *exitCode = process.exitStatus() == QProcess::NormalExit && process.error() == QProcess::UnknownError
                    ? process.exitCode()
                    : -1;
    return process.readAllStandardOutput();
}

// sq asks for the password on its terminal only: it gets one, and the password once. Asked
// again (a wrong password), it is stopped and the script ends with 3.
const char sqOnTerminal[] = R"(
import os, pty, signal, sys, time
message, output, password = sys.argv[1], sys.argv[2], sys.argv[3]
pid, fd = pty.fork()
if pid == 0:
    os.execvp('sq', ['sq', 'decrypt', '--output', output, message])
seen = b''
sent = False
deadline = time.time() + 60
while time.time() < deadline:
    try:
        chunk = os.read(fd, 1024)
    except OSError:
        break
    if not chunk:
        break
    seen += chunk
    if b'assword' in seen:
        if sent:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            sys.exit(3)
        os.write(fd, password.encode() + b'\n')
        sent = True
        seen = b''
_, status = os.waitpid(pid, 0)
sys.exit(os.waitstatus_to_exitcode(status))
)";

// The message decrypted by a peer's program with `passphrase`; `exitCode` its exit status.
QByteArray peerDecrypt(const QString &peer, const QByteArray &message, const QString &passphrase, int *exitCode)
{
    QTemporaryDir home;
    const QString messageFile = home.filePath(QStringLiteral("message.asc"));
    const QString passwordFile = home.filePath(QStringLiteral("password"));
    if (!writeFile(messageFile, message) || !writeFile(passwordFile, passphrase.toUtf8()))
        return QByteArray();
    if (peer == QLatin1String("gpg"))
        return runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                       QStringLiteral("--passphrase-file"), passwordFile, QStringLiteral("--decrypt"), messageFile},
                      QByteArray(), exitCode);
    if (peer == QLatin1String("rnp"))
        return run(QStringLiteral("rnp"),
                   {QStringLiteral("--homedir"), home.path(), QStringLiteral("--decrypt"), QStringLiteral("--password"),
                    passphrase, QStringLiteral("--output"), QStringLiteral("-"), messageFile},
                   QByteArray(), exitCode);
    const QString output = home.filePath(QStringLiteral("plain"));
    run(QStringLiteral("python3"),
        {QStringLiteral("-c"), QString::fromLatin1(sqOnTerminal), messageFile, output, passphrase}, QByteArray(),
        exitCode, home.path());
    return readFile(output);
}

} // namespace

class TestPassphraseEncryption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readableByPeers_data();
    void readableByPeers();
    void gpgMessageDecryptedHere();
    void passphraseAskedTwice_data();
    void passphraseAskedTwice();
};

void TestPassphraseEncryption::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestPassphraseEncryption::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

void TestPassphraseEncryption::cleanupTestCase()
{
    stopAgent();
}

void TestPassphraseEncryption::readableByPeers_data()
{
    QTest::addColumn<QString>("source"); // "text": the editor's; "file": the file dialog's, binary
    QTest::addColumn<QString>("peer");
    QTest::newRow("text, gpg") << "text"
                               << "gpg";
    QTest::newRow("text, sq") << "text"
                              << "sq";
    QTest::newRow("text, rnp") << "text"
                               << "rnp";
    QTest::newRow("file, gpg") << "file"
                               << "gpg";
    QTest::newRow("file, rnp") << "file"
                               << "rnp";
}

// Sealed for no key with a passphrase alone, asked twice: the peers read it with the
// passphrase, and not with another one.
void TestPassphraseEncryption::readableByPeers()
{
    QFETCH(QString, source);
    QFETCH(QString, peer);

    ModalAnswerer answerer;
    // The file dialog is modal itself: it stays open for the steps below.
    if (source == QLatin1String("file"))
        answerer.queue(nullptr);
    answerer.queueText(Passphrase);
    answerer.queueText(Passphrase);
    QByteArray message;
    QTemporaryDir folder;
    if (source == QLatin1String("text")) {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        auto *edit = window.findChild<QPlainTextEdit *>();
        edit->setPlainText(Letter);
        QAction *action = window.findChild<QAction *>(QStringLiteral("encryptWithPassphraseAction"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Encrypt with &Passphrase..."));
        action->trigger();
        QVERIFY(waitForJobs());
        message = edit->toPlainText().toLatin1();
        QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
        // Undo brings the text back.
        window.findChild<QAction *>(QStringLiteral("undoAction"))->trigger();
        QCOMPARE(edit->toPlainText(), Letter);
        edit->document()->setModified(false);
    } else {
        const QString input = folder.filePath(QStringLiteral("letter.txt"));
        const QString output = folder.filePath(QStringLiteral("letter.txt.gpg"));
        QVERIFY(writeFile(input, Letter.toUtf8()));
        std::unique_ptr<AppServices> services = makeServices();
        QWidget parent;
        FileEncryptionDialog dialog(*services, &parent);
        dialog.show();
        dialog.findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->setChecked(true);
        auto *passphraseCheck = dialog.findChild<QCheckBox *>(QStringLiteral("passphraseCheck"));
        QVERIFY(passphraseCheck && passphraseCheck->isVisible());
        passphraseCheck->setChecked(true);
        dialog.findChild<QCheckBox *>(QStringLiteral("binaryCheck"))->setChecked(true);
        dialog.findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(input);
        dialog.findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->setText(output);
        // No recipient is ticked, and none is needed.
        answerer.queueButton(QMessageBox::Ok); // the box that says where the output went
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(waitForJobs());
        QTRY_COMPARE(answerer.pending(), 0);
        message = readFile(output);
        QVERIFY(!message.isEmpty() && !message.startsWith("-----"));
    }
    QCOMPARE(answerer.pending(), 0);
    // After the file dialog, if it was one, the two questions.
    const int first = source == QLatin1String("file") ? 1 : 0;
    QVERIFY(answerer.seen.size() >= first + 2);
    for (int i = first; i < first + 2; ++i)
        QCOMPARE(answerer.seen.at(i).className + QLatin1Char(':') + answerer.seen.at(i).title, Prompt);
    QCOMPARE(answerer.seen.at(first + 1).text, QStringLiteral("Enter the same password again:"));

    // Sealed with the passphrase only: no key's session key packet.
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, message);
    QVERIFY2(packets.contains(":symkey enc packet:"), packets.constData());
    QVERIFY2(!packets.contains(":pubkey enc packet:"), packets.constData());

    int code = -1;
    QCOMPARE(peerDecrypt(peer, message, Passphrase, &code), Letter.toUtf8());
    QCOMPARE(code, 0);
    peerDecrypt(peer, message, QStringLiteral("wrong"), &code);
    QVERIFY(code != 0);
}

// A message gpg sealed with a passphrase opens here once it is given, asked once.
void TestPassphraseEncryption::gpgMessageDecryptedHere()
{
    QTemporaryDir folder;
    const QString passwordFile = folder.filePath(QStringLiteral("password"));
    QVERIFY(writeFile(passwordFile, Passphrase.toUtf8()));
    int code = -1;
    const QByteArray message =
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase-file"),
                passwordFile, QStringLiteral("--armor"), QStringLiteral("--symmetric")},
               Letter.toUtf8(), &code);
    QCOMPARE(code, 0);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QString::fromLatin1(message));
    ModalAnswerer answerer;
    answerer.queueText(Passphrase);
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("encrypted with a password")),
             qPrintable(answerer.seen.first().text));
    QCOMPARE(edit->toPlainText(), Letter);
    edit->document()->setModified(false);
}

void TestPassphraseEncryption::passphraseAskedTwice_data()
{
    QTest::addColumn<QStringList>("answers"); // typed into the prompts in turn; "cancel" cancels one
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("refusal"); // the box's text, empty for none
    QTest::addColumn<bool>("encrypted");

    const QString differ = QStringLiteral("The two passwords differ. Enter the password again, twice the same.");
    const QString empty = QStringLiteral("The password is empty: a message sealed with an empty password is open to "
                                         "anybody. Choose a password.");
    QTest::newRow("two that differ, then cancelled")
        << QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("cancel")}
        << QStringList{Prompt, Prompt, Refusal, Prompt} << differ << false;
    QTest::newRow("empty, then cancelled") << QStringList{QString(), QString(), QStringLiteral("cancel")}
                                           << QStringList{Prompt, Prompt, Refusal, Prompt} << empty << false;
    QTest::newRow("two that differ, then the same twice")
        << QStringList{QStringLiteral("one"), QStringLiteral("two"), Passphrase, Passphrase}
        << QStringList{Prompt, Prompt, Refusal, Prompt, Prompt} << differ << true;
    QTest::newRow("cancelled at the second question")
        << QStringList{Passphrase, QStringLiteral("cancel")} << QStringList{Prompt, Prompt} << QString() << false;
}

// An empty passphrase or two that differ are refused, and asked again; a cancel leaves the
// text as it was.
void TestPassphraseEncryption::passphraseAskedTwice()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, refusal);
    QFETCH(bool, encrypted);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(Letter);
    ModalAnswerer answerer;
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i) == QLatin1String("cancel"))
            answerer.queueReject();
        else
            answerer.queueText(answers.at(i));
        if (!refusal.isEmpty() && i == 1)
            answerer.queueButton(QMessageBox::Ok);
    }
    window.findChild<QAction *>(QStringLiteral("encryptWithPassphraseAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);
    QStringList titles;
    for (const Seen &s : std::as_const(answerer.seen))
        titles.append(s.className + QLatin1Char(':') + s.title);
    QCOMPARE(titles, shown);
    if (!refusal.isEmpty())
        QCOMPARE(answerer.seen.at(2).text, refusal);
    if (!encrypted) {
        QCOMPARE(edit->toPlainText(), Letter);
        return;
    }
    int code = -1;
    QCOMPARE(peerDecrypt(QStringLiteral("gpg"), edit->toPlainText().toLatin1(), Passphrase, &code), Letter.toUtf8());
    QCOMPARE(code, 0);
    edit->document()->setModified(false);
}

QTEST_MAIN(TestPassphraseEncryption)
#include "tst_passphraseencryption.moc"
