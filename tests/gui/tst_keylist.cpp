/*
 * Drives a KeyList over a KeyModel filled by real gpg runs and checks what the list shows, ticks,
 * finds and sorts, and how it answers the keyboard. init() resets the portable folder to three
 * known keys, lists them and shows one list over them; cleanup() tears that down in reverse.
 * Listing runs as a job, so a test that calls reload() or refresh() has to pass waitForJobs()
 * before it reads rows. Rows are looked up by key id, since sorting and searching move them. Tests
 * that need a broken, expiring or extra key make it with gpg first and then reload the shared
 * model.
 */
#include "context.h"
#include "keylist.h"
#include "keymodel.h"
#include "testsupport.h"

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace TestSupport;

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot it is named after. init() and cleanup() run around each of
// those rows, so no row sees keys or ticks left by an earlier one.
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
    void unusableKeysMarked_data();
    void unusableKeysMarked();
    void expiringKeyMarked();
    void searchFindsKeys_data();
    void searchFindsKeys();
    void searchKeepsHiddenTicks();
    void localeOrder_data();
    void localeOrder();
    void datesOfOtherLocales_data();
    void datesOfOtherLocales();
    void keyboard();

private:
    void tick(KeyList *on, const QString &id);

    // The list is given a plain pointer to the model, so the model is declared first: members are
    // destroyed in reverse order, and the list goes before what it points at.
    std::unique_ptr<KeyModel> model;
    std::unique_ptr<KeyList> list;
};

void TestKeyList::init()
{
    // Alice and Dave come with their secret keys, Carol with her public key only. The row counts
    // of 3 below rest on this set, and Erin is left out so that an import can add her.
    resetPortableFolder(
        {QStringLiteral("alice.sec.asc"), QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
    model->reload();
    // The rows arrive with the job. The list is built after this wait and so starts on a filled
    // model; setCheckedBeforeListingTicksOnArrival() covers the other order.
    QVERIFY(waitForJobs());
    list = std::make_unique<KeyList>(model.get());
    list->show();
}

void TestKeyList::cleanup()
{
    // The list has to go before the model it points at. The wait comes last, so that a job still
    // under way ends here and not in the next test.
    list.reset();
    model.reset();
    QVERIFY(waitForJobs());
}

void TestKeyList::cleanupTestCase()
{
    stopAgent();
}

// A QVERIFY2 that fails here leaves only this helper: the test is marked as failed, but its next
// line still runs. The id goes into the failure message.
void TestKeyList::tick(KeyList *on, const QString &id)
{
    QVERIFY2(setTicked(on, id), qPrintable(id));
}

void TestKeyList::rowsShowKeysAndSecretIcon()
{
    // What is checked is the view's own model, not KeyModel: two lists over one KeyModel can
    // differ in their ticks, and a search or a sort changes rows in the view alone.
    QTableView *table = list->view();
    const QAbstractItemModel *shown = table->model();
    QCOMPARE(shown->rowCount(), 3);
    QVERIFY(!table->isColumnHidden(KeyModel::IdColumn));
    QCOMPARE(shown->headerData(KeyModel::NameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(shown->headerData(KeyModel::EmailColumn, Qt::Horizontal).toString(), QStringLiteral("EMail"));
    QCOMPARE(shown->headerData(KeyModel::IdColumn, Qt::Horizontal).toString(), QStringLiteral("Key ID"));
    QCOMPARE(shown->headerData(KeyModel::ValidityColumn, Qt::Horizontal).toString(), QStringLiteral("Validity"));
    QCOMPARE(shown->headerData(KeyModel::ExpiryColumn, Qt::Horizontal).toString(), QStringLiteral("Expires"));
    // The whole key id, the validity and the expiry date.
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::IdColumn), AliceId);
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::ValidityColumn), QStringLiteral("valid"));
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::ExpiryColumn), QStringLiteral("never"));
    QCOMPARE(cellText(list.get(), CarolId, KeyModel::ExpiryColumn), QStringLiteral("1 Jan 2036"));
    // Sorted by name at first.
    QCOMPARE(listedIds(list.get()), (QStringList{AliceId, CarolId, DaveId}));
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::NameColumn), QStringLiteral("Alice Example"));
    QCOMPARE(cellText(list.get(), CarolId, KeyModel::NameColumn), QStringLiteral("Carol Example"));
    QCOMPARE(cellText(list.get(), DaveId, KeyModel::NameColumn), QStringLiteral("Dave M\u00fcller"));
    QCOMPARE(cellText(list.get(), DaveId, KeyModel::EmailColumn), QStringLiteral("dave@example.org"));
    // The tool tip names every user id and the key id, as plain text.
    QTextDocument tip;
    // The tool tip is markup, so it is rendered before it is compared. The address in angle
    // brackets has to be escaped in it: unescaped, the parser would take it for a tag and the
    // plain text would lack it.
    tip.setHtml(shown->index(keyRow(list.get(), DaveId), KeyModel::NameColumn).data(Qt::ToolTipRole).toString());
    QCOMPARE(tip.toPlainText(), QStringLiteral("Dave M\u00fcller <dave@example.org>\nKey ID: %1").arg(DaveId));

    const QVariant aliceIcon =
        shown->index(keyRow(list.get(), AliceId), KeyModel::SecretColumn).data(Qt::DecorationRole);
    // A variant can convert to an icon and still hold an empty one, so both are checked. For
    // Carol, who has no secret key, the role gives an invalid variant instead of an empty icon.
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
    // Of the two ticked keys only Alice's has a secret part, so the private list is shorter than
    // getChecked(). checkedKeys() follows the order of getChecked(), which puts Carol at index 1.
    QCOMPARE(list->getPrivateChecked(), QStringList{AliceId});
    QCOMPARE(list->checkedKeys().size(), 2);
    QCOMPARE(list->checkedKeys().at(1).keyId(), CarolId);

    // Selection and ticks are separate: selecting Carol's row adds nothing to the ticks, and the
    // unticking of Alice further down leaves the selection out of it.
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
    // Both lists share one model, so a tick kept in the model itself would show up in both.
    KeyList second(model.get());
    tick(list.get(), AliceId);
    second.setChecked({CarolId});
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});
    QVERIFY(!isTicked(&second, AliceId));
    QVERIFY(!isTicked(list.get(), CarolId));

    // The spy tells the two kinds of update apart. A reload resets the model once, which makes row
    // numbers and indexes worthless; a refresh by fingerprint has to add its row with no reset, so
    // the count stays at 1.
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(resets.size(), 1);
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});

    Core::Context context(engine());
    // This Context is given no model, so the import alone tells the list nothing. The fingerprints
    // in its result are what refresh() needs to read the new key.
    const Core::ImportResult imported = context.importKeys(readData(QStringLiteral("erin.pub.asc")));
    QVERIFY2(imported.ok(), qPrintable(imported.message));
    QCOMPARE(imported.fingerprints.size(), 1);
    model->refresh(imported.fingerprints);
    QVERIFY(waitForJobs());
    QCOMPARE(resets.size(), 1); // only Erin was listed
    for (KeyList *l : {list.get(), &second}) {
        // Three keys from init() and Erin make four. A key that arrives later starts unticked in
        // both lists.
        QCOMPARE(l->view()->model()->rowCount(), 4);
        QVERIFY(keyRow(l, ErinId) >= 0);
        QVERIFY(!isTicked(l, ErinId));
    }
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    QCOMPARE(second.getChecked(), QStringList{CarolId});

    // A tick in one list after the refresh leaves the other alone. Erin's key only signs:
    // the list of key management ticks it, a recipient list would not.
    second.setUnusableTickable(true);
    tick(&second, ErinId);
    QCOMPARE(second.getChecked(), (QStringList{CarolId, ErinId}));
    QCOMPARE(list->getChecked(), QStringList{AliceId});
}

// Settings restore ticks before the first listing has arrived.
void TestKeyList::setCheckedBeforeListingTicksOnArrival()
{
    // A model of its own that has not been reloaded yet, so it has no rows when the ticks are
    // asked for.
    KeyModel fresh(engine(), appDir() + QStringLiteral("/icons/"));
    KeyList early(&fresh);
    QCOMPARE(early.view()->model()->rowCount(), 0);
    early.setChecked({AliceId, QStringLiteral("0123456789ABCDEF")});
    // getChecked() names listed keys only. The wanted ids wait inside the list until their rows
    // arrive.
    QVERIFY(early.getChecked().isEmpty());
    // A fingerprint ticks its key as well.
    early.setChecked({QStringLiteral("5C43650ED58740EB706C7A7461B6BD84220D3922")});
    // The second setChecked() added to the first instead of replacing it: Alice is still waiting
    // from the first call, Dave from the second. Dave's fingerprint ends in 61B6BD84220D3922,
    // which is his key id. The id that no key has leads to no tick.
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
    // A waiting id is used up once its key has arrived. Were Alice's still waiting, this reload
    // would tick her again against the user's choice.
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
    // setChecked() only adds ticks. An empty list, like the unknown and the lower-case id before
    // it, leaves Carol ticked; taking a tick away needs setTicked() with false or the user.
    list->setChecked({});
    QCOMPARE(list->getChecked(), QStringList{CarolId});
}

void TestKeyList::sortingByEmailOrdersIds()
{
    tick(list.get(), AliceId);
    tick(list.get(), CarolId);
    tick(list.get(), DaveId);
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
    // A table with sorting turned on follows its header's sort indicator, so this sorts as a click
    // on the header would. The addresses start with alice, carol and dave, so descending order
    // gives Dave, Carol, Alice, and getChecked() follows the rows shown.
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
    // The rectangle is valid only for a cell that is laid out, which is why init() shows the list.
    // With an invalid one the double click would miss the cell and the test would prove nothing.
    QVERIFY(rect.isValid());
    // A double click and typing are the usual ways to open an editor. An open one would be a
    // QLineEdit below the table; the search field is not below it and so does not count.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::keyClicks(table->viewport(), QStringLiteral("typed"));
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(cellText(list.get(), AliceId, KeyModel::NameColumn), QStringLiteral("Alice Example"));
    // The clicks try the name column alone. The flags cover the remaining columns, so that one
    // made editable later is noticed here.
    for (int column = 0; column < KeyModel::ColumnCount; ++column)
        QVERIFY(!(cell.siblingAtColumn(column).flags() & Qt::ItemIsEditable));
    QVERIFY(cell.siblingAtColumn(KeyModel::CheckColumn).flags() & Qt::ItemIsUserCheckable);
}

void TestKeyList::menuHoldsAddedActions()
{
    // The action lives on the stack and ends before the list does. A QAction takes itself out of
    // its menus when it is destroyed, so the menu keeps no dangling entry until cleanup().
    QAction action(QStringLiteral("Append Selected Key(s) To Text"));
    list->addMenuAction(&action);
    QMenu *menu = list->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions(), QList<QAction *>{&action});
}

namespace {

// Options that let gpg make or change a secret key without a dialog: in loopback mode the
// passphrase is taken from the command line instead of from a pinentry window. They stand before
// the command, where gpg expects its options.
const QStringList Loopback{QStringLiteral("--batch"), QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                           QStringLiteral("--passphrase"), QString()};

// The leading equals sign asks gpg for an exact match of the whole user id. In the colon listing
// the first fpr record belongs to the primary key and those of subkeys come later, so the first
// one is returned; its tenth field, index 9, holds the fingerprint. The result is empty when no
// key matches.
QString fingerprintOf(const QString &userId)
{
    const QByteArray listing =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("=") + userId});
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

// A key made with the gpg command line: the broken kinds the key lists must tell apart.
QString makeBrokenKey(const QString &kind, const QString &userId)
{
    if (kind == QLatin1String("expired"))
        return makeKey(userId, NewKey::Expired);
    if (kind == QLatin1String("revoked"))
        return makeKey(userId, NewKey::Revoked);
    if (kind == QLatin1String("sign-only")) {
        // The usage "sign" gives a primary key with no encryption subkey. The fingerprint is then
        // looked up by user id, since the output of this run is not used.
        runGpg(Loopback + QStringList{QStringLiteral("--quick-gen-key"), userId, QStringLiteral("ed25519"),
                                      QStringLiteral("sign"), QStringLiteral("never")});
        return fingerprintOf(userId);
    }
    // The other kinds start from a good key. Disabling is done with the key editor's commands as
    // arguments and leaves the fingerprint as it was; a kind that is not known here gets the good
    // key unchanged.
    const QString fpr = makeKey(userId);
    if (kind == QLatin1String("disabled"))
        runGpg({QStringLiteral("--batch"), QStringLiteral("--edit-key"), fpr, QStringLiteral("disable"),
                QStringLiteral("quit")});
    return fpr;
}

// Renders the tool tip's markup as the user reads it, so that escaped characters and line breaks
// can be compared as plain text.
QString plainToolTip(const QModelIndex &index)
{
    QTextDocument tip;
    tip.setHtml(index.data(Qt::ToolTipRole).toString());
    return tip.toPlainText();
}

} // namespace

void TestKeyList::unusableKeysMarked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("reason");
    QTest::newRow("expired") << "expired"
                             << "expired"
                             << "This key has expired.";
    QTest::newRow("revoked") << "revoked"
                             << "revoked"
                             << "This key has been revoked.";
    QTest::newRow("sign-only") << "sign-only"
                               << "cannot encrypt"
                               << "This key has no usable encryption subkey.";
    QTest::newRow("disabled") << "disabled"
                              << "disabled"
                              << "This key has been disabled.";
}

void TestKeyList::unusableKeysMarked()
{
    QFETCH(QString, kind);
    QFETCH(QString, validity);
    QFETCH(QString, reason);

    const QString userId = QStringLiteral("Broken Key <broken@example.org>");
    const QString fpr = makeBrokenKey(kind, userId);
    QVERIFY(!fpr.isEmpty());
    model->reload();
    QVERIFY(waitForJobs());
    // A key id is the last 16 hex digits of the 40-digit fingerprint.
    const QString id = fpr.right(16);
    // The list from init() keeps its default and stands for a recipient list; this one stands for
    // key management. Both mark the key in the same way and differ only in whether it can be
    // ticked.
    KeyList manager(model.get());
    manager.setUnusableTickable(true);

    for (KeyList *l : {list.get(), &manager}) {
        const QAbstractItemModel *shown = l->view()->model();
        const int row = keyRow(l, id);
        QVERIFY(row >= 0);
        QCOMPARE(cellText(l, id, KeyModel::ValidityColumn), validity);
        // Greyed in the palette's colour for disabled text, with the reason in the tool tip.
        QCOMPARE(shown->index(row, KeyModel::NameColumn).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        // The reason has to be the last line, after the user ids and the key id, so the line break
        // before it is part of the comparison.
        QVERIFY2(plainToolTip(shown->index(row, KeyModel::NameColumn)).endsWith(QStringLiteral("\n") + reason),
                 qPrintable(plainToolTip(shown->index(row, KeyModel::NameColumn))));
        // A good key is not greyed.
        QVERIFY(!shown->index(keyRow(l, AliceId), KeyModel::NameColumn).data(Qt::ForegroundRole).isValid());
    }

    // A recipient list cannot tick it, neither by hand nor from the settings.
    const QModelIndex check = list->view()->model()->index(keyRow(list.get(), id), KeyModel::CheckColumn);
    QVERIFY(!(check.flags() & Qt::ItemIsUserCheckable));
    QVERIFY(!setTicked(list.get(), id));
    // One call with a refused and a good id: the refusal must not take Alice's tick with it.
    list->setChecked({id, AliceId});
    QCOMPARE(list->getChecked(), QStringList{AliceId});
    list->view()->setFocus();
    // The name cell is made current, not the check box, so that Space is refused for the row and
    // not merely because the box itself cannot be checked.
    list->view()->setCurrentIndex(check.sibling(check.row(), KeyModel::NameColumn));
    QTest::keyClick(list->view(), Qt::Key_Space);
    QCOMPARE(list->getChecked(), QStringList{AliceId});

    // Key management ticks it, for export and deletion.
    QVERIFY(setTicked(&manager, id));
    QCOMPARE(manager.getChecked(), QStringList{id});
}

void TestKeyList::expiringKeyMarked()
{
    const QString userId = QStringLiteral("Soon Gone <soon@example.org>");
    // The last argument makes the key expire in ten days, which the model counts as soon. Carol's
    // key, which expires in 2036, is the counterexample below.
    runGpg(Loopback + QStringList{QStringLiteral("--quick-gen-key"), userId, QStringLiteral("future-default"),
                                  QStringLiteral("default"), QStringLiteral("10d")});
    const QString fpr = fingerprintOf(userId);
    QVERIFY(!fpr.isEmpty());
    model->reload();
    QVERIFY(waitForJobs());
    const QString id = fpr.right(16);
    const int row = keyRow(list.get(), id);
    QVERIFY(row >= 0);
    const QModelIndex expiry = list->view()->model()->index(row, KeyModel::ExpiryColumn);
    QVERIFY(expiry.data().toString().endsWith(QStringLiteral(" (soon)")));
    // The same fact is given in four ways: as a suffix of the text, as a role of its own, as a
    // colour and in the tool tip. The colour is the link colour, so it cannot be mistaken for the
    // grey of an unusable key.
    QVERIFY(expiry.data(KeyModel::ExpiringRole).toBool());
    QCOMPARE(expiry.data(Qt::ForegroundRole).value<QBrush>().color(),
             QGuiApplication::palette().color(QPalette::Active, QPalette::Link));
    QVERIFY(plainToolTip(expiry).contains(QStringLiteral("This key expires on ")));
    // Still usable: it can be ticked.
    QVERIFY(setTicked(list.get(), id));
    // Carol's key expires in years: no mark.
    const QModelIndex later = list->view()->model()->index(keyRow(list.get(), CarolId), KeyModel::ExpiryColumn);
    QVERIFY(!later.data().toString().endsWith(QStringLiteral(" (soon)")));
    QVERIFY(!later.data(Qt::ForegroundRole).isValid());
}

void TestKeyList::searchFindsKeys_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("second user id") << "Robert Zweitname" << QStringList{AliceId};
    QTest::newRow("second e-mail, other case") << "ROBERT@SECOND.EXAMPLE" << QStringList{AliceId};
    QTest::newRow("comment of the second user id") << "nickname" << QStringList{AliceId};
    QTest::newRow("accent-free spelling") << "muller" << QStringList{DaveId};
    QTest::newRow("accented search for an accented name") << QString::fromUtf8("M\u00dcLLER") << QStringList{DaveId};
    QTest::newRow("key id, lower case") << CarolId.toLower() << QStringList{CarolId};
    // These digits are not part of Carol's key id, E978B5BA930A2E65, so the hit can only come from
    // the rest of her fingerprint. The row before shows that the search ignores case, unlike
    // setChecked().
    QTest::newRow("part of the fingerprint") << "136E7CEFC102" << QStringList{CarolId};
    QTest::newRow("every key") << "example" << QStringList{AliceId, CarolId, DaveId};
    QTest::newRow("none") << "nobody-at-all" << QStringList{};
}

void TestKeyList::searchFindsKeys()
{
    QFETCH(QString, search);
    QFETCH(QStringList, found);

    // Starts at -1, so that a run which reports no exit code fails the comparison. The user id is
    // added again for each row, since init() has put the old keys back.
    int code = -1;
    runGpg(Loopback + QStringList{QStringLiteral("--quick-add-uid"), AliceId,
                                  QStringLiteral("Robert Zweitname (nickname) <robert@second.example>")},
           QByteArray(), &code);
    QCOMPARE(code, 0);
    model->reload();
    QVERIFY(waitForJobs());
    QLineEdit *field = list->findChild<QLineEdit *>(QStringLiteral("keySearchEdit"));
    QVERIFY(field);
    // The field is looked up by object name as well as through the accessor, and both have to lead
    // to the same widget.
    QCOMPARE(field, list->searchField());
    // Above the table.
    QVERIFY(field->geometry().bottom() <= list->view()->geometry().top());
    field->setText(search);
    // Alice's new user id became her primary one: the order is by name, the set is what counts.
    QStringList shown = listedIds(list.get());
    shown.sort();
    found.sort();
    QCOMPARE(shown, found);
    field->clear();
    QCOMPARE(listedIds(list.get()).size(), 3);
}

void TestKeyList::searchKeepsHiddenTicks()
{
    // Carol is ticked before Alice on purpose: both results below name Alice first, so the order
    // cannot be that of ticking.
    tick(list.get(), CarolId);
    tick(list.get(), AliceId);
    list->searchField()->setText(QStringLiteral("dave"));
    QCOMPARE(listedIds(list.get()), QStringList{DaveId});
    tick(list.get(), DaveId);
    // What the search hides stays ticked, after what it shows.
    QCOMPARE(list->getChecked(), (QStringList{DaveId, AliceId, CarolId}));
    list->searchField()->clear();
    QCOMPARE(list->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
}

void TestKeyList::localeOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    // A system that names no language: English order, not the code points'.
    QTest::newRow("C") << QLocale::c();
}

void TestKeyList::localeOrder()
{
    QFETCH(QLocale, locale);
    // Four keys join the three from init(), which makes seven names. By code points the lower-case
    // names would follow "Zoe Zed", as a is 97 and Z is 90, and the accented capital E, 201, would
    // come last of all.
    for (const QString &uid :
         {QStringLiteral("Zoe Zed <zoe@example.org>"), QString::fromUtf8("\u00c9mile Eon <emile@example.org>"),
          QStringLiteral("alice lower <alice2@example.org>"), QStringLiteral("bob lower <bob@example.org>")})
        QVERIFY(!makeKey(uid).isEmpty());
    model->reload();
    QVERIFY(waitForJobs());
    // A QLocale made without arguments copies the current default, which is what has to be put
    // back.
    const QLocale before;
    QLocale::setDefault(locale);
    // The other default is in force only while the list is built. The names are read and sorted
    // again after it was put back, so the list must keep the order it took on when it was made. No
    // check stands in between that could return early and leave the default changed.
    KeyList ordered(model.get());
    QLocale::setDefault(before);
    QStringList names;
    for (int row = 0; row < ordered.view()->model()->rowCount(); ++row)
        names << ordered.view()->model()->index(row, KeyModel::NameColumn).data().toString();
    // Case aside, the accented letter with its base letter.
    QCOMPARE(names,
             (QStringList{QStringLiteral("Alice Example"), QStringLiteral("alice lower"), QStringLiteral("bob lower"),
                          QStringLiteral("Carol Example"), QString::fromUtf8("Dave M\u00fcller"),
                          QString::fromUtf8("\u00c9mile Eon"), QStringLiteral("Zoe Zed")}));
    ordered.view()->sortByColumn(KeyModel::NameColumn, Qt::DescendingOrder);
    QCOMPARE(ordered.view()->model()->index(0, KeyModel::NameColumn).data().toString(), QStringLiteral("Zoe Zed"));
}

void TestKeyList::datesOfOtherLocales_data()
{
    // With no language chosen the dates follow the system's locale, whose long format may
    // end with the weekday or join it with a word.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::newRow("C") << "C"
                       << "1 Jan 2036";
    QTest::newRow("en_GB") << "en_GB"
                           << "1 Jan 2036";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("2036年1月1日");
    QTest::newRow("ko") << "ko" << QString::fromUtf8("2036년 1월 1일");
    QTest::newRow("hu") << "hu"
                        << "2036. jan. 1.";
}

void TestKeyList::datesOfOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    const QLocale before;
    // The list was built in init() under the earlier default, so the expected text can appear only
    // if the date is formatted when the cell is read.
    QLocale::setDefault(QLocale(locale));
    // A failed QCOMPARE returns from the function at once. The guard puts the default back on that
    // way out too, so that later tests do not run in a foreign locale.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QCOMPARE(cellText(list.get(), CarolId, KeyModel::ExpiryColumn), date);
}

void TestKeyList::keyboard()
{
    // The line edit after the list gives Tab somewhere to go. The window owns both through its
    // layout and deletes them when the test returns, before cleanup() ends the model.
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    KeyList *keys = new KeyList(model.get());
    QLineEdit *after = new QLineEdit;
    layout->addWidget(keys);
    layout->addWidget(after);
    window.show();
    // Focus can only be held by a window that is on the screen and active, and both come about
    // through events; hence this wait and the repeated check below.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableView *table = keys->view();
    QCOMPARE(table->focusPolicy(), Qt::StrongFocus);
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());

    // Typing moves to the first key whose name starts with it.
    QTest::keyClicks(table, QStringLiteral("da"));
    // The two letters come quickly enough for Qt to take them as one search text, "da", which
    // Dave's name alone starts with.
    QCOMPARE(table->currentIndex().row(), keyRow(keys, DaveId));
    // Space ticks the current key, a second Space takes the tick away.
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(keys->getChecked(), QStringList{DaveId});
    // Dave is the last row and Carol the one above, so one step up makes her key the current one.
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(keys->getChecked(), (QStringList{CarolId, DaveId}));
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(keys->getChecked(), QStringList{DaveId});
    // Tab leaves the list.
    QTest::keyClick(table, Qt::Key_Tab);
    // A QTableView by default uses Tab to step through its cells. Here one press has to move on to
    // the next widget, or keyboard users would be held in the table.
    QTRY_VERIFY(after->hasFocus());
}

// Makes the main function with a QApplication for the widgets. The moc file has to be included
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestKeyList)
#include "tst_keylist.moc"
