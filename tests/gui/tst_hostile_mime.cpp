#include "gpgwin.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

const QByteArray Head("Content-Type: multipart/mixed; boundary=\"=-=sep\"\nMIME-Version: 1.0\n\n");

QByteArray part(const QByteArray &header, const QByteArray &body)
{
    return "--=-=sep\n" + header + "\n\n" + body + "\n";
}

QByteArray attachment(const QByteArray &name, const QByteArray &body = "aGVsbG8=")
{
    return part("Content-Type: application/octet-stream; name=\"" + name + "\"\nContent-Transfer-Encoding: base64",
                body);
}

const QByteArray Greeting = part("Content-Type: text/plain", "Hello Bob,\nsee the files.");

} // namespace

class TestHostileMime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void hostileMessage_data();
    void hostileMessage();
};

void TestHostileMime::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestHostileMime::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    writeConf("[mime]\nparsemime=true\n");
}

void TestHostileMime::cleanupTestCase()
{
    stopAgent();
}

void TestHostileMime::hostileMessage_data()
{
    QTest::addColumn<QByteArray>("message");   // the decrypted message
    QTest::addColumn<QString>("text");         // what the editor shows; "<whole>" the whole message
    QTest::addColumn<int>("rows");             // attachment rows listed
    QTest::addColumn<QStringList>("proposed"); // names the save dialog proposes, for the first rows

    // Nothing could be split off: the text of the message is all the user has.
    QTest::newRow("boundary but no parts") << Head + "Hello Bob, the delimiter lines went missing in transit.\n"
                                           << "<whole>" << 0 << QStringList();
    QTest::newRow("boundary, closing delimiter only") << Head + "Hello Bob.\n--=-=sep--\n"
                                                      << "<whole>" << 0 << QStringList();

    QByteArray many = Head + Greeting;
    for (int i = 0; i < 10000; ++i)
        many += attachment("part" + QByteArray::number(i) + ".bin");
    many += "--=-=sep--\n";
    QTest::newRow("ten thousand parts") << many << "Hello Bob,\nsee the files." << 10000
                                        << QStringList{QStringLiteral("part0.bin"), QStringLiteral("part1.bin")};

    const QByteArray longName(1024 * 1024, 'n');
    QTest::newRow("1 MiB header line") << Head + Greeting +
                                              part("X-Padding: " + QByteArray(1024 * 1024, 'x'),
                                                   "a part without a type") +
                                              attachment(longName) + "--=-=sep--\n"
                                       << "Hello Bob,\nsee the files." << 2
                                       << QStringList{QStringLiteral("attachment-2.bin")};

    QTest::newRow("NUL bytes") << Head + part("Content-Type: text/plain", QByteArray("before\0after", 12)) +
                                      part(QByteArray("Content-Type: application/pdf; name=\"re\0port.pdf\"", 49),
                                           "JVBERi0=") +
                                      part(QByteArray("Content-\0Type: text/plain", 25), "hidden") + "--=-=sep--\n"
                               << "" << 3 << QStringList{QStringLiteral("attachment-1.txt"), QStringLiteral("re")};

    QTest::newRow("attachment names with paths")
        << Head + Greeting + attachment("../../../etc/passwd") + attachment("/root/.bashrc") +
               attachment("..\\..\\Windows\\evil.exe") + attachment("C:\\evil.exe") + attachment("..") +
               attachment("dir/\n") + "--=-=sep--\n"
        << "Hello Bob,\nsee the files."
        << 6
        // Nothing is left of the last two: they are named from their place and type.
        << QStringList{QStringLiteral("passwd"),           QStringLiteral("bashrc"),
                       QStringLiteral("evil.exe"),         QStringLiteral("evil.exe"),
                       QStringLiteral("attachment-6.bin"), QStringLiteral("attachment-7.bin")};

    // Past the depth limit a multipart is one file; the split never recurses further.
    QByteArray deep = Head + Greeting + "--=-=sep\n";
    for (int i = 0; i < 10000; ++i)
        deep += "Content-Type: multipart/mixed; boundary=\"l" + QByteArray::number(i) + "\"\n\n--l" +
                QByteArray::number(i) + "\n";
    deep += "Content-Type: text/plain\n\ndeep down\n--=-=sep--\n";
    QTest::newRow("10000 levels of multipart")
        << deep << "Hello Bob,\nsee the files." << 1 << QStringList{QStringLiteral("attachment-2.bin")};

    // Names no file system takes are cut to 255 bytes, the suffix kept.
    QByteArray sections = "Content-Type: application/octet-stream\nContent-Disposition: attachment";
    for (int i = 0; i < 9999; ++i)
        sections += ";\n filename*" + QByteArray::number(i) + "=a";
    sections += ";\n filename*9999*=%62.txt";
    QTest::newRow("name in 10000 RFC 2231 sections")
        << Head + Greeting + part(sections, "x") + "--=-=sep--\n"
        << "Hello Bob,\nsee the files." << 1 << QStringList{QString(251, QLatin1Char('a')) + QStringLiteral(".txt")};
    const QByteArray starts = QByteArray(200000, '=').replace("==", "=?");
    QTest::newRow("name of 100000 encoded-word starts")
        << Head + Greeting + attachment(starts) + "--=-=sep--\n"
        << "Hello Bob,\nsee the files." << 1 << QStringList{QString::fromLatin1(starts.left(255))};
    QTest::newRow("boundary of 4 KiB") << "Content-Type: multipart/mixed; boundary=\"" + QByteArray(4096, 'b') +
                                              "\"\n\n--" + QByteArray(4096, 'b') + "\nContent-Type: text/plain\n\nx\n"
                                       << "<whole>" << 0 << QStringList();
}

void TestHostileMime::hostileMessage()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(QStringList, proposed);

    const QByteArray armored = gpgEncrypt(message, {AliceId});
    QVERIFY(armored.startsWith("-----BEGIN PGP MESSAGE-----"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    edit->setPlainText(QString::fromLatin1(armored));

    ModalAnswerer answerer;
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 0);

    const QString shown = edit->toPlainText();
    if (text == QLatin1String("<whole>"))
        QCOMPARE(shown, QString::fromUtf8(message));
    else
        QCOMPARE(shown, text);

    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("attachmentDock"));
    QVERIFY(dock);
    auto *view = dock->findChild<QTableView *>();
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), rows);
    QCOMPARE(dock->isVisible(), rows > 0);

    // Saving proposes a plain file name in the current folder, never a path the sender chose,
    // and writes only where the user said.
    QTemporaryDir target;
    QVERIFY(target.isValid());
    QAction *save = dock->findChild<QAction *>(QStringLiteral("saveFileAction"));
    QVERIFY(save);
    for (int row = 0; row < proposed.size(); ++row) {
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QString name;
        bool asked = false;
        const QString chosen = target.filePath(QStringLiteral("saved-%1").arg(row));
        answerer.queue([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            auto *nameEdit = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!dialog || !nameEdit) {
                if (auto *other = qobject_cast<QDialog *>(w))
                    other->reject();
                return;
            }
            asked = true;
            name = nameEdit->text();
            nameEdit->setText(chosen);
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        });
        save->trigger();
        QCOMPARE(answerer.pending(), 0);
        QVERIFY(asked);
        QCOMPARE(name, proposed.at(row));
        QVERIFY(QFile::exists(chosen));
    }
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             proposed.size());
    QCOMPARE(answerer.seen.size(), proposed.size());
}

QTEST_MAIN(TestHostileMime)
#include "tst_hostile_mime.moc"
