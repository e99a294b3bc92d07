#include "appservices.h"
#include "command.h"
#include "encryptjob.h"
#include "importcommand.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

namespace {

const QString Refusal = QStringLiteral("Another operation is still running. Try again when it has finished.");

// A command of the test's own that writes a file, as every file operation does: encrypts
// `input` into `output` for `recipient`.
class EncryptFileCommand : public Command
{
public:
    EncryptFileCommand(const Core::Key &key, const QString &in, const QString &out, AppServices &services,
                       QWidget *parent)
        : Command(services, parent), recipient(key), input(in), output(out)
    {
    }

protected:
    void doStart() override
    {
        auto *job = new Core::EncryptJob(services().engine(), this);
        connect(job, &Core::EncryptJob::result, this, [this](const Core::EncryptResult &r) { outcome = r; });
        runJob(job, QStringLiteral("Encrypting..."), [this] {
            if (outcome.cancelled)
                cancelled();
            else
                done();
        });
        job->startFile({recipient}, input, output);
    }

private:
    Core::Key recipient;
    QString input;
    QString output;
    Core::EncryptResult outcome;
};

// GnuPG working on the test's key database (GPGME always gives it a status descriptor; the
// agent takes none).
int gpgRunning()
{
    return processesMentioning(QStringLiteral("--status-fd"), keydbDir());
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void importEndsOnce_data();
    void importEndsOnce();
    void closingTheWindowStopsGnupg();
    void encryptWhileDecryptRuns();
    void deletionWhileTheListIsRead();

private:
    std::unique_ptr<AppServices> services;
};

void TestCommands::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestCommands::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    services = makeServices();
    services->keys()->reload();
    QVERIFY(waitForJobs());
}

void TestCommands::cleanup()
{
    services.reset();
    QVERIFY(waitForJobs());
}

void TestCommands::cleanupTestCase()
{
    stopAgent();
}

// Every way an import can go ends in exactly one finished(), a status line where there is
// something to say, and a command that is gone afterwards.
void TestCommands::importEndsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("titles"); // the boxes the user saw
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("carolImported");

    QTest::newRow("a key") << "carol" << QStringList{QStringLiteral("Import Key")}
                           << QStringLiteral("1 key(s) imported or changed") << true;
    QTest::newRow("no key") << "garbage" << QStringList{QStringLiteral("Import Key")} << QString() << false;
    QTest::newRow("file dialog closed") << "no file" << QStringList{QStringLiteral("Open Key")} << QString() << false;
    QTest::newRow("cancelled") << "cancel" << QStringList() << QStringLiteral("Cancelled") << false;
    QTest::newRow("while another runs") << "busy" << QStringList{QStringLiteral("Please Wait")} << QString() << false;
}

void TestCommands::importEndsOnce()
{
    QFETCH(QString, how);
    QFETCH(QStringList, titles);
    QFETCH(QString, status);
    QFETCH(bool, carolImported);

    QMainWindow window;
    auto *slot = new JobSlot(&window, new JobProgress(&window));
    QObject other;
    if (how == QLatin1String("busy"))
        QVERIFY(slot->take(&other));
    ImportCommand *command =
        how == QLatin1String("no file")
            ? new ImportCommand(ImportCommand::FileDialog, *services, &window)
            : new ImportCommand(how == QLatin1String("garbage") ? QByteArray("no key here\n")
                                                                : readData(QStringLiteral("carol.pub.asc")),
                                *services, &window);
    QPointer<ImportCommand> watched(command);
    QSignalSpy finished(command, &Command::finished);
    QSignalSpy shown(slot, &JobSlot::statusShown);
    ModalAnswerer answerer;
    command->start();
    if (how == QLatin1String("cancel"))
        command->cancel();
    QVERIFY(waitForJobs());
    QTRY_COMPARE(answerer.seen.size(), int(titles.size()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(finished.size(), 1);
    QVERIFY(watched.isNull());
    QStringList seen;
    for (const Seen &s : std::as_const(answerer.seen))
        seen.append(s.title);
    QCOMPARE(seen, titles);
    if (how == QLatin1String("busy"))
        QCOMPARE(answerer.seen.first().text, Refusal);
    QCOMPARE(shown.isEmpty() ? QString() : shown.first().first().toString(), status);
    if (!status.isEmpty())
        QCOMPARE(window.statusBar()->currentMessage(), status);
    QCOMPARE(armoredKeyIds(runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), CarolId})).size(),
             carolImported ? 1 : 0);
    QCOMPARE(slot->isBusy(), how == QLatin1String("busy"));
}

// The window goes while its command's GnuPG writes a file: GnuPG is stopped and neither the
// output nor a partial file of it stays.
void TestCommands::closingTheWindowStopsGnupg()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("big.bin"));
    const QString output = dir.filePath(QStringLiteral("big.bin.asc"));
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Random, so that compression cannot make short work of it.
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (int i = 0; i < 128; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            QCOMPARE(file.write(block), block.size());
        }
    }
    QCOMPARE(services->keys()->rowCount(), 1);
    const Core::Key alice = services->keys()->key(0);
    QCOMPARE(alice.keyId(), AliceId);

    auto *window = new QMainWindow;
    new JobSlot(window, new JobProgress(window));
    auto *command = new EncryptFileCommand(alice, input, output, *services, window);
    QSignalSpy finished(command, &Command::finished);
    command->start();
    QTRY_VERIFY_WITH_TIMEOUT(gpgRunning() > 0, 20000);
    delete window;

    QTRY_COMPARE_WITH_TIMEOUT(gpgRunning(), 0, 20000);
    QVERIFY(waitForJobs());
    QCOMPARE(finished.size(), 0); // nobody is left to be told
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("big.bin")});
    QVERIFY(!QApplication::overrideCursor());
}

// While Decrypt runs, Encrypt is off; asked for all the same, it is refused with a message and
// the decrypted text arrives as it would have.
void TestCommands::encryptWhileDecryptRuns()
{
    // The window takes its job at once: even a short message is still being decrypted when
    // Encrypt comes.
    const QByteArray plain("Dear Alice,\nthe decryption comes first.\n");
    const QByteArray message = gpgEncrypt(plain, {AliceId});
    MainWindow window;
    window.show();
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QString::fromLatin1(message));
    QVERIFY(setTicked(window.findChild<KeyList *>(), AliceId));
    QAction *encrypt = window.findChild<QAction *>(QStringLiteral("encryptAction"));

    ModalAnswerer answerer;
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(window.isBusy());
    QVERIFY(!encrypt->isEnabled());
    window.encrypt();
    QVERIFY(waitForJobs());

    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Please Wait"));
    QCOMPARE(answerer.seen.first().text, Refusal);
    QVERIFY2(edit->toPlainText() == QString::fromLatin1(plain), "the decrypted text did not arrive unchanged");
    QVERIFY(encrypt->isEnabled());
    QVERIFY(!window.isBusy());
}

// A key deleted while the key list is read would come back with the listing: while it is read
// the key actions are off, and a deletion asked for all the same is refused with a message.
void TestCommands::deletionWhileTheListIsRead()
{
    KeyMgmt mgmt(*services);
    mgmt.show();
    KeyList *list = mgmt.findChild<KeyList *>();
    QVERIFY(setTicked(list, AliceId));
    QAction *deleteChecked = mgmt.findChild<QAction *>(QStringLiteral("deleteCheckedAction"));
    QVERIFY(deleteChecked->isEnabled());

    // The list is read again while the user answers the question what goes.
    ModalAnswerer answerer;
    bool offWhileRead = false;
    answerer.queue([&](QWidget *question) {
        services->keys()->reload();
        offWhileRead = !deleteChecked->isEnabled();
        static_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click();
    });
    mgmt.deleteCheckedKeys();
    QVERIFY(waitForJobs());

    QTRY_COMPARE(answerer.seen.size(), 2);
    QVERIFY(offWhileRead);
    QCOMPARE(answerer.seen.last().title, QStringLiteral("Please Wait"));
    QCOMPARE(answerer.seen.last().text, Refusal);
    QVERIFY(deleteChecked->isEnabled());
    QVERIFY(keyRow(list, AliceId) >= 0);
    QCOMPARE(armoredKeyIds(runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), AliceId})),
             QStringList{AliceId});
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
