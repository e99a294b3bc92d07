/*
 * Drives key edits through the real windows: revoking a key, exporting and importing its
 * revocation certificate, changing user IDs, adding a subkey and changing the password. A test
 * first queues answers on a ModalAnswerer in the order the windows will open, then triggers an
 * action, waits for the jobs to end and compares what the windows showed with what gpg itself
 * reports. The answers have to be queued before the trigger, because the modal windows are
 * answered while it runs. Services and keys are set up again for each run of a test, and the
 * window is built on top of them.
 */
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// The full fingerprint goes to the gpg commands that export Bob's key or add a user ID to it. The
// user ID below is compared with gpg's listing character by character.
const QString BobFpr = QStringLiteral("47C6C72CB852F40C84AB0AFFC5C1668376F40CBA");
const QString BobUid = QStringLiteral("Bob Example <bob@example.org>");

QList<QByteArray> records(const QString &id, const char *kind)
{
    QList<QByteArray> found;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith(kind))
            found.append(line.split(':').value(1) + ':' + line.split(':').value(9));
    }
    return found;
}

// Signs a scrap of text with the given password, handed over by loopback so that no window opens.
// The code starts at -1, which makes the answer false unless gpg is reported to have ended with 0.
bool signsWith(const QString &keyId, const QString &passphrase)
{
    int code = -1;
    runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"), passphrase,
            QStringLiteral("--local-user"), keyId, QStringLiteral("--sign")},
           "text", &code);
    return code == 0;
}

// Presses a dialog's button box button.
void press(QWidget *w, QDialogButtonBox::StandardButton button)
{
    w->findChild<QDialogButtonBox *>()->button(button)->click();
}

} // namespace

// Qt Test runs the private slots as tests, feeds each one from the slot of the same name ending in
// _data where there is one, and calls init() and cleanup() around each data row. The helpers under
// the plain private label are not run as tests.
class TestKeyEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void revokeKey_data();
    void revokeKey();
    void revocationCertificateExported();
    void userIdsFromDetails_data();
    void userIdsFromDetails();
    void addSubkey();
    void changePassword_data();
    void changePassword();
    void changePasswordAsksForTheCurrentOne();

private:
    void createWindow();
    bool select(const QString &keyId);
    QAction *action(const char *name) const;
    // Answers the key details of the selected key by running `inside` on the dialog; the
    // windows that opens are to be queued before showDetails().
    static void queueDetails(ModalAnswerer &answerer, std::function<void(QWidget *)> inside);
    void showDetails();

    std::unique_ptr<AppServices> services;
    // Owned by hand, not by the smart pointer above: createWindow() replaces it and cleanup()
    // deletes it. It is built on *services, so it must be gone before services is reset.
    KeyMgmt *mgmt = nullptr;
};

void TestKeyEdits::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestKeyEdits::init()
{
    // This also runs between data rows. The second row of revokeKey() expects a usable key for Bob
    // just after the first row has revoked it, so both keys have to be put back here.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    services = makeServices();
    services->keys()->reload();
    QVERIFY(waitForJobs());
}

void TestKeyEdits::cleanup()
{
    // The order matters: the window was given a reference to the services, so it is deleted first.
    // The pointer is cleared because the next createWindow() deletes whatever it holds.
    delete mgmt;
    mgmt = nullptr;
    services.reset();
    QVERIFY(waitForJobs());
}

void TestKeyEdits::cleanupTestCase()
{
    stopAgent();
}

void TestKeyEdits::createWindow()
{
    delete mgmt;
    mgmt = new KeyMgmt(*services);
    mgmt->show();
}

bool TestKeyEdits::select(const QString &keyId)
{
    return selectKey(mgmt->findChild<KeyList *>(), keyId);
}

QAction *TestKeyEdits::action(const char *name) const
{
    // Looks the action up by object name. findChild() gives null for an unknown name and the
    // callers use the result directly, so renaming an action means changing the name here too.
    return mgmt->findChild<QAction *>(QLatin1String(name));
}

void TestKeyEdits::queueDetails(ModalAnswerer &answerer, std::function<void(QWidget *)> inside)
{
    // The function is captured by value because it runs later, when queueDetails() has already
    // returned. What the callers' lambdas capture by reference must live until showDetails() is
    // done. Rejecting the dialog afterwards closes it, so that the test can go on.
    answerer.queue([inside](QWidget *w) {
        inside(w);
        static_cast<QDialog *>(w)->reject();
    });
}

void TestKeyEdits::showDetails()
{
    action("showDetailsAction")->trigger();
    QVERIFY(waitForJobs());
}

void TestKeyEdits::revokeKey_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("revoked") << true;
    QTest::newRow("cancelled at the warning") << false;
}

void TestKeyEdits::revokeKey()
{
    QFETCH(bool, confirmed);

    createWindow();
    QVERIFY(select(BobId));
    ModalAnswerer answerer;
    QString warning;
    answerer.queue([&](QWidget *w) {
        // The text is copied while the dialog is open, since the checks below run when it has been
        // closed.
        warning = w->findChild<QLabel *>(QStringLiteral("revokeWarningLabel"))->text();
        if (!confirmed) {
            press(w, QDialogButtonBox::Cancel);
            return;
        }
        // The entry at index 3 is expected to reach the signature as reason code 0x03, which the
        // packet listing further down confirms together with the description.
        w->findChild<QComboBox *>(QStringLiteral("revocationReasonBox"))->setCurrentIndex(3);
        w->findChild<QPlainTextEdit *>(QStringLiteral("revocationDescriptionEdit"))
            ->setPlainText(QStringLiteral("Moved to a new key."));
        w->findChild<QPushButton *>(QStringLiteral("revokeButton"))->click();
    });
    // These two answers are used only when the revocation is confirmed. In the cancelled row they
    // stay in the queue, and the single window seen there proves that no password was asked.
    answerer.queueText(BobPassphrase);
    answerer.queueButton(QMessageBox::Ok);
    action("revokeKeyAction")->trigger();
    QVERIFY(waitForJobs());

    QVERIFY(warning.contains(QStringLiteral("cannot be undone")));
    QVERIFY(warning.contains(QStringLiteral("in this key database only")));
    // For a revoked key records() gives an entry starting with "r:", so the part before the first
    // colon is "r". If gpg lists no such key the value is empty.
    const QByteArray validity = records(BobId, "pub:").value(0).split(':').value(0);
    const KeyList *list = mgmt->findChild<KeyList *>();
    // The index is taken after the jobs have ended, so that it points into the list as it stands
    // after the revocation.
    const QModelIndex row = list->view()->model()->index(keyRow(list, BobId), 0);
    if (!confirmed) {
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(validity != "r");
        QVERIFY(row.data(KeyModel::UsableRole).toBool());
        return;
    }
    // Three windows in order: the warning at 0, the password prompt at 1 and the closing message
    // at 2.
    QCOMPARE(answerer.seen.size(), 3);
    QVERIFY2(answerer.seen.at(1).text.startsWith(QStringLiteral("Enter the password of this key to revoke it:")),
             qPrintable(answerer.seen.at(1).text));
    QVERIFY(answerer.seen.at(2).text.contains(QStringLiteral("Nothing has been published")));
    QCOMPARE(validity, QByteArray("r"));
    // Reads the exported key back as packets, which shows the reason and the description as stored
    // in the signature and not just the validity.
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, runGpg({QStringLiteral("--export"), BobFpr}));
    QVERIFY(packets.contains("revocation reason 0x03 (Moved to a new key.)"));
    // The lists show it revoked, and it takes no message any more.
    QCOMPARE(row.data(KeyModel::UsableRole).toBool(), false);
    QCOMPARE(row.data(KeyModel::ReasonRole).toString(), QStringLiteral("This key has been revoked."));
    QCOMPARE(cellText(list, BobId, KeyModel::ValidityColumn), QStringLiteral("revoked"));
    // Its edits are over.
    answerer.queueButton(QMessageBox::Ok);
    action("addUserIdAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.last().text, QStringLiteral("This key has been revoked: it can no longer be changed."));
}

void TestKeyEdits::revocationCertificateExported()
{
    // A key generated by gpg here gets a stored revocation certificate, unlike the imported ones,
    // so this test needs a key of its own. The services must reload before the window can select
    // it.
    const QString fingerprint = makeKey(QStringLiteral("Rita Revoke <rita@example.org>"));
    QVERIFY(!fingerprint.isEmpty());
    services->keys()->reload();
    QVERIFY(waitForJobs());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rita.rev"));
    createWindow();

    // A key imported from elsewhere has none here.
    QVERIFY(select(AliceId));
    ModalAnswerer answerer;
    QString aliceState;
    // Starts as true, so that the check below fails if the details dialog never opened and the
    // value was never read.
    bool aliceExport = true;
    queueDetails(answerer, [&](QWidget *w) {
        aliceState = w->findChild<QLabel *>(QStringLiteral("revocationLabel"))->text();
        aliceExport = w->findChild<QAction *>(QStringLiteral("exportRevocationAction"))->isEnabled();
    });
    showDetails();
    QCOMPARE(aliceState, QStringLiteral("No revocation certificate is stored for this key."));
    QVERIFY(!aliceExport);

    // The last 16 digits of the fingerprint are the long key ID, which is what select() looks for.
    QVERIFY(select(fingerprint.right(16)));
    QString state;
    queueDetails(answerer, [&](QWidget *w) {
        state = w->findChild<QLabel *>(QStringLiteral("revocationLabel"))->text();
        w->findChild<QAction *>(QStringLiteral("exportRevocationAction"))->trigger();
    });
    // Triggering the export inside the details opens a file dialog and then a message, so these
    // answers follow the one for the details and precede showDetails().
    answerer.queueFile(file);
    answerer.queueButton(QMessageBox::Ok);
    showDetails();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(state, QStringLiteral("A revocation certificate for this key is stored in the key database."));
    QVERIFY(answerer.seen.last().text.contains(QStringLiteral("Importing this file revokes your key, for good")));
    // Masks out the read and write bits of the owner and compares the rest with nothing, so one
    // bit for the group or for others fails the test. Qt reports the owner and the current user
    // separately, hence both pairs.
    QCOMPARE(QFile::permissions(file) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    QFile exported(file);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QByteArray certificate = exported.readAll();
    // The colon before the armor header keeps gpg from recognising the block, so the stored file
    // cannot revoke the key by accident.
    QVERIFY(certificate.contains("\n:-----BEGIN PGP PUBLIC KEY BLOCK-----"));

    // The peer has the public key; the certificate, its colon removed as the text says,
    // revokes it there.
    QTemporaryDir peer;
    // Runs gpg on a separate home directory, standing in for somebody else's key ring. Closing the
    // write channel gives gpg the end of its input; without it an import from standard input would
    // wait for more until the timeout.
    const auto peerGpg = [&peer](const QStringList &args, const QByteArray &input) {
        QProcess gpg;
        gpg.start(appDir() + QStringLiteral("/bin/gpg"),
                  QStringList{QStringLiteral("--homedir"), peer.path(), QStringLiteral("--batch")} + args);
        gpg.write(input);
        gpg.closeWriteChannel();
        gpg.waitForFinished(60000);
        return gpg.readAllStandardOutput();
    };
    // The public key goes in first, because gpg can apply a revocation certificate only to a key
    // it already has.
    peerGpg({QStringLiteral("--import")}, runGpg({QStringLiteral("--export"), fingerprint}));
    // The newline is part of the pattern, so only a colon at the start of a line is removed. The
    // changed bytes are used again below for the armed file.
    certificate.replace("\n:-----BEGIN", "\n-----BEGIN");
    peerGpg({QStringLiteral("--import")}, certificate);
    const QByteArray listing = peerGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}, QByteArray());
    // The listing may begin with another record, so the pub line is looked for both at the very
    // start and after a line break.
    QVERIFY2(listing.startsWith("pub:r:") || listing.contains("\npub:r:"), listing.constData());
    // Ends the daemons that belong to the peer's home, which is a temporary directory deleted at
    // the end of the test.
    QProcess::execute(QStringLiteral(SEALPAD_TEST_GPGCONF),
                      {QStringLiteral("--homedir"), peer.path(), QStringLiteral("--kill"), QStringLiteral("all")});

    // Imported here as stored, it does nothing and the box says why.
    answerer.queueFile(file);
    answerer.queueButton(QMessageBox::Ok);
    action("importFromFileAction")->trigger();
    QVERIFY(waitForJobs());
    // Keeps the event loop running until both answers are used, so that the last window seen is
    // the result of the import and not the file dialog.
    QTRY_VERIFY(answerer.pending() == 0);
    QVERIFY2(answerer.seen.last().text.startsWith(QStringLiteral("This is a revocation certificate, kept from use")),
             qPrintable(answerer.seen.last().text));
    QVERIFY(
        !runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), fingerprint}).startsWith("pub:r:"));

    // Without the colon, it revokes the key, and the summary says so.
    QFile armed(dir.filePath(QStringLiteral("armed.asc")));
    QVERIFY(armed.open(QIODevice::WriteOnly));
    armed.write(certificate);
    armed.close();
    answerer.queueFile(armed.fileName());
    answerer.queueButton(QMessageBox::Ok);
    action("importFromFileAction")->trigger();
    QVERIFY(waitForJobs());
    QTRY_VERIFY(answerer.pending() == 0);
    QVERIFY2(answerer.seen.last().text.contains(
                 QStringLiteral("Revoked: Rita Revoke <rita@example.org> (%1)").arg(fingerprint.right(16))),
             qPrintable(answerer.seen.last().text));
}

void TestKeyEdits::userIdsFromDetails_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("row"); // selected in the user id table
    QTest::addColumn<QStringList>("after");

    const QString work = QStringLiteral("Bob Example <bob@work.example>");
    // Row -1 selects nothing, and it also tells the test not to add the work address beforehand,
    // since adding it is what this row is about.
    QTest::newRow("add") << QStringLiteral("addUserIdAction") << -1
                         << QStringList{QStringLiteral("-:") + work, QStringLiteral("-:") + BobUid};
    // The newest user ID is listed first, so row 0 is the work address and row 1 the original one.
    // Revoking row 0 moves it behind the original and turns its "-" into "r".
    QTest::newRow("revoke") << QStringLiteral("revokeUserIdAction") << 0
                            << QStringList{QStringLiteral("-:") + BobUid, QStringLiteral("r:") + work};
    QTest::newRow("make primary") << QStringLiteral("primaryUserIdAction") << 1
                                  << QStringList{QStringLiteral("-:") + BobUid, QStringLiteral("-:") + work};
}

void TestKeyEdits::userIdsFromDetails()
{
    QFETCH(QString, actionName);
    QFETCH(int, row);
    QFETCH(QStringList, after);

    const QString work = QStringLiteral("Bob Example <bob@work.example>");
    // The rows that revoke or reorder need a second user ID. It is added by gpg directly, so the
    // services have to reload to learn of it.
    if (row >= 0) {
        int code = -1;
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                BobPassphrase, QStringLiteral("--quick-add-uid"), BobFpr, work},
               QByteArray(), &code);
        QCOMPARE(code, 0);
        services->keys()->reload();
        QVERIFY(waitForJobs());
    }
    createWindow();
    QVERIFY(select(BobId));
    ModalAnswerer answerer;
    QString errors;
    QStringList shown;
    queueDetails(answerer, [&](QWidget *w) {
        auto *uids = w->findChild<QTableWidget *>(QStringLiteral("userIdTable"));
        if (row >= 0)
            uids->selectRow(row);
        w->findChild<QAction *>(actionName)->trigger();
        // The dialog follows the key as it is now.
        QVERIFY(waitForJobs());
        for (int r = 0; r < uids->rowCount(); ++r)
            shown << uids->item(r, 1)->text() + QLatin1Char('|') + uids->item(r, 3)->text();
    });
    if (actionName == QLatin1String("addUserIdAction")) {
        // The checks of key generation: a bad address is named, and nothing happens yet.
        answerer.queue([&errors](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("bob at work"));
            press(w, QDialogButtonBox::Ok);
            // The error is read between the two presses of OK: the first must leave the dialog
            // open with the message in it, the second sends the corrected address.
            errors = w->findChild<QLabel *>(QStringLiteral("errorLabel"))->text();
            w->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("bob@work.example"));
            press(w, QDialogButtonBox::Ok);
        });
    } else if (actionName == QLatin1String("revokeUserIdAction")) {
        // Only revoking asks for a confirmation, and it comes before the password. Making a user
        // ID primary goes straight to the password prompt.
        answerer.queueButton(QMessageBox::Yes);
    }
    answerer.queueText(BobPassphrase);
    showDetails();
    QCOMPARE(answerer.pending(), 0);

    // The lists are compared in order, which is what tells "make primary" apart from no change at
    // all.
    QCOMPARE(records(BobId, "uid:"), QList<QByteArray>({after.at(0).toUtf8(), after.at(1).toUtf8()}));
    for (const Seen &seen : answerer.seen) {
        if (seen.title == QLatin1String("Enter Password"))
            QVERIFY(seen.text.startsWith(QStringLiteral("Enter the password of this key to change it:")));
    }
    if (actionName == QLatin1String("addUserIdAction"))
        QCOMPARE(errors.trimmed(), QStringLiteral("The e-mail address must look like name@example.org."));
    if (actionName == QLatin1String("revokeUserIdAction"))
        QVERIFY(shown.contains(QStringLiteral("bob@work.example|revoked")));
    else
        QCOMPARE(shown.value(0).section(QLatin1Char('|'), 0, 0), after.at(0).section(QLatin1Char('<'), 1).chopped(1));
}

void TestKeyEdits::addSubkey()
{
    createWindow();
    QVERIFY(select(AliceId));
    ModalAnswerer answerer;
    answerer.queue([](QWidget *w) {
        auto *algorithm = w->findChild<QComboBox *>(QStringLiteral("subkeyAlgorithmBox"));
        algorithm->setCurrentIndex(algorithm->findText(QStringLiteral("RSA 3072")));
        press(w, QDialogButtonBox::Ok);
    });
    action("addSubkeyAction")->trigger();
    QVERIFY(waitForJobs());
    const QList<QByteArray> subs =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), AliceId}).split('\n');
    QStringList added;
    for (const QByteArray &line : subs) {
        // Fields 3 and 11, counting from 0, hold the algorithm and the capabilities. The new RSA
        // subkey comes out as "1:e", after the one Alice already had.
        if (line.startsWith("sub:"))
            added << QString::fromLatin1(line.split(':').value(3) + ':' + line.split(':').value(11));
    }
    QCOMPARE(added, (QStringList{QStringLiteral("18:e"), QStringLiteral("1:e")}));
    // Shown in the details as the part that encrypts.
    QString usedFor;
    queueDetails(answerer, [&usedFor](QWidget *w) {
        auto *table = w->findChild<QTableWidget *>(QStringLiteral("subkeyTable"));
        // Row 2 is the new subkey, because the primary key and the older subkey take the rows
        // above it.
        usedFor = table->item(2, 1)->text() + QLatin1Char('|') + table->item(2, 7)->text();
    });
    showDetails();
    QCOMPARE(usedFor, QStringLiteral("rsa3072|encryption"));
}

void TestKeyEdits::changePassword_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("asked");
    const QString fresh = QStringLiteral("a new secret");
    const QString current = QStringLiteral("Enter the current password of this key:");
    const QString newOne = QStringLiteral("Enter the new password for this key:");
    const QString repeat = QStringLiteral("Repeat the new password:");
    QTest::newRow("typed alike") << QStringList{BobPassphrase, fresh, fresh} << QStringList{current, newOne, repeat};
    // After a mismatch the change starts over from the new password without asking for the current
    // one again. The fourth window carries the notice in place of the usual request, so five
    // answers meet five windows.
    QTest::newRow("repeated differently first")
        << QStringList{BobPassphrase, fresh, QStringLiteral("a new secrte"), fresh, fresh}
        << QStringList{current, newOne, repeat, QStringLiteral("The two passwords differ."), repeat};
}

void TestKeyEdits::changePassword()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, asked);

    // The agent keeps what it hands from the primary key to the subkey for a moment, as
    // agents do unless told to keep nothing at all.
    {
        // The inner block closes the file when it ends, so its content is written out before a new
        // agent reads it.
        QFile conf(keydbDir() + QStringLiteral("/gpg-agent.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write("allow-loopback-pinentry\ndisable-scdaemon\ndefault-cache-ttl 0\nmax-cache-ttl 600\n");
    }
    // The agent reads its configuration when it starts, so the running one is stopped and the next
    // call to gpg starts another with the new settings.
    stopAgent();
    createWindow();
    QVERIFY(select(BobId));
    ModalAnswerer answerer;
    for (const QString &text : typed)
        answerer.queueText(text);
    action("changePassphraseAction")->trigger();
    QVERIFY(waitForJobs());

    // Comparing the counts first keeps the loop within range and catches a prompt too many or too
    // few.
    QCOMPARE(answerer.seen.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QVERIFY2(answerer.seen.at(i).text.startsWith(asked.at(i)), qPrintable(answerer.seen.at(i).text));
    QVERIFY(signsWith(BobId, QStringLiteral("a new secret")));
    // The old password has to fail as well, or a key that accepts anything would pass.
    QVERIFY(!signsWith(BobId, BobPassphrase));
    // Signing uses the primary key and decrypting the subkey. Each has its own protected secret,
    // so both must have taken the new password.
    const QByteArray message = gpgEncrypt("to the subkey", {BobId});
    int code = -1;
    QCOMPARE(gpgDecrypt(message, QStringLiteral("a new secret"), &code), QByteArray("to the subkey"));
}

// The prompt keeps the password typed for a key and offers it when GnuPG asks again; a change
// of the password never takes it from there: whoever is at the keyboard must know it.
void TestKeyEdits::changePasswordAsksForTheCurrentOne()
{
    PassphrasePrompt *prompt = services->prompt();
    Core::PassphraseRequest request;
    request.keyId = request.primaryKeyId = BobId;
    request.userId = BobUid;
    ModalAnswerer answerer;
    // Two answers for four requests: one goes to signing and one to the first change. Decrypting
    // must not use up either, or the first change would be left without an answer.
    answerer.queueText(BobPassphrase);
    answerer.queueText(BobPassphrase);
    QByteArray given;
    for (Core::PassphraseRequest::Purpose purpose :
         {Core::PassphraseRequest::Sign, Core::PassphraseRequest::Decrypt, Core::PassphraseRequest::ChangePassphrase,
          Core::PassphraseRequest::ChangePassphrase}) {
        request.purpose = purpose;
        // Cleared before each request, so that the check for empty at the end speaks of the last
        // request alone.
        given.clear();
        // Signing and decrypting must succeed. A change may be refused here, because the second
        // one is cancelled on purpose; the checks after the loop tell the cases apart.
        QVERIFY(prompt->passphrase(request, &given) || purpose == Core::PassphraseRequest::ChangePassphrase);
    }
    // Asked for signing, taken from the prompt for decrypting, asked for the change, and the
    // second change had nothing queued: asked again, and cancelled.
    QCOMPARE(answerer.seen.size(), 3);
    QVERIFY(answerer.seen.at(1).text.startsWith(QStringLiteral("Enter the current password of this key:")));
    QVERIFY(given.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it for the test to link.
QTEST_MAIN(TestKeyEdits)
#include "tst_keyedits.moc"
