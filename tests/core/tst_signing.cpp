#include "context.h"
#include "passphraseprovider.h"
#include "signjob.h"
#include "testsupport.h"
#include "verifyjob.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <gpgme.h>

#include <memory>

using namespace TestSupport;

namespace {

const QString AliceName = QStringLiteral("Alice Example");
const QString AliceMail = QStringLiteral("alice@example.org");
const QString DaveName = QStringLiteral("Dave Müller");
const QString SamName = QStringLiteral("Sam Sequoia");
const QString SamMail = QStringLiteral("sam@example.org");

int errorCode(const Core::Result &result)
{
    return int(gpgme_err_code(result.code));
}

QString fingerprintOf(const QString &id)
{
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

bool deleteOutside(const QString &id)
{
    int code = -1;
    runGpg({QStringLiteral("--delete-secret-and-public-key"), fingerprintOf(id)}, QByteArray(), &code);
    return code == 0;
}

QByteArray gpgSign(const QStringList &signers, const QByteArray &text, const QString &mode,
                   const QStringList &extra = {})
{
    QStringList args{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                     BobPassphrase, QStringLiteral("--armor")};
    for (const QString &signer : signers)
        args << QStringLiteral("--local-user") << signer;
    return runGpg(args + extra + QStringList{mode}, text);
}

// Sequoia's sq with a home of its own in `home`.
QByteArray runSq(const QString &home, const QStringList &args, const QByteArray &input = QByteArray(),
                 int *exitCode = nullptr)
{
    QProcess sq;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    sq.setProcessEnvironment(env);
    sq.setWorkingDirectory(home);
    sq.start(QStringLiteral("sq"), args);
    sq.write(input);
    sq.closeWriteChannel();
    sq.waitForFinished(120000);
    if (exitCode)
        *exitCode =
            sq.exitStatus() == QProcess::NormalExit && sq.error() == QProcess::UnknownError ? sq.exitCode() : -1;
    return sq.readAllStandardOutput();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSigning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void verifyTellsEachStatus_data();
    void verifyTellsEachStatus();
    void verifyWithoutSignature_data();
    void verifyWithoutSignature();
    void signedTextVerifiesWithGpgAndSq_data();
    void signedTextVerifiesWithGpgAndSq();
    void encryptedAndSignedDecryptsWithGpg();
    void decryptTellsTheSigner_data();
    void decryptTellsTheSigner();
    void signingWithUnusableKeyFails();
    void fileSignatureRoundTrip();

private:
    // A key made by sq (name Sam Sequoia) whose certificate is in the key database; its key
    // file in `sqHome`.
    QString samKey();

    std::unique_ptr<Core::Context> context;
    QueuedPassphrases provider;
    QTemporaryDir sqHome;
};

void TestSigning::initTestCase()
{
    qRegisterMetaType<Core::SignResult>();
    qRegisterMetaType<Core::VerifyResult>();
    QVERIFY(sqHome.isValid());
    int code = -1;
    runSq(sqHome.path(), {QStringLiteral("--version")}, QByteArray(), &code);
    QVERIFY2(code == 0, "sq (Debian package sq) is needed");
}

void TestSigning::init()
{
    context.reset();
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    provider = QueuedPassphrases();
    context = std::make_unique<Core::Context>(engine());
    QVERIFY(context->setupResult().ok());
    context->setPassphraseProvider(&provider);
}

void TestSigning::cleanupTestCase()
{
    context.reset();
    stopAgent();
}

QString TestSigning::samKey()
{
    const QString key = sqHome.filePath(QStringLiteral("sam.key.pgp"));
    const QString cert = sqHome.filePath(QStringLiteral("sam.cert.pgp"));
    if (!QFile::exists(key)) {
        int code = -1;
        runSq(sqHome.path(),
              {QStringLiteral("key"), QStringLiteral("generate"), QStringLiteral("--userid"),
               SamName + QStringLiteral(" <") + SamMail + QLatin1Char('>'), QStringLiteral("--export"), key},
              QByteArray(), &code);
        if (code != 0)
            return QString();
        runSq(sqHome.path(),
              {QStringLiteral("key"), QStringLiteral("extract-cert"), QStringLiteral("--output"), cert, key},
              QByteArray(), &code);
        if (code != 0)
            return QString();
    }
    int code = -1;
    runGpg({QStringLiteral("--import"), cert}, QByteArray(), &code);
    return code == 0 ? key : QString();
}

void TestSigning::verifyTellsEachStatus_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QList<int>>("statuses"); // Core::Signature::Status, one per signature
    QTest::addColumn<bool>("certified");      // of the first signature
    QTest::addColumn<QString>("keyId");       // of the first signature; empty: the key made in the test
    QTest::addColumn<QString>("name");

    QTest::newRow("good, certified") << "alice, trusted" << QList<int>{Core::Signature::Good} << true << AliceId
                                     << AliceName;
    // GnuPG holds no certification of Dave's key: good, but nothing says it is Dave's.
    QTest::newRow("good, not certified") << "dave" << QList<int>{Core::Signature::Good} << false << TestSupport::DaveId
                                         << DaveName;
    QTest::newRow("one character changed")
        << "changed" << QList<int>{Core::Signature::Bad} << false << AliceId << AliceName;
    QTest::newRow("signing key not in the database")
        << "bob, deleted" << QList<int>{Core::Signature::KeyMissing} << false << BobId << QString();
    QTest::newRow("expired signing key") << "expired" << QList<int>{Core::Signature::KeyExpired} << false << QString()
                                         << QStringLiteral("Edgar Expired");
    QTest::newRow("revoked signing key") << "revoked" << QList<int>{Core::Signature::KeyRevoked} << false << QString()
                                         << QStringLiteral("Rita Revoked");
    QTest::newRow("two signatures") << "alice and dave" << QList<int>{Core::Signature::Good, Core::Signature::Good}
                                    << false << AliceId << AliceName;
    QTest::newRow("signed by sq") << "sq" << QList<int>{Core::Signature::Good} << false << QString() << SamName;
    QTest::newRow("signed by sq, changed")
        << "sq changed" << QList<int>{Core::Signature::Bad} << false << QString() << SamName;
    QTest::newRow("signed, not clear-signed")
        << "opaque" << QList<int>{Core::Signature::Good} << false << AliceId << AliceName;
}

// Every status a signature can have, with the key id and the user id of the signing key.
void TestSigning::verifyTellsEachStatus()
{
    QFETCH(QString, content);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, certified);
    QFETCH(QString, keyId);
    QFETCH(QString, name);

    const QByteArray text("Dear Bob,\nthe meeting is on Thursday.\n- Alice\n");
    QByteArray message;
    if (content == QLatin1String("alice, trusted")) {
        int code = -1;
        runGpg({QStringLiteral("--import-ownertrust")}, fingerprintOf(AliceId).toLatin1() + ":6:\n", &code);
        QCOMPARE(code, 0);
        message = gpgSign({AliceId}, text, QStringLiteral("--clearsign"));
    } else if (content == QLatin1String("dave")) {
        message = gpgSign({DaveId}, text, QStringLiteral("--clearsign"));
    } else if (content == QLatin1String("changed")) {
        message = gpgSign({AliceId}, text, QStringLiteral("--clearsign"));
        const qsizetype at = message.indexOf("Thursday");
        QVERIFY(at > 0);
        message[at] = 'F';
    } else if (content == QLatin1String("bob, deleted")) {
        message = gpgSign({BobId}, text, QStringLiteral("--clearsign"));
        QVERIFY(deleteOutside(BobId));
    } else if (content == QLatin1String("expired")) {
        const QString fingerprint = makeKey(QStringLiteral("Edgar Expired <edgar@example.org>"), NewKey::Expired);
        QVERIFY(!fingerprint.isEmpty());
        keyId = fingerprint.right(16);
        message = gpgSign({fingerprint}, text, QStringLiteral("--clearsign"),
                          {QStringLiteral("--faked-system-time"), QStringLiteral("20200101T060000")});
    } else if (content == QLatin1String("revoked")) {
        const QString fingerprint = makeKey(QStringLiteral("Rita Revoked <rita@example.org>"));
        QVERIFY(!fingerprint.isEmpty());
        keyId = fingerprint.right(16);
        message = gpgSign({fingerprint}, text, QStringLiteral("--clearsign"));
        QVERIFY(revokeKey(fingerprint));
    } else if (content == QLatin1String("alice and dave")) {
        message = gpgSign({AliceId, DaveId}, text, QStringLiteral("--clearsign"));
    } else if (content.startsWith(QLatin1String("sq"))) {
        const QString key = samKey();
        QVERIFY(!key.isEmpty());
        keyId =
            fingerprintOf(QStringLiteral("=") + SamName + QStringLiteral(" <") + SamMail + QLatin1Char('>')).right(16);
        int code = -1;
        message = runSq(
            sqHome.path(),
            {QStringLiteral("sign"), QStringLiteral("--cleartext-signature"), QStringLiteral("--signer-key"), key},
            text, &code);
        QCOMPARE(code, 0);
        if (content == QLatin1String("sq changed")) {
            const qsizetype at = message.indexOf("Dear");
            QVERIFY(at > 0);
            message[at] = 'N';
        }
    } else if (content == QLatin1String("opaque")) {
        message = gpgSign({AliceId}, text, QStringLiteral("--sign"));
    }
    QVERIFY(!message.isEmpty());

    const Core::VerifyResult result = context->verifyBytes(message);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.signatures.size(), statuses.size());
    for (int i = 0; i < statuses.size(); ++i)
        QCOMPARE(int(result.signatures.at(i).status), statuses.at(i));
    const Core::Signature &first = result.signatures.first();
    QCOMPARE(first.certified, certified);
    // The signing key's primary key id, also when a subkey signed.
    if (!keyId.isEmpty() && first.status != Core::Signature::KeyMissing)
        QCOMPARE(first.keyId, keyId);
    QCOMPARE(first.keyId.size(), 16);
    if (first.status == Core::Signature::KeyMissing)
        QCOMPARE(first.keyId, keyId);
    QCOMPARE(first.name, name);
    // GnuPG tells no time for a bad signature.
    QCOMPARE(first.created.isValid(), first.status != Core::Signature::Bad);
    QVERIFY(first.created <= QDateTime::currentDateTime().addSecs(60));
    if (statuses.size() > 1) {
        QCOMPARE(result.signatures.at(1).keyId, DaveId);
        QCOMPARE(result.signatures.at(1).name, DaveName);
    }
    // A clear-signed text stays; a signed message gives its content.
    QCOMPARE(result.clearSigned, content != QLatin1String("opaque"));
    if (first.status != Core::Signature::Bad)
        QCOMPARE(result.output.trimmed(), text.trimmed());
}

void TestSigning::verifyWithoutSignature_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("encrypted");

    QTest::newRow("plain text") << "plain" << false;
    QTest::newRow("an encrypted message") << "encrypted" << true;
    QTest::newRow("a public key") << "key" << false;
}

void TestSigning::verifyWithoutSignature()
{
    QFETCH(QString, content);
    QFETCH(bool, encrypted);

    QByteArray input("Nothing signed here.\n");
    if (content == QLatin1String("encrypted"))
        input = gpgEncrypt(input, {AliceId});
    else if (content == QLatin1String("key"))
        input = readData(QStringLiteral("carol.pub.asc"));
    const Core::VerifyResult result = context->verifyBytes(input);
    QVERIFY(!result.ok());
    QCOMPARE(errorCode(result), int(GPG_ERR_NO_DATA));
    QCOMPARE(result.encryptedInput, encrypted);
    QVERIFY(result.signatures.isEmpty());
    QVERIFY(result.output.isEmpty());
}

void TestSigning::signedTextVerifiesWithGpgAndSq_data()
{
    QTest::addColumn<QString>("signer");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("questions");

    QTest::newRow("key without passphrase") << AliceId << QStringList() << 0;
    QTest::newRow("key with passphrase") << BobId << QStringList{BobPassphrase} << 1;
    QTest::newRow("wrong passphrase first") << BobId << QStringList{QStringLiteral("wrong"), BobPassphrase} << 2;
}

// Text the program clear-signs verifies with the gpg command line and with Sequoia's sq; a
// passphrase is asked through the provider, for signing.
void TestSigning::signedTextVerifiesWithGpgAndSq()
{
    QFETCH(QString, signer);
    QFETCH(QStringList, answers);
    QFETCH(int, questions);

    provider.answers = answers;
    const QList<Core::Key> keys = context->lookUp({signer});
    QCOMPARE(keys.size(), 1);
    // Dashes, a "From" line and letters beyond ASCII survive clear-signing; blanks at the end
    // of a line are not signed, and go.
    const QByteArray text = QStringLiteral("Grüße, Bob!\n- a dash first\nFrom the start   \n\nAlice\n").toUtf8();
    QByteArray signedText = text;
    signedText.replace("start   \n", "start\n");
    const Core::SignResult result = context->signBytes(keys.first(), text, Core::Context::ClearSign);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(provider.requests.size(), questions);
    for (const Core::PassphraseRequest &request : std::as_const(provider.requests))
        QCOMPARE(int(request.purpose), int(Core::PassphraseRequest::Sign));
    QVERIFY(result.output.startsWith("-----BEGIN PGP SIGNED MESSAGE-----"));

    int code = -1;
    const QByteArray status =
        runGpg({QStringLiteral("--status-fd"), QStringLiteral("1"), QStringLiteral("--verify")}, result.output, &code);
    QCOMPARE(code, 0);
    QVERIFY2(status.contains("[GNUPG:] GOODSIG " + signer.toLatin1()), status.constData());

    const QString signedFile = sqHome.filePath(QStringLiteral("signed.txt"));
    const QString cert = sqHome.filePath(QStringLiteral("signer.pgp"));
    writeFile(signedFile, result.output);
    writeFile(cert, runGpg({QStringLiteral("--export"), signer}));
    const QByteArray verified =
        runSq(sqHome.path(), {QStringLiteral("verify"), QStringLiteral("--signer-cert"), cert, signedFile},
              QByteArray(), &code);
    QCOMPARE(code, 0);
    QCOMPARE(verified, signedText);
    const Core::VerifyResult own = context->verifyBytes(result.output);
    QVERIFY(own.ok());
    QCOMPARE(own.output, signedText);
    QVERIFY(!own.unsignedParts);
    // Text around the signed block is no part of it.
    QVERIFY(context->verifyBytes("Hello,\n" + result.output).unsignedParts);
    QVERIFY(context->verifyBytes(result.output + "P.S. unsigned\n").unsignedParts);
    QVERIFY(!context->verifyBytes("\n\n" + result.output + "\n").unsignedParts);
}

// A message encrypted and signed in one run decrypts with gpg, whose status names the signer.
void TestSigning::encryptedAndSignedDecryptsWithGpg()
{
    const QList<Core::Key> keys = context->lookUp({AliceId, DaveId});
    QCOMPARE(keys.size(), 2);
    const QByteArray plain("For Dave's eyes, from Alice.\n");
    const Core::EncryptResult result = context->encryptBytes({keys.at(1)}, plain, true, keys.at(0));
    QVERIFY2(result.ok(), qPrintable(result.message));

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plain.txt"));
    int code = -1;
    const QByteArray status =
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--status-fd"),
                QStringLiteral("1"), QStringLiteral("--output"), out, QStringLiteral("--decrypt")},
               result.output, &code);
    QCOMPARE(code, 0);
    QVERIFY2(status.contains("[GNUPG:] GOODSIG " + AliceId.toLatin1()), status.constData());
    QVERIFY(status.contains("[GNUPG:] DECRYPTION_OKAY"));
    QCOMPARE(readFile(out), plain);
}

void TestSigning::decryptTellsTheSigner_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("status"); // -1: no signature
    QTest::addColumn<QString>("name");

    QTest::newRow("gpg, signed and encrypted") << "gpg" << int(Core::Signature::Good) << AliceName;
    QTest::newRow("sq, signed and encrypted") << "sq" << int(Core::Signature::Good) << SamName;
    QTest::newRow("the program, signed and encrypted") << "program" << int(Core::Signature::Good) << AliceName;
    QTest::newRow("signed by a key the database lacks")
        << "gpg, signer deleted" << int(Core::Signature::KeyMissing) << QString();
    QTest::newRow("encrypted, not signed") << "gpg, unsigned" << -1 << QString();
}

// Decryption checks the signatures of the message: of gpg's, sq's and the program's own.
void TestSigning::decryptTellsTheSigner()
{
    QFETCH(QString, maker);
    QFETCH(int, status);
    QFETCH(QString, name);

    const QByteArray plain("Signed and sealed.\n");
    QByteArray message;
    QString signerId = AliceId;
    int code = -1;
    if (maker == QLatin1String("gpg")) {
        message = gpgSign({AliceId}, plain, QStringLiteral("--encrypt"),
                          {QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--sign"),
                           QStringLiteral("--recipient"), DaveId});
    } else if (maker == QLatin1String("gpg, signer deleted")) {
        message = gpgSign({BobId}, plain, QStringLiteral("--encrypt"),
                          {QStringLiteral("--trust-model"), QStringLiteral("always"), QStringLiteral("--sign"),
                           QStringLiteral("--recipient"), DaveId});
        QVERIFY(deleteOutside(BobId));
        signerId = BobId;
    } else if (maker == QLatin1String("gpg, unsigned")) {
        message = gpgEncrypt(plain, {DaveId});
    } else if (maker == QLatin1String("sq")) {
        const QString key = samKey();
        QVERIFY(!key.isEmpty());
        signerId =
            fingerprintOf(QStringLiteral("=") + SamName + QStringLiteral(" <") + SamMail + QLatin1Char('>')).right(16);
        const QString cert = sqHome.filePath(QStringLiteral("dave.pgp"));
        writeFile(cert, readData(QStringLiteral("dave.pub.asc")));
        message = runSq(
            sqHome.path(),
            {QStringLiteral("encrypt"), QStringLiteral("--recipient-cert"), cert, QStringLiteral("--signer-key"), key},
            plain, &code);
        QCOMPARE(code, 0);
    } else if (maker == QLatin1String("program")) {
        const QList<Core::Key> keys = context->lookUp({AliceId, DaveId});
        QCOMPARE(keys.size(), 2);
        const Core::EncryptResult encrypted = context->encryptBytes({keys.at(1)}, plain, true, keys.at(0));
        QVERIFY(encrypted.ok());
        message = encrypted.output;
    }
    QVERIFY(!message.isEmpty());

    const Core::DecryptResult result = context->decryptBytes(message);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.output, plain);
    if (status < 0) {
        QVERIFY(result.signatures.isEmpty());
        return;
    }
    QCOMPARE(result.signatures.size(), 1);
    const Core::Signature &signature = result.signatures.first();
    QCOMPARE(int(signature.status), status);
    QCOMPARE(signature.keyId, signerId);
    QCOMPARE(signature.name, name);
    QCOMPARE(signature.certified, false);
}

// An expired key signs nothing: GnuPG's refusal is the result, and no output is made.
void TestSigning::signingWithUnusableKeyFails()
{
    const QString fingerprint = makeKey(QStringLiteral("Edgar Expired <edgar@example.org>"), NewKey::Expired);
    QVERIFY(!fingerprint.isEmpty());
    const QList<Core::Key> keys = context->lookUp({fingerprint});
    QCOMPARE(keys.size(), 1);
    const Core::SignResult result = context->signBytes(keys.first(), "text\n", Core::Context::ClearSign);
    QVERIFY(!result.ok());
    QVERIFY(!result.cancelled);
    QVERIFY(result.output.isEmpty());
    const Core::SignResult none = context->signBytes(Core::Key(), "text\n", Core::Context::ClearSign);
    QCOMPARE(errorCode(none), int(GPG_ERR_NO_SECKEY));
}

// A detached signature of a file verifies with gpg and with the verify job; one changed byte
// of the file makes it bad.
void TestSigning::fileSignatureRoundTrip()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("report.bin"));
    const QString signature = data + QStringLiteral(".asc");
    QByteArray bytes(200000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    writeFile(data, bytes);
    const QList<Core::Key> keys = context->lookUp({AliceId});
    QCOMPARE(keys.size(), 1);

    Core::SignJob sign(engine());
    QSignalSpy signed_(&sign, &Core::SignJob::result);
    sign.startFile(keys.first(), data, signature);
    QVERIFY(signed_.wait(60000));
    const auto signResult = signed_.first().first().value<Core::SignResult>();
    QVERIFY2(signResult.ok(), qPrintable(signResult.message));
    QVERIFY(readFile(signature).startsWith("-----BEGIN PGP SIGNATURE-----"));
    int code = -1;
    runGpg({QStringLiteral("--verify"), signature, data}, QByteArray(), &code);
    QCOMPARE(code, 0);

    for (const bool changed : {false, true}) {
        if (changed) {
            bytes[1000] = char(bytes.at(1000) ^ 1);
            writeFile(data, bytes);
        }
        Core::VerifyJob verify(engine());
        QSignalSpy verified(&verify, &Core::VerifyJob::result);
        verify.startFile(signature, data);
        QVERIFY(verified.wait(60000));
        const auto result = verified.first().first().value<Core::VerifyResult>();
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.signatures.size(), 1);
        QCOMPARE(int(result.signatures.first().status), int(changed ? Core::Signature::Bad : Core::Signature::Good));
        QCOMPARE(result.signatures.first().keyId, AliceId);
    }

    // A signed file on its own, without the file beside it.
    const QString opaque = dir.filePath(QStringLiteral("note.gpg"));
    writeFile(opaque, gpgSign({DaveId}, "note\n", QStringLiteral("--sign")));
    Core::VerifyJob verify(engine());
    QSignalSpy verified(&verify, &Core::VerifyJob::result);
    verify.startFile(opaque, QString());
    QVERIFY(verified.wait(60000));
    const auto result = verified.first().first().value<Core::VerifyResult>();
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.signatures.size(), 1);
    QCOMPARE(result.signatures.first().keyId, DaveId);
}

QTEST_GUILESS_MAIN(TestSigning)
#include "tst_signing.moc"
