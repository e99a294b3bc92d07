/*
 * Works the key management window as a user does and compares three things: the message boxes,
 * what the list shows and what gpg itself reports. init() builds the services and lists four keys,
 * but most tests call createWindow() themselves, so that keys or settings can be prepared first.
 * Actions are triggered by object name, and a ModalAnswerer holds the answers to the dialogs they
 * open. These answers must be queued in the order of the dialogs before the action is triggered;
 * afterwards its seen list tells what appeared. waitForJobs() then has to return before results
 * are checked.
 */
#include "command.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// QFileDialog::selectFile leaves the name field alone while that field has the focus, as it
// has in a dialog that opens over a window that is not shown: type the name instead.
ModalAnswerer::Answer chooseFile(const QString &path)
{
    // The path is copied into the function, which runs only when a dialog appears, after
    // chooseFile() has returned. A widget that is not a file dialog, or has no such name field, is
    // left as it is.
    return [path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QLineEdit *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        name->setText(path);
        // The call goes through QDialog because QFileDialog makes done() protected. It also goes
        // past accept(), which would check the name first and refuse a file that does not exist;
        // importFromFile() needs such a name to get through.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
}

// What a message box showed besides its text: its icon and whether its text could be markup.
struct BoxLook
{
    // Stays empty until a message box has been seen, so a test that expects a certain icon fails
    // if no box came.
    QString icon;
    bool plainText = false;
};

// Presses a button of the next message box and notes how the box looked; Enter for
// PressEnter, as a user confirms the button the box offers.
constexpr int PressEnter = -1;
// The returned function writes through the pointer when the box appears, so the BoxLook has to
// exist until then.
ModalAnswerer::Answer pressButton(int button, BoxLook *look)
{
    return [button, look](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            // A dialog of another kind is rejected, so that it does not block the test for good.
            // The look stays empty, and the caller's comparison shows what went wrong.
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            return;
        }
        look->icon = box->icon() == QMessageBox::Information ? QStringLiteral("information")
                     : box->icon() == QMessageBox::Question  ? QStringLiteral("question")
                     : box->icon() == QMessageBox::Warning   ? QStringLiteral("warning")
                                                             : QStringLiteral("other");
        look->plainText = box->textFormat() == Qt::PlainText;
        // Return goes to the widget that has the focus, normally the default button, and to the
        // box itself if none has it. A button the box does not have leads to a rejection instead
        // of a box that stays open.
        if (button == PressEnter)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else if (QAbstractButton *pressed = box->button(QMessageBox::StandardButton(button)))
            pressed->click();
        else
            box->reject();
    };
}

// The counts, then a line for each key added or changed.
QString importSummary(int found, int imported, int unchanged, int secret, int userIds, int subkeys,
                      const QStringList &keys = {}, const QString &rareCounts = QString())
{
    // The six counts are filled in order. The rarer counts are appended directly and so bring
    // their own line break, while the key lines come after a blank line. One new key, as in
    // importSummary(1, 1, 0, 0, 0, 0, {NewErin}), gives "Keys found: 1", "Imported: 1" and four
    // zeros, then Erin's line.
    QString text = QStringLiteral("Keys found: %1\nImported: %2\nUnchanged: %3\nSecret keys imported: %4\n"
                                  "New user ids: %5\nNew subkeys: %6")
                       .arg(found)
                       .arg(imported)
                       .arg(unchanged)
                       .arg(secret)
                       .arg(userIds)
                       .arg(subkeys) +
                   rareCounts;
    if (!keys.isEmpty())
        text += QStringLiteral("\n\n") + keys.join(QLatin1Char('\n'));
    return text;
}

// A key line holds what happened, the primary user id and the 16-digit key id. A secret part would
// be added after the id.
const QString NewCarol = QStringLiteral("New: Carol Example <carol@example.org> (E978B5BA930A2E65)");
const QString NewErin = QStringLiteral("New: Erin Example <erin@example.org> (6B1E75E78A88FAE5)");

const QString NoKeyText = QStringLiteral("GnuPG found no key in the input: nothing was imported.");

// Joins the recorded texts in order with a bar between them. QStatusBar also reports an empty text
// when a message is cleared, which would show up as an extra bar; a test that compares the whole
// string therefore also proves that nothing else was reported.
QString statusMessages(const QSignalSpy &spy)
{
    QStringList messages;
    for (const QList<QVariant> &arguments : spy)
        messages.append(arguments.value(0).toString());
    return messages.join(QLatin1Char('|'));
}

} // namespace

// The window is not made by init(): tests build it with createWindow() once their keys and
// settings are ready, and two of them use the window a main window opens instead. The helpers
// below work on mgmt and so need createWindow() first.
class TestKeyMgmt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void deleteKeys_data();
    void deleteKeys();
    void deleteOfManyKeysNamesEveryOne();
    void deleteWhileListingRefused();
    void closingStopsDeletion();
    void exportWithNothingTicked();
    void exportToFileAndClipboard();
    void importFromFile();
    void importReports_data();
    void importReports();
    void sameWindowComesBack();
    void quitFromKeyManagement_data();
    void quitFromKeyManagement();
    void geometry_data();
    void geometry();
    void layoutWrittenAtCloseAndRestored();
    void changeExpiry_data();
    void changeExpiry();
    void changeExpiryNeedsOwnKey();
    void unusableKeysTickable();

private:
    void createWindow();
    KeyList *list() const;
    int rows() const;
    void tick(const QStringList &ids);
    void select(const QStringList &ids);
    QAction *action(const char *name) const;
    static QStringList keyIdsInDb();
    // Makes `count` key pairs more and lists them; their key ids.
    QStringList makeKeys(int count);
    static QStringList secretKeyIdsInDb();

    // The services own the model, which is only borrowed here. The window is given a reference to
    // the services and is deleted by hand, so it has to go before them.
    std::unique_ptr<AppServices> services;
    KeyModel *model = nullptr;
    KeyMgmt *mgmt = nullptr;
};

void TestKeyMgmt::initTestCase()
{
    // Runs once, before the first init(), so that the settings path is in place when
    // makeServices() is called.
    Startup::setIdentityAndSettingsPath();
}

void TestKeyMgmt::init()
{
    // Only Alice comes with a secret key here; Dave has just his public one, unlike in the key
    // list tests. The expected warnings and the list of secret keys rest on this.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.pub.asc")});
    services = makeServices();
    model = services->keys();
    model->reload();
    QVERIFY(waitForJobs());
}

void TestKeyMgmt::cleanup()
{
    // The order matters: first the window, which refers to the services, then the services with
    // the model. The borrowed pointers are cleared so that none outlives its object. Tests that
    // make no window get here with null, which delete accepts.
    delete mgmt;
    mgmt = nullptr;
    model = nullptr;
    services.reset();
    QVERIFY(waitForJobs());
}

void TestKeyMgmt::cleanupTestCase()
{
    stopAgent();
}

void TestKeyMgmt::createWindow()
{
    // A second call replaces the window. The new one is built from the settings the old one wrote,
    // which is how layoutWrittenAtCloseAndRestored() looks at a restart.
    delete mgmt;
    mgmt = new KeyMgmt(*services);
}

KeyList *TestKeyMgmt::list() const
{
    return mgmt->findChild<KeyList *>();
}

int TestKeyMgmt::rows() const
{
    return list()->view()->model()->rowCount();
}

void TestKeyMgmt::tick(const QStringList &ids)
{
    // The first id that cannot be ticked ends this helper, not the test that called it. An empty
    // list ticks nothing.
    for (const QString &id : ids)
        QVERIFY2(setTicked(list(), id), qPrintable(id));
}

void TestKeyMgmt::select(const QStringList &ids)
{
    QTableView *table = list()->view();
    // The old selection is dropped first, so the ids given are the whole selection afterwards and
    // an empty list leaves no row selected.
    table->clearSelection();
    for (const QString &id : ids) {
        const int row = keyRow(list(), id);
        QVERIFY2(row >= 0, qPrintable(id));
        // Select adds to what is selected already, so several ids build up one selection. The Rows
        // flag widens the single cell to its whole row, as a click in the list would.
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Actions are found by their object names, so renaming one in the window breaks the tests that use
// it.
QAction *TestKeyMgmt::action(const char *name) const
{
    return mgmt->findChild<QAction *>(QLatin1String(name));
}

// Asks gpg instead of the model, so that the list can be checked against something independent.
// Each pub record has the key id in its fifth field, index 4. The ids are sorted as text: Dave's
// 61B6 comes before Alice's A37B, Bob's C5C1 and Carol's E978, and expected lists have to use that
// order.
QStringList TestKeyMgmt::keyIdsInDb()
{
    QStringList ids;
    const QList<QByteArray> lines =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("pub:"))
            ids.append(QString::fromLatin1(line.split(':').value(4)));
    }
    ids.sort();
    return ids;
}

QStringList TestKeyMgmt::makeKeys(int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(makeKey(QStringLiteral("Key %1 <key%1@example.org>").arg(i)).right(16));
    model->reload();
    if (!waitForJobs())
        ids.clear();
    return ids;
}

// Counterpart of keyIdsInDb() for secret keys. These are reported in sec records, with the key id
// in the same field.
QStringList TestKeyMgmt::secretKeyIdsInDb()
{
    QStringList ids;
    const QList<QByteArray> lines =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("sec:"))
            ids.append(QString::fromLatin1(line.split(':').value(4)));
    }
    ids.sort();
    return ids;
}

void TestKeyMgmt::deleteKeys_data()
{
    QTest::addColumn<bool>("fromContextMenu");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("choice"); // the button pressed when ticks and selection differ, or Enter
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("remaining");

    // The lines the question has for these keys. Alice's alone mentions a secret key, and with her
    // among the keys the question gets its extra paragraph and the warning icon.
    const QString alice = QStringLiteral("Alice Example <alice@example.org> (A37B52948A06FD8E), with its secret key");
    const QString bob = QStringLiteral("Bob Example <bob@example.org> (C5C1668376F40CBA)");
    const QString carol = QStringLiteral("Carol Example <carol@example.org> (E978B5BA930A2E65)");
    const QString dave = QString::fromUtf8("Dave M\u00fcller <dave@example.org> (61B6BD84220D3922)");
    // Builds the text the window should show: the question, one line for each key, the paragraph
    // on secret keys when asked for, and the closing sentence. The keys have to be given in the
    // order of the list.
    auto question = [](const QStringList &keys, bool secret) {
        return QStringLiteral("Are you sure that you want to delete these keys?\n\n") + keys.join(QLatin1Char('\n')) +
               (secret ? QStringLiteral("\n\nSecret keys are deleted too and cannot be recovered without a backup.")
                       : QString()) +
               QStringLiteral("\n\nThe action cannot be undone.");
    };
    const QString q = QStringLiteral("question");
    const QStringList all{AliceId, BobId, CarolId, DaveId};
    // An empty choice means that the question which keys are meant must not appear. Where ticks
    // and selection differ, the row names the button to press there.
    const QString none;
    const QString enter = QStringLiteral("Enter");
    QTest::newRow("ticked, selection differs, ticked chosen, yes")
        << false << QStringList{BobId, CarolId} << QStringList{AliceId} << QStringLiteral("Ticked Keys")
        << int(QMessageBox::Yes) << q << question({bob, carol}, false) << QStringList{AliceId, DaveId};
    QTest::newRow("ticked, selection differs, selected chosen, yes")
        << false << QStringList{BobId} << QStringList{CarolId} << QStringLiteral("Selected Keys")
        << int(QMessageBox::Yes) << q << question({carol}, false) << QStringList{AliceId, BobId, DaveId};
    // Enter at the first question has to end the matter: no second box comes, hence the empty
    // text, and all four keys stay.
    QTest::newRow("ticked, selection differs, Enter")
        << false << QStringList{BobId, CarolId} << QStringList{BobId} << enter << 0 << q << QString() << all;
    QTest::newRow("ticked and selected alike, no") << false << QStringList{BobId} << QStringList{BobId} << none
                                                   << int(QMessageBox::No) << q << question({bob}, false) << all;
    // Enter at the question itself must not delete either, so the button it offers first has to be
    // the harmless one.
    QTest::newRow("ticked, Enter") << false << QStringList{BobId, CarolId} << QStringList() << none << PressEnter << q
                                   << question({bob, carol}, false) << all;
    // With no tick at all the selection stands in, with no question about which keys are meant.
    QTest::newRow("nothing ticked, selected deleted")
        << false << QStringList() << QStringList{CarolId} << none << int(QMessageBox::Yes) << q
        << question({carol}, false) << QStringList{AliceId, BobId, DaveId};
    QTest::newRow("nothing ticked or selected")
        << false << QStringList() << QStringList() << none << int(QMessageBox::Ok) << QStringLiteral("information")
        << QStringLiteral("No key is ticked: tick the boxes of the keys to delete.") << all;
    // The context menu goes by the selection alone. Bob is ticked and stays, and the difference
    // between ticks and selection raises no question.
    QTest::newRow("selected, yes") << true << QStringList{BobId} << QStringList{CarolId, DaveId} << none
                                   << int(QMessageBox::Yes) << q << question({carol, dave}, false)
                                   << QStringList{AliceId, BobId};
    QTest::newRow("selected, no") << true << QStringList{BobId} << QStringList{CarolId, DaveId} << none
                                  << int(QMessageBox::No) << q << question({carol, dave}, false) << all;
    QTest::newRow("secret key among them, yes")
        << true << QStringList() << QStringList{AliceId, CarolId} << none << int(QMessageBox::Yes)
        << QStringLiteral("warning") << question({alice, carol}, true) << QStringList{BobId, DaveId};
    QTest::newRow("secret key ticked, Enter") << false << QStringList{AliceId} << QStringList() << none << PressEnter
                                              << QStringLiteral("warning") << question({alice}, true) << all;
    QTest::newRow("secret key selected, Enter")
        << true << QStringList() << QStringList{AliceId, BobId} << none << PressEnter << QStringLiteral("warning")
        << question({alice, bob}, true) << all;
    QTest::newRow("nothing selected") << true << QStringList{BobId} << QStringList() << none << int(QMessageBox::Ok)
                                      << QStringLiteral("information")
                                      << QStringLiteral("No key is selected: select one in the list first.") << all;
}

void TestKeyMgmt::deleteKeys()
{
    QFETCH(bool, fromContextMenu);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, selected);
    QFETCH(QString, choice);
    QFETCH(int, answer);
    QFETCH(QString, icon);
    QFETCH(QString, text);
    QFETCH(QStringList, remaining);

    createWindow();
    mgmt->show();
    // Ticks and selection are set apart from each other, since the window decides between them by
    // comparing the two.
    tick(ticked);
    select(selected);

    QAction *command = action("deleteCheckedAction");
    if (fromContextMenu) {
        QMenu *popup = mgmt->findChild<KeyList *>()->findChild<QMenu *>();
        QVERIFY(popup);
        // Delete, details and expiry, certify and revoke a certification, the edits of an own
        // key pair, then refresh and publish.
        QCOMPARE(popup->actions().size(), 12);
        // The menu's entry is compared with the named action, so the test triggers what a right
        // click would offer and not just any action of that name.
        command = popup->actions().first();
        QCOMPARE(command, action("deleteSelectedAction"));
    }
    ModalAnswerer answerer;
    BoxLook look;
    // Answers are used up in the order of the boxes, so the one for the first question is queued
    // before the one for the confirmation.
    if (choice == QLatin1String("Enter")) {
        answerer.queueKey(Qt::Key_Return);
    } else if (!choice.isEmpty()) {
        answerer.queue([choice](QWidget *w) {
            // These buttons carry texts of their own and no standard button code, so they are
            // found by their text. The ampersand that marks the shortcut letter is removed before
            // comparing.
            for (QAbstractButton *button : static_cast<QMessageBox *>(w)->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == choice)
                    button->click();
            }
        });
    }
    // After Enter at the first question no confirmation should follow, so none is answered. Were
    // one to come, it would be counted below.
    if (choice != QLatin1String("Enter"))
        answerer.queue(pressButton(answer, &look));
    // The spy has to be in place before the action runs, or the message about the selection would
    // be missed.
    QSignalSpy status(mgmt->statusBar(), &QStatusBar::messageChanged);
    command->trigger();
    QVERIFY(waitForJobs());
    // Delete Checked with nothing ticked takes the selected rows, and says so.
    const bool selectionTaken = !fromContextMenu && ticked.isEmpty() && !selected.isEmpty();
    QCOMPARE(statusMessages(status).contains(QStringLiteral("No key is ticked: deleting the selected keys.")),
             selectionTaken);

    // Ticks and a selection that differ: first the question which keys are meant.
    if (!choice.isEmpty()) {
        QVERIFY(!answerer.seen.isEmpty());
        // Taking the first box out leaves the confirmation alone in the list, so the checks below
        // are the same for rows with and without that first question.
        const Seen which = answerer.seen.takeFirst();
        QCOMPARE(which.title, QStringLiteral("Delete Keys"));
        QCOMPARE(which.text,
                 QStringLiteral("The ticked keys are not the selected ones. Which keys do you want to delete?"));
    }
    // One box: the question, or that there is nothing to delete.
    QCOMPARE(answerer.seen.size(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        QCOMPARE(answerer.seen.first().className, QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Delete Keys"));
        QCOMPARE(answerer.seen.first().text, text);
        QCOMPARE(look.icon, icon);
        // The questions contain user ids, which come from the keys and may hold characters that
        // read as markup. The information boxes have fixed texts, so their format is not checked.
        if (icon != QLatin1String("information"))
            QVERIFY(look.plainText);
    }
    // The rows name the keys in the order of the fixtures, while keyIdsInDb() sorts by id; both
    // sides need the same order.
    std::sort(remaining.begin(), remaining.end());
    QCOMPARE(keyIdsInDb(), remaining);
    // The secret part goes with its key, and only then.
    QCOMPARE(secretKeyIdsInDb(), remaining.contains(AliceId) ? QStringList{AliceId} : QStringList());
    // gpg's keys were compared above. The list has to agree in number as well as in ids, so a row
    // left behind for a deleted key is noticed.
    QCOMPARE(rows(), remaining.size());
    QStringList listed = listedIds(list());
    listed.sort();
    QCOMPARE(listed, remaining);
}

// More keys than the box's text holds: each one is still named, in details shown open.
void TestKeyMgmt::deleteOfManyKeysNamesEveryOne()
{
    // The four fixture keys and nine new ones make the 13 that the text below names.
    const QStringList ids = QStringList{AliceId, BobId, CarolId, DaveId} + makeKeys(9);
    createWindow();
    mgmt->show();
    tick(ids);
    ModalAnswerer answerer;
    QString details;
    bool detailsShown = false;
    // The function refers to local variables, which is fine since it runs before this test
    // returns.
    answerer.queue([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        details = box->detailedText();
        // QMessageBox keeps its detailed text in a QTextEdit that is hidden until details are
        // asked for. The test wants it visible from the start, as the question says that the keys
        // are listed below.
        const auto *area = box->findChild<QTextEdit *>();
        detailsShown = area && area->isVisible();
        box->button(QMessageBox::No)->click();
    });
    action("deleteCheckedAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral(
                 "Are you sure that you want to delete these 13 keys? Each of them is listed below.\n\nSecret keys are "
                 "deleted too and cannot be recovered without a backup.\n\nThe action cannot be undone."));
    QVERIFY(detailsShown);
    // One line for each key: 13 lines, with each ticked id found in its brackets. The count alone
    // would not notice a key listed twice in place of another.
    const QStringList lines = details.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), ids.size());
    for (const QString &id : std::as_const(ids))
        QVERIFY2(details.contains(QLatin1Char('(') + id + QLatin1Char(')')), qPrintable(id));
    QCOMPARE(keyIdsInDb().size(), ids.size());
}

// A key deleted while the list is read would come back with the listing: the deletion waits,
// and the user is told so, instead of being dropped without a word.
void TestKeyMgmt::deleteWhileListingRefused()
{
    createWindow();
    mgmt->show();
    tick({CarolId});
    // There is deliberately no wait here. The model has to report itself as listing right after
    // the call, since the next checks are about that very state.
    model->reload();
    QVERIFY(model->isListing());
    QVERIFY(!action("deleteCheckedAction")->isEnabled());
    QVERIFY(!action("deleteSelectedAction")->isEnabled());

    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    answerer.queueButton(QMessageBox::Yes); // a delete question, were one to come
    // What still asks while the actions are off: the slot called directly.
    mgmt->deleteCheckedKeys();
    QVERIFY(waitForJobs());
    // The box may come only after the jobs have ended, so the count is tried again for a while
    // instead of being read once.
    QTRY_COMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Please Wait"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Another operation is still running. Try again when it has finished."));
    // Two answers were queued and one is left: the Yes was never used, so no question about
    // deleting came after the notice.
    QCOMPARE(answerer.pending(), 1);
    QCOMPARE(keyIdsInDb().size(), 4);
    QVERIFY(mgmt->findChildren<Command *>().isEmpty());
    // Once the list has been read, the deletion can be asked for again.
    QVERIFY(action("deleteCheckedAction")->isEnabled());
}

// Closing the window stops a deletion that runs: what GnuPG has deleted until then goes
// from the list, the rest stays in both, and no command, cursor or progress is left.
void TestKeyMgmt::closingStopsDeletion()
{
    // Thirteen keys make the deletion long enough to be stopped half-way. Alice is not ticked and
    // remains in any case, which matters for the count at the end.
    const QStringList ids = QStringList{BobId, CarolId, DaveId} + makeKeys(10);
    createWindow();
    mgmt->show();
    tick(ids);
    QPointer<Command> command;
    int finished = 0;
    ModalAnswerer answerer;
    answerer.queue([&](QWidget *w) {
        // The command is looked for while the question is still open, so it has to exist by then.
        // If it did not, the counter would stay at 0 and the check for exactly one finished signal
        // would fail.
        command = mgmt->findChild<Command *>();
        if (command)
            connect(command, &Command::finished, this, [&finished] { ++finished; });
        // Closed once GnuPG has begun.
        QTimer::singleShot(0, mgmt, &QWidget::close);
        static_cast<QMessageBox *>(w)->button(QMessageBox::Yes)->click();
    });
    QSignalSpy status(mgmt->statusBar(), &QStatusBar::messageChanged);
    action("deleteCheckedAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(!mgmt->isVisible());
    QCOMPARE(finished, 1);
    // A QPointer turns null when its object is deleted, so this shows that the command is gone and
    // not merely idle.
    QVERIFY(command.isNull());
    QCOMPARE(statusMessages(status), QStringLiteral("Cancelled"));
    QVERIFY(!QApplication::overrideCursor());
    const QStringList remaining = keyIdsInDb();
    // Alice's key alone would give 1. More than one key left means that some of the ticked ones
    // survived and the deletion really was cut short.
    QVERIFY2(remaining.size() > 1, qPrintable(remaining.join(' ')));
    QStringList listed = listedIds(list());
    listed.sort();
    QCOMPARE(listed, remaining);
}

void TestKeyMgmt::exportWithNothingTicked()
{
    createWindow();
    // A known text that no export would write, so that any change of the clipboard is noticed.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keys.asc"));

    {
        ModalAnswerer answerer;
        answerer.queueButton(QMessageBox::Ok);
        // An answer for a save dialog that must not open. It is still pending at the end, which
        // proves that the window stopped at the message.
        answerer.queueFile(target);
        action("exportToFileAction")->trigger();
        QVERIFY(waitForJobs());
        // Only the message, no save dialog.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Export Keys"));
        QCOMPARE(answerer.seen.first().text, QStringLiteral("No key is ticked: tick the boxes of the keys to export."));
        QCOMPARE(answerer.pending(), 1);
        // The block ends here so that this answerer, with its unused answer, is gone before the
        // next one is made.
        QVERIFY(!QFile::exists(target));
    }

    ModalAnswerer again;
    again.queueButton(QMessageBox::Ok);
    action("exportToClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(again.seen.size(), 1);
    QCOMPARE(again.seen.first().title, QStringLiteral("Export Keys"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    // A selected row stands in for the ticks, after the status line says so.
    QVERIFY(selectKey(list(), CarolId));
    QSignalSpy status(mgmt->statusBar(), &QStatusBar::messageChanged);
    action("exportToClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    // Still one box, the one from before: the export of the selected key asks nothing and only
    // reports in the status bar.
    QCOMPARE(again.seen.size(), 1);
    QCOMPARE(armoredKeyIds(QApplication::clipboard()->text().toLatin1()), QStringList{CarolId});
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.first().value(0).toString(), QStringLiteral("No key is ticked: exporting the selected keys."));
}

void TestKeyMgmt::exportToFileAndClipboard()
{
    createWindow();
    tick({CarolId, DaveId});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keys.asc"));
    // Set up before the export and cleared between the steps, so that each comparison below sees
    // only the messages of its own step.
    QSignalSpy messages(mgmt->statusBar(), &QStatusBar::messageChanged);
    {
        ModalAnswerer answerer;
        answerer.queue(chooseFile(target));
        action("exportToFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Export Key To File"));
    }
    // The status bar says how many keys went where.
    QCOMPARE(statusMessages(messages), QStringLiteral("2 key(s) exported to %1").arg(target));
    messages.clear();
    // With --show-keys gpg lists what the file holds without importing it. All three keys are in
    // the database anyway, so only the file can show that Alice was left out.
    const QByteArray shown = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--show-keys"), target});
    QVERIFY(shown.contains(CarolId.toLatin1()));
    QVERIFY(shown.contains(DaveId.toLatin1()));
    QVERIFY(!shown.contains(AliceId.toLatin1()));

    // A cancelled save dialog leaves the old file as it was.
    const QByteArray before = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // With a third key ticked an export would have to differ from the old file. Without this, a
    // file rewritten in spite of the cancelled dialog could pass unnoticed.
    tick({AliceId});
    {
        ModalAnswerer answerer;
        answerer.queueReject();
        action("exportToFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
    }
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Nothing was exported, and the status bar claims nothing.
    QCOMPARE(statusMessages(messages), QString());

    // Clipboard round trip: export, delete, import brings the key back.
    // A reload keeps the ticks: only Carol goes to the clipboard once the others are unticked.
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(list()->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
    // Alice and Dave are unticked one by one, which leaves Carol as the only key for the export,
    // the deletion and the import that follow.
    QVERIFY(setTicked(list(), AliceId, false));
    QVERIFY(setTicked(list(), DaveId, false));
    QCOMPARE(list()->getChecked(), QStringList{CarolId});
    action("exportToClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    // The text is kept for the checks, while the clipboard itself stays as it is: the import
    // further down reads the same block from there.
    const QString exported = QApplication::clipboard()->text();
    QVERIFY(exported.startsWith(QStringLiteral("-----BEGIN PGP PUBLIC KEY BLOCK-----")));
    QCOMPARE(armoredKeyIds(exported.toLatin1()), QStringList{CarolId});
    QCOMPARE(statusMessages(messages), QStringLiteral("1 key(s) exported to the clipboard"));
    {
        ModalAnswerer answerer;
        answerer.queueButton(QMessageBox::Yes);
        action("deleteCheckedAction")->trigger();
        QVERIFY(waitForJobs());
    }
    QCOMPARE(keyIdsInDb(), (QStringList{DaveId, AliceId, BobId}));
    // keyRow() gives -1 for a key that is not listed, so this says that Carol's row is gone.
    QCOMPARE(keyRow(list(), CarolId), -1);
    {
        ModalAnswerer answerer;
        answerer.queueButton(QMessageBox::Ok);
        action("importFromClipboardAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
        // Carol was deleted just before, so she counts as imported and gets a line as a new key.
        // Without the deletion she would have been counted as unchanged and not named.
        QCOMPARE(answerer.seen.first().text, importSummary(1, 1, 0, 0, 0, 0, {NewCarol}));
    }
    QCOMPARE(keyIdsInDb(), (QStringList{DaveId, AliceId, BobId, CarolId}));
    QVERIFY(keyRow(list(), CarolId) >= 0);
}

void TestKeyMgmt::importFromFile()
{
    createWindow();
    const int before = rows();
    // The four keys of init(). The later steps compare with this count to show whether a key came
    // in.
    QCOMPARE(before, 4);
    {
        ModalAnswerer answerer;
        // The open dialog is cancelled: it is the only box seen, and no message follows it.
        answerer.queueReject();
        action("importFromFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Open Key"));
    }
    QCOMPARE(rows(), before);
    // A file that cannot be read is named with the reason, and nothing is imported.
    const QString missing = dataPath(QStringLiteral("no-such-key.asc"));
    {
        ModalAnswerer answerer;
        answerer.queue(chooseFile(missing));
        answerer.queueButton(QMessageBox::Ok);
        action("importFromFileAction")->trigger();
        QVERIFY(waitForJobs());
        // First the file dialog, then the message. The checks look at the last one, since the
        // first is the dialog that was just answered.
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().className, QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.seen.last().title, QStringLiteral("Import Key"));
        QCOMPARE(answerer.seen.last().text,
                 QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(missing));
    }
    QCOMPARE(rows(), before);
    {
        ModalAnswerer answerer;
        answerer.queue(chooseFile(dataPath(QStringLiteral("erin.pub.asc"))));
        answerer.queueButton(QMessageBox::Ok);
        action("importFromFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.last().title, QStringLiteral("Import Key"));
        QCOMPARE(answerer.seen.last().text, importSummary(1, 1, 0, 0, 0, 0, {NewErin}));
    }
    // The key has to be in gpg's database and in the list; each could be right without the other.
    QVERIFY(keyIdsInDb().contains(ErinId));
    QCOMPARE(rows(), before + 1);
    QVERIFY(keyRow(list(), ErinId) >= 0);
}

void TestKeyMgmt::importReports_data()
{
    QTest::addColumn<QString>("input"); // a fixture file, "garbage", or "alice grown" (a user id and a subkey more)
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("text");

    const QString info = QStringLiteral("information");
    // A key GnuPG left as it was is counted, not named; a changed one by its primary user id now.
    QTest::newRow("new key") << "erin.pub.asc" << info << importSummary(1, 1, 0, 0, 0, 0, {NewErin});
    // Found 1, imported 0, unchanged 1: no key line is expected, since nothing about the key
    // changed.
    QTest::newRow("known key") << "carol.pub.asc" << info << importSummary(1, 0, 1, 0, 0, 0);
    // Bob's public part is known, so his key counts as unchanged, yet his secret part is new. The
    // line therefore says "Updated" although the count of unchanged keys is 1.
    QTest::newRow("secret part of a known public key")
        << "bob.sec.asc" << info
        << importSummary(
               1, 0, 1, 1, 0, 0,
               {QStringLiteral("Updated: Bob Example <bob@example.org> (C5C1668376F40CBA), with its secret key")});
    QTest::newRow("new secret key")
        << "keys-extra/frank.sec.asc" << info
        << importSummary(
               1, 1, 0, 1, 0, 0,
               {QStringLiteral("New: Frank Oldkey <frank@example.org> (0CA45534F4EBC3D9), with its secret key")});
    // Files are given with a space between them and joined into one input, so gpg finds two keys:
    // Erin is new and gets a line, Carol is only counted.
    QTest::newRow("two keys, one known") << "erin.pub.asc carol.pub.asc" << info
                                         << importSummary(2, 1, 1, 0, 0, 0, {NewErin});
    // The key is known but has changed, so it is counted neither as imported nor as unchanged:
    // both are 0, with one user id and one subkey new. The signatures appear in a line that is
    // only there when it has something to count.
    QTest::newRow("known key with a new user id and subkey")
        << "alice grown" << info
        << importSummary(1, 0, 0, 0, 1, 1,
                         {QStringLiteral("Updated: Alice Second <alice2@example.org> (A37B52948A06FD8E)")},
                         QStringLiteral("\nNew signatures: 2"));
    // Nothing found is the one case with a warning icon, and a sentence takes the place of the
    // counts.
    QTest::newRow("no key") << "garbage" << QStringLiteral("warning") << NoKeyText;
}

void TestKeyMgmt::importReports()
{
    QFETCH(QString, input);
    QFETCH(QString, icon);
    QFETCH(QString, text);

    QByteArray bytes;
    if (input == QLatin1String("garbage")) {
        bytes = "Dear Bob,\nthis letter holds no key at all.\n";
    } else if (input == QLatin1String("alice grown")) {
        // Alice's key as it is after a user id and an encryption subkey were added, imported
        // into a database that has her key as it was.
        QString fingerprint;
        // The listing has one fpr record for the primary key and then one for each subkey. Taking
        // only the first keeps the subkey's from replacing it.
        for (const QByteArray &line :
             runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), AliceId}).split('\n')) {
            if (line.startsWith("fpr:") && fingerprint.isEmpty())
                fingerprint = QString::fromLatin1(line.split(':').value(9));
        }
        QCOMPARE(fingerprint.size(), 40);
        // One variable serves several runs. It starts at -1 and is compared after each of them, so
        // that a step which failed is not hidden by the next one.
        int code = -1;
        runGpg({QStringLiteral("--quick-add-uid"), fingerprint, QStringLiteral("Alice Second <alice2@example.org>")},
               QByteArray(), &code);
        QCOMPARE(code, 0);
        // The agent asks for the new subkey's passphrase: none, through loopback.
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                QString(), QStringLiteral("--quick-add-key"), fingerprint, QStringLiteral("cv25519"),
                QStringLiteral("encr")},
               QByteArray(), &code);
        QCOMPARE(code, 0);
        // The grown key has to be exported before it is deleted. Deleting and then importing the
        // fixture file puts the old state back, and only against that does the later import bring
        // something new.
        bytes = runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), fingerprint});
        runGpg({QStringLiteral("--delete-secret-and-public-keys"), fingerprint}, QByteArray(), &code);
        QCOMPARE(code, 0);
        runGpg({QStringLiteral("--import"), dataPath(QStringLiteral("alice.sec.asc"))}, QByteArray(), &code);
        QCOMPARE(code, 0);
        // gpg changed the database behind the model's back, so the list is read again before the
        // window is built on it.
        model->reload();
        QVERIFY(waitForJobs());
    } else {
        for (const QString &file : input.split(QLatin1Char(' ')))
            bytes += readData(file);
    }
    QVERIFY(!bytes.isEmpty());

    createWindow();
    // Armored keys and the letter are plain ASCII, so turning the bytes into text and back through
    // the clipboard loses nothing.
    QApplication::clipboard()->setText(QString::fromLatin1(bytes));
    ModalAnswerer answerer;
    BoxLook look;
    // This single answer is for the summary, which comes first. The box about an own key, where
    // there is one, finds no answer queued.
    answerer.queue(pressButton(QMessageBox::Ok, &look));
    action("importFromClipboardAction")->trigger();
    QVERIFY(waitForJobs());

    // A secret key that came along is offered ultimate trust, after the summary (here refused).
    const bool secret = input.contains(QStringLiteral(".sec."));
    QCOMPARE(answerer.seen.size(), secret ? 2 : 1);
    if (secret)
        QCOMPARE(answerer.seen.last().title, QStringLiteral("Own Key"));
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Import Key"));
    QCOMPARE(answerer.seen.first().text, text);
    QCOMPARE(look.icon, icon);
    // The summary names user ids taken from the input, so its text must not be read as markup.
    QVERIFY(look.plainText);
    // The list shows what the database now holds.
    QStringList listed = listedIds(list());
    listed.sort();
    QCOMPARE(listed, keyIdsInDb());
}

void TestKeyMgmt::sameWindowComesBack()
{
    // The main window brings services of its own. The member mgmt stays null in this test, as the
    // key management window belongs to the main window.
    std::unique_ptr<GpgWin> window(new MainWindow());
    window->show();
    QVERIFY(waitForJobs());
    QAction *open = window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"));
    QVERIFY(open);

    // Looks through all top-level windows, hidden ones included, so a second key management window
    // would be found even if it were never shown.
    auto keyMgmtWindows = [] {
        QList<KeyMgmt *> found;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *k = qobject_cast<KeyMgmt *>(w))
                found.append(k);
        }
        return found;
    };
    open->trigger();
    QCOMPARE(keyMgmtWindows().size(), 1);
    KeyMgmt *first = keyMgmtWindows().first();
    QVERIFY(first->isVisible());
    // The key management window lists the main window's keys: one model behind both.
    QCOMPARE(first->findChild<KeyList *>()->keyModel(), window->services().keys());
    const int shownRows = first->findChild<KeyList *>()->view()->model()->rowCount();
    QCOMPARE(shownRows, 4);

    open->trigger();
    // The same pointer as before, so the second trigger brought back the existing window and made
    // no new one.
    QCOMPARE(keyMgmtWindows(), QList<KeyMgmt *>{first});

    first->findChild<QAction *>(QStringLiteral("closeAction"))->trigger();
    // Closing only hides the window. If it were deleted, the next trigger would make another one,
    // and the comparison with the first pointer would fail.
    QVERIFY(!first->isVisible());
    open->trigger();
    QCOMPARE(keyMgmtWindows(), QList<KeyMgmt *>{first});
    QVERIFY(first->isVisible());
    QCOMPARE(first->findChild<KeyList *>()->view()->model()->rowCount(), shownRows);

    // The main window takes its key management window along.
    QPointer<KeyMgmt> watched(first);
    window.reset();
    // The pointer turns null when the window is deleted. A key management window that lived on
    // would keep using a model that has gone with the main window.
    QVERIFY(watched.isNull());
}

void TestKeyMgmt::quitFromKeyManagement_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer"); // to the question about unsaved text
    QTest::addColumn<bool>("quits");
    // The answer 0 is a filler: without unsaved text no question comes, and nothing is queued for
    // it.
    QTest::newRow("nothing unsaved") << false << 0 << true;
    QTest::newRow("unsaved, discarded") << true << int(QMessageBox::Discard) << true;
    QTest::newRow("unsaved, cancelled") << true << int(QMessageBox::Cancel) << false;
}

// Ctrl+Q quits the program from key management as from the main window, asking first about
// unsaved text; Ctrl+W closes key management only.
void TestKeyMgmt::quitFromKeyManagement()
{
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, quits);

    std::unique_ptr<GpgWin> window(new MainWindow());
    window->show();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = openKeyManagement(*window);
    QVERIFY(keyMgmt && keyMgmt->isVisible());
    QAction *quit = keyMgmt->findChild<QAction *>(QStringLiteral("quitAction"));
    QVERIFY(quit);
    QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(keyMgmt->findChild<QAction *>(QStringLiteral("closeAction"))->shortcut(),
             QKeySequence(QKeySequence::Close));
    // Inserting text marks the document as modified, which is what raises the question. Setting it
    // with setPlainText() would clear that mark again.
    if (unsaved)
        window->findChild<QPlainTextEdit *>()->insertPlainText(QStringLiteral("a letter not saved"));

    ModalAnswerer answerer;
    if (unsaved)
        answerer.queueButton(answer);
    quit->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), unsaved ? 1 : 0);
    // Both windows share one fate: they close together, or after Cancel both stay open.
    QCOMPARE(window->isVisible(), !quits);
    QCOMPARE(keyMgmt->isVisible(), !quits);
}

void TestKeyMgmt::geometry_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos"); // checked only when the position is restored
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<int>("iconStyle");

    QTest::newRow("no settings") << QByteArray() << QSize(800, 400) << QPoint() << QSize(32, 32)
                                 << int(Qt::ToolButtonTextUnderIcon);
    // A size is stored but saving is turned off, so the stored 640 by 480 has to be ignored in
    // favour of the default, 800 by 400.
    QTest::newRow("windowSave false") << QByteArray("[window]\nwindowSave=false\n[keymgmt]\nsize=@Size(640 480)\n")
                                      << QSize(800, 400) << QPoint() << QSize(32, 32)
                                      << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("windowSave, nothing stored") << QByteArray("[window]\nwindowSave=true\n") << QSize(800, 400)
                                                << QPoint() << QSize(32, 32) << int(Qt::ToolButtonTextUnderIcon);
    // The icon style is stored as a number of the Qt enumeration, where 1 stands for text only.
    QTest::newRow("windowSave, stored") << QByteArray("[window]\nwindowSave=true\n[keymgmt]\nsize=@Size(640 480)\n"
                                                      "pos=@Point(30 40)\n[toolbar]\niconsize=@Size(24 24)\n"
                                                      "iconstyle=1\n")
                                        << QSize(640, 480) << QPoint(30, 40) << QSize(24, 24)
                                        << int(Qt::ToolButtonTextOnly);
    // A corner on the screen and the rest below its bottom: moved up, wholly onto it.
    QTest::newRow("windowSave, stored partly below the screen")
        << QByteArray("[window]\nwindowSave=true\n[keymgmt]\nsize=@Size(640 480)\npos=@Point(30 500)\n")
        << QSize(640, 480) << QPoint(30, 500) << QSize(32, 32) << int(Qt::ToolButtonTextUnderIcon);
}

void TestKeyMgmt::geometry()
{
    QFETCH(QByteArray, conf);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(QSize, iconSize);
    QFETCH(int, iconStyle);

    // With no settings given nothing is written, so the window starts from its built-in values.
    if (!conf.isEmpty()) {
        writeConf(conf);
        // The services were built before: their settings read the file again.
        services->settings().sync();
    }
    createWindow();
    QCOMPARE(mgmt->size(), size);
    // Wholly on the screen; where the stored place is, there when it fits.
    const QRect area = mgmt->screen()->availableGeometry();
    QVERIFY2(
        area.contains(mgmt->geometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(mgmt->x()).arg(mgmt->y()).arg(mgmt->width()).arg(mgmt->height())));
    // A row without a stored place has a null point and skips this. For the place 30,500 and a
    // height of 480 the lowest line would be 979; on a screen 800 high that does not fit, so only
    // the check above, that the window is wholly on the screen, applies.
    if (!pos.isNull() && area.contains(QRect(pos, size)))
        QCOMPARE(mgmt->pos(), pos);
    QCOMPARE(mgmt->iconSize(), iconSize);
    QCOMPARE(int(mgmt->toolButtonStyle()), iconStyle);
    QCOMPARE(mgmt->windowTitle(), QStringLiteral("Key Management"));
}

void TestKeyMgmt::layoutWrittenAtCloseAndRestored()
{
    createWindow();
    mgmt->show();
    QToolBar *toolBar = mgmt->findChild<QToolBar *>();
    QVERIFY(toolBar);
    // The tool bar is hidden because its state is part of the stored layout and shows after the
    // restart whether that layout was read back.
    toolBar->hide();
    mgmt->resize(700, 420);
    mgmt->close();
    QVERIFY(!mgmt->isVisible());

    // Read through a separate QSettings object, so the values come from the settings file and not
    // from the window that wrote them.
    QSettings written(confFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("keymgmt/size")).toSize(), QSize(700, 420));
    QVERIFY(written.contains(QStringLiteral("keymgmt/pos")));
    QVERIFY(!written.value(QStringLiteral("keymgmt/windowState")).toByteArray().isEmpty());

    // The layout and, by default, the size come back.
    createWindow();
    mgmt->show();
    // isHidden() is true only for a widget that was hidden itself. A mere lack of visibility could
    // also come from a parent that is not shown.
    QVERIFY(mgmt->findChild<QToolBar *>()->isHidden());
    QCOMPARE(mgmt->size(), QSize(700, 420));
}

namespace {

// Bob's id is looked up for the fingerprint of his primary key, which is the first fpr record of
// the listing. The result is empty if he is not listed.
QString BobFingerprint()
{
    const QList<QByteArray> lines =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), BobId}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

// GnuPG's expiry of the primary key and of the subkey; 0 for never.
QPair<qint64, qint64> expiriesInDb(const QString &keyId)
{
    // Starts at -1 so that a key or subkey that was not found differs from one that never expires.
    // For the latter gpg leaves the seventh field, index 6, empty, and an empty text converts to
    // 0. With several subkeys the last one counts.
    qint64 primary = -1;
    qint64 sub = -1;
    const QList<QByteArray> lines =
        runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), keyId}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("pub:"))
            primary = line.split(':').value(6).toLongLong();
        if (line.startsWith("sub:"))
            sub = line.split(':').value(6).toLongLong();
    }
    return {primary, sub};
}

} // namespace

void TestKeyMgmt::changeExpiry_data()
{
    QTest::addColumn<QDate>("date"); // null: never
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("changed");
    QTest::newRow("in three years") << QDate::currentDate().addYears(3) << BobPassphrase << true;
    QTest::newRow("never") << QDate() << BobPassphrase << true;
    // An empty password stands for a prompt that is cancelled, after which both expiry dates have
    // to be as before.
    QTest::newRow("prompt cancelled") << QDate::currentDate().addYears(3) << QString() << false;
}

void TestKeyMgmt::changeExpiry()
{
    QFETCH(QDate, date);
    QFETCH(QString, password);
    QFETCH(bool, changed);

    // The folder has only Bob's public key, and an expiry date can be changed only with the secret
    // one. Bob's has a passphrase, so the change has to ask for it.
    int code = -1;
    runGpg({QStringLiteral("--batch"), QStringLiteral("--import")}, readData(QStringLiteral("bob.sec.asc")), &code);
    QCOMPARE(code, 0);
    // Start from a date, so that "never" is a change too.
    runGpg({QStringLiteral("--batch"), QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
            QStringLiteral("--passphrase"), BobPassphrase, QStringLiteral("--quick-set-expire"), BobFingerprint(),
            QStringLiteral("1y")},
           QByteArray(), &code);
    model->reload();
    QVERIFY(waitForJobs());
    // Taken after the first date was set and before the window acts, as the state that a cancelled
    // prompt has to keep.
    const QPair<qint64, qint64> before = expiriesInDb(BobId);
    createWindow();
    mgmt->show();
    select({BobId});

    ModalAnswerer answerer;
    QString field;
    answerer.queue([date, &field](QWidget *w) {
        auto *never = w->findChild<QCheckBox *>(QStringLiteral("newNeverExpireCheckBox"));
        // The box is set in both cases, so the result does not depend on how the dialog was filled
        // in when it opened.
        never->setChecked(!date.isValid());
        if (date.isValid()) {
            auto *edit = w->findChild<QDateEdit *>(QStringLiteral("newExpiryDateEdit"));
            edit->setDate(date);
            field = edit->text();
        }
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // Queued second, since the password is asked for only after the dialog with the date has been
    // accepted.
    if (password.isEmpty())
        answerer.queueReject();
    else
        answerer.queueText(password);
    action("changeExpiryAction")->trigger();
    QVERIFY(waitForJobs());

    // Checked before the boxes are read by index, as at(1) needs two of them. That there are
    // exactly two is checked further down, after their texts, so that an unexpected box is
    // reported by its title first.
    QVERIFY(answerer.seen.size() >= 2);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Change Expiry Date"));
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Enter Password"));
    QVERIFY2(answerer.seen.at(1).text.startsWith(
                 QStringLiteral("Enter the password of this key to change its expiry date:")),
             qPrintable(answerer.seen.at(1).text));
    // One question for both the primary key and its subkey, and no error box.
    QCOMPARE(answerer.seen.size(), 2);
    const QPair<qint64, qint64> after = expiriesInDb(BobId);
    if (!changed) {
        QCOMPARE(after, before);
        return;
    }
    if (!date.isValid()) {
        QCOMPARE(after, (QPair<qint64, qint64>(0, 0)));
    } else {
        // Primary key and subkey both have to carry the new date. Only the day is compared, in
        // local time, because gpg stores a moment and the dialog offers a date.
        for (qint64 t : {after.first, after.second})
            QCOMPARE(QDateTime::fromSecsSinceEpoch(t).date(), date);
    }
    // The lists show the new date as the field showed it.
    const QString shown =
        date.isValid() ? QLocale().toString(date, QStringLiteral("d MMM yyyy")) : QStringLiteral("never");
    QCOMPARE(cellText(list(), BobId, KeyModel::ExpiryColumn), shown);
    if (date.isValid())
        QCOMPARE(field, shown);
}

void TestKeyMgmt::changeExpiryNeedsOwnKey()
{
    createWindow();
    mgmt->show();
    // Carol's key has no secret part here, so the change is refused with one message, before a
    // date or a password is asked for.
    select({CarolId});
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    action("changeExpiryAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, QStringLiteral("Only the expiry date of an own key pair can be changed."));
}

void TestKeyMgmt::unusableKeysTickable()
{
    // Key management lists and ticks keys that cannot encrypt, for export and deletion.
    const QString expired = makeKey(QStringLiteral("Old Key <old@example.org>"), NewKey::Expired);
    QVERIFY(!expired.isEmpty());
    model->reload();
    QVERIFY(waitForJobs());
    createWindow();
    // The test does not call setUnusableTickable() here, in contrast to the key list tests: the
    // window has to turn it on for its own list, or this tick would be refused.
    QVERIFY(setTicked(list(), expired.right(16)));
    QCOMPARE(list()->getChecked(), QStringList{expired.right(16)});
}

// Each of these test files gets a main function of its own and so becomes a separate program.
QTEST_MAIN(TestKeyMgmt)
#include "tst_keymgmt.moc"
