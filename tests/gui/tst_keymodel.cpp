/*
 * Runs the passphrase prompt and the key list model against real GnuPG calls on a throwaway key
 * folder. init() fills that folder with the secret keys of Alice and Bob and builds a prompt and a
 * model for each test, so each starts from two known rows and no stored passphrase. The decryption
 * tests queue answers for the prompt and then call decrypt(), which waits for the job. The model
 * tests change the folder through GnuPG or an import job and then call refresh() with
 * fingerprints, because the model learns of such a change only by listing again.
 */
#include "decryptjob.h"
#include "importjob.h"
#include "keycheckproxy.h"
#include "keylist.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Takes field 10, at index 9, of the first "fpr" record. In GnuPG's colon listing the primary
// key's fingerprint comes ahead of those of its subkeys. The result is empty if the key is not
// found.
QString fingerprintOf(const QString &keyId)
{
    const QByteArray listing = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--fingerprint"), keyId});
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

} // namespace

// QTest runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. A slot whose name ends in _data fills the table for the test of
// that name.
class TestKeyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void workerAsksThePromptOnTheGuiThread();
    void storedPassphraseOnlyForItsKey();
    void refreshTouchesOnlyTheNamedKeys_data();
    void refreshTouchesOnlyTheNamedKeys();
    void searchFollowsRefresh();
    void foldedIgnoresCaseAndAccents_data();
    void foldedIgnoresCaseAndAccents();

private:
    Core::DecryptResult decrypt(const QByteArray &message);

    std::unique_ptr<PassphrasePrompt> prompt;
    std::unique_ptr<KeyModel> model;
};

void TestKeyModel::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestKeyModel::init()
{
    // Carol is left out on purpose of the counts below: importing her key must add a third row.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    prompt = std::make_unique<PassphrasePrompt>();
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
}

void TestKeyModel::cleanup()
{
    model.reset();
    prompt.reset();
    // A failed check returns from its test at once, perhaps with a job still under way. Waiting
    // here keeps that job out of the folder the next init() resets.
    QVERIFY(waitForJobs());
}

void TestKeyModel::cleanupTestCase()
{
    stopAgent();
}

// Runs one decryption to its end and hands back what the job reported. The job and the result it
// writes to by reference live in this frame, so the wait must come before the return.
Core::DecryptResult TestKeyModel::decrypt(const QByteArray &message)
{
    Core::DecryptJob job(engine());
    job.setPassphraseProvider(prompt.get());
    Core::DecryptResult result;
    connect(&job, &Core::DecryptJob::result, this, [&result](const Core::DecryptResult &r) { result = r; });
    job.start(message);
    if (!waitForJobs())
        result.message = QStringLiteral("timed out");
    return result;
}

// The job works on a worker; its passphrase question opens the program's prompt here, and the
// prompt shows the user id as text.
void TestKeyModel::workerAsksThePromptOnTheGuiThread()
{
    ModalAnswerer answerer;
    // Queued before the job starts, because decrypt() does not return to the test while the prompt
    // is open.
    answerer.queueText(BobPassphrase);
    const Core::DecryptResult result = decrypt(gpgEncrypt("for bob\n", {BobId}));
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.output, QByteArray("for bob\n"));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).className, QStringLiteral("QInputDialog"));
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Enter Password"));
    // Plain text: the mail address as it is, no markup around it.
    QVERIFY2(answerer.seen.at(0).text.contains(QStringLiteral("Bob Example <bob@example.org>")),
             qPrintable(answerer.seen.at(0).text));
    // A user id escaped for HTML would show &lt; and &gt; in place of its angle brackets, so an
    // ampersand gives the markup away.
    QVERIFY2(!answerer.seen.at(0).text.contains(QLatin1Char('&')), qPrintable(answerer.seen.at(0).text));

    // Cancelled: the result says so, and nothing is decrypted.
    prompt->forgetAll();
    // With nothing stored the prompt has to open again, and seen grows from 1 to 2.
    answerer.queueReject();
    const Core::DecryptResult cancelled = decrypt(gpgEncrypt("again\n", {BobId}));
    QVERIFY(cancelled.cancelled);
    QVERIFY(cancelled.output.isEmpty());
    QCOMPARE(answerer.seen.size(), 2);
}

void TestKeyModel::storedPassphraseOnlyForItsKey()
{
    ModalAnswerer answerer;
    answerer.queueText(BobPassphrase);
    QVERIFY(decrypt(gpgEncrypt("first", {BobId})).ok());
    QVERIFY(prompt->hasStoredPassphrase());
    // The agent caches nothing here: GnuPG asks again, and the stored passphrase answers.
    const Core::DecryptResult second = decrypt(gpgEncrypt("second", {BobId}));
    QVERIFY(second.ok());
    QCOMPARE(second.output, QByteArray("second"));
    // Still the one dialog of the first decryption, though two messages were decrypted.
    QCOMPARE(answerer.seen.size(), 1);
    // A question for another key never gets it.
    prompt->forget(AliceId);
    QVERIFY(prompt->hasStoredPassphrase());
    // GnuPG names the encryption subkey in its question: forgetting that key wipes it.
    QString subkey;
    // In a "sub" record field 5, at index 4, holds the key ID of the subkey.
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), BobId}).split('\n')) {
        if (line.startsWith("sub:"))
            subkey = QString::fromLatin1(line.split(':').value(4));
    }
    QVERIFY(!subkey.isEmpty());
    prompt->forget(subkey);
    QVERIFY(!prompt->hasStoredPassphrase());
}

void TestKeyModel::refreshTouchesOnlyTheNamedKeys_data()
{
    // The three counts are the numbers of signals expected from one refresh, and ids is what the
    // list must show afterwards.
    QTest::addColumn<QString>("change"); // import carol | reimport alice | delete bob outside
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("new key") << "import carol" << 1 << 0 << 0 << QStringList{AliceId, BobId, CarolId};
    QTest::newRow("known key") << "reimport alice" << 0 << 0 << 1 << QStringList{AliceId, BobId};
    QTest::newRow("gone key") << "delete bob" << 0 << 1 << 0 << QStringList{AliceId};
}

// After an import only the keys GnuPG named are listed again: no reset of the model, no
// change to any other row, and the ticks of a list stay on their keys.
void TestKeyModel::refreshTouchesOnlyTheNamedKeys()
{
    QFETCH(QString, change);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(int, changed);
    QFETCH(QStringList, ids);

    KeyList list(model.get());
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(model->rowCount(), 2);
    // Alice's key is there in all three cases, so her tick can be checked at the end whatever the
    // change was.
    QVERIFY(setTicked(&list, AliceId));

    // The spies start after the first reload, so its reset and its listing are not counted.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy listings(model.get(), &KeyModel::listed);

    QStringList named;
    if (change == QLatin1String("delete bob")) {
        // Read before the deletion, since GnuPG cannot list the key afterwards.
        named = {fingerprintOf(BobId)};
        runGpg({QStringLiteral("--delete-secret-and-public-key"), named.first()});
    } else {
        Core::ImportJob job(engine());
        connect(&job, &Core::ImportJob::result, this,
                [&named](const Core::ImportResult &r) { named = r.fingerprints; });
        job.start(readData(change == QLatin1String("import carol") ? QStringLiteral("carol.pub.asc")
                                                                   : QStringLiteral("alice.pub.asc")));
        QVERIFY(waitForJobs());
        QCOMPARE(named.size(), 1);
    }
    // One fingerprint serves all three cases. If it is new to the model a row comes in, if it is
    // known the row changes, and if GnuPG no longer lists it the row goes.
    model->refresh(named);
    QVERIFY(waitForJobs());

    QCOMPARE(listings.size(), 1);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), inserted);
    QCOMPARE(removes.size(), removed);
    QCOMPARE(changes.size(), changed);
    if (changed) {
        const QModelIndex topLeft = changes.at(0).at(0).toModelIndex();
        // The changed row must be the named key's own, not just any single row.
        QCOMPARE(topLeft.data(KeyModel::FingerprintRole).toString(), named.first());
    }
    QStringList listedSorted = listedIds(&list);
    // Both sides are sorted, so the order of rows does not matter here.
    listedSorted.sort();
    ids.sort();
    QCOMPARE(listedSorted, ids);
    QVERIFY(isTicked(&list, AliceId));
    QCOMPARE(list.getChecked(), QStringList{AliceId});
}

// A user id added behind the program's back is found once the key is listed again.
void TestKeyModel::searchFollowsRefresh()
{
    model->reload();
    QVERIFY(waitForJobs());
    KeyCheckProxy proxy;
    proxy.setSourceModel(model.get());
    proxy.setSearchText(QStringLiteral("Zweitname"));
    // Neither key has this name yet, which makes the single hit below the work of the refresh.
    QCOMPARE(proxy.rowCount(), 0);
    int code = -1;
    // Loopback mode has GnuPG take the passphrase from the command line, so no pinentry window
    // opens.
    runGpg({QStringLiteral("--batch"), QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
            QStringLiteral("--passphrase"), QString(), QStringLiteral("--quick-add-uid"), AliceId,
            QStringLiteral("Alice Zweitname <alice@second.example>")},
           QByteArray(), &code);
    QCOMPARE(code, 0);
    model->refresh({fingerprintOf(AliceId)});
    QVERIFY(waitForJobs());
    // The proxy was not touched since the search text was set: it must filter the row again by
    // itself.
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, 0).data(KeyModel::KeyIdRole).toString(), AliceId);
}

void TestKeyModel::foldedIgnoresCaseAndAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // Precomposed letters lose their accents, and the next row, an E followed by the combining
    // accent U+0301, must fold to the same letters.
    QTest::newRow("accents") << QString::fromUtf8("\u00c9mile M\u00fcller") << "emile muller";
    QTest::newRow("composed by hand") << QString::fromUtf8("E\u0301mile") << "emile";
    // The single character U+FB01 becomes the two letters f and i, which canonical decomposition
    // alone would not do.
    QTest::newRow("ligature") << QString::fromUtf8("\ufb01ne") << "fine";
    // The capital alpha becomes small, and the accented eta U+03AE becomes the plain U+03B7.
    QTest::newRow("Greek capital") << QString::fromUtf8("\u0391\u03b8\u03ae\u03bd\u03b1")
                                   << QString::fromUtf8("\u03b1\u03b8\u03b7\u03bd\u03b1");
}

void TestKeyModel::foldedIgnoresCaseAndAccents()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(KeyModel::folded(text), folded);
}

QTEST_MAIN(TestKeyModel)
#include "tst_keymodel.moc"
