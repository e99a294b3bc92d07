/*
 * Feeds real and built messages to a main window and compares what the editor, the signature bar,
 * the header lines, the attachment list and the status line show with what is expected. Each test
 * writes its configuration, opens a new window, fills the editor and triggers an action by its
 * object name, then waits until the window is idle. Answers to dialogs have to be queued before
 * the action that opens them. The key database is shared by all tests, so one that adds or removes
 * keys has to reckon with what the others need.
 */
#include "messageheaders.h"
#include "signaturebar.h"
#include "testsupport.h"
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace TestSupport;

namespace {

const QString AliceUserId = QStringLiteral("Alice Example <alice@example.org>");

// Answers the save dialog with `target`.
ModalAnswerer::Answer saveAs(const QString &target)
{
    // The target is captured by value, as the answer runs only later, when the dialog opens.
    return [target](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        if (!dialog)
            return;
        // This is the name field of Qt's own dialog. Its text is set directly; a dialog without
        // that field gets the path through selectFile.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(target);
        else
            dialog->selectFile(target);
        // QFileDialog declares done() as protected, so it is called through the base class, where
        // it is public.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // A marker instead of an empty result, so that a file never written differs from one saved
    // empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The OpenPGP packets of a binary key without its signatures: a key GnuPG skips for want of a
// valid user id, as peers send now and then.
QByteArray withoutSignatures(const QByteArray &key)
{
    // Walks from packet to packet: reads the header at the present place for tag and length,
    // copies the packet unless it is a signature, and steps over it. The input has to be whole
    // binary packets, as GnuPG's --dearmor gives them.
    QByteArray kept;
    qsizetype at = 0;
    while (at < key.size()) {
        const auto ctb = quint8(key[at]);
        qsizetype header = 1;
        qsizetype length = 0;
        int tag = 0;
        // This bit marks the new packet format, with the tag in the low six bits: 0xC2 is tag 2.
        if (ctb & 0x40) {
            tag = ctb & 0x3f;
            const auto first = quint8(key[at + 1]);
            if (first < 192) {
                length = first;
                header = 2;
            } else if (first < 224) {
                // Two length bytes: 0xC5 0xFB gives ((197 - 192) << 8) + 251 + 192 = 1723.
                length = ((first - 192) << 8) + quint8(key[at + 2]) + 192;
                header = 3;
            } else {
                // Four length bytes after the marker, highest first: 00 00 01 00 is 256. The
                // header then takes 1 + 1 + 4 = 6 bytes.
                length = qsizetype(quint8(key[at + 2])) << 24 | quint8(key[at + 3]) << 16 | quint8(key[at + 4]) << 8 |
                         quint8(key[at + 5]);
                header = 6;
            }
        } else {
            // The old format keeps the tag in the four middle bits and the size of the length
            // field in the last two. 0x99 is tag 6 with 1 << 1 = 2 length bytes, so 01 0D after it
            // means 269 bytes behind a header of 3.
            tag = (ctb >> 2) & 0x0f;
            const int bytes = 1 << (ctb & 3);
            for (int i = 0; i < bytes; ++i)
                length = length << 8 | quint8(key[at + 1 + i]);
            header = 1 + bytes;
        }
        // Tag 2 is a signature. Other packets are copied with their header, unchanged.
        if (tag != 2)
            kept += key.mid(at, header + length);
        at += header + length;
    }
    return kept;
}

// The body of a mail, as a reader copies an inline message out of a mail program.
QByteArray bodyOf(const QByteArray &mail)
{
    // The first blank line ends the headers: in "From: a\n\nHi" it is found at 7, and the body
    // starts at 9. Without a blank line the whole text counts as the body. Only bare line feeds
    // are looked for.
    const qsizetype blank = mail.indexOf("\n\n");
    return blank < 0 ? mail : mail.mid(blank + 2);
}

} // namespace

// Mail as mail programs send it: mutt and neomutt (PGP/MIME through GPGME, inline PGP through
// their classic back-end, driven in a terminal by tests/data/mime/make_mutt_mails.py) and
// Python's email package, read with the window's own Decrypt and Verify.
class TestMail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void mailProgramsMail_data();
    void mailProgramsMail();
    void plainTextInItsEncoding_data();
    void plainTextInItsEncoding();
    void detachedSignatureAlone();
    void weakHashes_data();
    void weakHashes();
    void importSaysWhyAKeyWasSkipped();
    void signedMailRecheckedAfterImport_data();
    void signedMailRecheckedAfterImport();

private:
    // The default turns the MIME split on; a test passes its own text to turn it off.
    void openWindow(const QByteArray &conf = "[mime]\nparsemime=true\n");
    void run(const char *action);
    // Usable only after openWindow(), as there is no window before it; the same goes for
    // barLines().
    QPlainTextEdit *editor() const { return window->findChild<QPlainTextEdit *>(); }
    QStringList barLines() const { return window->findChild<SignatureBar *>()->lines(); }

    // Owned here and made anew by openWindow(), which a row calls once; cleanup() deletes it.
    MainWindow *window = nullptr;
};

void TestMail::initTestCase()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
}

// Runs after every row, a failed one too, so no window is carried into the next. Deleting null is
// harmless if the row never opened one.
void TestMail::cleanup()
{
    delete window;
    window = nullptr;
}

void TestMail::cleanupTestCase()
{
    stopAgent();
}

void TestMail::openWindow(const QByteArray &conf)
{
    // Comes first, so that the new window finds this configuration.
    writeConf(conf);
    window = new MainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(waitForJobs());
}

// Returns only when the jobs are done and the window is no longer busy, so callers can compare at
// once. A dialog that the action opens needs its answer queued beforehand.
void TestMail::run(const char *action)
{
    QAction *command = window->findChild<QAction *>(QLatin1String(action));
    QVERIFY(command);
    command->trigger();
    QVERIFY(waitForJobs());
    QTRY_VERIFY(!window->isBusy());
}

void TestMail::mailProgramsMail_data()
{
    QTest::addColumn<QJsonObject>("expected");
    QFile manifest(dataPath(QStringLiteral("mime/mails/expected.json")));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    const QJsonArray cases = QJsonDocument::fromJson(manifest.readAll()).array();
    // A manifest that cannot be parsed gives an empty array; without this line the test would then
    // have no rows and check nothing.
    QVERIFY(cases.size() >= 10);
    for (const QJsonValue &value : cases) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("case")).toString() + QStringLiteral(" (") +
                             entry.value(QStringLiteral("program")).toString() + QLatin1Char(')');
        QTest::newRow(qPrintable(name)) << entry;
    }
}

void TestMail::mailProgramsMail()
{
    QFETCH(QJsonObject, expected);
    const QString name = expected.value(QStringLiteral("case")).toString();
    // Any other action in the manifest means Decrypt.
    const bool verify = expected.value(QStringLiteral("action")).toString() == QLatin1String("verify");
    const QString text = expected.value(QStringLiteral("text")).toString();
    const QString subject = expected.value(QStringLiteral("subject")).toString();
    const QString signer = expected.value(QStringLiteral("signer")).toString();
    const QJsonArray files = expected.value(QStringLiteral("files")).toArray();

    QByteArray mail = readData(QStringLiteral("mime/mails/%1.eml").arg(name));
    QVERIFY(!mail.isEmpty());
    // Inline PGP is copied out of the mail program; PGP/MIME comes as the whole mail.
    if (name.startsWith(QLatin1String("inline-")))
        mail = bodyOf(mail);
    openWindow();
    const QString given = QString::fromUtf8(mail);
    editor()->setPlainText(given);
    ModalAnswerer answerer;
    run(verify ? "verifyAction" : "decryptAction");
    // Nothing was queued, and no dialog may have come up either: each of these mails has to be
    // read without a question.
    QCOMPARE(answerer.seen.size(), 0);

    const QString shown = editor()->toPlainText();
    if (verify)
        QCOMPARE(shown, given);
    else
        QCOMPARE(shown, text);
    // The headers are shown beside the text, never in it.
    const QStringList headers = window->findChild<MessageHeaders *>()->lines();
    // Without a protected subject no such line may appear at all, not even an empty one.
    if (subject.isEmpty()) {
        QVERIFY2(headers.filter(QStringLiteral("Subject:")).isEmpty(), qPrintable(headers.join('|')));
    } else {
        QVERIFY(window->findChild<MessageHeaders *>()->isVisible());
        QVERIFY2(headers.contains(QStringLiteral("Subject: ") + subject), qPrintable(headers.join('|')));
        // neomutt protects the Subject alone.
        if (expected.value(QStringLiteral("program")).toString().startsWith(QLatin1String("Mutt ")))
            QVERIFY2(headers.contains(QStringLiteral("From: ") + AliceUserId), qPrintable(headers.join('|')));
        QVERIFY(!shown.contains(QLatin1String("Subject:")));
    }
    const QStringList lines = barLines();
    QVERIFY(window->findChild<SignatureBar *>()->isVisible());
    if (signer.isEmpty()) {
        // Compared with the bar's own wording for an unsigned text, as a whole list, so a second
        // line would fail as well.
        QCOMPARE(lines, QStringList{SignatureBar::notSigned(SignatureBar::Text)});
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("Good signature from ") + signer), qPrintable(lines.first()));
    }

    // Verify leaves a signed mail as it is; a decrypted one lists its files, never the signature.
    QTableView *view = window->findChild<QDockWidget *>(QStringLiteral("attachmentDock"))->findChild<QTableView *>();
    if (verify)
        return;
    // The count is compared first, as the loop goes by the manifest's rows and would miss a file
    // too many.
    QCOMPARE(view->model()->rowCount(), int(files.size()));
    QTemporaryDir target;
    QVERIFY(target.isValid());
    for (int row = 0; row < files.size(); ++row) {
        const QJsonObject file = files.at(row).toObject();
        QCOMPARE(view->model()->index(row, 0).data().toString(), file.value(QStringLiteral("name")).toString());
        view->selectRow(row);
        const QString path = target.filePath(QStringLiteral("saved-%1").arg(row));
        // Queued before the trigger, which opens the save dialog for the selected row.
        answerer.queue(saveAs(path));
        window->findChild<QAction *>(QStringLiteral("saveFileAction"))->trigger();
        // The manifest holds the contents in base64, so binary files are compared byte by byte.
        QCOMPARE(fileContents(path), QByteArray::fromBase64(file.value(QStringLiteral("data")).toString().toLatin1()));
    }
}

// A decrypted text that is not UTF-8 is read as Open reads a file, whether the split is on
// (the bytes come to the window) or off (the text is decoded on the worker).
void TestMail::plainTextInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("conf");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding"); // said in the status line; empty for none
    // The e of "Grüße" and the c of "Stück" are written as escapes because they are hexadecimal
    // digits and would otherwise be read as part of the escape before them. The single high bytes
    // are not valid UTF-8, which makes the text need another encoding.
    const QByteArray latin1("Gr\xfc\xdf\x65 aus K\xf6ln, \xbd St\xfc\x63k.\n");
    const QString latinText = QStringLiteral("Grüße aus Köln, ½ Stück.\n");
    QTest::newRow("Latin-1, split on") << QByteArray("[mime]\nparsemime=true\n") << latin1 << latinText << "ISO-8859-1";
    // The same bytes and the same result as above, by the other path: here the text is decoded
    // before it reaches the window.
    QTest::newRow("Latin-1, split off") << QByteArray("[mime]\nparsemime=false\n") << latin1 << latinText
                                        << "ISO-8859-1";
    QTest::newRow("UTF-8 goes unsaid") << QByteArray("[mime]\nparsemime=true\n") << latinText.toUtf8() << latinText
                                       << "";
}

void TestMail::plainTextInItsEncoding()
{
    QFETCH(QByteArray, conf);
    QFETCH(QByteArray, plain);
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    openWindow(conf);
    editor()->setPlainText(QString::fromLatin1(gpgEncrypt(plain, {AliceId})));
    run("decryptAction");
    QCOMPARE(editor()->toPlainText(), text);
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    const QString status = window->statusBar()->currentMessage();
    // The encoding stands in parentheses, so for plain UTF-8 the line may hold no opening
    // parenthesis at all.
    if (encoding.isEmpty())
        QVERIFY2(!status.contains(QLatin1String("(")), qPrintable(status));
    else
        QVERIFY2(status.contains(QLatin1Char('(') + encoding + QLatin1Char(')')), qPrintable(status));
}

// Verify of a detached signature alone: the text stays, and the user learns where it can be
// checked, instead of a bad signature over nothing.
void TestMail::detachedSignatureAlone()
{
    // Only the signature goes into the editor; the signed data stays out, so there is nothing
    // there to check it against.
    const QByteArray signature =
        runGpg({QStringLiteral("--armor"), QStringLiteral("--detach-sign"), QStringLiteral("-u"), AliceId},
               "the signed file\n");
    QVERIFY(signature.startsWith("-----BEGIN PGP SIGNATURE-----"));
    openWindow();
    editor()->setPlainText(QString::fromLatin1(signature));
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    run("verifyAction");
    QCOMPARE(editor()->toPlainText(), QString::fromLatin1(signature));
    QCOMPARE(answerer.seen.size(), 1);
    // The message has to name the place in the program where a file and its signature can be
    // checked.
    QVERIFY2(answerer.seen.first().text.contains(QLatin1String("File Encryption")),
             qPrintable(answerer.seen.first().text));
    // A visible bar would claim a result for a check that did not take place.
    QVERIFY(!window->findChild<SignatureBar *>()->isVisible());
}

// A signature that holds over a weak hash says so; one GnuPG refuses for its hash says why.
void TestMail::weakHashes_data()
{
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("line"); // in the bar
    // Kept as a plain int in the table and turned back into the enum for the comparison.
    QTest::addColumn<int>("level");
    QTest::newRow("SHA-1") << "SHA1"
                           << "The signature uses SHA1, a weak hash algorithm" << int(SignatureBar::Warning);
    QTest::newRow("MD5") << "MD5"
                         << "it was made with MD5, a broken hash algorithm" << int(SignatureBar::Warning);
    QTest::newRow("SHA-256") << "SHA256"
                             << "" << int(SignatureBar::Positive);
}

void TestMail::weakHashes()
{
    QFETCH(QString, digest);
    QFETCH(QString, line);
    QFETCH(int, level);
    // MD5 needs a key whose algorithm takes any hash: RSA.
    static QString rsa;
    // The key is made once and kept for all rows, since the variable is static and the key
    // database outlives a row.
    if (rsa.isEmpty()) {
        // With loopback and an empty passphrase GnuPG asks nothing, neither here nor when the key
        // signs.
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                QString(), QStringLiteral("--quick-gen-key"), QStringLiteral("Hash Tester <hash@example.org>"),
                QStringLiteral("rsa2048"), QStringLiteral("sign"), QStringLiteral("never")});
        const QList<QByteArray> colons =
            runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("hash@example.org")})
                .split('\n');
        for (const QByteArray &record : colons) {
            if (record.startsWith("fpr:")) {
                // The first fpr record belongs to the primary key, and its tenth field, index 9,
                // is the fingerprint.
                rsa = QString::fromLatin1(record.split(':').value(9));
                break;
            }
        }
        QVERIFY(!rsa.isEmpty());
    }
    const QByteArray signedText = runGpg({QStringLiteral("--allow-weak-digest-algos"), QStringLiteral("--digest-algo"),
                                          digest, QStringLiteral("-u"), rsa, QStringLiteral("--clearsign")},
                                         "Pay Bob 10 euros.\n");
    // Makes sure that GnuPG really used the digest of this row and did not choose another.
    QVERIFY(signedText.contains("Hash: " + digest.toLatin1()));
    openWindow();
    editor()->setPlainText(QString::fromLatin1(signedText));
    ModalAnswerer answerer;
    run("verifyAction");
    const QStringList lines = barLines();
    const QList<SignatureBar::Level> levels = window->findChild<SignatureBar *>()->levels();
    QCOMPARE(levels.first(), SignatureBar::Level(level));
    // An empty line in the table stands for a good signature with nothing to add, so the bar must
    // have exactly one line. For the weak hashes the words may be in any of its lines.
    if (line.isEmpty()) {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("Good signature")), qPrintable(lines.first()));
    } else {
        QVERIFY2(lines.join('|').contains(line), qPrintable(lines.join('|')));
    }
}

// GnuPG skips a key without a valid user id: the report says so, not only "Imported: 0".
void TestMail::importSaysWhyAKeyWasSkipped()
{
    const QByteArray binary = runGpg({QStringLiteral("--dearmor")}, readData(QStringLiteral("carol.pub.asc")));
    const QByteArray stripped = withoutSignatures(binary);
    // Smaller, but not empty: signatures were removed and something is left to import.
    QVERIFY(!stripped.isEmpty() && stripped.size() < binary.size());
    QByteArray armored("-----BEGIN PGP PUBLIC KEY BLOCK-----\n\n");
    const QByteArray base64 = stripped.toBase64();
    // Armor lines of 64 characters, the last one possibly shorter. The blank line after the
    // heading above ends the armor's headers.
    for (qsizetype i = 0; i < base64.size(); i += 64)
        armored += base64.mid(i, 64) + '\n';
    armored += "-----END PGP PUBLIC KEY BLOCK-----\n";
    openWindow();
    editor()->setPlainText(QString::fromLatin1(armored));
    ModalAnswerer answerer;
    answerer.queueButton(QMessageBox::Ok);
    run("importKeyFromEditAction");
    QCOMPARE(answerer.seen.size(), 1);
    const QString report = answerer.seen.first().text;
    // The key is found and yet not imported; the next line then wants the reason.
    QVERIFY2(report.startsWith(QLatin1String("Keys found: 1\nImported: 0\n")), qPrintable(report));
    QVERIFY2(report.contains(QLatin1String("Skipped, without a valid user id: 1")), qPrintable(report));
}

// The signer's key imported from the bar: the signed part is checked again, not only the
// encryption (which carries no signature of its own here).
void TestMail::signedMailRecheckedAfterImport_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("signed, then encrypted: Decrypt") << true;
    QTest::newRow("signed alone: Verify") << false;
}

void TestMail::signedMailRecheckedAfterImport()
{
    QFETCH(bool, encrypted);
    // Each row brings in Bob's secret key to sign with and removes it again before the window
    // opens.
    runGpg({QStringLiteral("--import")}, readData(QStringLiteral("bob.sec.asc")));
    // With CRLF line ends, as the signature covers exact bytes; the same array goes unchanged into
    // the mail below.
    const QByteArray content("Content-Type: text/plain; charset=utf-8\r\n\r\nSigned by Bob.\r\n");
    const QByteArray signature = runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                                         QStringLiteral("--passphrase"), BobPassphrase, QStringLiteral("--local-user"),
                                         BobId, QStringLiteral("--armor"), QStringLiteral("--detach-sign")},
                                        content);
    QVERIFY(signature.startsWith("-----BEGIN PGP SIGNATURE-----"));
    // The CRLF before a boundary belongs to the boundary, not to the part, so the signed bytes are
    // exactly the content with its own last line end.
    const QByteArray mail = "MIME-Version: 1.0\r\nContent-Type: multipart/signed; micalg=pgp-sha256; "
                            "protocol=\"application/pgp-signature\"; boundary=\"s\"\r\n\r\n--s\r\n" +
                            content + "\r\n--s\r\nContent-Type: application/pgp-signature\r\n\r\n" + signature +
                            "\r\n--s--\r\n";
    // When encrypted, the signature lies inside the encrypted mail as a MIME part, so decryption
    // alone reports none.
    const QByteArray message = encrypted ? gpgEncrypt(mail, {AliceId}) : mail;
    QString bob;
    for (const QByteArray &record :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), BobId}).split('\n')) {
        // Keeps the first fingerprint, that of the primary key; later records belong to subkeys.
        // GnuPG wants the fingerprint to delete a secret key without a question.
        if (bob.isEmpty() && record.startsWith("fpr:"))
            bob = QString::fromLatin1(record.split(':').value(9));
    }
    int code = -1;
    runGpg({QStringLiteral("--delete-secret-and-public-key"), bob}, QByteArray(), &code);
    QCOMPARE(code, 0);

    openWindow();
    editor()->setPlainText(QString::fromLatin1(message));
    // Read back from the editor, as it turns CRLF into plain line feeds and so would not equal the
    // message itself.
    const QString given = editor()->toPlainText();
    run(encrypted ? "decryptAction" : "verifyAction");
    QCOMPARE(editor()->toPlainText(), encrypted ? QStringLiteral("Signed by Bob.\n") : given);
    auto *bar = window->findChild<SignatureBar *>();
    QCOMPARE(bar->lines().size(), 1);
    // The key is gone, so the bar can only say that it is missing and offer the import.
    QVERIFY2(bar->lines().first().startsWith(QLatin1String("Signed by a key that is not in the key database")),
             qPrintable(bar->lines().first()));
    QVERIFY(bar->offersImport());

    QApplication::clipboard()->setText(QString::fromLatin1(readData(QStringLiteral("bob.pub.asc"))));
    ModalAnswerer answerer;
    // For the report that follows the import.
    answerer.queueButton(QMessageBox::Ok);
    // The button is clicked directly and not through run(), so the same waits are repeated below.
    bar->findChild<QPushButton *>(QStringLiteral("importFromClipboardButton"))->click();
    QVERIFY(waitForJobs());
    QTRY_VERIFY(!window->isBusy());
    QCOMPARE(bar->lines().size(), 1);
    // Nobody triggered Decrypt or Verify again: the import alone has to bring the new result, and
    // it must replace the old line instead of adding one.
    QVERIFY2(bar->lines().first().startsWith(QLatin1String("Good signature from Bob Example <bob@example.org>")),
             qPrintable(bar->lines().first()));
    // Only the public key was imported from the clipboard, so this is enough to leave the key
    // database without Bob.
    runGpg({QStringLiteral("--delete-key"), bob});
}

QTEST_MAIN(TestMail)
#include "tst_mail.moc"
