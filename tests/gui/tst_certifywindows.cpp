#include "certifydialog.h"
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymodel.h"
#include "keyserverfixture.h"
#include "signaturebar.h"
#include "testsupport.h"
#include "testwindow.h"
#include "uncertifiedwarning.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace TestSupport;

namespace {

const QString Friend = QStringLiteral("Friend <friend@example.org>");
const QString AliceFingerprint = QStringLiteral("518DF6031E876792566F6DCEA37B52948A06FD8E");

QAction *actionNamed(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

// The certification records of a key in this key database: "10l" for a local certification by
// the key `signerId`, "10x" for an exportable one.
QStringList certificationsBy(const QString &keyId, const QString &signerId)
{
    QStringList found;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-sigs"), keyId}).split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.value(0) == "sig" && QString::fromLatin1(fields.value(4)) == signerId)
            found.append(QString::fromLatin1(fields.value(10)));
    }
    return found;
}

QByteArray ownerTrustOf(const QString &fingerprint)
{
    for (const QByteArray &line : runGpg({QStringLiteral("--export-ownertrust")}).split('\n')) {
        if (line.startsWith(fingerprint.toLatin1() + ':'))
            return line.split(':').value(1);
    }
    return QByteArray();
}

} // namespace

class TestCertifyWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void certifyTurnsTheBarCertified_data();
    void certifyTurnsTheBarCertified();
    void ownerTrustInKeyDetails_data();
    void ownerTrustInKeyDetails();
    void restoredOwnKeyOfferedUltimateTrust_data();
    void restoredOwnKeyOfferedUltimateTrust();
    void uncertifiedRecipientWarning_data();
    void uncertifiedRecipientWarning();
    void revokeOwnCertification();

private:
    // The friend's key made in the peer's home and imported here; its key id.
    QString importFriend();

    std::unique_ptr<PeerGpg> peer;
    QString friendFingerprint;
};

void TestCertifyWindows::init()
{
    peer.reset();
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc")});
    // Alice is the user's own key, as a key made here is.
    int code = -1;
    runGpg({QStringLiteral("--import-ownertrust")}, AliceFingerprint.toLatin1() + ":6:\n", &code);
    QCOMPARE(code, 0);
    peer = std::make_unique<PeerGpg>();
}

void TestCertifyWindows::cleanupTestCase()
{
    peer.reset();
    stopAgent();
}

QString TestCertifyWindows::importFriend()
{
    peer->run({QStringLiteral("--quick-gen-key"), Friend, QStringLiteral("future-default"), QStringLiteral("default"),
               QStringLiteral("never")});
    const QByteArray exported = peer->run({QStringLiteral("--armor"), QStringLiteral("--export"), Friend});
    int code = -1;
    runGpg({QStringLiteral("--import")}, exported, &code);
    if (code != 0)
        return QString();
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), Friend}).split('\n')) {
        if (line.startsWith("fpr:")) {
            friendFingerprint = QString::fromLatin1(line.split(':').value(9));
            return friendFingerprint.right(16);
        }
    }
    return QString();
}

void TestCertifyWindows::certifyTurnsTheBarCertified_data()
{
    QTest::addColumn<bool>("fromBar"); // else from key management
    QTest::addColumn<bool>("local");
    QTest::newRow("signature bar, local") << true << true;
    QTest::newRow("key management, exportable") << false << false;
}

// A friend's clear-signed text checked in the editor: the bar offers to certify the key, and
// once it is certified the bar says the signature is certified, without a listing of the whole
// key database.
void TestCertifyWindows::certifyTurnsTheBarCertified()
{
    QFETCH(bool, fromBar);
    QFETCH(bool, local);

    const QString friendId = importFriend();
    QVERIFY(!friendId.isEmpty());
    const QByteArray signedText = peer->run({QStringLiteral("--clearsign")}, "See you at noon.\n");
    QVERIFY(signedText.startsWith("-----BEGIN PGP SIGNED MESSAGE-----"));

    MainWindow window;
    QVERIFY(waitForJobs());
    window.findChild<QPlainTextEdit *>()->setPlainText(QString::fromLatin1(signedText));
    actionNamed(&window, "verifyAction")->trigger();
    QVERIFY(waitForJobs());
    auto *bar = window.findChild<SignatureBar *>();
    QCOMPARE(bar->levels(), QList<SignatureBar::Level>{SignatureBar::Warning});
    QVERIFY(bar->lines().first().contains(QStringLiteral("not certified")));
    QVERIFY(bar->offersCertify());

    KeyModel *model = window.services().keys();
    QSignalSpy fullListings(model, &QAbstractItemModel::modelReset);
    ModalAnswerer answerer;
    QString shownFingerprint;
    QStringList shownUserIds;
    bool localByDefault = false;
    QString signerShown;
    answerer.queue([&](QWidget *w) {
        auto *dialog = qobject_cast<CertifyDialog *>(w);
        QVERIFY(dialog);
        shownFingerprint = dialog->findChild<QLabel *>(QStringLiteral("certifyFingerprintLabel"))->text();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("certifyUserIdList"));
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                shownUserIds.append(list->item(row)->text());
        }
        localByDefault = dialog->findChild<QRadioButton *>(QStringLiteral("certifyLocalRadio"))->isChecked();
        signerShown = dialog->findChild<QComboBox *>(QStringLiteral("certifySignerCombo"))->currentText();
        if (!local)
            dialog->findChild<QRadioButton *>(QStringLiteral("certifyExportableRadio"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("certifyButton"))->click();
    });
    if (fromBar) {
        bar->findChild<QPushButton *>(QStringLiteral("certifySignerButton"))->click();
    } else {
        KeyMgmt *mgmt = openKeyManagement(window);
        QVERIFY(mgmt);
        QVERIFY(selectKey(mgmt->findChild<KeyList *>(), friendId));
        actionNamed(mgmt, "certifyAction")->trigger();
    }
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Certify Key"));

    QCOMPARE(shownFingerprint.split(QLatin1Char(' ')).size(), 10);
    QCOMPARE(shownFingerprint.remove(QLatin1Char(' ')), friendFingerprint);
    QCOMPARE(shownUserIds, QStringList{Friend});
    QVERIFY(localByDefault);
    QVERIFY2(signerShown.contains(AliceId), qPrintable(signerShown));
    QCOMPARE(certificationsBy(friendId, AliceId), QStringList{local ? QStringLiteral("10l") : QStringLiteral("10x")});

    QTRY_COMPARE(bar->levels(), QList<SignatureBar::Level>{SignatureBar::Positive});
    QVERIFY2(bar->lines().first().startsWith(QStringLiteral("Good signature from Friend <friend@example.org>")) &&
                 !bar->lines().first().contains(QStringLiteral("not certified")),
             qPrintable(bar->lines().first()));
    QVERIFY(!bar->offersCertify());
    QCOMPARE(model->keyByFingerprint(friendFingerprint).userIds().first().validity, Core::Validity::Full);
    QCOMPARE(fullListings.count(), 0);
}

void TestCertifyWindows::ownerTrustInKeyDetails_data()
{
    QTest::addColumn<QString>("keyId");
    QTest::addColumn<Core::Validity>("trust");
    QTest::addColumn<QByteArray>("stored"); // as gpg --export-ownertrust writes it
    QTest::addColumn<QString>("shown");     // the level the details show once GnuPG has it
    QTest::addColumn<int>("levels");        // ultimate only for an own key

    QTest::newRow("none") << CarolId << Core::Validity::Never << QByteArray("3") << QStringLiteral("none") << 4;
    QTest::newRow("marginal") << CarolId << Core::Validity::Marginal << QByteArray("4") << QStringLiteral("marginal")
                              << 4;
    QTest::newRow("full") << CarolId << Core::Validity::Full << QByteArray("5") << QStringLiteral("full") << 4;
    QTest::newRow("own key lowered to full")
        << AliceId << Core::Validity::Full << QByteArray("5") << QStringLiteral("full") << 5;
}

void TestCertifyWindows::ownerTrustInKeyDetails()
{
    QFETCH(QString, keyId);
    QFETCH(Core::Validity, trust);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(int, levels);

    MainWindow window;
    QVERIFY(waitForJobs());
    KeyMgmt *mgmt = openKeyManagement(window);
    QVERIFY(mgmt);
    QVERIFY(selectKey(mgmt->findChild<KeyList *>(), keyId));

    ModalAnswerer answerer;
    int offered = 0;
    QString meaningBefore;
    QString meaningChosen;
    QSet<QString> itemMeanings;
    QString shownAfter;
    bool setEnabledBefore = true;
    bool settled = false;
    answerer.queue([&](QWidget *w) {
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("ownerTrustCombo"));
        auto *set = w->findChild<QPushButton *>(QStringLiteral("setOwnerTrustButton"));
        offered = combo->count();
        meaningBefore = combo->toolTip();
        setEnabledBefore = set->isEnabled();
        combo->setCurrentIndex(combo->findData(int(trust)));
        meaningChosen = combo->toolTip();
        for (int i = 0; i < combo->count(); ++i)
            itemMeanings.insert(combo->itemData(i, Qt::ToolTipRole).toString());
        set->click();
        // The label follows GnuPG's listing of the key.
        settled = QTest::qWaitFor([&] { return waitForJobs(100) && !set->isEnabled(); }, 30000) &&
                  QTest::qWaitFor([&] { return combo->currentText() == shown && !set->isEnabled(); }, 30000);
        shownAfter = combo->currentText();
        static_cast<QDialog *>(w)->reject();
    });
    actionNamed(mgmt, "showDetailsAction")->trigger();
    QVERIFY(waitForJobs());

    QVERIFY(settled);
    QCOMPARE(offered, levels);
    QVERIFY(!setEnabledBefore);
    // Each level says what it means, and the list shows what the chosen one means.
    QCOMPARE(itemMeanings.size(), levels);
    QVERIFY(!itemMeanings.contains(QString()));
    QVERIFY(meaningChosen != meaningBefore);
    QVERIFY(std::any_of(itemMeanings.begin(), itemMeanings.end(),
                        [&meaningChosen](const QString &m) { return meaningChosen.endsWith(m); }));
    QCOMPARE(shownAfter, shown);
    QString fpr;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), keyId}).split('\n')) {
        if (line.startsWith("fpr:") && fpr.isEmpty())
            fpr = QString::fromLatin1(line.split(':').value(9));
    }
    QCOMPARE(ownerTrustOf(fpr), stored);
}

void TestCertifyWindows::restoredOwnKeyOfferedUltimateTrust_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("certified");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

// An own key pair exported, deleted and imported again, as a backup is restored: the import
// offers ultimate trust, and with it the user's own signatures show as certified.
void TestCertifyWindows::restoredOwnKeyOfferedUltimateTrust()
{
    QFETCH(int, answer);
    QFETCH(bool, certified);

    const QString fingerprint = makeKey(QStringLiteral("Me <me@example.org>"));
    QVERIFY(!fingerprint.isEmpty());
    QCOMPARE(ownerTrustOf(fingerprint), QByteArray("6"));
    const QByteArray backup =
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                QString(), QStringLiteral("--armor"), QStringLiteral("--export-secret-keys"), fingerprint});
    QVERIFY(backup.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    int code = -1;
    runGpg({QStringLiteral("--delete-secret-and-public-keys"), fingerprint}, QByteArray(), &code);
    QCOMPARE(code, 0);
    // Alice goes too: the restored key is the only one to sign with.
    runGpg({QStringLiteral("--delete-secret-and-public-keys"), AliceFingerprint}, QByteArray(), &code);
    QCOMPARE(code, 0);

    MainWindow window;
    QVERIFY(waitForJobs());
    QApplication::clipboard()->setText(QString::fromLatin1(backup));
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueButton(answer);
    actionNamed(&window, "importKeyFromClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Own Key"));
    QVERIFY2(answerer.seen.at(1).text.contains(QStringLiteral("This is your own key: trust it fully?")) &&
                 answerer.seen.at(1).text.contains(QStringLiteral("me@example.org")),
             qPrintable(answerer.seen.at(1).text));
    QCOMPARE(ownerTrustOf(fingerprint), certified ? QByteArray("6") : QByteArray());

    auto *editor = window.findChild<QPlainTextEdit *>();
    editor->setPlainText(QStringLiteral("Signed by me."));
    actionNamed(&window, "signAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(editor->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----")));
    actionNamed(&window, "verifyAction")->trigger();
    QVERIFY(waitForJobs());
    auto *bar = window.findChild<SignatureBar *>();
    QCOMPARE(bar->levels(), QList<SignatureBar::Level>{certified ? SignatureBar::Positive : SignatureBar::Warning});
    QCOMPARE(bar->lines().first().contains(QStringLiteral("not certified")), !certified);
}

void TestCertifyWindows::uncertifiedRecipientWarning_data()
{
    QTest::addColumn<bool>("file");         // the file dialog, else the editor's Encrypt
    QTest::addColumn<bool>("certifyCarol"); // certified before
    QTest::addColumn<bool>("switchedOff");
    QTest::addColumn<QString>("firstAnswer"); // "encrypt", "cancel", "" when no box is expected
    QTest::addColumn<bool>("askedAgain");

    QTest::newRow("editor: uncertified, asked once") << false << false << false << "encrypt" << false;
    QTest::newRow("editor: cancelled, nothing encrypted, asked again") << false << false << false << "cancel" << true;
    QTest::newRow("editor: certified key") << false << true << false << "" << false;
    QTest::newRow("editor: switched off") << false << false << true << "" << false;
    QTest::newRow("file: uncertified, asked once") << true << false << false << "encrypt" << false;
    QTest::newRow("file: cancelled, no file written") << true << false << false << "cancel" << true;
}

void TestCertifyWindows::uncertifiedRecipientWarning()
{
    QFETCH(bool, file);
    QFETCH(bool, certifyCarol);
    QFETCH(bool, switchedOff);
    QFETCH(QString, firstAnswer);
    QFETCH(bool, askedAgain);

    if (certifyCarol) {
        int code = -1;
        runGpg({QStringLiteral("--quick-lsign-key"), QStringLiteral("136E7CEFC102AC7E34461F8CE978B5BA930A2E65")},
               QByteArray(), &code);
        QCOMPARE(code, 0);
    }
    if (switchedOff)
        writeConf("[crypt]\nwarnUncertified=false\n");
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("letter.txt"));
    QFile letter(input);
    QVERIFY(letter.open(QIODevice::WriteOnly));
    letter.write("Dear Carol,\n");
    letter.close();

    MainWindow window;
    UncertifiedWarning::setAskedInThisProcess(true);
    QVERIFY(waitForJobs());
    auto *editor = window.findChild<QPlainTextEdit *>();
    QVERIFY(setTicked(window.findChild<KeyList *>(), CarolId));

    // Encrypts once and answers the box, if one comes; true when it was encrypted.
    const auto encryptOnce = [&](const QString &boxAnswer, QList<Seen> *seen) {
        ModalAnswerer answerer;
        const QString output = dir.filePath(QStringLiteral("letter.txt.asc"));
        QFile::remove(output);
        const auto answerBox = [boxAnswer](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QPushButton *encrypt = box ? box->findChild<QPushButton *>(QStringLiteral("encryptAnywayButton")) : nullptr;
            if (!encrypt) {
                static_cast<QDialog *>(w)->reject();
            } else if (boxAnswer == QLatin1String("encrypt")) {
                encrypt->click();
            } else {
                box->button(QMessageBox::Cancel)->click();
            }
        };
        bool encrypted = false;
        bool answered = true;
        if (file) {
            answerer.queue([&](QWidget *w) {
                QPointer<FileEncryptionDialog> dialog = qobject_cast<FileEncryptionDialog *>(w);
                QVERIFY(dialog);
                dialog->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->setChecked(true);
                dialog->setInputFile(input);
                QVERIFY(setTicked(dialog->findChild<KeyList *>(), CarolId));
                dialog->findChild<QCheckBox *>(QStringLiteral("signCheck"))->setChecked(false);
                // Returns once the question is answered; "Output saved" is answered meanwhile.
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                answered = waitForJobs();
                if (dialog && dialog->isVisible())
                    dialog->reject();
            });
            if (!boxAnswer.isEmpty())
                answerer.queue(answerBox);
            answerer.queueButton(QMessageBox::Ok);
            actionNamed(&window, "fileEncryptionAction")->trigger();
            if (!waitForJobs() || !answered)
                return false;
            encrypted = QFileInfo::exists(output);
        } else {
            editor->setPlainText(QStringLiteral("Dear Carol,"));
            if (!boxAnswer.isEmpty())
                answerer.queue(answerBox);
            actionNamed(&window, "encryptAction")->trigger();
            if (!waitForJobs())
                return false;
            encrypted = editor->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----"));
        }
        for (const Seen &s : std::as_const(answerer.seen)) {
            if (s.title == QLatin1String("Keys Not Certified"))
                seen->append(s);
        }
        return encrypted;
    };

    QList<Seen> first;
    QCOMPARE(encryptOnce(firstAnswer, &first), firstAnswer != QLatin1String("cancel"));
    if (firstAnswer.isEmpty()) {
        QCOMPARE(first.size(), 0);
    } else {
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().title, QStringLiteral("Keys Not Certified"));
        QVERIFY2(first.first().text.contains(CarolId), qPrintable(first.first().text));
    }
    QList<Seen> second;
    QVERIFY(encryptOnce(QStringLiteral("encrypt"), &second));
    QCOMPARE(second.size(), askedAgain ? 1 : 0);
}

// A certification of one's own is withdrawn from key management: the key is no longer valid.
void TestCertifyWindows::revokeOwnCertification()
{
    const QString friendId = importFriend();
    int code = -1;
    runGpg({QStringLiteral("--quick-sign-key"), friendFingerprint}, QByteArray(), &code);
    QCOMPARE(code, 0);
    QTest::qWait(1100); // a revocation must come after what it revokes, in seconds

    MainWindow window;
    QVERIFY(waitForJobs());
    KeyModel *model = window.services().keys();
    QCOMPARE(model->keyByFingerprint(friendFingerprint).userIds().first().validity, Core::Validity::Full);
    KeyMgmt *mgmt = openKeyManagement(window);
    QVERIFY(selectKey(mgmt->findChild<KeyList *>(), friendId));
    ModalAnswerer answerer;
    int offered = 0;
    answerer.queue([&offered](QWidget *w) {
        offered = w->findChild<QListWidget *>(QStringLiteral("revokeCertificationList"))->count();
        w->findChild<QPushButton *>(QStringLiteral("revokeCertificationButton"))->click();
    });
    actionNamed(mgmt, "revokeCertificationAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Revoke Certification"));
    QCOMPARE(offered, 1);
    QTRY_VERIFY(model->keyByFingerprint(friendFingerprint).userIds().first().validity < Core::Validity::Marginal);
    bool revocation = false;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-sigs"), friendId}).split('\n'))
        revocation = revocation || (line.startsWith("rev:") && line.split(':').value(4) == AliceId.toLatin1());
    QVERIFY(revocation);

    // Nothing of the user's is left to withdraw.
    actionNamed(mgmt, "revokeCertificationAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(answerer.seen.last().text.contains(QStringLiteral("carries no certification of yours")));
}

QTEST_MAIN(TestCertifyWindows)
#include "tst_certifywindows.moc"
