#include "context.h"
#include "keylist.h"
#include "testsupport.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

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
    void reloadUnticksEveryList();
    void setCheckedTicksOnlyKnownIds();
    void sortingByEmailOrdersIds();
    void cellsAreNotEditable();
    void menuHoldsAddedActions();

private:
    int rowOf(const QString &id) const;
    void tick(const QString &id);

    GpgME::Context *context = nullptr;
    KeyList *list = nullptr;
    QTableWidget *table = nullptr;
};

void TestKeyList::init()
{
    resetPortableFolder(
        {QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    context = new GpgME::Context();
    list = new KeyList(context, appDir() + QStringLiteral("/icons/"));
    list->show();
    table = list->findChild<QTableWidget *>();
    QVERIFY(table);
}

void TestKeyList::cleanup()
{
    delete list;
    list = nullptr;
    delete context;
    context = nullptr;
}

void TestKeyList::cleanupTestCase()
{
    stopAgent();
}

int TestKeyList::rowOf(const QString &id) const
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 4)->text() == id)
            return row;
    }
    return -1;
}

void TestKeyList::tick(const QString &id)
{
    const int row = rowOf(id);
    QVERIFY(row >= 0);
    table->item(row, 0)->setCheckState(Qt::Checked);
}

void TestKeyList::rowsShowKeysAndSecretIcon()
{
    QCOMPARE(table->rowCount(), 3);
    QVERIFY(table->isColumnHidden(4));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Name"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("EMail"));
    // Sorted by name at first.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Alice Example"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Carol Example"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("Dave M\u00fcller"));
    QCOMPARE(table->item(2, 2)->toolTip(), QStringLiteral("Dave M\u00fcller"));

    QVERIFY(table->item(rowOf(AliceId), 1));
    QVERIFY(!table->item(rowOf(AliceId), 1)->icon().isNull());
    QVERIFY(!table->item(rowOf(CarolId), 1));
    QCOMPARE(table->item(rowOf(CarolId), 0)->checkState(), Qt::Unchecked);

    QVERIFY(list->getChecked().isEmpty());
    QVERIFY(list->getSelected().isEmpty());
}

void TestKeyList::privateCheckedSkipsPublicKeys()
{
    tick(AliceId);
    tick(CarolId);
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId}));
    QCOMPARE(list->getPrivateChecked(), QStringList{AliceId});

    table->selectRow(rowOf(CarolId));
    QCOMPARE(list->getSelected(), QStringList{CarolId});
}

void TestKeyList::reloadUnticksEveryList()
{
    KeyList second(context, appDir() + QStringLiteral("/icons/"));
    tick(AliceId);
    second.setChecked({AliceId});
    QCOMPARE(second.getChecked(), QStringList{AliceId});

    context->importKey(readData(QStringLiteral("erin.pub.asc")));
    QCOMPARE(table->rowCount(), 4);
    QVERIFY(rowOf(ErinId) >= 0);
    QVERIFY(list->getChecked().isEmpty());
    QVERIFY(second.getChecked().isEmpty());
    QCOMPARE(second.findChild<QTableWidget *>()->rowCount(), 4);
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
    tick(AliceId);
    tick(CarolId);
    tick(DaveId);
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
    table->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    QCOMPARE(list->getChecked(), (QStringList{DaveId, CarolId, AliceId}));
    // A reload keeps the order the user chose.
    list->refresh();
    QCOMPARE(table->item(0, 4)->text(), DaveId);
}

void TestKeyList::cellsAreNotEditable()
{
    const int row = rowOf(AliceId);
    const QRect cell = table->visualItemRect(table->item(row, 2));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClicks(table->viewport(), QStringLiteral("typed"));
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(table->item(row, 2)->text(), QStringLiteral("Alice Example"));
    QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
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
