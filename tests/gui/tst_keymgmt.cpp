#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "session.h"
#include "startup.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// QFileDialog::selectFile leaves the name field alone while that field has the focus, as it
// has in a dialog that opens over a window that is not shown: type the name instead.
ModalAnswerer::Answer chooseFile(const QString &path)
{
    return [path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QLineEdit *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        name->setText(path);
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
}

} // namespace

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
    void exportWithNothingTicked();
    void exportToFileAndClipboard();
    void importFromFile();
    void sameWindowComesBack();
    void geometry_data();
    void geometry();
    void layoutWrittenAtCloseAndRestored();

private:
    void createWindow();
    KeyList *list() const;
    int rows() const;
    void tick(const QStringList &ids);
    void select(const QStringList &ids);
    QAction *action(const char *name) const;
    static QStringList keyIdsInDb();

    std::unique_ptr<KeyModel> model;
    std::unique_ptr<PassphrasePrompt> prompt;
    Session session;
    KeyMgmt *mgmt = nullptr;
};

void TestKeyMgmt::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestKeyMgmt::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.pub.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.pub.asc")});
    model = std::make_unique<KeyModel>(engine(), appDir() + QStringLiteral("/icons/"));
    prompt = std::make_unique<PassphrasePrompt>();
    session = Session{engine(), model.get(), prompt.get(), appDir() + QStringLiteral("/icons/")};
    model->reload();
    QVERIFY(waitForJobs());
}

void TestKeyMgmt::cleanup()
{
    delete mgmt;
    mgmt = nullptr;
    model.reset();
    prompt.reset();
    QVERIFY(waitForJobs());
}

void TestKeyMgmt::cleanupTestCase()
{
    stopAgent();
}

void TestKeyMgmt::createWindow()
{
    delete mgmt;
    mgmt = new KeyMgmt(session);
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
    for (const QString &id : ids)
        QVERIFY2(setTicked(list(), id), qPrintable(id));
}

void TestKeyMgmt::select(const QStringList &ids)
{
    QTableView *table = list()->view();
    table->clearSelection();
    for (const QString &id : ids) {
        const int row = keyRow(list(), id);
        QVERIFY2(row >= 0, qPrintable(id));
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QAction *TestKeyMgmt::action(const char *name) const
{
    return mgmt->findChild<QAction *>(QLatin1String(name));
}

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

void TestKeyMgmt::deleteKeys_data()
{
    QTest::addColumn<bool>("fromContextMenu");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("remaining");

    const QStringList all{AliceId, BobId, CarolId, DaveId};
    QTest::newRow("checked, yes") << false << QStringList{BobId, CarolId} << QStringList{AliceId}
                                  << int(QMessageBox::Yes) << QStringList{AliceId, DaveId};
    QTest::newRow("checked, no") << false << QStringList{BobId, CarolId} << QStringList{AliceId} << int(QMessageBox::No)
                                 << all;
    QTest::newRow("nothing checked, yes")
        << false << QStringList() << QStringList{AliceId} << int(QMessageBox::Yes) << all;
    QTest::newRow("selected, yes") << true << QStringList{BobId} << QStringList{CarolId, DaveId}
                                   << int(QMessageBox::Yes) << QStringList{AliceId, BobId};
    QTest::newRow("selected, no") << true << QStringList{BobId} << QStringList{CarolId, DaveId} << int(QMessageBox::No)
                                  << all;
}

void TestKeyMgmt::deleteKeys()
{
    QFETCH(bool, fromContextMenu);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, selected);
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);

    createWindow();
    mgmt->show();
    tick(ticked);
    select(selected);

    QAction *command = action("deleteCheckedAction");
    if (fromContextMenu) {
        QMenu *popup = mgmt->findChild<KeyList *>()->findChild<QMenu *>();
        QVERIFY(popup);
        QCOMPARE(popup->actions().size(), 2);
        command = popup->actions().first();
        QCOMPARE(command, action("deleteSelectedAction"));
    }
    ModalAnswerer answerer;
    answerer.queueButton(answer);
    command->trigger();
    QVERIFY(waitForJobs());

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Deleting Keys"));
    QCOMPARE(answerer.seen.first().text,
             QStringLiteral("Are you sure that you want to delete the selected keys?.\nThe action can not be undone."));
    std::sort(remaining.begin(), remaining.end());
    QCOMPARE(keyIdsInDb(), remaining);
    QCOMPARE(rows(), remaining.size());
    QStringList listed = listedIds(list());
    listed.sort();
    QCOMPARE(listed, remaining);
}

void TestKeyMgmt::exportWithNothingTicked()
{
    createWindow();
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keys.asc"));

    {
        ModalAnswerer answerer;
        answerer.queueButton(QMessageBox::Ok);
        answerer.queueFile(target);
        action("exportToFileAction")->trigger();
        QVERIFY(waitForJobs());
        // Only the message, no save dialog.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Export Keys Error"));
        QCOMPARE(answerer.pending(), 1);
        QVERIFY(!QFile::exists(target));
    }

    ModalAnswerer again;
    again.queueButton(QMessageBox::Ok);
    action("exportToClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(again.seen.size(), 1);
    QCOMPARE(again.seen.first().title, QStringLiteral("Export Keys Error"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void TestKeyMgmt::exportToFileAndClipboard()
{
    createWindow();
    tick({CarolId, DaveId});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keys.asc"));
    {
        ModalAnswerer answerer;
        answerer.queue(chooseFile(target));
        action("exportToFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Export Key To File"));
    }
    const QByteArray shown = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--show-keys"), target});
    QVERIFY(shown.contains(CarolId.toLatin1()));
    QVERIFY(shown.contains(DaveId.toLatin1()));
    QVERIFY(!shown.contains(AliceId.toLatin1()));

    // A cancelled save dialog leaves the old file as it was.
    const QByteArray before = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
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

    // Clipboard round trip: export, delete, import brings the key back.
    // A reload keeps the ticks: only Carol goes to the clipboard once the others are unticked.
    model->reload();
    QVERIFY(waitForJobs());
    QCOMPARE(list()->getChecked(), (QStringList{AliceId, CarolId, DaveId}));
    QVERIFY(setTicked(list(), AliceId, false));
    QVERIFY(setTicked(list(), DaveId, false));
    QCOMPARE(list()->getChecked(), QStringList{CarolId});
    action("exportToClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    const QString exported = QApplication::clipboard()->text();
    QVERIFY(exported.startsWith(QStringLiteral("-----BEGIN PGP PUBLIC KEY BLOCK-----")));
    QCOMPARE(armoredKeyIds(exported.toLatin1()), QStringList{CarolId});
    {
        ModalAnswerer answerer;
        answerer.queueButton(QMessageBox::Yes);
        action("deleteCheckedAction")->trigger();
        QVERIFY(waitForJobs());
    }
    QCOMPARE(keyIdsInDb(), (QStringList{DaveId, AliceId, BobId}));
    QCOMPARE(keyRow(list(), CarolId), -1);
    action("importFromClipboardAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(keyIdsInDb(), (QStringList{DaveId, AliceId, BobId, CarolId}));
    QVERIFY(keyRow(list(), CarolId) >= 0);
}

void TestKeyMgmt::importFromFile()
{
    createWindow();
    const int before = rows();
    QCOMPARE(before, 4);
    {
        ModalAnswerer answerer;
        answerer.queueReject();
        action("importFromFileAction")->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Open Key"));
    }
    QCOMPARE(rows(), before);
    {
        ModalAnswerer answerer;
        answerer.queue(chooseFile(dataPath(QStringLiteral("erin.pub.asc"))));
        action("importFromFileAction")->trigger();
        QVERIFY(waitForJobs());
    }
    QVERIFY(keyIdsInDb().contains(ErinId));
    QCOMPARE(rows(), before + 1);
    QVERIFY(keyRow(list(), ErinId) >= 0);
}

void TestKeyMgmt::sameWindowComesBack()
{
    std::unique_ptr<GpgWin> window(new GpgWin());
    window->show();
    QVERIFY(waitForJobs());
    QAction *open = window->findChild<QAction *>(QStringLiteral("openKeyManagementAction"));
    QVERIFY(open);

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
    QCOMPARE(first->findChild<KeyList *>()->keyModel(), window->session().keys);
    const int shownRows = first->findChild<KeyList *>()->view()->model()->rowCount();
    QCOMPARE(shownRows, 4);

    open->trigger();
    QCOMPARE(keyMgmtWindows(), QList<KeyMgmt *>{first});

    first->findChild<QAction *>(QStringLiteral("closeAction"))->trigger();
    QVERIFY(!first->isVisible());
    open->trigger();
    QCOMPARE(keyMgmtWindows(), QList<KeyMgmt *>{first});
    QVERIFY(first->isVisible());
    QCOMPARE(first->findChild<KeyList *>()->view()->model()->rowCount(), shownRows);

    // The main window takes its key management window along.
    QPointer<KeyMgmt> watched(first);
    window.reset();
    QVERIFY(watched.isNull());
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
    QTest::newRow("windowSave false") << QByteArray("[window]\nwindowSave=false\n[keymgmt]\nsize=@Size(640 480)\n")
                                      << QSize(800, 400) << QPoint() << QSize(32, 32)
                                      << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("windowSave, nothing stored")
        << QByteArray("[window]\nwindowSave=true\n") << QSize(800, 450) << QPoint(100, 100) << QSize(32, 32)
        << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("windowSave, stored") << QByteArray("[window]\nwindowSave=true\n[keymgmt]\nsize=@Size(640 480)\n"
                                                      "pos=@Point(30 40)\n[toolbar]\niconsize=@Size(24 24)\n"
                                                      "iconstyle=1\n")
                                        << QSize(640, 480) << QPoint(30, 40) << QSize(24, 24)
                                        << int(Qt::ToolButtonTextOnly);
}

void TestKeyMgmt::geometry()
{
    QFETCH(QByteArray, conf);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(QSize, iconSize);
    QFETCH(int, iconStyle);

    if (!conf.isEmpty())
        writeConf(conf);
    createWindow();
    QCOMPARE(mgmt->size(), size);
    if (!pos.isNull())
        QCOMPARE(mgmt->pos(), pos);
    QCOMPARE(mgmt->iconSize(), iconSize);
    QCOMPARE(int(mgmt->toolButtonStyle()), iconStyle);
    QCOMPARE(mgmt->windowTitle(), QStringLiteral("Keymanagement"));
}

void TestKeyMgmt::layoutWrittenAtCloseAndRestored()
{
    createWindow();
    mgmt->show();
    QToolBar *toolBar = mgmt->findChild<QToolBar *>();
    QVERIFY(toolBar);
    toolBar->hide();
    mgmt->resize(700, 420);
    mgmt->close();
    QVERIFY(!mgmt->isVisible());

    QSettings written(confFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("keymgmt/size")).toSize(), QSize(700, 420));
    QVERIFY(written.contains(QStringLiteral("keymgmt/pos")));
    QVERIFY(!written.value(QStringLiteral("keymgmt/windowState")).toByteArray().isEmpty());

    // The layout comes back even without "window/windowSave"; the size does not.
    createWindow();
    mgmt->show();
    QVERIFY(mgmt->findChild<QToolBar *>()->isHidden());
    QCOMPARE(mgmt->size(), QSize(800, 400));
}

QTEST_MAIN(TestKeyMgmt)
#include "tst_keymgmt.moc"
