/*
 * Works the main window as a user does and checks what its document, file, crypto and key commands
 * leave in the editor, on disk, in the title and in the status bar. init() gives each test a fresh
 * key folder with Alice and Bob, a temporary folder and a new window; cleanup() takes them down in
 * reverse. A test queues answers before it triggers a command, since dialogs come up inside it,
 * then compares the windows seen with those expected. Long work runs in jobs, so waitForJobs() has
 * to come before checks on its result.
 */
#include "decryptjob.h"
#include "gpgwin.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"
#include "textswap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

// Class names as titles() puts them before the colon, so that a test can tell a message box from a
// file dialog with the same title.
const QString MessageBoxClass = QStringLiteral("QMessageBox");
const QString FileDialogClass = QStringLiteral("QFileDialog");
const QString ModifiedText = QStringLiteral("The document has been modified.\nDo you want to save your changes?");

// Types text as key presses; characters beyond Latin-1 arrive as the text of a key event,
// the way an input method delivers them.
void typeText(QWidget *widget, const QString &text)
{
    // The line is drawn at 0x80: in "5 €" the digit and the space go as ordinary key clicks, the
    // euro sign as the text of an event without a key. An "ä" goes that way too.
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a text no test writes, so a missing file is never taken
    // for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Stops the whole program. A test whose input is missing would only fail later, in a place
    // that says nothing about the cause.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

bool hasPublicKey(const QString &id)
{
    // Starts at -1 so that only an exit code of 0 from gpg counts as found.
    int code = -1;
    runGpg({QStringLiteral("--list-keys"), id}, QByteArray(), &code);
    return code == 0;
}

// Presses a button of the next message box; any other window is rejected, so that a wrong
// window cannot take the answer and keep the test waiting.
void queueBoxButton(ModalAnswerer &answerer, int button)
{
    // The button is captured by value, because the answer runs long after this function has
    // returned.
    answerer.queue([button](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        // Null for a window that is no message box, and also for a box without this button. Both
        // end in the reject below.
        QAbstractButton *pressed = box ? box->button(QMessageBox::StandardButton(button)) : nullptr;
        if (pressed)
            pressed->click();
        else if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    });
}

// Chooses a file in the next file dialog. The name goes straight into the dialog's name field:
// selectFile leaves that field alone once it has the focus.
void queueChosenFile(ModalAnswerer &answerer, const QString &path)
{
    answerer.queue([path](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QLineEdit *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Some other window has come up instead of a file dialog. It is rejected so that the
        // command returns, and the list of windows seen then shows what went wrong.
        if (!dialog || !name) {
            if (auto *other = qobject_cast<QDialog *>(w))
                other->reject();
            return;
        }
        name->setText(path);
        // done() skips the overwrite question; the tests choose their targets.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
}

QStringList sorted(QStringList list)
{
    // Works on its own copy, so the caller's list keeps its order.
    list.sort();
    return list;
}

QStringList titles(const QList<Seen> &seen)
{
    // One entry for each window in the order they came, such as "QFileDialog:Open". Comparing the
    // whole list checks class, title, order and number in one go.
    QStringList result;
    for (const Seen &s : seen)
        result.append(s.className + QLatin1Char(':') + s.title);
    return result;
}

} // namespace

// The tests share the members below, which init() sets anew for each row. The editor and the key
// list belong to the window, so their pointers are good only as long as it lives.
class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Document and file commands
    void openFollowsTheModifiedQuestion_data();
    void openFollowsTheModifiedQuestion();
    void saveAndSaveAsNameTheDocument();
    void decryptedTextAsksBeforeReplacingMessage_data();
    void decryptedTextAsksBeforeReplacingMessage();
    void binaryFileGoesToFileDialog_data();
    void binaryFileGoesToFileDialog();
    void loadTakesCrlfAndKeepsFileName();
    void encodingKeptOnSave_data();
    void encodingKeptOnSave();
    void unencodableTextAsksForUtf8_data();
    void unencodableTextAsksForUtf8();
    void titleMarkerFollowsModifiedFlag_data();
    void titleMarkerFollowsModifiedFlag();
    void loadOfMissingFileWarns();
    void longFileOpensInSlices_data();
    void longFileOpensInSlices();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void printOffersPdfFile_data();
    void printOffersPdfFile();

    // Text crypto and key commands
    void typedTextRoundTrip_data();
    void typedTextRoundTrip();
    void decryptPutsArmorOnNewLine();
    void decryptWithoutMessageKeepsText();
    void decryptOfBinaryPlainTextKeepsText();
    void encryptWithNothingTicked_data();
    void encryptWithNothingTicked();
    void importListsKey_data();
    void importListsKey();
    void importOfUnreadableKeyFileSaysSo();
    void importDialogRunsOnlyChosenImport_data();
    void importDialogRunsOnlyChosenImport();
    void appendSelectedKeysAddsBlocks_data();
    void appendSelectedKeysAddsBlocks();
    void windowRespondsDuringLongDecrypt();

private:
    // These helpers act on the current window and may be called only between init() and the end of
    // the window.
    QAction *action(const char *name) const;
    void tick(const QString &id);
    void openFile(const QString &path);
    // The title as the window system shows it, with the modified marker resolved.
    QString shownTitle() const;
    bool mountTmpfs(const QString &dir, const QString &options);

    std::unique_ptr<GpgWin> window;
    QPlainTextEdit *edit = nullptr;
    KeyList *list = nullptr;
    // Held by pointer, so that each row gets an empty folder and leftover files cannot decide a
    // later test.
    std::unique_ptr<QTemporaryDir> tmp;
    // The folders mounted by the current test. cleanup() has to unmount them before the temporary
    // folder around them can be removed.
    QStringList mounts;
};

void TestEditor::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestEditor::init()
{
    // Two secret keys: one that opens without a passphrase, Alice's, and one that asks, Bob's.
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
    tmp = std::make_unique<QTemporaryDir>();
    // When a check in init() fails, QtTest leaves out the test itself and goes on with the next.
    QVERIFY(tmp->isValid());
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(waitForJobs());
    edit = window->findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    list = window->findChild<KeyList *>();
    QVERIFY(list);
    // Both keys are listed before the test starts, so ticks and selections find their rows.
    QCOMPARE(listedIds(list).size(), 2);
    edit->setFocus();
}

void TestEditor::cleanup()
{
    // The order matters: the window first, then the mounts, then the folder that holds them. A
    // folder with something still mounted in it cannot be removed.
    window.reset();
    for (const QString &dir : std::as_const(mounts))
        QProcess::execute(QStringLiteral("umount"), {dir});
    mounts.clear();
    tmp.reset();
    // A key left on the clipboard could otherwise be imported by a later test.
    QApplication::clipboard()->clear();
}

void TestEditor::cleanupTestCase()
{
    stopAgent();
}

QAction *TestEditor::action(const char *name) const
{
    // A command that was renamed stops the run with its name, instead of a crash on a null pointer
    // somewhere in a test.
    QAction *found = window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

void TestEditor::tick(const QString &id)
{
    // A failed QVERIFY in a helper marks the test as failed but returns only from the helper, so
    // the caller goes on.
    QVERIFY(setTicked(list, id));
}

void TestEditor::openFile(const QString &path)
{
    // This has its own answerer, which ends with the function; the caller makes one for what
    // follows.
    ModalAnswerer answerer;
    queueChosenFile(answerer, path);
    action("openAction")->trigger();
    // Exactly one window is allowed, so this helper is only for a document without changes: a
    // modified one would ask first.
    QCOMPARE(titles(answerer.seen), QStringList{FileDialogClass + QStringLiteral(":Open")});
}

QString TestEditor::shownTitle() const
{
    // With a modified letter.txt, windowTitle() says "letter.txt[*] - sealpad" while the window
    // system gets "letter.txt* - sealpad". Before the window has a handle the result is empty.
    return window->windowHandle() ? window->windowHandle()->title() : QString();
}

bool TestEditor::mountTmpfs(const QString &dir, const QString &options)
{
    // Mounting needs rights that many machines do not give. The result is false then, and the
    // caller skips its row.
    QDir().mkpath(dir);
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                          QStringLiteral("tmpfs"), dir});
    // Covers a mount that cannot start, takes longer than ten seconds, crashes or reports an
    // error.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        return false;
    // Noted only after success, so cleanup() unmounts just what was mounted.
    mounts.append(dir);
    return true;
}

// ---- Document and file commands -------------------------------------------------------------

void TestEditor::openFollowsTheModifiedQuestion_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");      // to the modified question
    QTest::addColumn<bool>("saveChosen"); // the save dialog picks a file (else it is cancelled)
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("loaded");

    // The windows are expected in this order: the question, then the save dialog if Save was the
    // answer, then the open dialog if the command went on.
    const QString question = MessageBoxClass + QStringLiteral(":Unsaved Changes");
    const QString openDialog = FileDialogClass + QStringLiteral(":Open");
    const QString saveDialog = FileDialogClass + QStringLiteral(":Save As");
    QTest::newRow("untouched: file dialog at once")
        << false << int(QMessageBox::NoButton) << false << QStringList{openDialog} << true;
    QTest::newRow("cancel keeps text") << true << int(QMessageBox::Cancel) << false << QStringList{question} << false;
    QTest::newRow("discard goes on") << true << int(QMessageBox::Discard) << false << QStringList{question, openDialog}
                                     << true;
    QTest::newRow("save, save dialog cancelled stops")
        << true << int(QMessageBox::Save) << false << QStringList{question, saveDialog} << false;
    QTest::newRow("save, saved, goes on")
        << true << int(QMessageBox::Save) << true << QStringList{question, saveDialog, openDialog} << true;
}

void TestEditor::openFollowsTheModifiedQuestion()
{
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, saveChosen);
    QFETCH(QStringList, shown);
    QFETCH(bool, loaded);

    const QString other = tmp->filePath(QStringLiteral("other.txt"));
    writeBytes(other, "from disk\n");
    const QString savedPath = tmp->filePath(QStringLiteral("saved.txt"));
    const QString draft = QStringLiteral("draft");
    // Typing sets the modified flag that the question depends on. The first row types nothing, so
    // it must get the file dialog straight away.
    if (typed)
        typeText(edit, draft);

    ModalAnswerer answerer;
    // Answers are taken in the order they are queued, so this follows the order of the windows:
    // question, save dialog, open dialog.
    if (typed)
        queueBoxButton(answerer, answer);
    if (answer == QMessageBox::Save) {
        if (saveChosen)
            queueChosenFile(answerer, savedPath);
        else
            answerer.queueReject();
    }
    // Queued in each row, also where the command must stop earlier. If it wrongly went on, the
    // file would be opened and both the list of windows and the text would show it.
    queueChosenFile(answerer, other);
    action("openAction")->trigger();

    QCOMPARE(titles(answerer.seen), shown);
    if (typed)
        QCOMPARE(answerer.seen.first().text, ModifiedText);
    // The file may be there only when the save dialog picked it: Discard, Cancel and a cancelled
    // save dialog write nothing.
    QCOMPARE(QFile::exists(savedPath), saveChosen);
    if (saveChosen)
        QCOMPARE(fileBytes(savedPath), draft.toUtf8());
    if (loaded) {
        // The draft is gone and the document carries the name of the opened file, with no changes
        // of its own.
        QCOMPARE(edit->toPlainText(), QStringLiteral("from disk\n"));
        QCOMPARE(window->windowTitle(), QStringLiteral("other.txt[*] - sealpad"));
        QVERIFY(!edit->document()->isModified());
    } else {
        QCOMPARE(edit->toPlainText(), draft);
        // A document without a file is called untitled.txt. A stopped command leaves name, text
        // and flag as they were.
        QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
        QVERIFY(edit->document()->isModified());
    }
}

void TestEditor::saveAndSaveAsNameTheDocument()
{
    const QString path = tmp->filePath(QStringLiteral("note.txt"));
    const QString other = tmp->filePath(QStringLiteral("copy.txt"));
    // The line break goes in as the Return key, and the last line stays without one, so the file
    // below shows that Save adds none.
    typeText(edit, QStringLiteral("first\nsecond"));

    // The first Save asks for a name, and the document carries it from then on.
    ModalAnswerer answerer;
    queueChosenFile(answerer, path);
    action("saveAction")->trigger();
    QCOMPARE(titles(answerer.seen), QStringList{FileDialogClass + QStringLiteral(":Save As")});
    // The bytes on disk are checked and not only the message, which could come without a write.
    QCOMPARE(fileBytes(path), QByteArray("first\nsecond"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved '%1'").arg(path));
    QCOMPARE(shownTitle(), QStringLiteral("note.txt - sealpad"));
    QVERIFY(!edit->document()->isModified());

    // Save on a named document writes without a question and takes the marker away.
    typeText(edit, QStringLiteral("!"));
    QCOMPARE(shownTitle(), QStringLiteral("note.txt* - sealpad"));
    action("saveAction")->trigger();
    // Still one window in all, the first Save As dialog, so this Save asked nothing.
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(fileBytes(path), QByteArray("first\nsecond!"));
    QCOMPARE(shownTitle(), QStringLiteral("note.txt - sealpad"));

    // Save As names the document after the new file.
    typeText(edit, QStringLiteral("?"));
    queueChosenFile(answerer, other);
    action("saveAsAction")->trigger();
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(fileBytes(other), QByteArray("first\nsecond!?"));
    // Save As leaves the old file as the last Save wrote it, without the "?".
    QCOMPARE(fileBytes(path), QByteArray("first\nsecond!"));
    QCOMPARE(shownTitle(), QStringLiteral("copy.txt - sealpad"));

    // Nothing is left to ask about: closing asks nothing.
    window->close();
    // The count has not moved since Save As, so close() came through without a question.
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!window->isVisible());
}

void TestEditor::decryptedTextAsksBeforeReplacingMessage_data()
{
    QTest::addColumn<bool>("binary");  // the file holds the message unarmored
    QTest::addColumn<bool>("replace"); // Yes to the question; else Enter
    QTest::addColumn<bool>("opened");  // the message was opened from the file

    QTest::newRow("opened armored file, Enter keeps it") << false << false << true;
    QTest::newRow("opened armored file, Yes replaces it") << false << true << true;
    // An unarmored message cannot stand in the editor as text, so this row sets the armored one by
    // hand. The file under the chosen name still has to be recognised as encrypted.
    QTest::newRow("binary message file, Enter keeps it") << true << false << false;
}

void TestEditor::decryptedTextAsksBeforeReplacingMessage()
{
    QFETCH(bool, binary);
    QFETCH(bool, replace);
    QFETCH(bool, opened);
    const QString path = tmp->filePath(QStringLiteral("letter.asc"));
    const QByteArray plain("Meet at noon.\n");
    const QByteArray armored = gpgEncrypt(plain, {AliceId});
    // Without the armor option gpg writes the message as raw bytes. The trust model lets it
    // encrypt for a key that nobody has certified, which it would otherwise refuse to do unasked.
    const QByteArray message = binary ? runGpg({QStringLiteral("--trust-model"), QStringLiteral("always"),
                                                QStringLiteral("--recipient"), AliceId, QStringLiteral("--encrypt")},
                                               plain)
                                      : armored;
    // Checks the input of the test: armored rows must start with the header and the binary row
    // must not. For the binary row this reads true != false.
    QVERIFY(!message.isEmpty() && (binary != message.startsWith("-----BEGIN PGP MESSAGE-----")));
    writeBytes(path, message);
    if (opened)
        openFile(path);
    else
        edit->setPlainText(QString::fromLatin1(armored));

    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    // The plain text has taken the place of the message in the editor, while the file still holds
    // the message.
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(plain));
    // The decrypted text belongs to no file.
    QCOMPARE(shownTitle(), QStringLiteral("untitled.txt* - sealpad"));

    ModalAnswerer answerer;
    // Save asks for a name because the decrypted text has none. The test picks the very file that
    // holds the message, which brings up the second question.
    queueChosenFile(answerer, path);
    if (replace)
        answerer.queueButton(QMessageBox::Yes);
    else
        answerer.queueKey(Qt::Key_Return);
    // In the rows without Yes, Enter presses the default button of the question, so these rows
    // show that the default keeps the message.
    action("saveAction")->trigger();
    QCOMPARE(titles(answerer.seen), (QStringList{FileDialogClass + QStringLiteral(":Save As"),
                                                 MessageBoxClass + QStringLiteral(":Replace Encrypted File")}));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("This file holds an encrypted message. Replace it with the decrypted text?"));
    // Compared with the exact bytes from before, so a kept file has not been rewritten in any way.
    QCOMPARE(fileBytes(path), replace ? plain : message);
    QCOMPARE(shownTitle(),
             replace ? QStringLiteral("letter.asc - sealpad") : QStringLiteral("untitled.txt* - sealpad"));

    // Undo brings the message back, still untitled: nothing goes to the file unasked.
    if (!replace) {
        // Undo works on the editor alone. The name does not come back with the text, so a later
        // Save has to ask again.
        action("undoAction")->trigger();
        QCOMPARE(edit->toPlainText(), QString::fromLatin1(armored));
        QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
    }
}

void TestEditor::binaryFileGoesToFileDialog_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The length is given because the data holds zero bytes, and a QByteArray made from the bare
    // literal would end at the first of them.
    QTest::newRow("PNG, zero bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);
    // Without its zero byte this would be an ordinary text: 5 letters, the zero and 4 letters make
    // the 10 bytes.
    QTest::newRow("zero byte in UTF-8") << QByteArray("plain\0text", 10);
    // No zero byte here, so the other signs have to do: the data is not valid UTF-8 and nearly all
    // the rest are control bytes.
    QTest::newRow("no encoding, control bytes") << QByteArray("\xff\x01\x02\x03\x04\xfe\x05\x06\x07\x08");
}

void TestEditor::binaryFileGoesToFileDialog()
{
    QFETCH(QByteArray, bytes);
    const QString path = tmp->filePath(QStringLiteral("picture.bin"));
    writeBytes(path, bytes);
    ModalAnswerer answerer;
    QString input;
    queueChosenFile(answerer, path);
    // The field is read before the dialog is rejected. The path in it shows that the chosen file
    // was handed on and does not have to be picked again.
    answerer.queue([&input](QWidget *w) {
        if (auto *field = w->findChild<QLineEdit *>(QStringLiteral("inputFileEdit")))
            input = field->text();
        static_cast<QDialog *>(w)->reject();
    });
    action("openAction")->trigger();
    // Waits until both answers have been used, since the second dialog may open only after the
    // command has returned.
    QTRY_COMPARE(answerer.pending(), 0);
    QCOMPARE(titles(answerer.seen), (QStringList{FileDialogClass + QStringLiteral(":Open"),
                                                 QStringLiteral("FileEncryptionDialog:Encrypt / Decrypt File")}));
    QCOMPARE(input, path);
    // Nothing of the binary data got into the editor, and the document did not take the file's
    // name.
    QCOMPARE(edit->toPlainText(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
    QCOMPARE(fileBytes(path), bytes);
}

void TestEditor::loadTakesCrlfAndKeepsFileName()
{
    const QString path = tmp->filePath(QStringLiteral("windows.txt"));
    // Two-byte line ends, an empty line and a euro sign in UTF-8, so a conversion that miscounts
    // lines or bytes shows up.
    writeBytes(path, "line one\r\nzweite Zeile \xe2\x82\xac\r\n\r\nend\r\n");
    ModalAnswerer answerer;
    queueChosenFile(answerer, path);
    action("openAction")->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    // Each CR LF has become one line feed, and the empty line is still there.
    QCOMPARE(edit->toPlainText(), QStringLiteral("line one\nzweite Zeile \u20ac\n\nend\n"));
    QCOMPARE(window->windowTitle(), QStringLiteral("windows.txt[*] - sealpad"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("File loaded"));

    // Save writes the loaded file in place, with this platform's line ends, and asks nothing.
    edit->moveCursor(QTextCursor::End);
    // Typed behind the last line end, so "more" forms a last line of its own.
    typeText(edit, QStringLiteral("more"));
    action("saveAction")->trigger();
    QCOMPARE(answerer.seen.size(), 1);
    // The carriage returns do not come back: the file had CR LF and is saved with LF.
    QCOMPARE(fileBytes(path), QByteArray("line one\nzweite Zeile \xe2\x82\xac\n\nend\nmore"));

    // The save clears the flag: Open goes to its dialog at once, and closing asks nothing.
    QVERIFY(!edit->document()->isModified());
    queueChosenFile(answerer, path);
    action("openAction")->trigger();
    // Two equal entries, one for each Open. A question about unsaved text would stand between
    // them.
    QCOMPARE(titles(answerer.seen), QStringList(2, FileDialogClass + QStringLiteral(":Open")));
    window->close();
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(!window->isVisible());
}

void TestEditor::encodingKeptOnSave_data()
{
    // Each row gives a file, what the editor makes of it, and the bytes that two saves have to
    // write: one right after loading and one after an "ä" at the end. How that letter is stored
    // shows which encoding the document kept.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");      // in the editor
    QTest::addColumn<QString>("status");    // after loading
    QTest::addColumn<QByteArray>("saved");  // by Save right after loading
    QTest::addColumn<QByteArray>("umlaut"); // an "\u00e4" typed at the end, as saved

    const QString gruesse = QStringLiteral("Gr\u00fc\u00dfe\n");
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and "\xdfe" would be one character too large for a byte.
    QTest::newRow("Latin-1") << QByteArray("Gr\xfc\xdf"
                                           "e\n")
                             << gruesse << "File loaded (ISO-8859-1)"
                             << QByteArray("Gr\xfc\xdf"
                                           "e\n")
                             << QByteArray("\xe4");
    QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e\n")
                           << gruesse << "File loaded"
                           << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                         "e\n")
                           << QByteArray("\xc3\xa4");
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xef\xbb\xbfGr\xc3\xbc\xc3\x9f"
                                                              "e\n")
                                                << gruesse << "File loaded (UTF-8 with BOM)"
                                                << QByteArray("\xef\xbb\xbfGr\xc3\xbc\xc3\x9f"
                                                              "e\n")
                                                << QByteArray("\xc3\xa4");
    // Two bytes of mark and six characters of two bytes each make 14. The zero bytes in between
    // are why the length has to be given.
    const QByteArray le("\xff\xfeG\0r\0\xfc\0\xdf\0e\0\n\0", 14);
    QTest::newRow("UTF-16 little endian") << le << gruesse << "File loaded (UTF-16LE)" << le << QByteArray("\xe4\0", 2);
    const QByteArray be("\xfe\xff\0G\0r\0\xfc\0\xdf\0e\0\n", 14);
    QTest::newRow("UTF-16 big endian") << be << gruesse << "File loaded (UTF-16BE)" << be << QByteArray("\0\xe4", 2);
    // A second mark is a zero-width no-break space of the text.
    QTest::newRow("mark after the mark") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx") << QStringLiteral("\ufeffx")
                                         << "File loaded (UTF-8 with BOM)" << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx")
                                         << QByteArray("\xc3\xa4");
    // Bytes that do not decode in the encoding a mark names: Latin-1 keeps every one of them.
    QTest::newRow("UTF-8 mark, invalid UTF-8")
        << QByteArray("\xef\xbb\xbf\xff") << QStringLiteral("\u00ef\u00bb\u00bf\u00ff") << "File loaded (ISO-8859-1)"
        << QByteArray("\xef\xbb\xbf\xff") << QByteArray("\xe4");
    // Behind the mark there is one byte, half of a UTF-16 character, so the file cannot be what
    // its mark says. All three bytes become Latin-1 characters, the mark included.
    QTest::newRow("UTF-16 mark, odd length") << QByteArray("\xff\xfe"
                                                           "a")
                                             << QStringLiteral("\u00ff\u00fe"
                                                               "a")
                                             << "File loaded (ISO-8859-1)"
                                             << QByteArray("\xff\xfe"
                                                           "a")
                                             << QByteArray("\xe4");
    // toPlainText() makes a no-break space a space: what is saved is the document's own text.
    QTest::newRow("Latin-1 with no-break space")
        << QByteArray("100\xa0km\n") << QStringLiteral("100\u00a0km\n") << "File loaded (ISO-8859-1)"
        << QByteArray("100\xa0km\n") << QByteArray("\xe4");
    // The line separator is a character within a line and not a line end, so it must come back as
    // itself and not as a line feed.
    QTest::newRow("UTF-8 with line separator") << QByteArray("a\xe2\x80\xa8"
                                                             "b\n")
                                               << QStringLiteral("a\u2028b\n") << "File loaded"
                                               << QByteArray("a\xe2\x80\xa8"
                                                             "b\n")
                                               << QByteArray("\xc3\xa4");
    // Nothing in an empty file points to an encoding. It is taken as UTF-8, so the "ä" goes out as
    // two bytes.
    QTest::newRow("empty file") << QByteArray() << QString() << "File loaded" << QByteArray() << QByteArray("\xc3\xa4");
    // CR LF and a stray CR become LF, in every encoding; a file of CR line ends keeps them.
    QTest::newRow("Latin-1 with CR line ends")
        << QByteArray("caf\xe9\rend\r") << QStringLiteral("caf\u00e9\nend\n")
        << "File loaded (ISO-8859-1, lines ending in CR)" << QByteArray("caf\xe9\rend\r") << QByteArray("\xe4");
    // The mark and three characters make 8 bytes. The CR is recognised after decoding, as a
    // character of two bytes, and goes back the same way.
    QTest::newRow("UTF-16 with CR line ends")
        << QByteArray("\xfe\xff\0a\0\r\0b", 8) << QStringLiteral("a\nb") << "File loaded (UTF-16BE, lines ending in CR)"
        << QByteArray("\xfe\xff\0a\0\r\0b", 8) << QByteArray("\0\xe4", 2);
    // The file mixes its line ends, so it does not count as one with CR lines. All three become
    // LF, and the saved file differs from the one loaded on purpose.
    QTest::newRow("stray CR in LF lines") << QByteArray("a\rb\nc\r\n") << QStringLiteral("a\nb\nc\n") << "File loaded"
                                          << QByteArray("a\nb\nc\n") << QByteArray("\xc3\xa4");
    QTest::newRow("Latin-1 with CR LF") << QByteArray("caf\xe9\r\nend\r\n") << QStringLiteral("caf\u00e9\nend\n")
                                        << "File loaded (ISO-8859-1)" << QByteArray("caf\xe9\nend\n")
                                        << QByteArray("\xe4");
    // Taking out the CR removes two bytes, so 8 bytes loaded become 6 saved, with the mark still
    // in front.
    QTest::newRow("UTF-16 with CR LF") << QByteArray("\xff\xfe"
                                                     "a\0\r\0\n\0",
                                                     8)
                                       << QStringLiteral("a\n") << "File loaded (UTF-16LE)"
                                       << QByteArray("\xff\xfe"
                                                     "a\0\n\0",
                                                     6)
                                       << QByteArray("\xe4\0", 2);
}

void TestEditor::encodingKeptOnSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QByteArray, saved);
    QFETCH(QByteArray, umlaut);

    const QString path = tmp->filePath(QStringLiteral("letter.txt"));
    writeBytes(path, file);
    openFile(path);
    // toRawText() gives the characters as the document holds them, with U+2029 at the end of each
    // block, which is turned into a line feed for the comparison.
    QCOMPARE(edit->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
    QCOMPARE(window->statusBar()->currentMessage(), status);

    ModalAnswerer answerer;
    // Save writes even though nothing was changed, which is how the first comparison sees the
    // effect of loading and saving alone.
    action("saveAction")->trigger();
    QCOMPARE(fileBytes(path), saved);
    edit->moveCursor(QTextCursor::End);
    typeText(edit, QStringLiteral("\u00e4"));
    action("saveAction")->trigger();
    // The text from before has to stay byte for byte, with only the new letter behind it.
    QCOMPARE(fileBytes(path), saved + umlaut);
    // Save As keeps the encoding too.
    const QString copy = tmp->filePath(QStringLiteral("copy.txt"));
    queueChosenFile(answerer, copy);
    action("saveAsAction")->trigger();
    QCOMPARE(fileBytes(copy), saved + umlaut);
    // The one window is the Save As dialog. Neither plain Save asked for a name or an encoding, as
    // "ä" can be stored in each of these encodings.
    QCOMPARE(titles(answerer.seen), QStringList{FileDialogClass + QStringLiteral(":Save As")});
}

void TestEditor::unencodableTextAsksForUtf8_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");

    // ISO-8859-1 has no euro sign and no Cyrillic letters, so a file loaded as Latin-1 cannot take
    // either.
    QTest::newRow("euro sign, saved as UTF-8") << QStringLiteral(" 5 \u20ac") << true;
    QTest::newRow("Cyrillic, saved as UTF-8") << QStringLiteral(" \u041c\u0438\u0440") << true;
    QTest::newRow("euro sign, cancelled") << QStringLiteral(" 5 \u20ac") << false;
}

void TestEditor::unencodableTextAsksForUtf8()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    // The bytes for "ü" and "ß" stand alone here, which is not valid UTF-8, so the file is loaded
    // as Latin-1.
    const QByteArray latin1("Gr\xfc\xdf"
                            "e\n");
    const QString path = tmp->filePath(QStringLiteral("latin1.txt"));
    writeBytes(path, latin1);
    openFile(path);
    edit->moveCursor(QTextCursor::End);
    typeText(edit, typed);
    const QString text = QStringLiteral("Gr\u00fc\u00dfe\n") + typed;
    QCOMPARE(edit->toPlainText(), text);

    ModalAnswerer answerer;
    // One box only is expected: the file has a name, so there is no save dialog.
    queueBoxButton(answerer, accept ? QMessageBox::Yes : QMessageBox::Cancel);
    action("saveAction")->trigger();
    QCOMPARE(titles(answerer.seen), QStringList{MessageBoxClass + QStringLiteral(":Save File")});
    QCOMPARE(
        answerer.seen.first().text,
        QStringLiteral("The text holds characters that ISO-8859-1 cannot store.\nSave the file as UTF-8 instead?"));
    if (accept) {
        // The whole file is now UTF-8, also the letters that were Latin-1 before, so no mixture of
        // encodings is left.
        QCOMPARE(fileBytes(path), text.toUtf8());
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saved '%1'").arg(path));
        // The file is UTF-8 now: the next save asks nothing, and a Latin-1 letter goes as UTF-8.
        typeText(edit, QStringLiteral("\u00e4"));
        action("saveAction")->trigger();
        QCOMPARE(answerer.seen.size(), 1);
        // If the document had gone back to Latin-1, the "ä" would be one byte here, and the euro
        // sign from before would bring the question again.
        QCOMPARE(fileBytes(path), (text + QStringLiteral("\u00e4")).toUtf8());
    } else {
        // Nothing written, and a close that wanted to save first does not go on.
        QCOMPARE(fileBytes(path), latin1);
        QVERIFY(window->statusBar()->currentMessage() != QStringLiteral("Saved '%1'").arg(path));
        queueBoxButton(answerer, QMessageBox::Save);
        queueBoxButton(answerer, QMessageBox::Cancel);
        // Two answers for one close: Save to the question about changes, then Cancel to the one
        // about UTF-8. As nothing could be saved, close() has to refuse or the text would be lost.
        QVERIFY(!window->close());
        QCOMPARE(answerer.seen.size(), 3);
        QCOMPARE(answerer.seen.at(1).text, ModifiedText);
        QCOMPARE(answerer.seen.at(2).title, QStringLiteral("Save File"));
        QVERIFY(window->isVisible());
        QCOMPARE(fileBytes(path), latin1);
    }
}

void TestEditor::titleMarkerFollowsModifiedFlag_data()
{
    // A long text takes another way into the editor than a short one, and the marker has to come
    // out the same on both.
    QTest::addColumn<bool>("longText"); // replaced in slices

    QTest::newRow("short text") << false;
    QTest::newRow("long text") << true;
}

void TestEditor::titleMarkerFollowsModifiedFlag()
{
    QFETCH(bool, longText);
    // The marker and the document's own flag, which closing asks by.
    const auto marked = [this] {
        // Three places have to agree: the window's flag, the document's flag and the title shown.
        // Checking all of them finds a marker that lags behind the document.
        return window->isWindowModified() && edit->document()->isModified() &&
               shownTitle() == QStringLiteral("letter.txt* - sealpad");
    };
    const auto unmarked = [this] {
        return !window->isWindowModified() && !edit->document()->isModified() &&
               shownTitle() == QStringLiteral("letter.txt - sealpad");
    };
    QVERIFY(!window->isWindowModified());
    QCOMPARE(shownTitle(), QStringLiteral("untitled.txt - sealpad"));
    typeText(edit, QStringLiteral("x"));
    QVERIFY(window->isWindowModified());
    QCOMPARE(shownTitle(), QStringLiteral("untitled.txt* - sealpad"));
    QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));

    const QString path = tmp->filePath(QStringLiteral("letter.txt"));
    // The long letter can be written as Latin-1, so both rows start from a file the editor opens
    // without a further question.
    writeBytes(path, longText ? longLetter().toLatin1() : QByteArray("Dear Alice,\n"));
    ModalAnswerer answerer;
    queueBoxButton(answerer, QMessageBox::Discard);
    // The "x" typed above makes the document modified, so the first answer goes to the question
    // and the second to the file dialog.
    queueChosenFile(answerer, path);
    action("openAction")->trigger();
    // A long text is read and written on a worker.
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(unmarked());

    // Save takes the marker away.
    edit->moveCursor(QTextCursor::End);
    typeText(edit, QStringLiteral("y"));
    QVERIFY(marked());
    action("saveAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    QVERIFY(unmarked());

    // Encrypt and Decrypt put a new document into the editor, one saved nowhere; the
    // decrypted one belongs to no file.
    tick(AliceId);
    // One recipient is ticked, so the command asks nothing, and the count of windows at the end of
    // the test stays at two.
    action("encryptAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    // After encrypting, the document still carries the name letter.txt, now with the marker.
    QVERIFY(marked());
    // Cleared by hand so that the marker seen after Decrypt can only come from Decrypt itself. It
    // is also the state that Undo has to bring back.
    edit->document()->setModified(false);
    QVERIFY(unmarked());
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(!edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    QVERIFY(window->isWindowModified() && edit->document()->isModified());
    QCOMPARE(shownTitle(), QStringLiteral("untitled.txt* - sealpad"));

    // Undo brings the document before back, with its own flag.
    action("undoAction")->trigger();
    QVERIFY(edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    // The message returns as unmodified, because that is what the flag said just before Decrypt.
    QVERIFY(!window->isWindowModified() && !edit->document()->isModified());
    // Text and flag come back, but the name does not: the document stays untitled after Undo.
    QCOMPARE(shownTitle(), QStringLiteral("untitled.txt - sealpad"));
    QCOMPARE(answerer.seen.size(), 2);
}

void TestEditor::loadOfMissingFileWarns()
{
    typeText(edit, QStringLiteral("kept"));
    const QString missing = tmp->filePath(QStringLiteral("gone.txt"));
    ModalAnswerer answerer;
    // Three windows in turn: the question, the file dialog with a name that does not exist, and
    // the warning.
    queueBoxButton(answerer, QMessageBox::Discard);
    queueChosenFile(answerer, missing);
    queueBoxButton(answerer, QMessageBox::Ok);
    action("openAction")->trigger();
    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.at(2).title, QStringLiteral("Open File"));
    QCOMPARE(answerer.seen.at(2).text, QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(missing));
    // Discard was answered, but the text may go only once another has been read. The failed read
    // leaves it in place.
    QCOMPARE(edit->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
}

void TestEditor::longFileOpensInSlices_data()
{
    // CR lines get a row of their own because the line ends are converted on the way in and back
    // on the way out, here in a text that is handled in slices.
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("cancel"); // at the second slice

    QTest::newRow("LF lines, saved byte for byte") << QByteArray("\n") << false;
    QTest::newRow("CR lines, saved byte for byte") << QByteArray("\r") << false;
    QTest::newRow("cancelled, the text before kept") << QByteArray("\n") << true;
}

// A file of many megabytes is read on a worker and goes into the editor in slices; Cancel
// keeps the text that was there, and Save writes the file back as it was.
void TestEditor::longFileOpensInSlices()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, cancel);
    // The letters beyond ASCII and the no-break space at the start would show a change of
    // encoding, or a space put in place of the no-break one, in the comparison of bytes below.
    QByteArray bytes = QByteArray("Gr\xc3\xbc\xc3\x9f"
                                  "e,\xc2\xa0"
                                  "Alice\n") +
                       longLetter().toUtf8();
    bytes.replace('\n', lineEnd);
    const QString path = tmp->filePath(QStringLiteral("big.txt"));
    writeBytes(path, bytes);
    typeText(edit, QStringLiteral("kept draft"));

    auto *swap = window->findChild<TextSwap *>();
    auto *cancelButton = window->findChild<QPushButton *>(QStringLiteral("jobCancelButton"));
    QVERIFY(swap && cancelButton);
    int slices = 0;
    // Counts the slices as they go in and presses Cancel from within the second, while the rest of
    // the text is still to come. The counter is a local, read after the jobs are done.
    connect(swap, &TextSwap::progress, this, [&] {
        if (++slices == 2 && cancel)
            cancelButton->click();
    });
    ModalAnswerer answerer;
    queueBoxButton(answerer, QMessageBox::Discard);
    queueChosenFile(answerer, path);
    action("openAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 2);
    if (cancel) {
        // No slice came after the one that pressed Cancel.
        QCOMPARE(slices, 2);
        QCOMPARE(edit->toPlainText(), QStringLiteral("kept draft"));
        // The draft is still unsaved, so its flag must have survived the attempt, and the editor
        // has to take typing again.
        QVERIFY(edit->document()->isModified());
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(window->windowTitle(), QStringLiteral("untitled.txt[*] - sealpad"));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Open cancelled: the text is as it was."));
        return;
    }
    // Makes sure the text really went in by slices, and in more than the two after which the other
    // row cancels.
    QVERIFY(slices > 2);
    QCOMPARE(window->windowTitle(), QStringLiteral("big.txt[*] - sealpad"));
    QVERIFY(!edit->document()->isModified());
    // The file is emptied behind the program's back, so equal bytes afterwards prove that Save has
    // written all of them.
    writeBytes(path, QByteArray());
    action("saveAction")->trigger();
    QVERIFY(waitForJobs());
    // Not QCOMPARE, which would print the contents when they differ, and these are megabytes.
    QVERIFY2(fileBytes(path) == bytes, "the file saved is not the one opened");
    QCOMPARE(answerer.seen.size(), 2);

    // Closing with changes saves them first: the window goes once the long text is written.
    edit->moveCursor(QTextCursor::End);
    typeText(edit, QStringLiteral("!"));
    queueBoxButton(answerer, QMessageBox::Save);
    // close() may return while the text is still being written, so visibility and file are checked
    // only after the jobs.
    window->close();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 3);
    QCOMPARE(answerer.seen.at(2).text, ModifiedText);
    QVERIFY(!window->isVisible());
    // What was typed last is in the file too, so the window did not go before the write was
    // complete.
    QVERIFY2(fileBytes(path) == bytes + '!', "the changes were not saved before the window closed");
}

void TestEditor::failedSaveKeepsOldFile_data()
{
    // Four ways for a write to fail: two from the path itself and two from the file system under
    // it. The old file has to survive each of them.
    QTest::addColumn<QString>("kind");
    QTest::newRow("target is a directory") << QStringLiteral("directory");
    QTest::newRow("target under a regular file") << QStringLiteral("underfile");
    QTest::newRow("read-only file system") << QStringLiteral("readonly");
    QTest::newRow("file system full mid-way") << QStringLiteral("full");
}

void TestEditor::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    const QByteArray oldContent("the old letter\n");
    QString target;
    QString checked; // a file whose content must stay oldContent
    if (kind == QLatin1String("directory")) {
        // The target is an existing folder, and a file inside it stands for what must not be
        // harmed.
        target = tmp->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkdir(target));
        checked = target + QStringLiteral("/inside.txt");
        writeBytes(checked, oldContent);
    } else if (kind == QLatin1String("underfile")) {
        checked = tmp->filePath(QStringLiteral("plain.txt"));
        writeBytes(checked, oldContent);
        // The path goes through a regular file as if it were a folder, so nothing can be created
        // there. The file in the middle of the path is the one watched.
        target = checked + QStringLiteral("/letter.txt");
    } else {
        const QString dir = tmp->filePath(QStringLiteral("small"));
        // Needs the right to mount. Where it is missing only this row is skipped, and the rows
        // about paths still run.
        if (!mountTmpfs(dir, QStringLiteral("size=64k")))
            QSKIP("mounting a tmpfs is not permitted here");
        target = dir + QStringLiteral("/letter.txt");
        checked = target;
        writeBytes(checked, oldContent);
        // The old letter has to be written first, as nothing can be written after the remount.
        if (kind == QLatin1String("readonly")) {
            QCOMPARE(
                QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), dir}),
                0);
        } else {
            // Without a buffer each write goes to the file system at once, so a short write tells
            // that it is full. The old letter stays readable beside the filler.
            QFile filler(dir + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray chunk(1024, 'x');
            while (filler.write(chunk) == chunk.size()) {
            }
        }
    }
    // Hidden files are listed too, since a temporary file could have a name that starts with a
    // dot.
    const QStringList before = QDir(QFileInfo(checked).path()).entryList(QDir::Files | QDir::Hidden);

    // Far bigger than what any short write could have left on disk.
    edit->setPlainText(QStringLiteral("a line of the new letter\n").repeated(8000));
    // The new text has 8000 lines of 25 characters, 200,000 in all, against a file system of 64
    // KiB. It was set and not typed, which leaves the document unmodified, so a "!" is typed to
    // make Open ask.
    edit->moveCursor(QTextCursor::End);
    typeText(edit, QStringLiteral("!"));
    ModalAnswerer answerer;
    queueBoxButton(answerer, QMessageBox::Save);
    queueChosenFile(answerer, target);
    queueBoxButton(answerer, QMessageBox::Ok);
    // The save is reached through Open, so that the test also shows what a failed save does to the
    // command waiting for it.
    action("openAction")->trigger();

    // The failed save stops the open: no open dialog follows the warning.
    QCOMPARE(titles(answerer.seen), (QStringList{MessageBoxClass + QStringLiteral(":Unsaved Changes"),
                                                 FileDialogClass + QStringLiteral(":Save As"),
                                                 MessageBoxClass + QStringLiteral(":Save File")}));
    const QString warning = answerer.seen.at(2).text;
    const QString prefix = QStringLiteral("Cannot write file %1:\n").arg(target);
    // The reason differs with the kind of failure and comes from the system, so only the frame is
    // checked: the path in front, a full stop at the end and something in between.
    QVERIFY2(warning.startsWith(prefix) && warning.endsWith(QLatin1Char('.')) && warning.size() > prefix.size() + 1,
             qPrintable(warning));
    QVERIFY(window->statusBar()->currentMessage() != QStringLiteral("Saved '%1'").arg(target));
    QCOMPARE(fileBytes(checked), oldContent);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(QFileInfo(checked).path()).entryList(QDir::Files | QDir::Hidden), before);
    // The text exists only in the editor now, so it has to go on counting as unsaved.
    QVERIFY(edit->document()->isModified());
}

void TestEditor::printOffersPdfFile_data()
{
    QTest::addColumn<QString>("typedName"); // typed into the dialog's file field; empty: keep the proposal
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("printed");
    QTest::newRow("typed PDF file name") << QStringLiteral("typed.pdf") << true << true;
    QTest::newRow("proposed PDF file name") << QString() << true << true;
    // letter.txt is a regular file in this test, so no file can be made beneath it and printing
    // fails after the dialog was accepted.
    QTest::newRow("PDF file under a regular file") << QStringLiteral("letter.txt/no.pdf") << true << false;
    QTest::newRow("cancelled") << QString() << false << false;
}

void TestEditor::printOffersPdfFile()
{
    QFETCH(QString, typedName);
    QFETCH(bool, accepted);
    QFETCH(bool, printed);

    // A named document, so that the proposal lands in this test's folder.
    const QString letter = tmp->filePath(QStringLiteral("letter.txt"));
    writeBytes(letter, "Dear Bob,\nthe printed letter.\n");
    ModalAnswerer answerer;
    queueChosenFile(answerer, letter);
    action("openAction")->trigger();
    QCOMPARE(edit->toPlainText(), QStringLiteral("Dear Bob,\nthe printed letter.\n"));
    // Loading has left its own message. With the bar cleared, an empty one at the end means that
    // printing reported nothing.
    window->statusBar()->clearMessage();

    // Without a typed name the file is expected where the dialog proposes it: beside the letter,
    // with its ending changed to pdf.
    const QString pdf = typedName.isEmpty() ? tmp->filePath(QStringLiteral("letter.pdf")) : tmp->filePath(typedName);
    QString proposed;
    if (accepted) {
        // The dialog, not the printer, decides the file on accept: answer through its fields.
        answerer.queue([&proposed, pdf, typedName](QWidget *w) {
            // Anything but a print dialog with its file field is left alone, and the checks on the
            // windows seen then fail.
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            QLineEdit *fileField = w->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!dialog || !fileField)
                return;
            // Read before the field is overwritten, so the proposal is checked in the rows with a
            // typed name as well.
            proposed = fileField->text();
            if (!typedName.isEmpty())
                fileField->setText(pdf);
            dialog->accept();
        });
        // Only a failed print brings a further window, the warning.
        if (!printed)
            queueBoxButton(answerer, QMessageBox::Ok);
    } else {
        answerer.queueReject();
    }
    action("printAction")->trigger();

    // Index 0 is the file dialog that opened the letter.
    QCOMPARE(answerer.seen.at(1).className, QStringLiteral("QPrintDialog"));
    if (accepted)
        QCOMPARE(proposed, tmp->filePath(QStringLiteral("letter.pdf")));
    // When no file was made, fileBytes() gives its own text for unreadable files, which does not
    // start like a PDF, so one line covers both outcomes.
    QCOMPARE(fileBytes(pdf).startsWith("%PDF"), printed);
    QCOMPARE(window->statusBar()->currentMessage(), printed ? QStringLiteral("Ready") : QString());
    if (accepted && !printed) {
        QCOMPARE(titles(answerer.seen).value(2), MessageBoxClass + QStringLiteral(":Print"));
        QCOMPARE(answerer.seen.at(2).text, QStringLiteral("Cannot write file %1:\nPrinting failed.").arg(pdf));
        // The failed path ran through the letter itself, which has to be unharmed.
        QCOMPARE(fileBytes(letter), QByteArray("Dear Bob,\nthe printed letter.\n"));
    } else {
        QCOMPARE(answerer.seen.size(), 2);
    }
}

// ---- Text crypto and key commands -----------------------------------------------------------

void TestEditor::typedTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyId");
    QTest::addColumn<QString>("passphrase");
    // An empty passphrase means that no prompt may come.
    QTest::newRow("Cyrillic and euro for Alice")
        << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440! 20 \u20ac\nGr\u00fc\u00dfe")
        << AliceId << QString();
    QTest::newRow("for Bob, through the passphrase prompt")
        << QStringLiteral("Caf\u00e9 \u20ac 5\nsecond line") << BobId << BobPassphrase;
}

void TestEditor::typedTextRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, keyId);
    QFETCH(QString, passphrase);

    typeText(edit, text);
    // Checks the typing before anything is encrypted, so a lost key press is not taken for a fault
    // of the encryption.
    QCOMPARE(edit->toPlainText(), text);
    tick(keyId);
    action("encryptAction")->trigger();
    QVERIFY(waitForJobs());
    const QString armored = edit->toPlainText();
    QVERIFY2(armored.startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")), qPrintable(armored.left(80)));
    QVERIFY(!armored.contains(text));
    // A wait cursor left in place would stay over the whole application, so it has to be gone once
    // the job is done.
    QVERIFY(!QApplication::overrideCursor());
    // The ciphertext is saved nowhere yet.
    QVERIFY(edit->document()->isModified());

    int code = -1;
    // gpg itself opens the message here, without the program's own decryption. Two faults that
    // cancel each other out in a round trip would show up.
    QCOMPARE(gpgDecrypt(armored.toLatin1(), passphrase, &code), text.toUtf8());
    QCOMPARE(code, 0);

    ModalAnswerer answerer;
    int promptCursor = -1;
    if (!passphrase.isEmpty()) {
        answerer.queue([&promptCursor, passphrase](QWidget *w) {
            // Notes which override cursor is in force while the prompt is open, and -1 when there
            // is none.
            promptCursor = QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
            if (auto *input = qobject_cast<QInputDialog *>(w)) {
                input->setTextValue(passphrase);
                input->accept();
            }
        });
    }
    // Cleared so that the flag checked after Decrypt has been set by Decrypt and is not left over
    // from Encrypt.
    edit->document()->setModified(false);
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), text);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(edit->document()->isModified());
    if (passphrase.isEmpty()) {
        QVERIFY(answerer.seen.isEmpty());
    } else {
        QCOMPARE(titles(answerer.seen), QStringList{QStringLiteral("QInputDialog:Enter Password")});
        // The user sees the normal cursor over the prompt, not the wait cursor behind it.
        QCOMPARE(promptCursor, int(Qt::ArrowCursor));
    }
}

void TestEditor::decryptPutsArmorOnNewLine()
{
    const QByteArray armored = gpgEncrypt("Meet at noon.\n", {AliceId});
    QVERIFY(armored.startsWith("-----BEGIN PGP MESSAGE-----"));
    // The armor header now stands in the middle of a line, where it does not count as the start of
    // a message. The command has to deal with that by itself.
    edit->setPlainText(QStringLiteral("Hi Alice, ") + QString::fromLatin1(armored));
    ModalAnswerer answerer;
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(answerer.seen.isEmpty());
    // The result takes the place of the whole text, so the words in front of the message go as
    // well.
    QCOMPARE(edit->toPlainText(), QStringLiteral("Meet at noon.\n"));
}

void TestEditor::decryptWithoutMessageKeepsText()
{
    // The euro sign keeps the text from being plain ASCII, so a conversion on the way to the
    // command and back would show.
    const QString text = QStringLiteral("Nothing encrypted here, \u20ac.");
    edit->setPlainText(text);
    ModalAnswerer answerer;
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(edit->toPlainText(), text);
    // One box that says so, and nothing else.
    QCOMPARE(titles(answerer.seen), QStringList{MessageBoxClass + QStringLiteral(":Error decrypting")});
    QCOMPARE(answerer.seen.first().text, QStringLiteral("There is no encrypted message in the text."));
    QVERIFY(!QApplication::overrideCursor());
}

// Text after a zero byte would be lost in the editor: the user is told, and the editor keeps
// the message.
void TestEditor::decryptOfBinaryPlainTextKeepsText()
{
    // 9 bytes of text, the last two a Cyrillic letter in UTF-8, then the zero byte and 5 more.
    // Apart from the zero this is valid text.
    const QByteArray armored = gpgEncrypt(QByteArray("before \xd0\x96", 9) + '\0' + QByteArray("after"), {AliceId});
    edit->setPlainText(QString::fromLatin1(armored));
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::No);
    action("decryptAction")->trigger();
    QVERIFY(waitForJobs());
    // The one answer has been used, so the box did come.
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Binary Data"));
    // The message has not been replaced by the part before the zero byte.
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(armored));
}

void TestEditor::encryptWithNothingTicked_data()
{
    QTest::addColumn<QString>("selected"); // the key of the highlighted row, if any

    QTest::newRow("nothing selected: the box, the text stays") << QString();
    QTest::newRow("a row selected: encrypted for it") << BobId;
}

void TestEditor::encryptWithNothingTicked()
{
    QFETCH(QString, selected);
    typeText(edit, QStringLiteral("secret plan"));
    // A selected row is highlighted but not ticked, and the two are kept apart: ticks come first,
    // and the selection counts only when there are none.
    if (!selected.isEmpty())
        QVERIFY(selectKey(list, selected));
    // The message about the selected key is soon replaced by later ones, so each message is
    // recorded and the first is checked.
    QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
    ModalAnswerer answerer;
    // Starts at the bad value, so the check below fails if the box never came to change it.
    bool waitCursor = true;
    // Queued for both rows. With a key selected it must stay unused, which the check for no
    // windows seen confirms.
    answerer.queue([&waitCursor](QWidget *w) {
        waitCursor = QApplication::overrideCursor() != nullptr;
        static_cast<QDialog *>(w)->reject();
    });
    action("encryptAction")->trigger();
    QVERIFY(waitForJobs());
    QVERIFY(!QApplication::overrideCursor());
    if (selected.isEmpty()) {
        QCOMPARE(titles(answerer.seen), QStringList{MessageBoxClass + QStringLiteral(":Encrypt")});
        QCOMPARE(answerer.seen.first().text,
                 QStringLiteral("No recipient is ticked: tick the boxes of the recipients' keys in the key list."));
        QVERIFY(!waitCursor);
        QCOMPARE(edit->toPlainText(), QStringLiteral("secret plan"));
        return;
    }
    QVERIFY(answerer.seen.isEmpty());
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.first().value(0).toString(), QStringLiteral("No key is ticked: encrypting for the selected keys."));
    const QByteArray message = edit->toPlainText().toLatin1();
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    // Only the selected key's passphrase opens it.
    QCOMPARE(gpgDecrypt(message, BobPassphrase), QByteArray("secret plan"));
}

void TestEditor::importListsKey_data()
{
    QTest::addColumn<QString>("source");
    // The column holds the object name of the command, which is triggered by it directly.
    QTest::newRow("editor") << QStringLiteral("importKeyFromEditAction");
    QTest::newRow("clipboard") << QStringLiteral("importKeyFromClipboardAction");
}

void TestEditor::importListsKey()
{
    QFETCH(QString, source);
    const QString armor = QString::fromLatin1(readData(QStringLiteral("carol.pub.asc")));
    // A line in front of the key shows that the armor is found within other text. The clipboard
    // row gets the key alone.
    if (source == QLatin1String("importKeyFromEditAction"))
        edit->setPlainText(QStringLiteral("Here is my key:\n") + armor);
    else
        QApplication::clipboard()->setText(armor);
    tick(AliceId);
    // -1 means not listed: Carol's key is unknown before the import.
    QCOMPARE(keyRow(list, CarolId), -1);
    // A second key list: the one of the key management window.
    action("openKeyManagementAction")->trigger();
    QVERIFY(waitForJobs());
    KeyMgmt *keyMgmt = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<KeyMgmt *>(w))
            keyMgmt = found;
    }
    QVERIFY(keyMgmt);
    KeyList *otherList = keyMgmt->findChild<KeyList *>();
    QVERIFY(otherList);
    QCOMPARE(listedIds(otherList).size(), 2);
    // Alice is ticked in one list and Bob in the other, so ticks shared between the lists, or lost
    // by a reload, would show afterwards.
    QVERIFY(setTicked(otherList, BobId));

    // The spies are set up just before the import, so they count only the rows it adds.
    QSignalSpy inserted(list->view()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy otherInserted(otherList->view()->model(), &QAbstractItemModel::rowsInserted);
    ModalAnswerer answerer;
    bool boxUnderWaitCursor = true;
    answerer.queue([&boxUnderWaitCursor](QWidget *w) {
        boxUnderWaitCursor = QApplication::overrideCursor() != nullptr;
        static_cast<QDialog *>(w)->accept();
    });
    action(source.toLatin1().constData())->trigger();
    QVERIFY(waitForJobs());
    // The one window: what the import came to.
    QCOMPARE(titles(answerer.seen), QStringList{MessageBoxClass + QStringLiteral(":Import Key")});
    // The report counts the key as found and as imported, and names it by user id and key id.
    QCOMPARE(answerer.seen.first().text, QStringLiteral("Keys found: 1\nImported: 1\nUnchanged: 0\n"
                                                        "Secret keys imported: 0\nNew user ids: 0\nNew subkeys: 0\n\n"
                                                        "New: Carol Example <carol@example.org> (E978B5BA930A2E65)"));
    QVERIFY(!boxUnderWaitCursor);
    QVERIFY(hasPublicKey(CarolId));
    QVERIFY(keyRow(list, CarolId) >= 0);
    QCOMPARE(listedIds(list).size(), 3);
    QCOMPARE(listedIds(otherList).size(), 3);
    QVERIFY(keyRow(otherList, CarolId) >= 0);
    // One insertion in each list: the new key was added to what was there, and it was not added
    // twice.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(otherInserted.size(), 1);
    // The new key arrives in both lists; each keeps its own ticks, the new key is unticked.
    QVERIFY(isTicked(list, AliceId));
    QVERIFY(!isTicked(list, BobId));
    QVERIFY(!isTicked(list, CarolId));
    QVERIFY(isTicked(otherList, BobId));
    QVERIFY(!isTicked(otherList, AliceId));
    QVERIFY(!isTicked(otherList, CarolId));
    QVERIFY(!QApplication::overrideCursor());
    // The main window owns it and takes it along.
    window.reset();
}

void TestEditor::importOfUnreadableKeyFileSaysSo()
{
    const QString missing = tmp->filePath(QStringLiteral("gone.asc"));
    ModalAnswerer answerer;
    // The file dialog is made to accept a name that does not exist, so the failure comes from
    // reading the file.
    queueChosenFile(answerer, missing);
    queueBoxButton(answerer, QMessageBox::Ok);
    action("importKeyFromFileAction")->trigger();
    QVERIFY(waitForJobs());
    // The file and the reason, and no import: no report of one follows.
    QCOMPARE(titles(answerer.seen), (QStringList{FileDialogClass + QStringLiteral(":Open Key"),
                                                 MessageBoxClass + QStringLiteral(":Import Key")}));
    QCOMPARE(answerer.seen.last().text,
             QStringLiteral("Cannot read file %1:\nNo such file or directory.").arg(missing));
    // The key list is as init() left it.
    QCOMPARE(listedIds(list), (QStringList{AliceId, BobId}));
    QVERIFY(!QApplication::overrideCursor());
}

void TestEditor::importDialogRunsOnlyChosenImport_data()
{
    QTest::addColumn<QString>("choice"); // radio button text, empty for Cancel
    QTest::addColumn<QString>("imported");
    QTest::newRow("file") << QStringLiteral("&File") << ErinId;
    QTest::newRow("editor") << QStringLiteral("&Editor") << CarolId;
    QTest::newRow("clipboard") << QStringLiteral("&Clipboard") << DaveId;
    QTest::newRow("cancel") << QString() << QString();
}

void TestEditor::importDialogRunsOnlyChosenImport()
{
    QFETCH(QString, choice);
    QFETCH(QString, imported);

    // Each source holds a different key, so the result shows which import ran.
    edit->setPlainText(QString::fromLatin1(readData(QStringLiteral("carol.pub.asc"))));
    QApplication::clipboard()->setText(QString::fromLatin1(readData(QStringLiteral("dave.pub.asc"))));

    ModalAnswerer answerer;
    QStringList radios;
    QString startChoice;
    answerer.queue([&](QWidget *w) {
        // Notes the texts and the preset choice before the test's own choice is made; afterwards
        // the preset could no longer be read.
        for (QRadioButton *radio : w->findChildren<QRadioButton *>()) {
            radios.append(radio->text());
            if (radio->isChecked())
                startChoice = radio->text();
            if (radio->text() == choice)
                radio->setChecked(true);
        }
        QDialogButtonBox *buttons = w->findChild<QDialogButtonBox *>();
        if (!buttons)
            return;
        // The same dialog serves the cancel row, where the button pressed is Cancel and no import
        // may follow.
        buttons->button(choice.isEmpty() ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
    });
    QStringList filters;
    // Only this choice opens a file dialog, so only here is an answer for one queued. It must
    // stand before the one for the report.
    if (choice == QLatin1String("&File")) {
        answerer.queue([&filters](QWidget *w) {
            if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
                filters = dialog->nameFilters();
                if (QLineEdit *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(dataPath(QStringLiteral("erin.pub.asc")));
                // Closes the dialog as accepted without its own checks of the name.
                static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
            }
        });
    }
    // The report of the one import that ran.
    if (!choice.isEmpty())
        queueBoxButton(answerer, QMessageBox::Ok);
    action("importKeyDialogAction")->trigger();
    QVERIFY(waitForJobs());

    QCOMPARE(answerer.seen.first().title, QStringLiteral("Import Key"));
    QCOMPARE(radios, (QStringList{QStringLiteral("&File"), QStringLiteral("&Editor"), QStringLiteral("&Clipboard")}));
    QCOMPARE(startChoice, QStringLiteral("&File"));
    if (choice == QLatin1String("&File")) {
        QCOMPARE(titles(answerer.seen).value(1), FileDialogClass + QStringLiteral(":Open Key"));
        QCOMPARE(filters, (QStringList{QStringLiteral("Key Files (*.asc *.txt)"), QStringLiteral("All Files (*)")}));
    }
    // A file takes three windows: the import dialog, the file dialog and the report. Editor and
    // clipboard take two, and Cancel leaves just the first.
    QCOMPARE(answerer.seen.size(), choice == QLatin1String("&File") ? 3 : choice.isEmpty() ? 1 : 2);
    if (!choice.isEmpty()) {
        QCOMPARE(titles(answerer.seen).last(), MessageBoxClass + QStringLiteral(":Import Key"));
        QVERIFY2(answerer.seen.last().text.startsWith(QStringLiteral("Keys found: 1\nImported: 1\n")),
                 qPrintable(answerer.seen.last().text));
    }
    // No answer is left over, so every window the row counted on has come.
    QCOMPARE(answerer.pending(), 0);
    for (const QString &id : {ErinId, CarolId, DaveId}) {
        // Asks gpg as well as the list on screen. In the cancel row the expected id is empty and
        // equals none of the three, so all of them must be absent.
        QCOMPARE(hasPublicKey(id), id == imported);
        QCOMPARE(keyRow(list, id) >= 0, id == imported);
    }
}

void TestEditor::appendSelectedKeysAddsBlocks_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::newRow("two rows") << QStringList{AliceId, BobId};
    QTest::newRow("one row") << QStringList{BobId};
    QTest::newRow("nothing selected") << QStringList();
}

void TestEditor::appendSelectedKeysAddsBlocks()
{
    QFETCH(QStringList, selected);
    edit->setPlainText(QStringLiteral("My keys:"));
    QTableView *view = list->view();
    for (const QString &id : selected) {
        const int row = keyRow(list, id);
        QVERIFY(row >= 0);
        // The flags widen the one cell to its row and add it to the selection, so the second key
        // does not replace the first.
        view->selectionModel()->select(view->model()->index(row, KeyModel::CheckColumn),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Sorted on both sides, as only the set of keys matters here and not the order in which the
    // rows come back.
    QCOMPARE(sorted(list->getSelected()), sorted(selected));
    ModalAnswerer answerer;
    bool boxUnderWaitCursor = true;
    answerer.queue([&boxUnderWaitCursor](QWidget *w) {
        boxUnderWaitCursor = QApplication::overrideCursor() != nullptr;
        static_cast<QDialog *>(w)->reject();
    });
    // Records every message, so that a short-lived one about appended keys would be noticed in the
    // row where nothing is selected.
    QSignalSpy messages(window->statusBar(), &QStatusBar::messageChanged);
    action("appendSelectedKeysAction")->trigger();
    QVERIFY(waitForJobs());
    QStringList shown;
    for (const QList<QVariant> &arguments : messages)
        shown.append(arguments.value(0).toString());

    const QString text = edit->toPlainText();
    // The text had no line end, so one is put behind it before any key follows. This happens even
    // when no key is added.
    QVERIFY(text.startsWith(QStringLiteral("My keys:\n")));
    if (selected.isEmpty()) {
        QCOMPARE(titles(answerer.seen), QStringList{MessageBoxClass + QStringLiteral(":Export Keys Error")});
        QVERIFY(!boxUnderWaitCursor);
        QCOMPARE(text, QStringLiteral("My keys:\n"));
        // All messages are joined into one string, so a single search shows that none of them
        // claims success.
        QVERIFY2(!shown.join(QLatin1Char('|')).contains(QStringLiteral("appended")), qPrintable(shown.join('|')));
    } else {
        QVERIFY(answerer.seen.isEmpty());
        // The status bar says how many keys went into the text.
        QCOMPARE(shown.value(shown.size() - 1), QStringLiteral("%1 key(s) appended to the text").arg(selected.size()));
        // One block for each key, not one block holding them all.
        QCOMPARE(text.count(QStringLiteral("-----BEGIN PGP PUBLIC KEY BLOCK-----")), selected.size());
        // The ids are read back out of the armor, so the blocks hold just the selected keys.
        QCOMPARE(sorted(armoredKeyIds(text.toLatin1())), sorted(selected));
        // Public blocks only.
        QVERIFY(!text.contains(QStringLiteral("PRIVATE KEY")));
    }
}

void TestEditor::windowRespondsDuringLongDecrypt()
{
    // The letter is megabytes long so that the decryption takes long enough for the event loop to
    // turn while it runs.
    const QString plain = longLetter();
    const QByteArray armored = gpgEncrypt(plain.toLatin1(), {AliceId});
    QVERIFY(armored.startsWith("-----BEGIN PGP MESSAGE-----"));
    edit->setPlainText(QString::fromLatin1(armored));
    QAction *encrypt = action("encryptAction");
    QAction *decrypt = action("decryptAction");
    QVERIFY(encrypt->isEnabled() && decrypt->isEnabled());

    decrypt->trigger();
    // The command returned at once: the text has not been decrypted yet.
    QPointer<Core::DecryptJob> job = window->findChild<Core::DecryptJob *>();
    // The pointer clears itself when the job is deleted, so the code below can ask it at any time.
    QVERIFY(job);
    QVERIFY(!encrypt->isEnabled());
    QVERIFY(!decrypt->isEnabled());

    // While GnuPG works, the event loop turns and the crypt commands stay off.
    int ticksWhileRunning = 0;
    bool enabledWhileRunning = false;
    QTimer ticker;
    // An interval of 0 fires on each turn of the event loop, so the number of ticks tells whether
    // the window could still react.
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&] {
        // Ticks before the start or after the end of the job say nothing about it and are left
        // out.
        if (!job || !job->isRunning())
            return;
        ++ticksWhileRunning;
        if (encrypt->isEnabled() || decrypt->isEnabled())
            enabledWhileRunning = true;
    });
    ticker.start();
    int ticksAtResult = -1;
    bool disabledAtResult = false;
    connect(job, &Core::DecryptJob::result, this, [&] {
        // The count is taken at the moment the result arrives, while the text is still to be put
        // into the editor.
        ticksAtResult = ticksWhileRunning;
        // The two commands have to stay off at this point as well, since the new text is not in
        // place yet.
        disabledAtResult = !encrypt->isEnabled() && !decrypt->isEnabled();
    });
    QVERIFY(waitForJobs());
    ticker.stop();

    // -1 would mean that no result ever came, and 0 that the event loop stood still until it did.
    QVERIFY2(ticksAtResult > 0, qPrintable(QString::number(ticksAtResult)));
    QVERIFY(!enabledWhileRunning);
    QVERIFY(disabledAtResult);
    // The commands come back only after the whole way is done, with the text replaced.
    QVERIFY(encrypt->isEnabled());
    QVERIFY(decrypt->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    // Not compared with QCOMPARE: a failure would print megabytes.
    QVERIFY2(edit->toPlainText() == plain, "the decrypted letter differs");
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
