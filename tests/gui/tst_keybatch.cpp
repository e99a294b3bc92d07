#include "context.h"
#include "keylist.h"
#include "keymodel.h"
#include "testsupport.h"

#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace TestSupport;

// Key lists of a database of 1,200 keys more than the usual fixture ("Many Key 0000" to
// "Many Key 1199", Ed25519 primary keys only), taken and given up in batches.
class TestKeyBatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cleanupTestCase();

    void batchHoldsEveryKeyOnce();
    void removingKeysLeavesTheRest_data();
    void removingKeysLeavesTheRest();
    void deletingManyKeys_data();
    void deletingManyKeys();

private:
    void openLists();

    std::unique_ptr<KeyModel> model;
    std::unique_ptr<KeyList> recipients; // ticks only keys that can encrypt
    std::unique_ptr<KeyList> managed;    // ticks every key, searches
};

namespace {

const QString ManyKeys = QStringLiteral("many.pub.gpg");
constexpr int Many = 1200;

QStringList fingerprintsOf(const QAbstractItemModel *shown)
{
    QStringList fingerprints;
    for (int row = 0; row < shown->rowCount(); ++row)
        fingerprints.append(shown->index(row, 0).data(KeyModel::FingerprintRole).toString());
    return fingerprints;
}

QStringList modelFingerprints(const KeyModel *model)
{
    QStringList fingerprints;
    for (int row = 0; row < model->rowCount(); ++row)
        fingerprints.append(model->key(row).fingerprint());
    return fingerprints;
}

// The names the view shows, in its order.
QStringList namesOf(const QAbstractItemModel *shown)
{
    QStringList names;
    for (int row = 0; row < shown->rowCount(); ++row)
        names.append(shown->index(row, KeyModel::NameColumn).data().toString());
    return names;
}

QStringList sortedCopy(QStringList list)
{
    list.sort();
    return list;
}

// The fixture's keys by their number, in the key database's order.
QStringList manyFingerprints(const KeyModel *model)
{
    QStringList fingerprints(Many);
    for (int row = 0; row < model->rowCount(); ++row) {
        const Core::Key key = model->key(row);
        if (key.name().startsWith(QLatin1String("Many Key ")))
            fingerprints[key.name().mid(9).toInt()] = key.fingerprint();
    }
    return fingerprints;
}

} // namespace

void TestKeyBatch::cleanup()
{
    recipients.reset();
    managed.reset();
    model.reset();
    QVERIFY(waitForJobs());
}

void TestKeyBatch::cleanupTestCase()
{
    stopAgent();
}

void TestKeyBatch::openLists()
{
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
    model->reload();
    QVERIFY(waitForJobs());
    recipients = std::make_unique<KeyList>(model.get());
    managed = std::make_unique<KeyList>(model.get());
    managed->setUnusableTickable(true);
    recipients->show();
    managed->show();
}

// An import of 1,200 keys reaches the lists in one batch of rows, and listing all of them again
// updates them in place: every key is there once, in the lists' order, and what each list had
// ticked or searched for stays, also a tick asked for before its key arrived.
void TestKeyBatch::batchHoldsEveryKeyOnce()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc")});
    openLists();
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(setTicked(recipients.get(), AliceId));
    managed->searchField()->setText(QStringLiteral("many key 01"));
    QCOMPARE(managed->view()->model()->rowCount(), 0);
    QVERIFY(!setTicked(managed.get(), CarolId)); // hidden by the search
    managed->setChecked({CarolId});

    Core::Context context(engine());
    const Core::ImportResult imported = context.importKeys(readData(ManyKeys));
    QVERIFY2(imported.ok(), qPrintable(imported.message));
    QVERIFY(imported.listed);
    QCOMPARE(imported.listedKeys.size(), Many);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->takeImport(imported);
    QVERIFY(waitForJobs());
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(resets.size(), 0);

    // A tick asked for by key id before its key was listed.
    const QStringList many = manyFingerprints(model.get());
    QVERIFY(!many.contains(QString()));
    const QString wanted = many.at(150);
    managed->setChecked({wanted.right(16)});

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    model->refresh(modelFingerprints(model.get()));
    QVERIFY(waitForJobs());
    QCOMPARE(changed.size(), Many + 2);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(resets.size(), 0);

    const QStringList all = modelFingerprints(model.get());
    QCOMPARE(all.size(), Many + 2);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), Many + 2);
    for (const QString &fpr : all)
        QCOMPARE(model->key(model->rowOf(fpr)).fingerprint(), fpr);
    const QStringList shown = fingerprintsOf(recipients->view()->model());
    QCOMPARE(sortedCopy(shown), sortedCopy(all));

    // By name: Alice, Carol, then the fixture's keys by number.
    QStringList expectedNames{QStringLiteral("Alice Example"), QStringLiteral("Carol Example")};
    for (int i = 0; i < Many; ++i)
        expectedNames.append(QStringLiteral("Many Key %1").arg(i, 4, 10, QLatin1Char('0')));
    QCOMPARE(namesOf(recipients->view()->model()), expectedNames);

    QCOMPARE(recipients->getChecked(), QStringList{AliceId});
    // The search found what arrived: Many Key 0100 to 0199.
    const QStringList found = namesOf(managed->view()->model());
    QCOMPARE(found.size(), 100);
    QCOMPARE(found.first(), QStringLiteral("Many Key 0100"));
    QCOMPARE(found.last(), QStringLiteral("Many Key 0199"));
    QCOMPARE(managed->getChecked(), (QStringList{wanted.right(16), CarolId}));
}

void TestKeyBatch::removingKeysLeavesTheRest_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("step"); // of every `step` keys from `first` on, all but the last go
    QTest::newRow("scattered: five of every six") << 0 << 6;
    QTest::newRow("the first thousand") << 0 << 0;
    QTest::newRow("the last thousand") << 200 << 0;
}

// 1,000 keys gone at once: the model and both lists hold exactly the others, each where it
// belongs, with their ticks and the search, and the rows went in ranges, never by a reset.
void TestKeyBatch::removingKeysLeavesTheRest()
{
    QFETCH(int, first);
    QFETCH(int, step);

    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"), ManyKeys});
    openLists();
    QCOMPARE(model->rowCount(), Many + 2);
    const QStringList many = manyFingerprints(model.get());
    QStringList gone;
    QStringList kept;
    for (int i = 0; i < Many; ++i) {
        const bool goes = step > 0 ? (i - first) % step != step - 1 : i >= first && i < first + 1000;
        (goes && gone.size() < 1000 ? gone : kept).append(many.at(i));
    }
    QCOMPARE(gone.size(), 1000);
    const QString keptTicked = kept.at(kept.size() / 2);
    const QString goneTicked = gone.at(gone.size() / 2);
    QVERIFY(setTicked(managed.get(), keptTicked.right(16)));
    QVERIFY(setTicked(managed.get(), goneTicked.right(16)));
    QVERIFY(setTicked(recipients.get(), AliceId));
    recipients->searchField()->setText(QStringLiteral("many"));
    recipients->view()->sortByColumn(KeyModel::EmailColumn, Qt::DescendingOrder);

    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->removeKeys(gone);
    QCOMPARE(resets.size(), 0);
    QVERIFY(!removed.isEmpty());
    QVERIFY(removed.size() <= 1000);
    if (step == 0)
        QCOMPARE(removed.size(), 1); // one range

    const QStringList rest = modelFingerprints(model.get());
    QStringList expected = kept;
    for (const QString &id : {AliceId, CarolId}) {
        for (const QString &fpr : rest) {
            if (fpr.endsWith(id))
                expected.append(fpr);
        }
    }
    QCOMPARE(sortedCopy(rest), sortedCopy(expected));
    QCOMPARE(rest.size(), Many - 1000 + 2);
    for (const QString &fpr : gone)
        QCOMPARE(model->rowOf(fpr), -1);
    for (const QString &fpr : rest)
        QCOMPARE(model->key(model->rowOf(fpr)).fingerprint(), fpr);

    QCOMPARE(sortedCopy(fingerprintsOf(managed->view()->model())), sortedCopy(rest));
    // The recipient list still searches for "many" and sorts by e-mail, last first.
    QStringList keptMail;
    for (const QString &fpr : kept)
        keptMail.append(model->keyByFingerprint(fpr).email());
    keptMail.sort();
    std::reverse(keptMail.begin(), keptMail.end());
    QStringList shownMail;
    const QAbstractItemModel *shown = recipients->view()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        shownMail.append(shown->index(row, KeyModel::EmailColumn).data().toString());
    QCOMPARE(shownMail, keptMail);

    QCOMPARE(managed->getChecked(), QStringList{keptTicked.right(16)});
    QCOMPARE(recipients->getChecked(), QStringList{AliceId});
}

void TestKeyBatch::deletingManyKeys_data()
{
    QTest::addColumn<int>("broken");   // which of the 40 keys cannot be deleted; -1: none
    QTest::addColumn<bool>("nullKey"); // that one is a null key, not one deleted meanwhile
    QTest::newRow("all of them") << -1 << false;
    QTest::newRow("one deleted meanwhile") << 21 << false;
    QTest::newRow("a null key among them") << 9 << true;
}

// Forty keys, Alice's secret one among them, deleted at once: each is named once, as deleted
// or with the reason it was not, and the database holds exactly the others.
void TestKeyBatch::deletingManyKeys()
{
    QFETCH(int, broken);
    QFETCH(bool, nullKey);

    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"), ManyKeys});
    Core::Context context(engine());
    const QList<Core::Key> all = context.listKeys().keys;
    QCOMPARE(all.size(), Many + 2);
    QList<Core::Key> doomed;
    int many = 0;
    for (const Core::Key &key : all) {
        if (key.keyId() == AliceId || (key.name().startsWith(QLatin1String("Many Key ")) && many++ < 39))
            doomed.append(key);
    }
    QCOMPARE(doomed.size(), 40);
    QString brokenFingerprint;
    if (broken >= 0) {
        brokenFingerprint = doomed.at(broken).fingerprint();
        if (nullKey) {
            doomed[broken] = Core::Key();
        } else {
            int code = -1;
            runGpg({QStringLiteral("--delete-keys"), brokenFingerprint}, QByteArray(), &code);
            QCOMPARE(code, 0);
        }
    }

    const Core::DeleteResult result = context.deleteKeys(doomed);
    QCOMPARE(result.ok(), broken < 0);
    QCOMPARE(result.failed.size(), broken < 0 ? 0 : 1);
    if (broken >= 0) {
        QCOMPARE(result.failed.first().fingerprint, nullKey ? QString() : brokenFingerprint);
        QCOMPARE(result.failed.first().reason,
                 nullKey ? QStringLiteral("Invalid value") : QStringLiteral("No public key"));
    }
    QStringList expectedGone;
    for (const Core::Key &key : doomed) {
        if (!key.isNull() && key.fingerprint() != brokenFingerprint)
            expectedGone.append(key.fingerprint());
    }
    QCOMPARE(sortedCopy(result.deleted), sortedCopy(expectedGone));

    QStringList left;
    for (const Core::Key &key : context.listKeys().keys)
        left.append(key.fingerprint());
    QStringList expectedLeft;
    for (const Core::Key &key : all) {
        if (!expectedGone.contains(key.fingerprint()) && key.fingerprint() != (nullKey ? QString() : brokenFingerprint))
            expectedLeft.append(key.fingerprint());
    }
    if (nullKey)
        QVERIFY(expectedLeft.contains(brokenFingerprint));
    QCOMPARE(sortedCopy(left), sortedCopy(expectedLeft));
    // Alice's secret key went with her public key.
    QVERIFY(QDir(keydbDir() + QStringLiteral("/private-keys-v1.d")).entryList({QStringLiteral("*.key")}).isEmpty());
}

QTEST_MAIN(TestKeyBatch)
#include "tst_keybatch.moc"
