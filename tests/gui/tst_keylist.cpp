#include "context.h"
#include "keylist.h"
#include "keymodel.h"
#include "testsupport.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace TestSupport;

class TestKeyList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void rowsShowKeysAndSecretIcon();
    void privateCheckedSkipsPublicKeys();
    void ticksKeptByFingerprint();
    void setCheckedBeforeListingTicksOnArrival();
    void setCheckedTicksOnlyKnownIds();
    void sortingByEmailOrdersIds();
    void cellsAreNotEditable();
    void menuHoldsAddedActions();

private:
    void tick(KeyList *on, const QString &id);

    std::unique_ptr<KeyModel> model;
    std::unique_ptr<KeyList> list;
};

void TestKeyList::init()
{
    resetPortableFolder(
        {QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
    model->reload();
    QVERIFY(waitForJobs());
    list = std::make_unique<KeyList>(model.get());
    list->show();
}

void TestKeyList::cleanup()
{
    list.reset();
    model.reset();
    QVERIFY(waitForJobs());
}

void TestKeyList::cleanupTestCase()
{
    stopAgent();
}

void TestKeyList::tick(KeyList *on, const QString &id)
{
    QVERIFY2(setTicked(on, id), qPrintable(id));
}

void TestKeyList::rowsShowKeysAndSecretIcon()
{
    QTableView *table = list->view();
    const QAbstractItemModel *shown = table->model();
    QCOMPARE(shown->rowCount(), 3);
    QVERIFY(table->isColumnHidden(KeyModel::IdColumn));
    QCOMPARE(shown->headerData(KeyModel::NameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(shown->headerData(KeyModel::EmailColumn, Qt::Horizontal).toString(), QStringLiteral("EMail"));
    // Sorted by name at first.
    QCOMPARE(listedIds(list.get()), (QStringList{AliceId, CarolId, DaveId}));
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::NameColumn), QStringLiteral("Alice Example"));
    QCOMPARE(cellText(list.get(), CarolId, KeyModel::NameColumn), QStringLiteral("Carol Example"));
    QCOMPARE(cellText(list.get(), DaveId, KeyModel::NameColumn), QStringLiteral("Dave M\u00fcller"));
    QCOMPARE(cellText(list.get(), DaveId, KeyModel::EmailColumn), QStringLiteral("dave@example.org"));
    QCOMPARE(shown->index(keyRow(list.get(), DaveId), KeyModel::NameColumn).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Dave M\u00fcller"));

    const QVariant aliceIcon =
        shown->index(keyRow(list.get(), AliceId), KeyModel::SecretColumn).data(Qt::DecorationRole);
    QVERIFY(aliceIcon.canConvert<QIcon>());
    QVERIFY(!aliceIcon.value<QIcon>().isNull());
    QVERIFY(!shown->index(keyRow(list.get(), CarolId), KeyModel::SecretColumn).data(Qt::DecorationRole).isValid());
    QCOMPARE(shown->index(keyRow(list.get(), CarolId), KeyModel::CheckColumn).data(Qt::CheckStateRole).toInt(),
             int(Qt::Unchecked));

    QVERIFY(list->getChecked().isEmpty());
    QVERIFY(list->getSelected().isEmpty());
}

void TestKeyList::privateCheckedSkipsPublicKeys()
{
    tick(list.get(), AliceId);
    tick(list.get(), CarolId);
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId}));
    QCOMPARE(list->getPrivateChecked(), QStringList{AliceId});
    QCOMPARE(list->checkedKeys().size(), 2);
    QCOMPARE(list->checkedKeys().at(1).keyId(), CarolId);

    QVERIFY(selectKey(list.get(), CarolId));
    QCOMPARE(list->getSelected(), QStringList{CarolId});
    QCOMPARE(list->selectedKeys().size(), 1);
    QCOMPARE(list->selectedKeys().first().name(), QStringLiteral("Carol Example"));

    // Unticking takes the key out again.
    QVERIFY(setTicked(list.get(), AliceId, false));
    QCOMPARE(list->getChecked(), QStringList{CarolId});
    QVERIFY(list->getPrivateChecked().isEmpty());
}

// Every list keeps its own ticks, by fingerprint, through a full reload and through the
// refresh of the keys an import named.
void TestKeyList::ticksKeptByFingerprint()
{
    KeyList second(model.get());
    tick(list.get(), AliceId);
    second.setChecked({CarolId});
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});
    QVERIFY(!isTicked(&second, AliceId));
    QVERIFY(!isTicked(list.get(), CarolId));

    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(resets.size(), 1);
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});

    Core::Context context(engine());
    const Core::ImportResult imported = context.importKeys(readData(QStringLiteral("erin.pub.asc")));
    QVERIFY2(imported.ok(), qPrintable(imported.message));
    QCOMPARE(imported.fingerprints.size(), 1);
    model->refresh(imported.fingerprints);
    QVERIFY(waitForJobs());
    QCOMPARE(resets.size(), 1); // only Erin was listed
    for (KeyList *l : {list.get(), &second}) {
        QCOMPARE(l->view()->model()->rowCount(), 4);
        QVERIFY(keyRow(l, ErinId) >= 0);
        QVERIFY(!isTicked(l, ErinId));
    }
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});

    // A tick in one list after the refresh leaves the other alone.
    tick(&second, ErinId);
    QCOMPARE(second.getChecked(), (QStringList{CarolId, ErinId}));
    QCOMPARE(list->getChecked(), QStringList{AliceId});
}

// Settings restore ticks before the first listing has arrived.
void TestKeyList::setCheckedBeforeListingTicksOnArrival()
{
    KeyModel fresh(engine(), appDir() + QStringLiteral("/icons/"));
    KeyList early(&fresh);
    QCOMPARE(early.view()->model()->rowCount(), 0);
    early.setChecked({AliceId, QStringLiteral("0123456789ABCDEF")});
    QVERIFY(early.getChecked().isEmpty());
    // A fingerprint ticks its key as well.
    early.setChecked({QStringLiteral("5C43650ED58740EB706C7A7461B6BD84220D3922")});
    fresh.reload();
    QVERIFY(waitForJobs());
    QCOMPARE(early.view()->model()->rowCount(), 3);
    QCOMPARE(early.getChecked(), (QStringList{AliceId, DaveId}));
    QVERIFY(isTicked(&early, AliceId));
    QVERIFY(isTicked(&early, DaveId));
    QVERIFY(!isTicked(&early, CarolId));
    // The list over the other model has none of them.
    QVERIFY(list->getChecked().isEmpty());

    // Unticked by the user, the key stays unticked through the next reload.
    QVERIFY(setTicked(&early, AliceId, false));
    fresh.reload();
    QVERIFY(waitForJobs());
    QCOMPARE(early.getChecked(), QStringList{DaveId});
}

void TestKeyList::setCheckedTicksOnlyKnownIds()
{
    list->setChecked({QStringLiteral("0123456789ABCDEF")});
    QVERIFY(list->getChecked().isEmpty());
    list->setChecked({CarolId, QStringLiteral("0123456789ABCDEF")});
    QCOMPARE(list->getChecked(), QStringList{CarolId});
    // Ids are compared exactly.
    list->setChecked({AliceId.toLower()});
    QCOMPARE(list->getChecked(), QStringList{CarolId});
    list->setChecked({});
    QCOMPARE(list->getChecked(), QStringList{CarolId});
}

void TestKeyList::sortingByEmailOrdersIds()
{
    tick(list.get(), AliceId);
    tick(list.get(), CarolId);
    tick(list.get(), DaveId);
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
    list->view()->horizontalHeader()->setSortIndicator(KeyModel::EmailColumn, Qt::DescendingOrder);
    QCOMPARE(list->getChecked(), (QStringList{DaveId, CarolId, AliceId}));
    // A reload keeps the order the user chose.
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(listedIds(list.get()), (QStringList{DaveId, CarolId, AliceId}));
    QCOMPARE(list->getChecked(), (QStringList{DaveId, CarolId, AliceId}));
}

void TestKeyList::cellsAreNotEditable()
{
    QTableView *table = list->view();
    const QModelIndex cell = table->model()->index(keyRow(list.get(), AliceId), KeyModel::NameColumn);
    const QRect rect = table->visualRect(cell);
    QVERIFY(rect.isValid());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::keyClicks(table->viewport(), QStringLiteral("typed"));
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::NameColumn), QStringLiteral("Alice Example"));
    for (int column = 0; column < KeyModel::ColumnCount; ++column)
        QVERIFY(!(cell.siblingAtColumn(column).flags() & Qt::ItemIsEditable));
    QVERIFY(cell.siblingAtColumn(KeyModel::CheckColumn).flags() & Qt::ItemIsUserCheckable);
}

void TestKeyList::menuHoldsAddedActions()
{
    QAction action(QStringLiteral("Append Selected Key(s) To Text"));
    list->addMenuAction(&action);
    QMenu *menu = list->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions(), QList<QAction *>{&action});
}

QTEST_MAIN(TestKeyList)
#include "tst_keylist.moc"
