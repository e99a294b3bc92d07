/*
 * Drives the list of attached files at three levels: the table model alone, the widget that saves
 * and opens its rows, and the main window, whose decrypt command fills the list from a MIME
 * message. The commands open modal dialogs, so a test first queues its answers on a ModalAnswerer,
 * then triggers the action, and afterwards checks which dialogs were seen and what is on disk.
 * Window tests call openWindow(), which stores the settings before it builds the window, and then
 * decryptInWindow(), which encrypts a text and runs the command on it. The window is shared
 * through a member that cleanup() deletes after each row of test data.
 */
#include "attachments.h"
#include "attachmenttablemodel.h"
#include "gpgwin.h"
#include "mimeentity.h"
#include "mimemessage.h"
#include "signaturebar.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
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
    // N counts the zero that ends the literal, so N - 1 bytes remain. The length has to be passed:
    // built from the pointer alone, "ab\0cd" would end after "ab".
    return QByteArray(literal, N - 1);
}

// The file a part of a message stands for, as the second part of it.
MimeAttachment makePart(const QByteArray &header, const QByteArray &body)
{
    // The header comes without its last line break; the break and the empty line that ends the
    // header are added here. The 2 shows up in names made for parts that bring none, such as
    // attachment-2.pdf.
    return MimeMessage::attachmentOf(MimeEntity::parse(header + "\n\n" + body), 2);
}

// Column 0 of the rows from top to bottom, so a comparison checks order and duplicates as well as
// the names.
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
    // 7 and 256 share no factor, so the first 256 steps hit each byte value once, zero, CR and LF
    // among them; the last 44 bytes repeat the start.
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(char((i * 7) & 0xff));
    return bytes;
}

// The 300 sample bytes make 400 base64 characters: five lines of 76 and a last one of 20. mid()
// stops at the end of the text by itself, and the short line gets its line break too.
QByteArray foldedBase64(const QByteArray &bytes)
{
    const QByteArray flat = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < flat.size(); i += 76)
        out += flat.mid(i, 76) + '\n';
    return out;
}

// A file that cannot be opened gives a marker instead of an empty array, so a missing file is not
// mistaken for an empty one and the failed comparison shows the reason.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The python3 that CI has, found on the path first.
QString pythonProgram()
{
    // findExecutable() returns an empty string when nothing is found on the path.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        return onPath;
    // An empty result means there is no interpreter; callers check for it and fail with a message
    // of their own.
    return QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable() ? QStringLiteral("/usr/bin/python3")
                                                                        : QString();
}

// What the save dialog proposed, before it is answered with `target`.
struct Proposal
{
    // Set only once the name field of a file dialog was found, so a test can tell an empty
    // proposal from a dialog that never came.
    bool seen = false;
    QString name;
    QString folder;
};

// The returned function runs later, while the dialog is open. It holds a copy of the target but
// only a pointer to the proposal, which must therefore live until the dialog has been answered.
ModalAnswerer::Answer chooseFile(Proposal *proposal, const QString &target)
{
    return [proposal, target](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        // Folder and name are read before the target goes in, since afterwards the field holds the
        // test's own path and not what the program proposed.
        proposal->folder = dialog->directory().absolutePath();
        // selectFile() leaves the name field alone while it has the focus, so the field is set.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            proposal->seen = true;
            proposal->name = edit->text();
            edit->setText(target);
        } else {
            dialog->selectFile(target);
        }
        // QFileDialog makes done() protected while QDialog has it public, hence the cast; the call
        // is virtual and still runs QFileDialog's version. It goes past accept(), where the dialog
        // would ask about replacing an existing file, so no extra question appears.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
}

} // namespace

// Takes the URLs the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this by the name "open" through the meta object, so it has to stay a
    // slot with one QUrl parameter, and renaming it means changing the string in setUrlHandler()
    // too.
    void open(const QUrl &url) { urls.append(url); }
};

// QtTest runs the private slots in the order they are declared and feeds each test from the slot
// of the same name with _data added. A failed check leaves the test function at once, so what must
// be undone in any case belongs in cleanup() or has to happen before the checks.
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
    void openAsksAndKeepsTheFilePrivate_data();
    void openAsksAndKeepsTheFilePrivate();

    void decryptSplitsWhenSwitchedOn_data();
    void decryptSplitsWhenSwitchedOn();
    void everySplitAddsItsRows();
    void decryptKeepsMimeTextWhenSwitchedOff();
    void splitFollowsTheSetting_data();
    void splitFollowsTheSetting();
    void attachmentListLeavesTheEditorItsRoom();
    void mailLibraryMessage_data();
    void mailLibraryMessage();
    void realMail_data();
    void realMail();
    void unknownCharsetIsNoted();
    void saveAllIntoAFolder_data();
    void saveAllIntoAFolder();

private:
    void openWindow(const QByteArray &conf);
    void decryptInWindow(const QByteArray &plain);
    QTableView *windowTable() const;

    // Ends with a slash, because the model puts the rest of the picture's path straight behind it.
    QString iconPath;
    // Owned by this class: openWindow() creates it, cleanup() deletes it. It is null in tests that
    // work on the model or the widget alone.
    GpgWin *window = nullptr;
};

void TestAttachments::initTestCase()
{
    // What start-up does for the program: the settings file is conf/sealpad.ini beside it.
    Startup::setIdentityAndSettingsPath();
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    iconPath = appDir() + QStringLiteral("/icons/");
}

// Runs after each data row, also after one that failed halfway, so the next row starts without the
// old window. The pointer must be cleared: a following test that opens no window would otherwise
// delete it a second time.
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
    // Each row is tested with the body QUJD. That is four bytes as it stands and three, ABC, once
    // base64 is undone, so the size tells whether the transfer encoding was applied.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size");
    QTest::newRow("quoted name without its quotes")
        << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"") << "report.pdf"
        << "application/pdf"
        << "4 bytes";
    // A name parameter is no file name in Content-Disposition: the name comes from the type.
    QTest::newRow("name only in another field")
        << QByteArray("Content-Type: application/pdf\nContent-Disposition: attachment; name=\"r.pdf\"")
        << "attachment-2.pdf"
        << "application/pdf"
        << "4 bytes";
    // With the field given twice, the second one is ignored together with its name parameter: the
    // type is a/b in lower case and the name is made up, with .bin for a type that has no known
    // ending.
    QTest::newRow("first Content-Type field counts")
        << QByteArray("Content-Type: A/B\nContent-Type: c/d; name=x") << "attachment-2.bin"
        << "a/b"
        << "4 bytes";
    // Without the field the type cell stays empty instead of showing an assumed type.
    QTest::newRow("no Content-Type, decoded size")
        << QByteArray("Content-Transfer-Encoding: base64") << "attachment-2.bin"
        << ""
        << "3 bytes";
}

void TestAttachments::cellsShowNameAndType()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, fileName);
    QFETCH(QString, type);
    QFETCH(QString, size);
    AttachmentTableModel model(iconPath);
    // A different part goes in first, so the tested one sits in row 1 and a model that always
    // answered from its first row would be noticed.
    model.addAttachment(makePart("Content-Type: text/x-first; name=first", "x"));
    model.addAttachment(makePart(header, "QUJD"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), fileName);
    QCOMPARE(model.index(1, 1).data().toString(), type);
    QCOMPARE(model.index(1, 2).data().toString(), size);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("text/x-first"));
    // The size text has no singular: one byte reads "1 bytes".
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("1 bytes"));
    QCOMPARE(model.attachmentAt(0).data, QByteArray("x"));
}

// Whatever the model has no answer for must come back as an invalid QVariant, which the view draws
// as nothing: a column past the last, vertical headers, other roles and indexes that are not its
// own.
void TestAttachments::headersAndInvalidIndexes()
{
    AttachmentTableModel model(iconPath);
    model.addAttachment(makePart("Content-Type: image/png; name=a.png", ""));
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("File Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Content Type"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Size"));
    // The three columns are 0 to 2, so 3 is the first one past the end.
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    // Only the name column carries an icon.
    QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
    AttachmentTableModel other(iconPath);
    // The index is valid but belongs to the first model, and the second has no rows. Going by its
    // row number alone would read past the end of an empty list.
    QVERIFY(!other.data(model.index(0, 0)).isValid());
}

void TestAttachments::iconsFollowTheType_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QColor>("colour");
    // The colours stand for picture files the test below creates: red is the picture shared by all
    // images, green the one for PDF, blue the one for unknown types, yellow a file named just
    // ".png".
    QTest::newRow("png") << QByteArray("Content-Type: image/png") << QColor(Qt::red);
    QTest::newRow("jpeg") << QByteArray("Content-Type: image/jpeg") << QColor(Qt::red);
    QTest::newRow("pdf") << QByteArray("Content-Type: application/pdf") << QColor(Qt::green);
    // The test folder has no picture for this type, so the one for unknown types is used.
    QTest::newRow("no icon for the type") << QByteArray("Content-Type: application/x-sealpad") << QColor(Qt::blue);
    // Types are read without regard to case.
    QTest::newRow("upper-case Image is an image") << QByteArray("Content-Type: Image/PNG") << QColor(Qt::red);
    // An empty type leaves only the ending of the picture's file name, and because the folder
    // holds a file called ".png", yellow comes out and not the blue of unknown types.
    QTest::newRow("no Content-Type looks for .png") << QByteArray("X: y") << QColor(Qt::yellow);
}

void TestAttachments::iconsFollowTheType()
{
    QFETCH(QByteArray, header);
    QFETCH(QColor, colour);
    // An icon folder of one-colour pictures shows which file each row loads.
    QTemporaryDir icons;
    // The folder is declared before the model and so outlives it; the pictures are still there
    // when the icon is read.
    QVERIFY(icons.isValid());
    QVERIFY(QDir(icons.path()).mkdir(QStringLiteral("mimetypes")));
    const QList<QPair<QString, QColor>> pictures{{QStringLiteral("image-x-generic.png"), Qt::red},
                                                 {QStringLiteral("application-pdf.png"), Qt::green},
                                                 {QStringLiteral("unknown.png"), Qt::blue},
                                                 {QStringLiteral(".png"), Qt::yellow}};
    // One flat colour for each file is enough, since a single pixel then tells which file was
    // loaded.
    for (const auto &picture : pictures) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(picture.second);
        QVERIFY(image.save(icons.path() + QStringLiteral("/mimetypes/") + picture.first, "PNG"));
    }
    AttachmentTableModel model(icons.path() + QLatin1Char('/'));
    model.addAttachment(makePart(header, ""));
    const QIcon icon = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!icon.isNull());
    // The pixel is taken from the middle of the 8 by 8 picture. PNG loses nothing, so the colour
    // can be compared exactly.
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
    // The 300 sample bytes hold zeros and line ends, so text handling anywhere on the way would
    // change them. The quotes around the name must not reach the dialog.
    QTest::newRow("base64 in many lines, quoted name")
        << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"\nContent-Transfer-Encoding: base64")
        << foldedBase64(bytes) << "report.pdf" << bytes;
    QTest::newRow("base64 in one line")
        << QByteArray("Content-Type: application/pdf; name=\"report.pdf\"\nContent-Transfer-Encoding: base64")
        << bytes.toBase64() << "report.pdf" << bytes;
    // A file's own CRLF in a mail written with LF stays; the CRLF of a mail in its wire form
    // (every line so) was LF in the sender's file.
    QTest::newRow("7bit keeps the CRLF of the file")
        << QByteArray("Content-Type: text/plain; name=notes.txt\nContent-Transfer-Encoding: 7bit")
        << QByteArray("QU\r\nJD*") << "notes.txt" << QByteArray("QU\r\nJD*");
    // The header's last line ends in a bare CR, to which makePart() adds the LF, so both header
    // lines have CRLF like the body. The body's CRLF then counts as the mail's own and is saved as
    // LF.
    QTest::newRow("7bit in the CRLF form of mail")
        << QByteArray("Content-Type: text/plain; name=notes.txt\r\nContent-Transfer-Encoding: 7bit\r")
        << QByteArray("QU\r\nJD*") << "notes.txt" << QByteArray("QU\nJD*");
    // =3D becomes an equals sign and =C3=BC the two bytes of ü; the "=" at the line end joins the
    // lines, while the last line break is real and stays. The expected literal is split in two
    // because a "b" right after \xbc would be read as part of the escape.
    QTest::newRow("quoted-printable") << QByteArray("Content-Type: text/csv; name=a.csv\n"
                                                    "Content-Transfer-Encoding: Quoted-Printable")
                                      << QByteArray("a=3D=C3=BC=\nb\n") << "a.csv"
                                      << QByteArray("a=\xc3\xbc"
                                                    "b\n");
    QTest::newRow("name only in Content-Disposition")
        << QByteArray("Content-Type: application/pdf\nContent-Disposition: attachment; filename=\"r.pdf\"\n"
                      "Content-Transfer-Encoding: base64")
        << QByteArray("QUJD") << "r.pdf" << QByteArray("ABC");
    // The folders go, and so does the leading dot, so the file is not proposed as a hidden one.
    QTest::newRow("path up and hidden")
        << QByteArray("Content-Type: text/plain; name=\"../../.bashrc\"\nContent-Transfer-Encoding: base64")
        << QByteArray("QUJD") << "bashrc" << QByteArray("ABC");
    QTest::newRow("absolute path")
        << QByteArray("Content-Type: text/plain; name=\"/etc/cron.d/job\"\nContent-Transfer-Encoding: base64")
        << QByteArray("QUJD") << "job" << QByteArray("ABC");
    // Backslashes separate folders too, which leaves the last piece, ev, 0x01, il, 0x7f, .exe;
    // dropping the two control characters gives evil.exe.
    QTest::newRow("backslashes and control characters")
        << QByteArray("Content-Type: application/x-exe; name=\"\\dir\\..\\ev\x01il\x7f.exe\"\n"
                      "Content-Transfer-Encoding: base64")
        << QByteArray("QUJD") << "evil.exe" << QByteArray("ABC");
    // Nothing is left of ".." once the dots are gone, so the name is made as for a part without
    // one: the number 2 from makePart() and .txt for text/plain.
    QTest::newRow("only dots: named from the type")
        << QByteArray("Content-Type: text/plain; name=\"..\"\nContent-Transfer-Encoding: base64") << QByteArray("QUJD")
        << "attachment-2.txt" << QByteArray("ABC");
}

// Lists two parts, selects the second and saves it through the action. Checked are the name and
// folder proposed in the dialog, the decoded bytes on disk and the rights of the file.
void TestAttachments::savesDecodedBytesUnderPlainName()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, body);
    QFETCH(QString, proposed);
    QFETCH(QByteArray, bytes);

    QTemporaryDir target;
    QVERIFY(target.isValid());
    // Differs from each proposed name, which shows that the file goes where the dialog's answer
    // says.
    const QString path = target.filePath(QStringLiteral("saved.bin"));
    Attachments widget(iconPath);
    // Decodes to "other", so saving the wrong row would show in the bytes.
    widget.addFile(makePart("Content-Type: text/x-other; name=other\nContent-Transfer-Encoding: base64", "b3RoZXI="));
    widget.addFile(makePart(header, body));
    widget.show();
    QTableView *view = widget.findChild<QTableView *>();
    QVERIFY(view);
    view->selectRow(1);

    ModalAnswerer answerer;
    Proposal proposal;
    // Queued before the trigger, because trigger() returns only after the dialog has been closed.
    answerer.queue(chooseFile(&proposal, path));
    QAction *save = widget.findChild<QAction *>(QStringLiteral("saveFileAction"));
    QVERIFY(save);
    QCOMPARE(save->text(), QStringLiteral("Save File"));
    save->trigger();

    // One dialog and no more: a message box about an error would have been seen as a second.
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

// A save that breaks off must leave the file it was to replace as it was, tell the user, and leave
// no half-written file beside it.
void TestAttachments::failedWriteKeepsTheOldFile()
{
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString path = target.filePath(QStringLiteral("keep.bin"));
    {
        // The block ends the life of the QFile, which flushes and closes it before the save
        // starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    Attachments widget(iconPath);
    // There is no transfer encoding, so 8192 bytes are to be written, eight times the limit of
    // 1024 set below.
    widget.addFile(makePart("Content-Type: application/octet-stream; name=big.bin", QByteArray(8192, 'A')));
    widget.show();
    widget.findChild<QTableView *>()->selectRow(0);

    ModalAnswerer answerer;
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));
    // The second answer is for the message box that reports the failure.
    answerer.queueButton(QMessageBox::Ok);

    // A file size limit makes the write fail once the file is open, even for root; a plain
    // QFile would by then have truncated the old file.
    rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit goes down. The hard limit stays, so the old value can be put back
    // without special rights.
    small.rlim_cur = 1024;
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the program can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    widget.findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
    // Limit and handler are put back before the first comparison: a failed one leaves the function
    // and would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).className, QStringLiteral("QMessageBox"));
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Save File"));
    const QString text = answerer.seen.at(1).text;
    // The fixed text is 21 characters besides the path: 18 for "Cannot write file ", two for the
    // colon and line break, one for the full stop. A longer text therefore names a reason in
    // between.
    QVERIFY2(text.startsWith(QStringLiteral("Cannot write file %1:\n").arg(path)) && text.endsWith(QLatin1Char('.')) &&
                 text.size() > path.size() + 21,
             qPrintable(text));
    QCOMPARE(fileContents(path), QByteArray("old contents"));
    // Hidden files are listed too, so a leftover temporary file would be found even if its name
    // began with a dot.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.bin")});
}

// Goes the way a user does: right click on the table, second entry of the menu, and the selected
// row is the one that is saved.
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
    // Without a queued answer a dialog here would have nothing to close it with; the check below
    // expects none to appear.
    widget.findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
    QCOMPARE(answerer.seen.size(), 0);

    widget.addFile(makePart("Content-Type: text/plain; name=first.txt\nContent-Transfer-Encoding: base64", "Zmlyc3Q="));
    widget.addFile(
        makePart("Content-Type: text/plain; name=second.txt\nContent-Transfer-Encoding: base64", "c2Vjb25k"));
    view->selectRow(1);
    Proposal proposal;
    answerer.queue(chooseFile(&proposal, path));

    QStringList menuTexts;
    QTimer popupWatch;
    // sendEvent() below does not come back while the menu is open, so the menu has to be answered
    // from a timer that fires inside its event loop.
    connect(&popupWatch, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The menu may not be up yet at this tick; the timer keeps running and tries again.
        if (!menu || !menu->isVisible())
            return;
        // Stopped before the key press starts the save, so no later tick collects the texts a
        // second time.
        popupWatch.stop();
        for (QAction *action : menu->actions())
            menuTexts << action->text();
        // Entry 1 is Save File, as the list of texts checked below shows. Return then triggers the
        // active entry.
        menu->setActiveAction(menu->actions().value(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    popupWatch.start(10);
    // A right click on the table reaches the widget's own menu.
    const QPoint at(10, 10);
    // Just the context menu event is sent, without a mouse press, so the selection stays on row 1
    // wherever the point lies.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);

    QCOMPARE(menuTexts,
             (QStringList{QStringLiteral("Open..."), QStringLiteral("Save File"), QStringLiteral("Save All...")}));
    QCOMPARE(proposal.name, QStringLiteral("second.txt"));
    QCOMPARE(fileContents(path), QByteArray("second"));
}

// Opening asks first (No by default); a yes writes the file, readable by its owner only, into a
// folder only the owner can enter, under its plain name, and hands it to the desktop.
void TestAttachments::openAsksAndKeepsTheFilePrivate_data()
{
    // An answer of -1 stands for pressing Return instead of a button, which takes the default. An
    // empty "written" means that nothing may be handed to the desktop.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("yes") << "report.pdf" << int(QMessageBox::Yes) << "report.pdf";
    QTest::newRow("Enter takes No") << "report.pdf" << -1 << "";
    // Only the folders are cut and the dot stays. The attachment is built directly in this test,
    // without makePart().
    QTest::newRow("a name with folders") << "../../.bashrc" << int(QMessageBox::Yes) << ".bashrc";
}

void TestAttachments::openAsksAndKeepsTheFilePrivate()
{
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, written);

    UrlCatcher catcher;
    // File URLs go to the catcher while this is set, so no real program is started and the path of
    // the written file becomes known.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    Attachments widget(iconPath);
    widget.addFile(MimeAttachment{name, QStringLiteral("application/pdf"), QByteArray("%PDF-1.4 secret")});
    widget.show();
    widget.findChild<QTableView *>()->selectRow(0);
    ModalAnswerer answerer;
    if (answer < 0)
        answerer.queueKey(Qt::Key_Return);
    else
        answerer.queueButton(answer);
    widget.findChild<QAction *>(QStringLiteral("openFileAction"))->trigger();
    // Removed before the checks: the catcher is a local object, and a failed check would otherwise
    // end its life while the handler is still registered.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Open Attached File"));
    QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("comes from a message")),
             qPrintable(answerer.seen.first().text));
    // After a No the test ends here, since there is no file to look at.
    if (written.isEmpty()) {
        QVERIFY(catcher.urls.isEmpty());
        return;
    }
    QCOMPARE(catcher.urls.size(), 1);
    const QFileInfo file(catcher.urls.first().toLocalFile());
    QCOMPARE(file.fileName(), written);
    QCOMPARE(fileContents(file.filePath()), QByteArray("%PDF-1.4 secret"));
    // Owner, group and others; not the bits for the user running the test.
    QCOMPARE(file.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QFileInfo folder(file.absolutePath());
    // Of the mask 0x7077 only 0x7000 may remain here, which is mode 0700 on disk. For the file
    // above it was 0x6000, mode 0600.
    QCOMPARE(folder.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(folder.absoluteFilePath().startsWith(QDir::tempPath()));
}

// ---- Decrypt command of the main window --------------------------------------------------------

void TestAttachments::openWindow(const QByteArray &conf)
{
    // The settings have to be on disk before the window is built, so that it starts with them.
    writeConf(conf);
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Jobs begun at start-up have to end first, or they would mix with the one the test starts.
    QVERIFY(waitForJobs());
    QDockWidget *dock = window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"));
    QVERIFY(dock);
    // The list starts hidden, so a test that finds it visible later knows that the decrypted
    // message brought it up.
    QVERIFY(!dock->isVisible());
}

// Makes a real encrypted message for AliceId, puts it into the editor and runs the decrypt action.
// When it returns the jobs are done, and editor and list can be checked at once.
void TestAttachments::decryptInWindow(const QByteArray &plain)
{
    const QByteArray armored = gpgEncrypt(plain, {AliceId});
    QVERIFY(armored.startsWith("-----BEGIN PGP MESSAGE-----"));
    // Armor is plain ASCII, so Latin-1 carries it over without change.
    window->findChild<QPlainTextEdit *>()->setPlainText(QString::fromLatin1(armored));
    QAction *decrypt = window->findChild<QAction *>(QStringLiteral("decryptAction"));
    QVERIFY(decrypt);
    decrypt->trigger();
    QVERIFY(waitForJobs());
}

// Searched below the dock and not the whole window, so it can only be the list of attachments.
QTableView *TestAttachments::windowTable() const
{
    return window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->findChild<QTableView *>();
}

void TestAttachments::decryptSplitsWhenSwitchedOn_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    // Ends with the empty line that closes the header, so each row can append its parts directly.
    const QByteArray head("Content-Type: multipart/mixed; boundary=\"=-=sep\"\nMIME-Version: 1.0\n\n");
    // A part starts at two dashes and the boundary, and two more dashes at the end close the
    // message. The line break before a boundary line belongs to the boundary, hence "hello"
    // without one in the results.
    const QByteArray split("--=-=sep\nContent-Type: text/plain\n\nhello\n--=-=sep--\n");
    // With an empty first line the header is over before it begins. The text does not count as a
    // MIME message and stays in the editor in full.
    QTest::newRow("blank first line") << QByteArray("\n" + head + split) << QString::fromLatin1("\n" + head + split)
                                      << QStringList();
    // "Content-Type: multipart/mixed;" is 30 characters long; mid(30) cuts it off and the same
    // text in other letter case takes its place.
    const QByteArray lower = "Content-Type: Multipart/Mixed;" + (head + split).mid(30);
    QTest::newRow("other letter case") << lower << "hello" << QStringList();
    // The soft break joins "Grüße, " and "Bob=". Of the two line breaks after it, one is text and
    // the other belongs to the boundary, so exactly one stays in the editor.
    QTest::newRow("quoted-printable text and a base64 attachment")
        << head + "--=-=sep\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: quoted-printable\n\n"
                  "Gr=C3=BC=C3=9Fe, =\nBob=3D\n\n--=-=sep\nContent-Type: application/pdf; name=\"r.pdf\"\n"
                  "Content-Transfer-Encoding: base64\n\nJVBERi0=\n--=-=sep--\n"
        << QStringLiteral("Grüße, Bob=\n") << QStringList{QStringLiteral("r.pdf")};
    // Both parts are text/plain; the name is what turns the second into a file.
    QTest::newRow("named text/plain in base64 is an attachment")
        << head + "--=-=sep\nContent-Type: text/plain\n\nshown\n--=-=sep\nContent-Type: text/plain; name=\"t.txt\"\n"
                  "Content-Transfer-Encoding: base64\n\naGk=\n--=-=sep--\n"
        << "shown" << QStringList{QStringLiteral("t.txt")};
    // The texts are put together with nothing in between, as the line break after "one" is part of
    // the boundary.
    QTest::newRow("two text parts joined")
        << head + "--=-=sep\nContent-Type: text/plain\n\none\n--=-=sep\nContent-Type: text/plain; charset=us-ascii\n"
                  "Content-Transfer-Encoding: 7bit\n\ntwo\n--=-=sep--\n"
        << "onetwo" << QStringList();
    // There is no text part, so the editor ends up empty instead of keeping the MIME source.
    QTest::newRow("folded header, name on the continuation line")
        << head + "--=-=sep\nContent-Type: application/octet-stream;\n name=\"f.bin\"\n\nAAAA\n--=-=sep--\n"
        << "" << QStringList{QStringLiteral("f.bin")};
    QByteArray crlf = head + split;
    crlf.replace("\n", "\r\n");
    QTest::newRow("CRLF line ends") << crlf << "hello" << QStringList();
    // Text with a zero byte cannot be shown faithfully, so it goes to the list. It is the first
    // part and has no name, which gives attachment-1.txt.
    QTest::newRow("text part with a zero byte is a file")
        << head + bytes("--=-=sep\nContent-Type: text/plain\n\nab\0cd\n--=-=sep\nContent-Type: text/plain\n\nef\n"
                        "--=-=sep--\n")
        << "ef" << QStringList{QStringLiteral("attachment-1.txt")};
}

void TestAttachments::decryptSplitsWhenSwitchedOn()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, text);
    QFETCH(QStringList, names);

    openWindow("[mime]\nparsemime=true\n");
    // Set up before decrypting, so that it catches what is printed during the split.
    DebugCapture debug;
    decryptInWindow(message);
    QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), text);
    QCOMPARE(fileNames(windowTable()->model()), names);
    // The list appears for files only; a message of nothing but text must leave it hidden.
    QCOMPARE(window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible(), !names.isEmpty());
    // The split is the user's business: nothing of it goes to standard output.
    const QString output = debug.lines().join(QLatin1Char('|'));
    QVERIFY2(!output.contains(QLatin1String("multipart")), qPrintable(output));
}

// Rows pile up over several messages in the order of decryption. Files with the same name are kept
// as rows of their own, so a.pdf is listed twice.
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

// The editor must hold the source unchanged, boundaries included, and neither rows nor the list
// may appear.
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

// On unless the user switched it off; switched off, a MIME message is offered for the split in
// the status line until the text changes.
void TestAttachments::splitFollowsTheSetting_data()
{
    // "offered" says that the split waits for the user's click instead of being made at once;
    // "editFirst" types into the editor before the offer is taken.
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("editFirst");
    QTest::newRow("no stored choice") << QByteArray() << false << false;
    QTest::newRow("switched off, split taken") << QByteArray("[mime]\nparsemime=false\n") << true << false;
    QTest::newRow("switched off, text edited") << QByteArray("[mime]\nparsemime=false\n") << true << true;
}

void TestAttachments::splitFollowsTheSetting()
{
    QFETCH(QByteArray, conf);
    QFETCH(bool, offered);
    QFETCH(bool, editFirst);

    openWindow(conf);
    const QByteArray message("MIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=b\n\n--b\n"
                             "Content-Type: text/plain\n\nhello\n--b\nContent-Type: application/pdf; name=a.pdf\n"
                             "Content-Transfer-Encoding: base64\n\nJVBERi0=\n--b--\n");
    decryptInWindow(message);
    auto *edit = window->findChild<QPlainTextEdit *>();
    auto *split = window->findChild<QPushButton *>(QStringLiteral("splitMimeButton"));
    QVERIFY(split);
    // The button and the note in the status line must agree: both there or both missing.
    QCOMPARE(split->isVisible(), offered);
    QCOMPARE(window->statusBar()->currentMessage().contains(QLatin1String("MIME message")), offered);
    if (offered) {
        QCOMPARE(edit->toPlainText(), QString::fromLatin1(message));
        QCOMPARE(windowTable()->model()->rowCount(), 0);
        if (editFirst) {
            edit->moveCursor(QTextCursor::End);
            // One typed character is enough: the editor no longer holds the decrypted message, so
            // button and note go away together and the split is never made.
            QTest::keyClicks(edit, "x");
            QVERIFY(!split->isVisible());
            QVERIFY(window->statusBar()->currentMessage().isEmpty());
            return;
        }
        split->click();
        // The click may start a job, so the result is looked at only when the window is idle
        // again.
        QTRY_VERIFY(!window->isBusy());
        QVERIFY(!split->isVisible());
    }
    // Reached both by the split made at once and by the one taken with the button; the outcome
    // must be the same.
    QCOMPARE(edit->toPlainText(), QStringLiteral("hello"));
    QCOMPARE(fileNames(windowTable()->model()), QStringList{QStringLiteral("a.pdf")});
    QVERIFY(window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible());
}

// The list comes up a few rows high under the editor: the editor keeps six lines and the
// signature bar its full height in the start-size window.
void TestAttachments::attachmentListLeavesTheEditorItsRoom()
{
    openWindow(QByteArray());
    decryptInWindow("MIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=b\n\n--b\nContent-Type: text/plain\n\n"
                    "hello\n--b\nContent-Type: application/pdf; name=a.pdf\n\nJVBERi0=\n--b--\n");
    QTRY_VERIFY(!window->isBusy());
    // Gives the layout time to settle after the list has come up, as heights are measured next.
    QTest::qWait(50);
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"));
    QVERIFY(dock->isVisible());
    auto *edit = window->findChild<QPlainTextEdit *>();
    auto *bar = window->findChild<SignatureBar *>();
    QVERIFY(bar->isVisible());
    QVERIFY2(edit->height() >= edit->fontMetrics().lineSpacing() * 6, qPrintable(QString::number(edit->height())));
    // The height the bar needs depends on its width, so the demand is worked out for the width it
    // has now.
    QVERIFY(bar->height() >= bar->heightForWidth(bar->width()));
    // Twice the header's height leaves room below the header for about one row.
    QVERIFY(windowTable()->height() >= windowTable()->horizontalHeader()->height() * 2);
}

void TestAttachments::mailLibraryMessage_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("email.mime classes") << "legacy";
    // EmailMessage writes MIME-Version before Content-Type, and the name only in Content-Disposition.
    QTest::newRow("EmailMessage") << "modern";
}

void TestAttachments::mailLibraryMessage()
{
    QFETCH(QString, style);
    const QString python = pythonProgram();
    QVERIFY2(!python.isEmpty(), "python3 is not installed");
    QProcess make;
    // The script gets the style and the PDF to attach, and writes the finished mail to standard
    // output.
    make.start(python,
               {dataPath(QStringLiteral("mime/make_message.py")), style, dataPath(QStringLiteral("mime/report.pdf"))});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);
    const QByteArray message = make.readAllStandardOutput();
    QVERIFY(message.contains("Content-Type: multipart/mixed; boundary=\""));

    openWindow("[mime]\nparsemime=true\n");
    decryptInWindow(message);
    const QString text = window->findChild<QPlainTextEdit *>()->toPlainText();
    QCOMPARE(text, QStringLiteral("Hello Bob,\nthe report is attached.\n"));
    QTableView *view = windowTable();
    QCOMPARE(fileNames(view->model()), QStringList{QStringLiteral("report.pdf")});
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
    // Compared with the very file the script was given, so the whole way through mail, encryption,
    // split and save must not change a byte.
    QCOMPARE(fileContents(path), readData(QStringLiteral("mime/report.pdf")));
}

// Mail as Python's email package writes it, encrypted with the gpg command line and
// decrypted in the window: the text a reader sees, and every file with its name and its
// bytes exactly as they went into the mail.
void TestAttachments::realMail_data()
{
    QTest::addColumn<QString>("mail");
    const QStringList cases{QStringLiteral("policy default"),  QStringLiteral("policy SMTP"),
                            QStringLiteral("legacy"),          QStringLiteral("alternative with HTML"),
                            QStringLiteral("HTML only"),       QStringLiteral("base64 text"),
                            QStringLiteral("ISO-8859-1 text"), QStringLiteral("RFC 2231 names"),
                            QStringLiteral("RFC 2047 names"),  QStringLiteral("protected headers")};
    // Each string is both the name of the row and the argument that tells the script which mail to
    // build.
    for (const QString &mail : cases)
        QTest::newRow(qPrintable(mail)) << mail;
}

void TestAttachments::realMail()
{
    QFETCH(QString, mail);
    const QString python = pythonProgram();
    QVERIFY2(!python.isEmpty(), "python3 is not installed");
    QProcess make;
    make.start(python, {dataPath(QStringLiteral("mime/real_mail.py")), mail});
    QVERIFY(make.waitForFinished(60000));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());
    // The script prints JSON that holds the mail itself and what should come out of it: the text,
    // and for each file its name, type and contents.
    const QJsonObject expected = QJsonDocument::fromJson(make.readAllStandardOutput()).object();
    // JSON strings hold text and a mail may hold arbitrary bytes, so mail and file contents travel
    // as base64.
    const QByteArray message = QByteArray::fromBase64(expected.value(QStringLiteral("message")).toString().toLatin1());
    // Output that is no valid JSON gives an empty object and so an empty message; the test stops
    // here instead of comparing nothing with nothing.
    QVERIFY(message.size() > 100);

    openWindow("[mime]\nparsemime=true\n");
    decryptInWindow(message);
    QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), expected.value(QStringLiteral("text")).toString());

    const QJsonArray files = expected.value(QStringLiteral("files")).toArray();
    QTableView *view = windowTable();
    // Checked before the loop, which takes the row numbers of the expected files to address the
    // table.
    QCOMPARE(view->model()->rowCount(), int(files.size()));
    QCOMPARE(window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->isVisible(), !files.isEmpty());
    QTemporaryDir target;
    QVERIFY(target.isValid());
    QAction *save = window->findChild<QAction *>(QStringLiteral("saveFileAction"));
    for (int row = 0; row < files.size(); ++row) {
        const QJsonObject file = files.at(row).toObject();
        const QByteArray bytes = QByteArray::fromBase64(file.value(QStringLiteral("data")).toString().toLatin1());
        QCOMPARE(view->model()->index(row, 1).data().toString(), file.value(QStringLiteral("type")).toString());
        // The size shown is that of the decoded file, not of its longer form in the mail.
        QCOMPARE(view->model()->index(row, 2).data().toString(), QLocale().formattedDataSize(bytes.size()));
        view->selectRow(row);
        // The row number makes the path unique even if two files share a name; the name from the
        // mail is checked on the proposal instead.
        const QString path = target.filePath(QStringLiteral("saved-%1").arg(row));
        ModalAnswerer answerer;
        Proposal proposal;
        answerer.queue(chooseFile(&proposal, path));
        save->trigger();
        QVERIFY(proposal.seen);
        QCOMPARE(proposal.name, file.value(QStringLiteral("name")).toString());
        QCOMPARE(fileContents(path), bytes);
    }
}

// A charset nobody knows must not lose the text. The bytes are read as UTF-8, where C3 BC is ü and
// C3 9F is ß, and the status line names both the unknown charset and the one used.
void TestAttachments::unknownCharsetIsNoted()
{
    openWindow("[mime]\nparsemime=true\n");
    decryptInWindow("MIME-Version: 1.0\nContent-Type: multipart/mixed; boundary=b\n\n--b\n"
                    "Content-Type: text/plain; charset=x-martian\n\nGr\xc3\xbc\xc3\x9f"
                    "e\n--b--\n");
    QCOMPARE(window->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("Grüße"));
    const QString note = window->statusBar()->currentMessage();
    QVERIFY2(note.contains(QStringLiteral("(x-martian)")) && note.contains(QStringLiteral("UTF-8")), qPrintable(note));
}

void TestAttachments::saveAllIntoAFolder_data()
{
    // "kept" is what b.bin holds in the end, "written" the other files in the order a folder
    // listing gives them.
    QTest::addColumn<int>("answer"); // to the question about the file that is there already
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QStringList>("written");
    // The No counts for b.bin alone; the other two are still written. "a (2).txt" sorts first
    // because a space comes before a full stop.
    QTest::newRow("keep it") << int(QMessageBox::No) << QByteArray("old")
                             << QStringList{QStringLiteral("a (2).txt"), QStringLiteral("a.txt")};
    QTest::newRow("replace it") << int(QMessageBox::Yes) << QByteArray("new b")
                                << QStringList{QStringLiteral("a (2).txt"), QStringLiteral("a.txt")};
    // Cancel stops the whole command: the two files that are in nobody's way are not written
    // either.
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QByteArray("old") << QStringList();
}

void TestAttachments::saveAllIntoAFolder()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, written);
    QTemporaryDir target;
    QVERIFY(target.isValid());
    const QString existing = target.filePath(QStringLiteral("b.bin"));
    {
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Attachments widget(iconPath);
    widget.show();
    QAction *saveAll = widget.findChild<QAction *>(QStringLiteral("saveAllAction"));
    QVERIFY(saveAll);
    QCOMPARE(saveAll->text(), QStringLiteral("Save All..."));
    // Nothing listed: nothing asked.
    ModalAnswerer answerer;
    saveAll->trigger();
    QCOMPARE(answerer.seen.size(), 0);

    // The first entry meets the file that is there already. The next two share a name, so the
    // second of them has to get a number instead of replacing the first.
    widget.addFile(MimeAttachment{QStringLiteral("b.bin"), QStringLiteral("a/b"), "new b"});
    widget.addFile(MimeAttachment{QStringLiteral("a.txt"), QStringLiteral("text/plain"), "first a"});
    widget.addFile(MimeAttachment{QStringLiteral("a.txt"), QStringLiteral("text/plain"), "second a"});
    // Answers are used in the order of the dialogs: the folder first, then the question about
    // b.bin.
    answerer.queueFile(target.path());
    answerer.queueButton(answer);
    saveAll->trigger();

    // Both answers were used, so the question did come up.
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Save All Files"));
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Save All Files"));
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("The file %1 exists already. Replace it?").arg(existing));
    QCOMPARE(fileContents(existing), kept);
    QStringList others = QDir(target.path()).entryList(QDir::Files | QDir::Hidden);
    // b.bin was checked above; without it the listing holds only what the command added.
    others.removeOne(QStringLiteral("b.bin"));
    QCOMPARE(others, written);
    if (!written.isEmpty()) {
        // The first of the two keeps the plain name and the later one gets the number, so the
        // contents show that neither was overwritten.
        QCOMPARE(fileContents(target.filePath(QStringLiteral("a.txt"))), QByteArray("first a"));
        QCOMPARE(fileContents(target.filePath(QStringLiteral("a (2).txt"))), QByteArray("second a"));
        QCOMPARE(QFile::permissions(target.filePath(QStringLiteral("a.txt"))) &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT classes are defined in a source file and not in a header.
QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
