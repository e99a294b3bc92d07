#include "context.h"
#include "testsupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

const QByteArray Plain("the secret that must not leak\n");

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(20240501);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// The last line that starts with "=" in an armored block is its checksum.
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

// GnuPG 2.2 still writes a message without a modification detection code when asked to
// follow RFC 2440; it then refuses to decrypt it, but streams the plaintext before it says so.
QByteArray withoutIntegrityProtection(const QByteArray &plain, const QString &recipient)
{
    return runGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"), QStringLiteral("always"),
                   QStringLiteral("--rfc2440"), QStringLiteral("--recipient"), recipient, QStringLiteral("--encrypt")},
                  plain);
}

// Takes bin/gpg away while it lives; it is back whatever the test does.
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

} // namespace

class TestHostileContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void decryptOfHostileInput_data();
    void decryptOfHostileInput();
};

void TestHostileContext::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("sealpad"));
}

void TestHostileContext::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
}

void TestHostileContext::cleanupTestCase()
{
    stopAgent();
}

void TestHostileContext::decryptOfHostileInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("answers"); // to the passphrase prompt: "cancel" or the passphrase
    QTest::addColumn<QStringList>("shown");   // titles of the windows the user saw, in order
    QTest::addColumn<QString>("error");       // text of the error box

    const QString errorBox = QStringLiteral("Error encrypting:");
    const QString prompt = QStringLiteral("Enter Password");
    QTest::newRow("truncated armour") << "truncated" << QStringList() << QStringList{errorBox}
                                      << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("damaged checksum") << "checksum" << QStringList() << QStringList{errorBox}
                                      << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("binary garbage") << "garbage" << QStringList() << QStringList{errorBox}
                                    << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("empty input") << "empty" << QStringList() << QStringList{errorBox} << errorText(GPG_ERR_NO_DATA);
    QTest::newRow("no integrity protection")
        << "nomdc" << QStringList() << QStringList{errorBox} << errorText(GPG_ERR_DECRYPT_FAILED);
    QTest::newRow("wrong passphrase") << "bob" << QStringList{QStringLiteral("not bob's")}
                                      << QStringList{prompt, errorBox} << errorText(GPG_ERR_BAD_PASSPHRASE);
    QTest::newRow("cancelled prompt") << "bob" << QStringList{QStringLiteral("cancel")} << QStringList{prompt}
                                      << QString();
    QTest::newRow("missing bin/gpg") << "noengine" << QStringList() << QStringList{errorBox}
                                     << errorText(GPG_ERR_INV_ENGINE);
}

void TestHostileContext::decryptOfHostileInput()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);
    QFETCH(QString, error);

    const QByteArray sealed = gpgEncrypt(Plain, {AliceId});
    QVERIFY(sealed.startsWith("-----BEGIN PGP MESSAGE-----"));
    QByteArray input;
    if (kind == QLatin1String("truncated"))
        input = sealed.left(sealed.size() / 2);
    else if (kind == QLatin1String("checksum"))
        input = withDamagedChecksum(sealed);
    else if (kind == QLatin1String("garbage"))
        input = randomBytes(64 * 1024);
    else if (kind == QLatin1String("nomdc"))
        input = withoutIntegrityProtection(Plain, AliceId);
    else if (kind == QLatin1String("bob"))
        input = gpgEncrypt(Plain, {BobId});
    else if (kind == QLatin1String("noengine"))
        input = sealed;
    if (kind != QLatin1String("empty"))
        QVERIFY(!input.isEmpty());
    if (kind == QLatin1String("checksum"))
        QVERIFY(input != sealed);

    std::unique_ptr<EngineAway> away;
    if (kind == QLatin1String("noengine")) {
        away = std::make_unique<EngineAway>();
        QVERIFY(away->moved);
    }
    GpgME::Context context;

    ModalAnswerer answerer;
    for (const QString &answer : std::as_const(answers)) {
        if (answer == QLatin1String("cancel"))
            answerer.queueReject();
        else
            answerer.queueText(answer);
    }
    QByteArray out("stale");
    QVERIFY(!context.decrypt(input, &out));
    QVERIFY2(out.isEmpty(), out.constData());
    QCOMPARE(answerer.pending(), 0);

    QStringList titles;
    for (const Seen &s : std::as_const(answerer.seen))
        titles.append(s.title);
    QCOMPARE(titles, shown);
    if (!error.isEmpty()) {
        QCOMPARE(answerer.seen.last().className, QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.seen.last().text, error);
    }
    QVERIFY(!context.hasStoredPassphrase());
}

QTEST_MAIN(TestHostileContext)
#include "tst_hostile_context.moc"
