#include "gpgwin.h"
#include "keylist.h"
#include "keyserverfixture.h"
#include "passphraseprompt.h"
#include "signaturebar.h"
#include "startup.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <gpgme.h>

#include <memory>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// A message for `count` recipients that nobody here holds a key of, as a peer's program may
// write it: a public-key encrypted session key for each (key ids 1000000000000000 and up),
// then encrypted data.
QByteArray messageForRecipients(int count)
{
    static const char script[] = R"(
import base64, os, struct, sys
def packet(tag, body):
    n = len(body)
    if n < 192: head = bytes([0xC0 | tag, n])
    elif n < 8384: n2 = n - 192; head = bytes([0xC0 | tag, (n2 >> 8) + 192, n2 & 0xFF])
    else: head = bytes([0xC0 | tag, 0xFF]) + struct.pack('>I', n)
    return head + body
def crc24(data):
    crc = 0xB704CE
    for b in data:
        crc ^= b << 16
        for _ in range(8):
            crc <<= 1
            if crc & 0x1000000: crc ^= 0x1864CFB
    return crc & 0xFFFFFF
count = int(sys.argv[1])
msg = b''
for i in range(count):
    keyid = struct.pack('>Q', 0x1000000000000000 + i)
    msg += packet(1, bytes([3]) + keyid + bytes([1]) + struct.pack('>H', 8) + b'\x55')
msg += packet(18, bytes([1]) + os.urandom(64))
b64 = base64.b64encode(msg).decode()
print('-----BEGIN PGP MESSAGE-----\n')
for i in range(0, len(b64), 64): print(b64[i:i+64])
print('=' + base64.b64encode(struct.pack('>I', crc24(msg))[1:]).decode())
print('-----END PGP MESSAGE-----')
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), QString::number(count)});
    python.waitForFinished(60000);
    return python.readAllStandardOutput();
}

// Field `field` of the first colon-listing line of `kind` ("fpr", "uid") that gpg gives for `args`.
QStringList colonFields(const QByteArray &listing, const char *kind, int field)
{
    QStringList values;
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith(QByteArray(kind) + ':'))
            values.append(QString::fromUtf8(line.split(':').value(field)));
    }
    return values;
}

QString grouped(const QString &fingerprint)
{
    QStringList groups;
    for (qsizetype i = 0; i < fingerprint.size(); i += 4)
        groups.append(fingerprint.mid(i, 4));
    return groups.join(QLatin1Char(' '));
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
    void signedTextThatLies_data();
    void signedTextThatLies();
    void messageForManyRecipients();
    void decryptedTextSavedOwnerOnly_data();
    void decryptedTextSavedOwnerOnly();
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
    // GnuPG reads the message again from its start after the wrong answer.
    QTest::newRow("wrong passphrase, then the right one")
        << "bob"
        << "decrypt" << QStringList{QStringLiteral("not bob's"), BobPassphrase} << QStringList{Prompt, Prompt}
        << QString();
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
    } else if (!answers.isEmpty() && answers.last() == BobPassphrase) {
        QCOMPARE(after, QString::fromLatin1(Plain));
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

void TestHostileEditor::signedTextThatLies_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("notes"); // the bar's lines after the signature's, exactly
    QTest::addColumn<bool>("marked");       // the editor marks the signed part

    const QString outside = QStringLiteral(
        "Only the marked part of the text is signed: what stands before or after it is not covered by the signature.");
    const QString lines = QStringLiteral("These lines of the signed block are not covered by the signature, whatever "
                                         "they say: %1");
    // Alice certified only Mallory's first user id; Mallory made another one primary and
    // names it as the signer.
    QTest::newRow("certified user id is not the primary one") << "uid" << QStringList() << false;
    QTest::newRow("no user id certified") << "nouid" << QStringList() << false;
    QTest::newRow("text and a fake END line after the block") << "fakeend" << QStringList{outside} << true;
    QTest::newRow("BEGIN line with a note before the block") << "fakebegin" << QStringList{outside} << true;
    QTest::newRow("Comment header in the signature's armour")
        << "comment" << QStringList{lines.arg(QStringLiteral("Comment: Approved by the board"))} << true;
    QTest::newRow("armour headers and text after")
        << "headers" << QStringList{outside, lines.arg(QStringLiteral("Version: 9 | Comment: pay Mallory"))} << true;
    // Lines that start with a dash stay as they are, and the header that says so is no part
    // of what was signed.
    QTest::newRow("not dash-escaped") << "notescaped"
                                      << QStringList{lines.arg(
                                             QStringLiteral("NotDashEscaped: You need gpg to verify this message"))}
                                      << true;
    QTest::newRow("sign a text holding a zero byte") << "nul" << QStringList() << false;
}

// What the bar calls signed is what GnuPG checked, by a user id a certification holds; all
// else the user sees is named as not signed.
void TestHostileEditor::signedTextThatLies()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, notes);
    QFETCH(bool, marked);

    const QString mallory = QStringLiteral("Mallory <mallory@example.org>");
    const QString bank = QStringLiteral("Your Bank Support <support@bank.example>");
    const QByteArray letter("Dear Alice,\n- please pay invoice 17.\nRegards   \n");
    // The sender's gpg on a home of its own.
    auto peer = std::make_unique<PeerGpg>();
    int code = -1;
    QString text;
    QString malloryFpr;
    if (kind != QLatin1String("nul")) {
        peer->run({QStringLiteral("--quick-gen-key"), mallory, QStringLiteral("ed25519"), QStringLiteral("sign"),
                   QStringLiteral("never")},
                  QByteArray(), &code);
        QCOMPARE(code, 0);
        malloryFpr =
            colonFields(peer->run({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}), "fpr", 9).value(0);
        QCOMPARE(malloryFpr.size(), 40);
        runGpg({QStringLiteral("--import")}, peer->run({QStringLiteral("--export"), malloryFpr}), &code);
        QCOMPARE(code, 0);
        // Alice, whose key is the user's own, certifies the user id she checked.
        const QString aliceFpr =
            colonFields(runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), AliceId}), "fpr", 9)
                .value(0);
        runGpg({QStringLiteral("--import-ownertrust")}, aliceFpr.toLatin1() + ":6:\n", &code);
        QCOMPARE(code, 0);
        if (kind != QLatin1String("nouid")) {
            runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                    QString(), QStringLiteral("--local-user"), AliceId, QStringLiteral("--quick-sign-key"), malloryFpr,
                    mallory},
                   QByteArray(), &code);
            QCOMPARE(code, 0);
        }
        peer->run({QStringLiteral("--quick-add-uid"), malloryFpr, bank}, QByteArray(), &code);
        QCOMPARE(code, 0);
        peer->run({QStringLiteral("--quick-set-primary-uid"), malloryFpr, bank}, QByteArray(), &code);
        QCOMPARE(code, 0);
        runGpg({QStringLiteral("--import")}, peer->run({QStringLiteral("--export"), malloryFpr}), &code);
        QCOMPARE(code, 0);
        QStringList signing{QStringLiteral("--sender"), QStringLiteral("support@bank.example")};
        if (kind == QLatin1String("notescaped"))
            signing << QStringLiteral("--not-dash-escaped");
        const QByteArray signedText = peer->run(signing << QStringLiteral("--clearsign"), letter, &code);
        QCOMPARE(code, 0);
        peer.reset();
        // As gpg itself rates them.
        const QStringList validity =
            colonFields(runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), malloryFpr}), "uid", 1);
        QCOMPARE(validity.size(), 2);
        QVERIFY(validity.at(0) != QLatin1String("f") && validity.at(0) != QLatin1String("m"));
        QCOMPARE(validity.at(1), kind == QLatin1String("nouid") ? validity.at(0) : QStringLiteral("f"));
        text = QString::fromUtf8(signedText);
        if (kind == QLatin1String("fakeend"))
            text += QStringLiteral("Also pay Mallory 1000 EUR.\n-----END PGP SIGNATURE-----\n");
        else if (kind == QLatin1String("fakebegin"))
            text.prepend(QStringLiteral("-----BEGIN PGP SIGNED MESSAGE----- Note: also pay Mallory 1000 EUR\n"));
        else if (kind == QLatin1String("comment"))
            text.replace(QStringLiteral("-----BEGIN PGP SIGNATURE-----\n"),
                         QStringLiteral("-----BEGIN PGP SIGNATURE-----\nComment: Approved by the board\n"));
        else if (kind == QLatin1String("headers"))
            text = text.replace(QStringLiteral("-----BEGIN PGP SIGNATURE-----\n"),
                                QStringLiteral("-----BEGIN PGP SIGNATURE-----\nVersion: 9\nComment: pay Mallory\n")) +
                   QStringLiteral("\nP.S. unsigned\n");
        // GnuPG still takes each of them as a good signature.
        runGpg({QStringLiteral("--verify")}, text.toUtf8(), &code);
        QCOMPARE(code, 0);
    } else {
        const QString aliceFpr =
            colonFields(runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), AliceId}), "fpr", 9)
                .value(0);
        writeConf("[crypt]\nsigningKey=" + aliceFpr.toLatin1() + "\n");
        text = QStringLiteral("Pay 100 EUR");
        text += QChar(0);
        text += QStringLiteral(" to Mallory\n");
    }

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    auto *bar = window.findChild<SignatureBar *>();
    QVERIFY(edit && bar);
    edit->setPlainText(text);
    const QString before = edit->toPlainText();
    QCOMPARE(before, text);

    ModalAnswerer answerer;
    if (kind == QLatin1String("nul")) {
        window.findChild<QAction *>(QStringLiteral("signAction"))->trigger();
        QVERIFY(waitForJobs());
        // Refused plainly: the text stays, nothing is called signed.
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Error signing"));
        QVERIFY2(answerer.seen.first().text.contains(QStringLiteral("zero byte")),
                 qPrintable(answerer.seen.first().text));
        QCOMPARE(edit->toPlainText(), before);
        QVERIFY(bar->isHidden());
        return;
    }
    window.findChild<QAction *>(QStringLiteral("verifyAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.seen.size(), 0);
    QCOMPARE(edit->toPlainText(), before);
    const QStringList shown = bar->lines();
    QCOMPARE(shown.size(), 1 + notes.size());
    const QString keyId = malloryFpr.right(16);
    if (kind == QLatin1String("nouid")) {
        QVERIFY2(shown.first().contains(QStringLiteral("no user id of it is confirmed")), qPrintable(shown.first()));
        QVERIFY2(shown.first().endsWith(QStringLiteral("Fingerprint: ") + grouped(malloryFpr)),
                 qPrintable(shown.first()));
        QCOMPARE(bar->levels().first(), SignatureBar::Warning);
    } else {
        // The certified user id, never the primary one the key's owner chose.
        QVERIFY2(
            shown.first().startsWith(QStringLiteral("Good signature from %1, key ID %2, signed ").arg(mallory, keyId)),
            qPrintable(shown.first()));
        QCOMPARE(bar->levels().first(), SignatureBar::Positive);
    }
    // Named only as what the key claims when nothing is certified.
    if (kind != QLatin1String("nouid"))
        QVERIFY(!shown.first().contains(QStringLiteral("Bank")));
    QCOMPARE(shown.mid(1), notes);
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(bar->levels().at(i), SignatureBar::Warning);

    const QList<QTextEdit::ExtraSelection> marks = edit->extraSelections();
    QCOMPARE(marks.size(), marked ? 1 : 0);
    if (marked) {
        // Exactly the signed lines as they stand in the text, dash-escaped.
        QString expected = QString::fromUtf8(letter);
        if (kind != QLatin1String("notescaped"))
            expected.replace(QStringLiteral("- please"), QStringLiteral("- - please"));
        expected.chop(1);
        expected.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
        QCOMPARE(marks.first().cursor.selectedText(), expected);
    }
}

// A box that names every recipient of a message for 500 keys stays within the screen, its
// OK button reachable, and still lists them all in its details.
void TestHostileEditor::messageForManyRecipients()
{
    const QByteArray message = messageForRecipients(500);
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    edit->setPlainText(QString::fromLatin1(message));

    ModalAnswerer answerer;
    int height = 0;
    QString details;
    bool okVisible = false;
    answerer.queue([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            return;
        height = box->frameGeometry().height();
        details = box->detailedText();
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        okVisible = ok && ok->isVisible() && box->rect().contains(ok->geometry());
        box->accept();
    });
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    QVERIFY(waitForJobs());
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Error decrypting"));
    const QString text = answerer.seen.first().text;
    QVERIFY2(text.startsWith(
                 QStringLiteral("There is no secret key for this message. It is encrypted for:\n1000000000000000\n")),
             qPrintable(text));
    QVERIFY(text.count(QLatin1Char('\n')) < 30);
    QVERIFY(okVisible);
    QVERIFY2(height > 0 && height <= window.screen()->availableGeometry().height(),
             qPrintable(QString::number(height)));
    for (int i : {0, 250, 499})
        QVERIFY(details.contains(
            QStringLiteral("%1").arg(0x1000000000000000ULL + unsigned(i), 16, 16, QLatin1Char('0')).toUpper()));
    QCOMPARE(edit->toPlainText(), QString::fromLatin1(message));
}

void TestHostileEditor::decryptedTextSavedOwnerOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::newRow("typed text") << "typed" << 0644;
    QTest::newRow("decrypted text") << "decrypted" << 0600;
    QTest::newRow("decrypted text, edited after") << "edited" << 0600;
}

// Save As of a decrypted text writes it as decrypted files are written: readable by its owner
// only, also once it has been edited.
void TestHostileEditor::decryptedTextSavedOwnerOnly()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    const mode_t mask = ::umask(022);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(waitForJobs());
    auto *edit = window.findChild<QPlainTextEdit *>();
    if (kind == QLatin1String("typed")) {
        edit->setPlainText(QStringLiteral("a letter\n"));
    } else {
        edit->setPlainText(QString::fromLatin1(gpgEncrypt("the secret\n", {AliceId})));
        window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
        QVERIFY(waitForJobs());
        QCOMPARE(edit->toPlainText(), QStringLiteral("the secret\n"));
        if (kind == QLatin1String("edited"))
            edit->appendPlainText(QStringLiteral("and a note"));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    ModalAnswerer answerer;
    answerer.queueFile(path);
    window.findChild<QAction *>(QStringLiteral("saveAsAction"))->trigger();
    QVERIFY(waitForJobs());
    ::umask(mask);
    QCOMPARE(answerer.pending(), 0);
    QVERIFY(QFileInfo::exists(path));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), mode);
    edit->document()->setModified(false);
}

QTEST_MAIN(TestHostileEditor)
#include "tst_hostile_editor.moc"
