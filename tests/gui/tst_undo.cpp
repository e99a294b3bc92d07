#include "gpgwin.h"
#include "keylist.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

const QString Draft = QStringLiteral("Dear Bob,\nthe draft before it was encrypted.\n");
const QByteArray MimeMessage = "Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\n"
                               "the text part\n--b\nContent-Type: application/octet-stream; name=\"a.bin\"\n"
                               "Content-Transfer-Encoding: base64\n\nAAEC\n--b--\n";

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void undoBringsBackTheTextBefore_data();
    void undoBringsBackTheTextBefore();

private:
    QAction *action(const char *name) const { return window->findChild<QAction *>(QLatin1String(name)); }

    std::unique_ptr<GpgWin> window;
    QPlainTextEdit *edit = nullptr;
};

void TestUndo::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestUndo::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

void TestUndo::cleanup()
{
    window.reset();
    QVERIFY(waitForJobs());
}

void TestUndo::cleanupTestCase()
{
    stopAgent();
}

void TestUndo::undoBringsBackTheTextBefore_data()
{
    QTest::addColumn<QString>("command"); // encrypt | decrypt | split
    QTest::addColumn<bool>("keyboard");   // Ctrl+Z in the editor, else the Undo action
    QTest::addColumn<int>("size");        // characters of the text before: beyond a slice goes in slices
    QTest::newRow("encrypt, undo action") << "encrypt" << false << 0;
    QTest::newRow("encrypt, ctrl+z") << "encrypt" << true << 0;
    QTest::newRow("encrypt of a large text, ctrl+z") << "encrypt" << true << 1;
    QTest::newRow("decrypt, undo action") << "decrypt" << false << 0;
    QTest::newRow("decrypt and split, ctrl+z") << "split" << true << 0;
}

// Encrypt, Decrypt and a split replace the text as one step that Undo takes back: the text
// before comes back, with its own edits still undoable, and counts as modified as it did.
void TestUndo::undoBringsBackTheTextBefore()
{
    QFETCH(QString, command);
    QFETCH(bool, keyboard);
    QFETCH(int, size);

    if (command == QLatin1String("split"))
        writeConf("[mime]\nparsemime=true\n");
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitForJobs());
    edit = window->findChild<QPlainTextEdit *>();
    edit->setFocus();

    QString before;
    if (command == QLatin1String("encrypt")) {
        before = size > 0 ? QStringLiteral("a line of a long letter\n").repeated(size << 16) : Draft;
        edit->setPlainText(before.left(before.size() - 1));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit, Qt::Key_Return); // an edit of its own, undoable after the undo
        QVERIFY(setTicked(window->findChild<KeyList *>(), AliceId));
        action("encryptAction")->trigger();
    } else {
        const QByteArray plain = command == QLatin1String("split") ? MimeMessage : Draft.toUtf8();
        before = QString::fromLatin1(gpgEncrypt(plain, {AliceId}));
        edit->setPlainText(before);
        action("decryptAction")->trigger();
    }
    QVERIFY(waitForJobs());
    const QString after = edit->toPlainText();
    QVERIFY(after != before);
    if (command == QLatin1String("encrypt"))
        QVERIFY(after.startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    else
        QCOMPARE(after, command == QLatin1String("split") ? QStringLiteral("the text part") : Draft);
    QVERIFY(edit->document()->isModified());

    if (keyboard)
        QTest::keySequence(edit, QKeySequence::Undo);
    else
        action("undoAction")->trigger();
    QCOMPARE(edit->toPlainText(), before);

    // The text before keeps its own history: the typed line break is undone next.
    if (command == QLatin1String("encrypt")) {
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->toPlainText(), before.left(before.size() - 1));
    }
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
