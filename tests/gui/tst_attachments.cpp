#include "attachments.h"
#include "attachmenttablemodel.h"
#include "gpgwin.h"
#include "mimeparser.h"
#include "startup.h"
#include "testsupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace TestSupport;

namespace {

// A literal with its zero bytes.
template <size_t N> QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

MessagePart makePart(const QByteArray &header, const QByteArray &body)
{
    return MessagePart{parseHeaderBlock(header), body};
}

QStringList fileNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    return names;
}

// 300 bytes of every value, as base64 in lines of 76 characters like a mail program writes.
QByteArray sampleBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char((i * 7) & 0xff));
    return bytes;
}

QByteArray foldedBase64(const QByteArray &bytes)
{
    const QByteArray flat = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < flat.size(); i += 76)
        out += flat.mid(i, 76) + '\n';
    return out;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the save dialog proposed, before it is answered with `target`.
struct Proposal
{
    bool seen = false;
    QString name;
    QString folder;
};

ModalAnswerer::Answer chooseFile(Proposal *proposal, const QString &target)
{
    return [proposal, target](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        proposal->folder = dialog->directory().absolutePath();
        // selectFile() leaves the name field alone while it has the focus, so the field is set.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            proposal->seen = true;
            proposal->name = edit->text();
            edit->setText(target);
        } else {
            dialog->selectFile(target);
        }
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
}

} // namespace

class TestAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void cellsShowNameAndType_data();
    void cellsShowNameAndType();
    void headersAndInvalidIndexes();
    void iconsFollowTheType_data();
    void iconsFollowTheType();
    void savesDecodedBytesUnderPlainName_data();
    void savesDecodedBytesUnderPlainName();
    void failedWriteKeepsTheOldFile();
    void contextMenuSavesTheSelectedPart();

    void decryptSplitsWhenSwitchedOn_data();
    void decryptSplitsWhenSwitchedOn();
    void everySplitAddsItsRows();
    void decryptKeepsMimeTextWhenSwitchedOff();
    void mailLibraryMessage_data();
    void mailLibraryMessage();

private:
    void openWindow(const QByteArray &conf);
    void decryptInWindow(const QByteArray &plain);
    QTableView *windowTable() const;

    QString iconPath;
    GpgWin *window = nullptr;
};

void TestAttachments::initTestCase()
{
    // What start-up does for the program: the settings file is conf/sealpad.ini beside it.
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    iconPath = appDir() + QStringLiteral("/icons/");
}

void TestAttachments::cleanup()
{
    delete window;
    window = nullptr;
}

void TestAttachments::cleanupTestCase()
{
    stopAgent();
}

// ---- Table model ---------------------------------------------------------------------------

void TestAttachments::cellsShowNameAndType_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("type");
    QTest::newRow("quoted name keeps its quotes")
        << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"") << "\"report.pdf\""
        << "application/pdf";
    QTest::newRow("name only in another field")
        << QByteArray("Content-Type: application/pdf\nContent-Disposition: attachment; name=\"r.pdf\"") << ""
        << "application/pdf";
    QTest::newRow("first Content-Type field counts") << QByteArray("Content-Type: a/b\nContent-Type: c/d; name=x") << ""
                                                     << "a/b";
    QTest::newRow("no Content-Type") << QByteArray("Content-Transfer-Encoding: base64") << ""
                                     << "";
}

void TestAttachments::cellsShowNameAndType()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    AttachmentTableModel model(iconPath);
    model.addPart(makePart("Content-Type: text/x-first; name=first", "x"));
    model.addPart(makePart(header, "QUJD"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), fileName);
    QCOMPARE(model.index(1, 1).data().toString(), type);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("text/x-first"));
    QCOMPARE(model.partAt(1).body, QByteArray("QUJD"));
}

void TestAttachments::headersAndInvalidIndexes()
{
    AttachmentTableModel model(iconPath);
    model.addPart(makePart("Content-Type: image/png; name=a.png", ""));
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Filename"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Contenttype"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    AttachmentTableModel other(iconPath);
    QVERIFY(!other.data(model.index(0, 0)).isValid());
}

void TestAttachments::iconsFollowTheType_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("png") << QByteArray("Content-Type: image/png") << QColor(Qt::red);
    QTest::newRow("jpeg") << QByteArray("Content-Type: image/jpeg") << QColor(Qt::red);
    QTest::newRow("pdf") << QByteArray("Content-Type: application/pdf") << QColor(Qt::green);
    QTest::newRow("no icon for the type") << QByteArray("Content-Type: application/x-sealpad") << QColor(Qt::blue);
    QTest::newRow("upper-case Image is no image") << QByteArray("Content-Type: Image/png") << QColor(Qt::blue);
    QTest::newRow("no Content-Type looks for .png") << QByteArray("X: y") << QColor(Qt::yellow);
}

void TestAttachments::iconsFollowTheType()
{
    QFETCH(QByteArray, header);
    QFETCH(QColor, colour);
    // An icon folder of one-colour pictures shows which file each row loads.
    QTemporaryDir icons;
    QVERIFY(icons.isValid());
    QVERIFY(QDir(icons.path()).mkdir(QStringLiteral("mimetypes")));
    const QList<QPair<QString, QColor>> pictures{{QStringLiteral("image-x-generic.png"), Qt::red},
                                                 {QStringLiteral("application-pdf.png"), Qt::green},
                                                 {QStringLiteral("unknown.png"), Qt::blue},
                                                 {QStringLiteral(".png"), Qt::yellow}};
    for (const auto &picture : pictures) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(picture.second);
        QVERIFY(image.save(icons.path() + QStringLiteral("/mimetypes/") + picture.first, "PNG"));
    }
    AttachmentTableModel model(icons.path() + QLatin1Char('/'));
    model.addPart(makePart(header, ""));
    const QIcon icon = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(8, 8).toImage().pixelColor(4, 4), colour);
}

// ---- Saving ----------------------------------------------------------------------------------

void TestAttachments::savesDecodedBytesUnderPlainName_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray bytes = sampleBytes();
    QTest::newRow("base64 in many lines, quoted name")
        << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"\nContent-Transfer-Encoding: base64")
        << foldedBase64(bytes) << "report.pdf" << bytes;
    QTest::newRow("base64 in one line") << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"")
                                        << bytes.toBase64() << "report.pdf" << bytes;
    QTest::newRow("decoded as base64 whatever the encoding says")
        << QByteArray("Content-Type: text/plain; name=notes.txt\nContent-Transfer-Encoding: 7bit")
        << QByteArray("QU\nJD*") << "notes.txt" << QByteArray("ABC");
    QTest::newRow("name only in another field")
        << QByteArray("Content-Type: application/pdf\nContent-Disposition: attachment; filename=\"r.pdf\"")
        << QByteArray("QUJD") << "" << QByteArray("ABC");
    QTest::newRow("path up and hidden") << QByteArray("Content-Type: text/plain; name=\"../../.bashrc\"")
                                        << QByteArray("QUJD") << "bashrc" << QByteArray("ABC");
    QTest::newRow("absolute path") << QByteArray("Content-Type: text/plain; name=\"/etc/cron.d/job\"")
                                   << QByteArray("QUJD") << "job" << QByteArray("ABC");
    QTest::newRow("backslashes and control characters")
        << QByteArray("Content-Type: application/x-exe; name=\"\\dir\\..\\ev\x01il\x7f.exe\"") << QByteArray("QUJD")
        << "evil.exe" << QByteArray("ABC");
    QTest::newRow("only dots") << QByteArray("Content-Type: text/plain; name=\"..\"") << QByteArray("QUJD") << ""
                               << QByteArray("ABC");
}

void TestAttachments::savesDecodedBytesUnderPlainName()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, body);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, bytes);

    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath(QStringLiteral("saved.bin"));
    Attachments widget(iconPath);
    widget.addFile(makePart("Content-Type: text/x-other; name=other", "b3RoZXI="));
    widget.addFile(makePart(header, body));
    widget.show();
    QTableView *view = widget.findChild<QTableView *>();
    QVERIFY(view);
    view->selectRow(1);

    ModalAnswerer answerer;
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));
    QAction *save = widget.findChild<QAction *>(QStringLiteral("saveFileAction"));
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Save File"));
    save->trigger();

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Save File"));
    QVERIFY(proposal.seen);
    QCOMPARE(proposal.name, proposed);
    // With no name at all the toolkit starts in the folder it visited last.
    if (!proposed.isEmpty())
        QCOMPARE(proposal.folder, QDir::currentPath());
    QCOMPARE(fileContents(path), bytes);
    // Decrypted data is readable by its owner only.
    QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TestAttachments::failedWriteKeepsTheOldFile()
{
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath(QStringLiteral("keep.bin"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    Attachments widget(iconPath);
    widget.addFile(makePart("Content-Type: application/octet-stream; name=big.bin", QByteArray(8192, 'A')));
    widget.show();
    widget.findChild<QTableView *>()->selectRow(0);

    ModalAnswerer answerer;
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));
    answerer.queueButton(QMessageBox::Ok);

    // A file size limit makes the write fail once the file is open, even for root; a plain
    // QFile would by then have truncated the old file.
    rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 1024;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    widget.findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).className, QStringLiteral("QMessageBox"));
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("File"));
    const QString text = answerer.seen.at(1).text;
    QVERIFY2(text.startsWith(QStringLiteral("Cannot write file %1:\n").arg(path)) && text.endsWith(QLatin1Char('.')) &&
                 text.size() > path.size() + 21,
             qPrintable(text));
    QCOMPARE(fileContents(path), QByteArray("old contents"));
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.bin")});
}

void TestAttachments::contextMenuSavesTheSelectedPart()
{
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath(QStringLiteral("picked.txt"));
    Attachments widget(iconPath);
    widget.show();
    QTableView *view = widget.findChild<QTableView *>();

    // Nothing listed: the command has nothing to save and asks nothing.
    ModalAnswerer answerer;
    widget.findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
    QCOMPARE(answerer.seen.size(), 0);

    widget.addFile(makePart("Content-Type: text/plain; name=first.txt", "Zmlyc3Q="));
    widget.addFile(makePart("Content-Type: text/plain; name=second.txt", "c2Vjb25k"));
    view->selectRow(1);
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));

    QStringList menuTexts;
    QTimer popupWatch;
    connect(&popupWatch, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        popupWatch.stop();
        for (QAction *action : menu->actions())
            menuTexts << action->text();
        menu->setActiveAction(menu->actions().value(0));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    popupWatch.start(10);
    // A right click on the table reaches the widget's own menu.
    const QPoint at(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);

    QCOMPARE(menuTexts, QStringList{QStringLiteral("Save File")});
    QCOMPARE(proposal.name, QStringLiteral("second.txt"));
    QCOMPARE(fileContents(path), QByteArray("second"));
}

// ---- Decrypt command of the main window --------------------------------------------------------

void TestAttachments::openWindow(const QByteArray &conf)
{
    writeConf(conf);
    window = new GpgWin();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(waitForJobs());
    QDockWidget *dock = window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"));
    QVERIFY(dock);
    QVERIFY(!dock->isVisible());
}

void TestAttachments::decryptInWindow(const QByteArray &plain)
{
    const QByteArray armored = gpgEncrypt(plain, {AliceId});
    QVERIFY(armored.startsWith("-----BEGIN PGP MESSAGE-----"));
    window->findChild<QPlainTextEdit *>()->setPlainText(QString::fromLatin1(armored));
    QAction *decrypt = window->findChild<QAction *>(QStringLiteral("decryptAction"));
    QVERIFY(decrypt);
    decrypt->trigger();
    QVERIFY(waitForJobs());
}

QTableView *TestAttachments::windowTable() const
{
    return window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->findChild<QTableView *>();
}

void TestAttachments::decryptSplitsWhenSwitchedOn_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("debugLine");

    const QByteArray head("Content-Type: multipart/mixed; boundary=\"=-=sep\"\nMIME-Version: 1.0\n\n");
    const QByteArray split("--=-=sep\nContent-Type: text/plain\n\nhello\n--=-=sep--\n");
    QTest::newRow("blank first line") << QByteArray("\n" + head + split) << QString::fromLatin1("\n" + head + split)
                                      << QStringList() << "no multipart";
    const QByteArray lower = "Content-Type: Multipart/Mixed;" + (head + split).mid(30);
    QTest::newRow("other letter case") << lower << QString::fromLatin1(lower) << QStringList() << "no multipart";
    QTest::newRow("quoted-printable text and a base64 attachment")
        << head + "--=-=sep\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: quoted-printable\n\n"
                  "Gr=C3=BC=C3=9Fe, =\nBob=3D\n\n--=-=sep\nContent-Type: application/pdf; name=\"r.pdf\"\n"
                  "Content-Transfer-Encoding: base64\n\nJVBERi0=\n--=-=sep--\n"
        << QStringLiteral("Grüße, Bob=\n") << QStringList{QStringLiteral("\"r.pdf\"")} << "multipart";
    QTest::newRow("text/plain in base64 is an attachment")
        << head + "--=-=sep\nContent-Type: text/plain\n\nshown\n--=-=sep\nContent-Type: text/plain; name=\"t.txt\"\n"
                  "Content-Transfer-Encoding: base64\n\naGk=\n--=-=sep--\n"
        << "shown" << QStringList{QStringLiteral("\"t.txt\"")} << "multipart";
    QTest::newRow("two text parts joined")
        << head + "--=-=sep\nContent-Type: text/plain\n\none\n--=-=sep\nContent-Type: text/plain; charset=us-ascii\n"
                  "Content-Transfer-Encoding: 7bit\n\ntwo\n--=-=sep--\n"
        << "onetwo" << QStringList() << "multipart";
    QTest::newRow("folded header, name on the continuation line")
        << head + "--=-=sep\nContent-Type: application/octet-stream;\n name=\"f.bin\"\n\nAAAA\n--=-=sep--\n"
        << "" << QStringList{QStringLiteral("\"f.bin\"")} << "multipart";
    QByteArray crlf = head + split;
    crlf.replace("\n", "\r\n");
    // No part is found in it; rather than become empty text, the message stays as it is.
    QTest::newRow("CRLF line ends") << crlf << QString::fromLatin1(head + split) << QStringList() << "multipart";
    QTest::newRow("text part cut at a zero byte")
        << head + bytes("--=-=sep\nContent-Type: text/plain\n\nab\0cd\n--=-=sep\nContent-Type: text/plain\n\nef\n"
                        "--=-=sep--\n")
        << "abef" << QStringList() << "multipart";
}

void TestAttachments::decryptSplitsWhenSwitchedOn()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QString, debugLine);

    openWindow("[mime]\nparsemime=true\n");
    DebugCapture debug;
    decryptInWindow(message);
    QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), text);
    QCOMPARE(fileNames(windowTable()->model()), names);
    QCOMPARE(window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible(), !names.isEmpty());
    QVERIFY2(debug.lines().contains(debugLine), qPrintable(debug.lines().join(QLatin1Char('|'))));
}

void TestAttachments::everySplitAddsItsRows()
{
    openWindow("[Mime]\nParseMime=true\n");
    const QByteArray first("Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: application/pdf; "
                           "name=a.pdf\n\nQQ==\n--b--\n");
    QByteArray second(first);
    second.replace("a.pdf", "b.pdf");
    decryptInWindow(first);
    decryptInWindow(second);
    decryptInWindow(first);
    QCOMPARE(fileNames(windowTable()->model()),
             (QStringList{QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("a.pdf")}));
}

void TestAttachments::decryptKeepsMimeTextWhenSwitchedOff()
{
    openWindow("[mime]\nparsemime=false\n");
    const QByteArray message("Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: application/pdf; "
                             "name=a.pdf\n\nQQ==\n--b--\n");
    decryptInWindow(message);
    QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), QString::fromLatin1(message));
    QCOMPARE(windowTable()->model()->rowCount(), 0);
    QVERIFY(!window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible());
}

void TestAttachments::mailLibraryMessage_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("splits");
    QTest::newRow("email.mime classes") << "legacy" << true;
    // EmailMessage writes MIME-Version before Content-Type, so the first line is not the one
    // that marks a multipart message here, and the message stays whole.
    QTest::newRow("EmailMessage") << "modern" << false;
}

void TestAttachments::mailLibraryMessage()
{
    QFETCH(QString, style);
    QFETCH(bool, splits);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QProcess make;
    make.start(python,
               {dataPath(QStringLiteral("mime/make_message.py")), style, dataPath(QStringLiteral("mime/report.pdf"))});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
    const QByteArray message = make.readAllStandardOutput();
    QVERIFY(message.contains("Content-Type: multipart/mixed; boundary=\""));

    openWindow("[mime]\nparsemime=true\n");
    decryptInWindow(message);
    const QString text = window->findChild<QPlainTextEdit *>()->toPlainText();
    if (!splits) {
        QCOMPARE(text, QString::fromLatin1(message));
        QCOMPARE(windowTable()->model()->rowCount(), 0);
        return;
    }
    QCOMPARE(text, QStringLiteral("Hello Bob,\nthe report is attached.\n"));
    QTableView *view = windowTable();
    QCOMPARE(fileNames(view->model()), QStringList{QStringLiteral("\"report.pdf\"")});
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("application/pdf"));
    QVERIFY(window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible());

    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath(QStringLiteral("report.pdf"));
    view->selectRow(0);
    ModalAnswerer answerer;
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));
    window->findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
    QCOMPARE(proposal.name, QStringLiteral("report.pdf"));
    QCOMPARE(fileContents(path), readData(QStringLiteral("mime/report.pdf")));
}

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
