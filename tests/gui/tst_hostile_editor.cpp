#include "gpgwin.h"
#include "keylist.h"
#include "passphraseprompt.h"
#include "signaturebar.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <gpgme.h>

#include <memory>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

const QByteArray Plain("the secret that must not leak\n");
const QString ErrorBox = QStringLiteral("QMessageBox:Error decrypting");
const QString Prompt = QStringLiteral("QInputDialog:Enter Password");

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(1234567);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

QByteArray withDamagedChecksum(const QByteArray &armor)
{
    QList<QByteArray> lines = armor.split('\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].startsWith('=') && lines[i].size() > 1) {
            lines[i][1] = lines[i][1] == 'A' ? 'B' : 'A';
            break;
        }
    }
    return lines.join('\n');
}

// Lines of text with characters beyond Latin-1, 50 MiB of UTF-8 in all.
QString fiftyMebibytesOfText()
{
    const QString line = QStringLiteral("%1 Grüße, привет, € — a line of a long letter that goes on and on\n");
    QString text;
    const qsizetype target = 50 * 1024 * 1024;
    qsizetype bytes = 0;
    for (int n = 0; bytes < target; ++n) {
        const QString next = line.arg(n, 8, 10, QLatin1Char('0'));
        text += next;
        bytes += next.toUtf8().size();
    }
    return text;
}

class EngineAway
{
public:
    EngineAway() : path(appDir() + QStringLiteral("/bin/gpg"))
    {
        moved = QFile::rename(path, path + QStringLiteral(".away"));
    }
    ~EngineAway()
    {
        if (moved)
            QFile::rename(path + QStringLiteral(".away"), path);
    }
    EngineAway(const EngineAway &) = delete;
    EngineAway &operator=(const EngineAway &) = delete;
    bool moved = false;

private:
    QString path;
};

QString errorText(gpgme_err_code_t code)
{
    return QString::fromLocal8Bit(gpgme_strerror(gpgme_error(code)));
}

// How often `needle` stands in the process's writable memory that holds no file: the heap
// and anonymous mappings, where freed blocks keep their bytes until they are reused. The
// needle and the buffer it is read into live on this thread's stack, which is not searched,
// so the search leaves no copy of its own on the heap.
int occurrencesInMemory(const char *needle, size_t length)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    const int mem = ::open("/proc/self/mem", O_RDONLY);
    if (mem < 0)
        return -1;
    int found = 0;
    char buffer[64 * 1024];
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields.at(1).startsWith("rw"))
            continue;
        const QByteArray path = fields.size() > 5 ? fields.at(5) : QByteArray();
        if (!path.isEmpty() && path != "[heap]")
            continue;
        const QList<QByteArray> range = fields.at(0).split('-');
        const qulonglong from = range.value(0).toULongLong(nullptr, 16);
        const qulonglong to = range.value(1).toULongLong(nullptr, 16);
        // Chunks overlap by the needle's length, so that none is missed at a seam.
        for (qulonglong at = from; at < to; at += sizeof buffer - length) {
            const size_t want = size_t(qMin<qulonglong>(sizeof buffer, to - at));
            const ssize_t got = ::pread(mem, buffer, want, off_t(at));
            if (got < ssize_t(length))
                break;
            for (const char *p = buffer;
                 (p = static_cast<const char *>(memmem(p, size_t(buffer + got - p), needle, length))) != nullptr; ++p)
                ++found;
            if (want < sizeof buffer)
                break;
        }
    }
    ::close(mem);
    return found;
}

} // namespace

class TestHostileEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void hostileEditorText_data();
    void hostileEditorText();
    void plainTextTheEditorCannotHold_data();
    void plainTextTheEditorCannotHold();
    void passphraseLeavesNoCopyInMemory();
    void textKeptExactly_data();
    void textKeptExactly();
};

void TestHostileEditor::initTestCase()
{
    Startup::setIdentityAndSettingsPath();
}

void TestHostileEditor::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
}

void TestHostileEditor::cleanupTestCase()
{
    stopAgent();
}

void TestHostileEditor::hostileEditorText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command");     // "decrypt", "encrypt" (for Alice) or "both"
    QTest::addColumn<QStringList>("answers"); // to the passphrase prompt: "cancel" or the passphrase
    QTest::addColumn<QStringList>("shown");   // the windows the user saw, in order
    QTest::addColumn<QString>("error");       // text of the last box; empty: none to check

    QTest::newRow("truncated armour") << "truncated"
                                      << "decrypt" << QStringList() << QStringList{ErrorBox}
                                      << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("damaged checksum") << "checksum"
                                      << "decrypt" << QStringList() << QStringList{ErrorBox}
                                      << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("binary garbage") << "garbage"
                                    << "decrypt" << QStringList() << QStringList{ErrorBox}
                                    << QStringLiteral("There is no encrypted message in the text.");
    QTest::newRow("empty editor, decrypt") << "empty"
                                           << "decrypt" << QStringList() << QStringList{ErrorBox}
                                           << QStringLiteral("There is no encrypted message in the text.");
    QTest::newRow("empty editor, encrypt") << "empty"
                                           << "encrypt" << QStringList() << QStringList() << QString();
    QTest::newRow("50 MiB text") << "big"
                                 << "both" << QStringList() << QStringList() << QString();
    QTest::newRow("no integrity protection")
        << "nomdc"
        << "decrypt" << QStringList() << QStringList{ErrorBox} << errorText(GPG_ERR_DECRYPT_FAILED);
    // Asked again after each wrong answer, three times in all.
    QTest::newRow("wrong passphrase") << "bob"
                                      << "decrypt" << QStringList(3, QStringLiteral("not bob's"))
                                      << QStringList{Prompt, Prompt, Prompt, ErrorBox}
                                      << errorText(GPG_ERR_BAD_PASSPHRASE);
    QTest::newRow("cancelled prompt") << "bob"
                                      << "decrypt" << QStringList{QStringLiteral("cancel")} << QStringList{Prompt}
                                      << QString();
    QTest::newRow("missing bin/gpg, decrypt")
        << "noengine"
        << "decrypt" << QStringList() << QStringList{ErrorBox} << errorText(GPG_ERR_INV_ENGINE);
    // Without an engine the key list is empty: nothing can be ticked.
    QTest::newRow("missing bin/gpg, encrypt")
        << "noengine"
        << "encrypt" << QStringList() << QStringList{QStringLiteral("QMessageBox:Encrypt")}
        << QStringLiteral("No recipient is ticked: tick the boxes of the recipients' keys in the key list.");
}

void TestHostileEditor::hostileEditorText()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, error);

    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    QVERIFY(sealed.startsWith("-----BEGIN PGP MESSAGE-----"));
    QString text;
    if (kind == QLatin1String("truncated"))
        text = QString::fromLatin1(sealed.left(sealed.size() / 2));
    else if (kind == QLatin1String("checksum"))
        text = QString::fromLatin1(withDamagedChecksum(sealed));
    else if (kind == QLatin1String("garbage"))
        text = QString::fromLatin1(randomBytes(64 * 1024));
    else if (kind == QLatin1String("big"))
        text = fiftyMebibytesOfText();
    else if (kind == QLatin1String("nomdc"))
        text = QString::fromLatin1(
            runGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"), QStringLiteral("always"),
                    QStringLiteral("--rfc2440"), QStringLiteral("--recipient"), AliceId, QStringLiteral("--encrypt")},
                   Plain));
    else if (kind == QLatin1String("bob"))
        text = QString::fromLatin1(gpgEncrypt(Plain, {BobId}));
    else if (kind == QLatin1String("noengine"))
        text = command == QLatin1String("decrypt") ? QString::fromLatin1(sealed) : QStringLiteral("a letter");
    if (kind != QLatin1String("empty"))
        QVERIFY(!text.isEmpty());

    std::unique_ptr<EngineAway> away;
    if (kind == QLatin1String("noengine")) {
        away = std::make_unique<EngineAway>();
        QVERIFY(away->moved);
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edit = window.findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    QVERIFY(waitForJobs());
    auto *list = window.findChild<KeyList *>();
    QVERIFY(list);
    if (kind == QLatin1String("noengine")) {
        QVERIFY(listedIds(list).isEmpty());
    } else {
        QCOMPARE(listedIds(list).size(), 2);
        QVERIFY(setTicked(list, AliceId));
    }
    edit->setPlainText(text);
    const QString before = edit->toPlainText();

    ModalAnswerer answerer;
    for (const QString &answer : std::as_const(answers)) {
        if (answer == QLatin1String("cancel"))
            answerer.queueReject();
        else
            answerer.queueText(answer);
    }
    QAction *encrypt = window.findChild<QAction *>(QStringLiteral("encryptAction"));
    QAction *decrypt = window.findChild<QAction *>(QStringLiteral("decryptAction"));
    QVERIFY(encrypt && decrypt);
    if (command != QLatin1String("decrypt")) {
        encrypt->trigger();
        QVERIFY(waitForJobs());
    }
    QString armored;
    if (command == QLatin1String("both")) {
        armored = edit->toPlainText();
        QVERIFY(armored.startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
    }
    if (command != QLatin1String("encrypt")) {
        decrypt->trigger();
        QVERIFY(waitForJobs());
    }
    QCOMPARE(answerer.pending(), 0);

    // Without an engine the key listing fails too: its box comes whenever the listing ends,
    // before or after the command's, once.
    QList<Seen> boxes = answerer.seen;
    if (kind == QLatin1String("noengine"))
        QVERIFY(boxes.removeIf([](const Seen &s) { return s.title == QLatin1String("Key Database"); }) <= 1);
    QStringList titles;
    for (const Seen &s : std::as_const(boxes))
        titles.append(s.className + QLatin1Char(':') + s.title);
    QCOMPARE(titles, shown);
    if (!error.isEmpty())
        QCOMPARE(boxes.last().text, error);

    const QString after = edit->toPlainText();
    if (command == QLatin1String("both")) {
        // Not compared with QCOMPARE: a failure would print 50 MiB.
        QVERIFY2(after == before, "the long text did not come back unchanged");
    } else if (command == QLatin1String("encrypt") && kind == QLatin1String("empty")) {
        QVERIFY(after.startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----")));
        int code = -1;
        QCOMPARE(gpgDecrypt(after.toLatin1(), QString(), &code), QByteArray());
        QCOMPARE(code, 0);
    } else {
        // A failed command leaves the user's text exactly as it was, and never shows a
        // plaintext that GnuPG refused.
        QCOMPARE(after, before);
        QVERIFY(!after.contains(QString::fromLatin1(Plain)));
    }
}

void TestHostileEditor::textKeptExactly_data()
{
    QTest::addColumn<QString>("how");      // "open" a file, "paste" it or "decrypt" a message of it
    QTest::addColumn<QByteArray>("bytes"); // of the file, the clipboard's UTF-8 or the plain text
    QTest::addColumn<QString>("then");     // "verify" (the bytes clear-signed by Alice first), "encrypt" or "save"
    QTest::addColumn<bool>("cut");         // lines shown cut

    const QByteArray latin1("Gr\xfc\xdf"
                            "e aus K\xf6ln, 100\xa0km weit\n");
    QTest::newRow("Latin-1 clear-signed file, verified") << "open" << latin1 << "verify" << false;
    const QByteArray nbsp("Zahlung: 1\xc2\xa0"
                          "000\xc2\xa0"
                          "EUR\n");
    QTest::newRow("no-break spaces clear-signed, file verified") << "open" << nbsp << "verify" << false;
    QTest::newRow("no-break spaces clear-signed, pasted and verified") << "paste" << nbsp << "verify" << false;
    QTest::newRow("no-break spaces, encrypted") << "paste" << nbsp << "encrypt" << false;
    QTest::newRow("CR line ends, saved") << "open" << QByteArray("line one\rline two\r\rend\r") << "save" << false;
    const QByteArray megabyteLine = QByteArray("0123456789abcdef").repeated(64 * 1024) + '\n';
    QTest::newRow("message of one 1 MB line, decrypted and saved") << "decrypt" << megabyteLine << "save" << true;
    QTest::newRow("file of one 4 MB line, saved")
        << "open" << QByteArray("word ").repeated(800 * 1024) << "save" << true;
    QTest::newRow("12 MB pasted, saved") << "paste" << fiftyMebibytesOfText().left(12 * 1024 * 1024).toUtf8() << "save"
                                         << false;
}

// The exact characters of a text go into the editor and out of it again; a line of any length
// loads and saves while the window keeps turning.
void TestHostileEditor::textKeptExactly()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, then);
    QFETCH(bool, cut);
    if (then == QLatin1String("verify"))
        bytes = runGpg({QStringLiteral("--local-user"), AliceId, QStringLiteral("--clearsign")}, bytes);
    QVERIFY(bytes.startsWith("-----BEGIN PGP SIGNED MESSAGE-----") || then != QLatin1String("verify"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    auto *list = window.findChild<KeyList *>();
    auto *bar = window.findChild<SignatureBar *>();
    QVERIFY(edit && list && bar);
    const auto action = [&window](const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); };

    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(0);
    ModalAnswerer answerer;
    if (how == QLatin1String("open")) {
        answerer.queueFile(path);
        action("openAction")->trigger();
    } else if (how == QLatin1String("paste")) {
        QApplication::clipboard()->setText(QString::fromUtf8(bytes));
        action("pasteAction")->trigger();
    } else {
        const QByteArray message = gpgEncrypt(bytes, {AliceId});
        // Compressed: the message is far shorter than the line.
        QVERIFY(message.size() < 4096);
        edit->setPlainText(QString::fromLatin1(message));
        action("decryptAction")->trigger();
    }
    QVERIFY(waitForJobs());
    // The window kept turning, and no line is shown longer than the toolkit lays out quickly.
    if (bytes.size() > 1024 * 1024)
        QVERIFY(ticks > 10);
    int longest = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        longest = qMax(longest, block.length() - 1);
    QVERIFY2(longest <= 10000, qPrintable(QString::number(longest)));
    QCOMPARE(edit->isReadOnly(), cut);
    if (cut) {
        QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("Lines longer than 10000 characters")));
        // A copy takes the lines whole.
        action("selectAllAction")->trigger();
        action("copyAction")->trigger();
        QVERIFY2(QApplication::clipboard()->text() == QString::fromUtf8(bytes), "the copy differs from the text");
    }

    if (then == QLatin1String("verify")) {
        action("verifyAction")->trigger();
        QVERIFY(waitForJobs());
        QVERIFY(!bar->isHidden());
        QVERIFY2(bar->lines().value(0).startsWith(QStringLiteral("Good signature from")),
                 qPrintable(bar->lines().value(0)));
        QVERIFY(!bar->levels().contains(SignatureBar::Negative));
    } else if (then == QLatin1String("encrypt")) {
        QVERIFY(setTicked(list, AliceId));
        action("encryptAction")->trigger();
        QVERIFY(waitForJobs());
        int code = -1;
        QCOMPARE(gpgDecrypt(edit->toPlainText().toLatin1(), QString(), &code), bytes);
        QCOMPARE(code, 0);
    } else {
        // An opened file is saved over itself, any other text into a new file: byte for byte.
        QString target = path;
        if (how == QLatin1String("open")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else {
            target = dir.filePath(QStringLiteral("saved.txt"));
            answerer.queueFile(target);
        }
        action("saveAction")->trigger();
        QVERIFY(waitForJobs());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == bytes, "the saved file differs from the text");
    }
    QCOMPARE(answerer.pending(), 0);
}

QTEST_MAIN(TestHostileEditor)
#include "tst_hostile_editor.moc"

void TestHostileEditor::plainTextTheEditorCannotHold_data()
{
    QTest::addColumn<QString>("kind");  // "bomb": 100 MiB of "A" in a message of a few hundred bytes
    QTest::addColumn<bool>("save");     // the user takes the offer of a file
    QTest::addColumn<QString>("title"); // of the box that explains

    QTest::newRow("bomb, offer declined") << "bomb" << false << "Message Too Large";
    QTest::newRow("bomb, decrypted into a file") << "bomb" << true << "Message Too Large";
    QTest::newRow("zero byte first, offer declined") << "nulfirst" << false << "Binary Data";
    QTest::newRow("zero byte first, saved") << "nulfirst" << true << "Binary Data";
    QTest::newRow("zero byte inside, saved") << "nulinside" << true << "Binary Data";
}

// A message whose plain text the editor cannot show (beyond the size limit, or binary data
// after a zero byte) leaves the editor exactly as it was, says why and offers a file that
// then holds every byte of the plain text.
void TestHostileEditor::plainTextTheEditorCannotHold()
{
    QFETCH(QString, kind);
    QFETCH(bool, save);
    QFETCH(QString, title);

    QByteArray plain;
    QByteArray sealed;
    const qint64 bombSize = 100 * 1024 * 1024;
    if (kind == QLatin1String("bomb")) {
        // bzip2 at its best packs 100 MiB of one letter into a few hundred bytes. Made once:
        // Alice's key is the same in every row's keydb.
        static const QByteArray bomb =
            runGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"), QStringLiteral("always"),
                    QStringLiteral("--compress-algo"), QStringLiteral("bzip2"), QStringLiteral("-z"),
                    QStringLiteral("9"), QStringLiteral("--recipient"), AliceId, QStringLiteral("--encrypt")},
                   QByteArray(bombSize, 'A'));
        sealed = bomb;
        QVERIFY(sealed.size() < 4096);
    } else {
        static const char archive[] = "\0PK\3\4 an archive, not a text";
        static const char mixed[] = "readable text\0\1\2\3 and what follows it\n";
        plain = kind == QLatin1String("nulfirst") ? QByteArray(archive, sizeof archive - 1)
                                                  : QByteArray(mixed, sizeof mixed - 1);
        sealed = gpgEncrypt(plain, {AliceId});
    }
    QVERIFY(sealed.startsWith("-----BEGIN PGP MESSAGE-----"));

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    QVERIFY(edit);
    edit->setPlainText(QString::fromLatin1(sealed));
    const QString before = edit->toPlainText();

    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("plain.bin"));
    ModalAnswerer answerer;
    if (save) {
        answerer.queueButton(QMessageBox::Yes);
        answerer.queueFile(target);
    } else {
        answerer.queueButton(QMessageBox::No);
    }
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    // The save of what was decrypted starts after the decryption has let go of the window.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.pending(), 0, 30000);
    QVERIFY(waitForJobs());
    QVERIFY(!answerer.seen.isEmpty());
    QCOMPARE(answerer.seen.first().title, title);
    if (kind == QLatin1String("bomb"))
        QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("64 MiB")), qPrintable(answerer.seen.first().text));
    QVERIFY2(edit->toPlainText() == before, "the editor lost its text");
    QVERIFY(edit->document()->isUndoAvailable() == false || edit->toPlainText() == before);

    QFile file(target);
    if (!save) {
        QVERIFY(!file.exists());
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    if (kind == QLatin1String("bomb")) {
        QCOMPARE(file.size(), bombSize);
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(1 << 20);
            QVERIFY(chunk.count('A') == chunk.size());
        }
    } else {
        QCOMPARE(file.readAll(), plain);
    }
}

// The passphrase typed into the prompt reaches GnuPG and is overwritten everywhere the program
// kept it (the prompt's field, its UTF-8 form, the stored copy): once the program forgets it,
// no copy is left in its memory, freed or not.
void TestHostileEditor::passphraseLeavesNoCopyInMemory()
{
#ifdef __SANITIZE_ADDRESS__
    // Its allocator reserves terabytes of address space and keeps freed blocks in quarantine.
    QSKIP("memory is not searched under AddressSanitizer");
#endif
    // Typed key by key from read-only data; both forms searched for are made on the stack.
    static const char typed[] = "bob-secret";
    const size_t length = sizeof typed - 1;
    char utf16[2 * sizeof typed] = {};
    for (size_t i = 0; i < length; ++i)
        utf16[2 * i] = typed[i];
    const QByteArray sealed = gpgEncrypt(Plain, {BobId});
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitForJobs());
        auto *edit = window.findChild<QPlainTextEdit *>();
        edit->setPlainText(QString::fromLatin1(sealed));
        ModalAnswerer answerer;
        answerer.queue([](QWidget *w) {
            auto *field = w->findChild<QLineEdit *>();
            for (const char *c = typed; *c; ++c)
                QTest::keyClick(field, *c);
            static_cast<QInputDialog *>(w)->accept();
        });
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(edit->toPlainText(), QString::fromLatin1(Plain));
        window.services().prompt()->forgetAll();
        QCOMPARE(occurrencesInMemory(typed, length), 0);
        QCOMPARE(occurrencesInMemory(utf16, 2 * length), 0);
    }
    QCOMPARE(occurrencesInMemory(typed, length), 0);
    QCOMPARE(occurrencesInMemory(utf16, 2 * length), 0);
}
