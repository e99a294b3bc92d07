#include "context.h"
#include "data.h"
#include "testsupport.h"

#include <QTemporaryFile>
#include <QtTest>

using namespace TestSupport;

// The data objects that carry plain text through GPGME are marked sensitive (GPGME wipes its
// buffers of them), the others are not; and the bytes come through whole, in pieces larger
// than the pipes' default.
class TestPlainData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void plainTextMarked_data();
    void plainTextMarked();

private:
    Core::Key alice;
};

namespace {

enum class Operation { Decrypt, DecryptToFile, Verify, Sign, Encrypt };

// Three MiB of numbered lines: several turns of the 1 MiB buffers, and compressible.
QByteArray letter()
{
    QByteArray text;
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += "line " + QByteArray::number(i) + " of a long letter\n";
    return text;
}

} // namespace

void TestPlainData::initTestCase()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    Core::Context context(engine());
    const QList<Core::Key> found = context.lookUp({AliceId});
    QCOMPARE(found.size(), 1);
    alice = found.first();
}

void TestPlainData::cleanupTestCase()
{
    alice = Core::Key();
    stopAgent();
}

void TestPlainData::plainTextMarked_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("decrypt: the output") << Operation::Decrypt;
    QTest::newRow("decrypt into a file: the output") << Operation::DecryptToFile;
    QTest::newRow("verify: the signed text taken out") << Operation::Verify;
    QTest::newRow("sign: the input") << Operation::Sign;
    QTest::newRow("encrypt: the input") << Operation::Encrypt;
}

void TestPlainData::plainTextMarked()
{
    QFETCH(Operation, operation);
    const QByteArray plain = letter();
    Core::Context context(engine());
    QByteArray message;
    if (operation == Operation::Decrypt || operation == Operation::DecryptToFile)
        message = gpgEncrypt(plain, {AliceId});
    else if (operation == Operation::Verify)
        message = runGpg({QStringLiteral("--local-user"), AliceId, QStringLiteral("--armor"), QStringLiteral("--sign")},
                         plain);
    QVERIFY(operation == Operation::Sign || operation == Operation::Encrypt || !message.isEmpty());

    QByteArray output;
    QTemporaryFile file;
    QVERIFY(file.open());
    Core::Data in = Core::Data::fromBytes(message.isEmpty() ? plain : message);
    Core::Data out =
        operation == Operation::DecryptToFile ? Core::Data::intoFd(file.handle()) : Core::Data::intoBytes(&output);
    Core::Result result;
    switch (operation) {
    case Operation::Decrypt:
    case Operation::DecryptToFile:
        result = context.decrypt(in, out);
        break;
    case Operation::Verify:
        result = context.verify(in, nullptr, &out);
        break;
    case Operation::Sign:
        result = context.sign(alice, in, out, Core::Context::ClearSign);
        break;
    case Operation::Encrypt:
        result = context.encrypt({alice}, in, out);
        break;
    }
    QVERIFY2(result.ok(), qPrintable(result.message));

    const bool plainOut = operation != Operation::Sign && operation != Operation::Encrypt;
    QCOMPARE(out.isSensitive(), plainOut);
    QCOMPARE(in.isSensitive(), !plainOut);
    if (operation == Operation::DecryptToFile) {
        QVERIFY(file.seek(0));
        output = file.readAll();
    }
    if (plainOut) {
        QCOMPARE(output.size(), plain.size());
        QVERIFY(output == plain);
    } else {
        QVERIFY(output.startsWith(operation == Operation::Sign ? "-----BEGIN PGP SIGNED MESSAGE-----"
                                                               : "-----BEGIN PGP MESSAGE-----"));
        int code = -1;
        const QByteArray back = operation == Operation::Sign ? runGpg({QStringLiteral("--decrypt")}, output, &code)
                                                             : gpgDecrypt(output, QString(), &code);
        QCOMPARE(code, 0);
        // A clear-signed text comes back without its last line break.
        QVERIFY(operation == Operation::Sign ? back.trimmed() == plain.trimmed() : back == plain);
    }
}

QTEST_MAIN(TestPlainData)
#include "tst_plaindata.moc"
