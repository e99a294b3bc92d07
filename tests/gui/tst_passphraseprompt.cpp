#include "gpgwin.h"
#include "passphraseprompt.h"
#include "secretexportjob.h"
#include "settings.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

const QString Cancel = QStringLiteral("<cancel>");
const QString Wrong = QStringLiteral("not the password");
const QString WrongLine = QStringLiteral("Wrong password.\n\n");

// What a passphrase prompt showed.
struct Prompt
{
    QString title;
    QString label;
    bool plainText = false;
    bool hidesInput = false;
};

QByteArray symmetricMessage(const QByteArray &plain, const QString &passphrase)
{
    return runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                   passphrase, QStringLiteral("--armor"), QStringLiteral("--symmetric")},
                  plain);
}

} // namespace

class TestPassphrasePrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void promptSaysWhatItIsFor_data();
    void promptSaysWhatItIsFor();
    void wrongPassphraseAsksAgain_data();
    void wrongPassphraseAsksAgain();
    void symmetricMessagesAlwaysAsk();
    void keptNoLongerThanTheAgentKeepsIt();

private:
    // Answers the next passphrase prompt with `answer` (or Cancel) and records what it showed.
    void queuePrompt(const QString &answer);
    QAction *action(const char *name) const;

    std::unique_ptr<GpgWin> window;
    QPlainTextEdit *edit = nullptr;
    std::unique_ptr<ModalAnswerer> answerer;
    QList<Prompt> prompts;
};

void TestPassphrasePrompt::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestPassphrasePrompt::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitForJobs());
    edit = window->findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    answerer = std::make_unique<ModalAnswerer>();
    prompts.clear();
}

void TestPassphrasePrompt::cleanup()
{
    answerer.reset();
    window.reset();
    QVERIFY(waitForJobs());
}

void TestPassphrasePrompt::cleanupTestCase()
{
    stopAgent();
}

void TestPassphrasePrompt::queuePrompt(const QString &answer)
{
    answerer->queue([this, answer](QWidget *w) {
        auto *input = qobject_cast<QInputDialog *>(w);
        if (!input) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            return;
        }
        Prompt seen;
        seen.title = input->windowTitle();
        seen.label = input->labelText();
        const QList<QLabel *> labels = input->findChildren<QLabel *>();
        seen.plainText = !labels.isEmpty() && std::all_of(labels.begin(), labels.end(), [](const QLabel *label) {
            return label->textFormat() == Qt::PlainText;
        });
        seen.hidesInput = input->textEchoMode() == QLineEdit::Password;
        prompts.append(seen);
        if (answer == Cancel) {
            input->reject();
        } else {
            input->setTextValue(answer);
            input->accept();
        }
    });
}

QAction *TestPassphrasePrompt::action(const char *name) const
{
    QAction *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

void TestPassphrasePrompt::promptSaysWhatItIsFor_data()
{
    QTest::addColumn<QString>("operation"); // decrypt | symmetric | export
    QTest::addColumn<QString>("label");

    QTest::newRow("decrypting for a key") << "decrypt"
                                          << "Enter the password of this key to decrypt the message:\n\n"
                                             "Bob Example <bob@example.org>\n"
                                             "Key ID: C5C1668376F40CBA (subkey DD01420A6B17F67D)";
    QTest::newRow("exporting a secret key") << "export"
                                            << "Enter the password of this key to export its secret key:\n\n"
                                               "Bob Example <bob@example.org>\n"
                                               "Key ID: C5C1668376F40CBA";
    QTest::newRow("a symmetric message") << "symmetric"
                                         << "The message is encrypted with a password, not for a key.\n"
                                            "Enter the password to decrypt it:";
}

// The prompt names the key by its user id, mail address included, and its key id, as plain
// text, and says what the passphrase is for.
void TestPassphrasePrompt::promptSaysWhatItIsFor()
{
    QFETCH(QString, operation);
    QFETCH(QString, label);

    const QByteArray plain("for the prompt\n");
    if (operation == QLatin1String("export")) {
        queuePrompt(BobPassphrase);
        Core::SecretExportJob job(engine());
        job.setPassphraseProvider(window->services().prompt());
        Core::ExportResult exported;
        int results = 0;
        connect(&job, &Core::SecretExportJob::result, this, [&](const Core::ExportResult &r) {
            exported = r;
            ++results;
        });
        job.start(BobId);
        QVERIFY(waitForJobs());
        QCOMPARE(results, 1);
        QVERIFY2(exported.ok(), qPrintable(exported.message));
        QVERIFY(exported.data.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    } else {
        const bool symmetric = operation == QLatin1String("symmetric");
        queuePrompt(symmetric ? QStringLiteral("sym-secret") : BobPassphrase);
        edit->setPlainText(QString::fromLatin1(symmetric ? symmetricMessage(plain, QStringLiteral("sym-secret"))
                                                         : gpgEncrypt(plain, {BobId})));
        action("decryptAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    }
    QCOMPARE(answerer->pending(), 0);
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().title, QStringLiteral("Enter Password"));
    QCOMPARE(prompts.first().label, label);
    QVERIFY(prompts.first().plainText);
    QVERIFY(prompts.first().hidesInput);
}

void TestPassphrasePrompt::wrongPassphraseAsksAgain_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("decrypted");
    QTest::addColumn<QString>("error"); // the box after the prompts; empty: none

    QTest::newRow("wrong, then right") << QStringList{Wrong, BobPassphrase} << true << QString();
    QTest::newRow("wrong twice, then right") << QStringList{Wrong, Wrong, BobPassphrase} << true << QString();
    QTest::newRow("three wrong") << QStringList{Wrong, Wrong, Wrong} << false << QStringLiteral("Bad passphrase");
    QTest::newRow("wrong, then cancelled") << QStringList{Wrong, Cancel} << false << QString();
}

// One Decrypt asks again after a wrong passphrase, saying so, three times in all; then the
// decryption fails and the text stays.
void TestPassphrasePrompt::wrongPassphraseAsksAgain()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, decrypted);
    QFETCH(QString, error);

    const QByteArray plain("asked again\n");
    const QString message = QString::fromLatin1(gpgEncrypt(plain, {BobId}));
    edit->setPlainText(message);
    for (const QString &answer : std::as_const(answers))
        queuePrompt(answer);
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());

    QCOMPARE(answerer->pending(), 0);
    QCOMPARE(prompts.size(), answers.size());
    for (int i = 0; i < prompts.size(); ++i) {
        QCOMPARE(prompts.at(i).label.startsWith(WrongLine), i > 0);
        QVERIFY(prompts.at(i).label.endsWith(QStringLiteral("Key ID: C5C1668376F40CBA (subkey DD01420A6B17F67D)")));
    }
    QStringList boxes;
    for (const Seen &seen : std::as_const(answerer->seen)) {
        if (seen.className != QLatin1String("QInputDialog"))
            boxes.append(seen.className + QLatin1Char(':') + seen.title + QLatin1Char(':') + seen.text);
    }
    QCOMPARE(boxes,
             error.isEmpty() ? QStringList() : QStringList{QStringLiteral("QMessageBox:Error decrypting:") + error});
    QCOMPARE(edit->toPlainText(), decrypted ? QString::fromLatin1(plain) : message);
    // What was typed last is kept only when it opened the key.
    QCOMPARE(window->services().prompt()->hasStoredPassphrase(), decrypted);
}

// A symmetric message has a passphrase of its own: the one of an earlier message, or of a key,
// is never offered for it.
void TestPassphrasePrompt::symmetricMessagesAlwaysAsk()
{
    const QList<QPair<QByteArray, QString>> messages{
        {gpgEncrypt("for bob\n", {BobId}), BobPassphrase},
        {symmetricMessage("first\n", QStringLiteral("first-secret")), QStringLiteral("first-secret")},
        {symmetricMessage("second\n", QStringLiteral("second-secret")), QStringLiteral("second-secret")},
        {symmetricMessage("first again\n", QStringLiteral("first-secret")), QStringLiteral("first-secret")},
    };
    const QStringList plains{QStringLiteral("for bob\n"), QStringLiteral("first\n"), QStringLiteral("second\n"),
                             QStringLiteral("first again\n")};
    for (qsizetype i = 0; i < messages.size(); ++i) {
        queuePrompt(messages.at(i).second);
        edit->setPlainText(QString::fromLatin1(messages.at(i).first));
        action("decryptAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), plains.at(i));
        QCOMPARE(prompts.size(), int(i + 1));
        QVERIFY2(!prompts.last().label.startsWith(WrongLine), qPrintable(prompts.last().label));
    }
    QCOMPARE(answerer->pending(), 0);
    QCOMPARE(answerer->seen.size(), messages.size());
    QVERIFY(prompts.first().label.contains(QStringLiteral("<bob@example.org>")));
    for (qsizetype i = 1; i < prompts.size(); ++i)
        QVERIFY2(prompts.at(i).label.startsWith(QStringLiteral("The message is encrypted with a password")),
                 qPrintable(prompts.at(i).label));
}

// "Forget passphrases after" holds for the prompt as for the agent: with nothing kept, each
// Decrypt asks (once); a passphrase kept for a while is gone when the while is over.
void TestPassphrasePrompt::keptNoLongerThanTheAgentKeepsIt()
{
    const QString message = QString::fromLatin1(gpgEncrypt("kept?\n", {BobId}));
    window->services().settings().setValue(Settings::PassphraseCache, 0);
    for (int i = 1; i <= 2; ++i) {
        queuePrompt(BobPassphrase);
        edit->setPlainText(message);
        action("decryptAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), QStringLiteral("kept?\n"));
        QCOMPARE(prompts.size(), i);
        QTRY_VERIFY(!window->services().prompt()->hasStoredPassphrase());
    }

    window->services().settings().setValue(Settings::PassphraseCache, 60);
    PassphrasePrompt *prompt = window->services().prompt();
    queuePrompt(BobPassphrase);
    edit->setPlainText(message);
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(prompts.size(), 3);
    QVERIFY(prompt->hasStoredPassphrase());
    // A shorter time counts from when the passphrase was entered.
    prompt->setKeepTime(std::chrono::milliseconds(200));
    QTRY_VERIFY_WITH_TIMEOUT(!prompt->hasStoredPassphrase(), 20000);
}

QTEST_MAIN(TestPassphrasePrompt)
#include "tst_passphraseprompt.moc"
