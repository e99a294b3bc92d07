#include "context.h"
#include "testsupport.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace TestSupport;

namespace {

bool hasSecretKey(const QString &id)
{
    int code = -1;
    runGpg({QStringLiteral("--list-secret-keys"), id}, QByteArray(), &code);
    return code == 0;
}

bool hasPublicKey(const QString &id)
{
    int code = -1;
    runGpg({QStringLiteral("--list-keys"), id}, QByteArray(), &code);
    return code == 0;
}

// Deletes a key with the gpg command line, behind the context's back.
void deleteOutside(const QString &id)
{
    QString fingerprint;
    for (const QByteArray &line : runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith("fpr:")) {
            fingerprint = QString::fromLatin1(line.split(':').value(9));
            break;
        }
    }
    QVERIFY(!fingerprint.isEmpty());
    int code = -1;
    runGpg({QStringLiteral("--yes"), QStringLiteral("--delete-secret-and-public-key"), fingerprint}, QByteArray(),
           &code);
    QCOMPARE(code, 0);
}

// Key ids of the encrypted session keys of a message.
QStringList recipientsOf(const QByteArray &message)
{
    QStringList ids;
    for (const QByteArray &line : runGpg({QStringLiteral("--list-packets")}, message).split('\n')) {
        const int at = int(line.indexOf(" keyid "));
        if (line.contains("pubkey enc packet") && at > 0)
            ids.append(QString::fromLatin1(line.mid(at + 7, 16)));
    }
    ids.sort();
    return ids;
}

} // namespace

class TestContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void checkErrReportsOneLine_data();
    void checkErrReportsOneLine();
    void readToBufferAppends_data();
    void readToBufferAppends();
    void missingHomeIsCreatedPrivate();

    void listKeysMarksSecretKeys();
    void importOfNoKeyStillAnnounces();
    void exportKeepsOrderOfIds();
    void exportOfEmptyListIsRefused();
    void deleteRemovesBothParts();
    void deleteOfUnknownIdChangesNothing();
    void keyDetails();
    void secretExportOfPublicKeyIsEmpty();

    void encryptRefusesEmptyList();
    void encryptWithoutResolvedKeyFails();
    void encryptForTwoRecipients();
    void encryptForUntrustedKey();
    void encryptAfterKeysChangedOutside_data();
    void encryptAfterKeysChangedOutside();
    void messageOfGpgCommandLineDecrypts();
    void decryptOfGarbageShowsError();
    void decryptForAbsentSecretKey();
    void cancelledPromptShowsNothing();
    void wrongThenRightPassphrase();
    void storedPassphraseIsOnlyForItsKey();

private:
    GpgME::Context *context = nullptr;
};

void TestContext::initTestCase()
{
    resetPortableFolder();
}

void TestContext::init()
{
    delete context;
    context = nullptr;
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    context = new GpgME::Context();
}

void TestContext::cleanupTestCase()
{
    delete context;
    context = nullptr;
    stopAgent();
}

void TestContext::checkErrReportsOneLine_data()
{
    QTest::addColumn<uint>("error");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("line");

    QTest::newRow("success") << 0u << QString() << QString();
    QTest::newRow("bare cancel") << 99u << QString() << QString();
    QTest::newRow("bare cancel with comment") << 99u << QStringLiteral("here") << QString();
    QTest::newRow("general error") << uint(gpgme_err_make(GPG_ERR_SOURCE_GPGME, GPG_ERR_GENERAL)) << QString()
                                   << QStringLiteral("[Error] Source:  GPGME  String:  General error");
    QTest::newRow("cancel with source") << uint(gpgme_err_make(GPG_ERR_SOURCE_GPGME, GPG_ERR_CANCELED)) << QString()
                                        << QStringLiteral("[Error] Source:  GPGME  String:  Operation cancelled");
    QTest::newRow("with comment") << uint(gpgme_err_make(GPG_ERR_SOURCE_GPGME, GPG_ERR_GENERAL))
                                  << QStringLiteral("failed dataseek in readToBuffer")
                                  << QStringLiteral("[Error  \"failed dataseek in readToBuffer\" ] Source:  GPGME  "
                                                    "String:  General error");
}

void TestContext::checkErrReportsOneLine()
{
    QFETCH(uint, error);
    QFETCH(QString, comment);
    QFETCH(QString, line);
    DebugCapture capture;
    if (comment.isNull())
        context->checkErr(error);
    else
        context->checkErr(error, comment);
    const QStringList lines = capture.lines();
    if (line.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    } else {
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first(), line);
    }
}

void TestContext::readToBufferAppends_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("content");

    QByteArray large(100000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 251);
    QTest::newRow("empty data") << QByteArray("kept") << QByteArray();
    QTest::newRow("appends") << QByteArray("front") << QByteArray("back");
    QTest::newRow("100000 bytes in chunks") << QByteArray() << large;
}

void TestContext::readToBufferAppends()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    gpgme_data_t data = nullptr;
    QCOMPARE(gpgme_data_new_from_mem(&data, content.constData(), size_t(content.size()), 1), gpgme_error_t(0));
    // Reading starts from the beginning, wherever the data object stood.
    char skip[3];
    gpgme_data_read(data, skip, sizeof skip);
    QByteArray out = before;
    QCOMPARE(context->readToBuffer(data, &out), gpgme_error_t(0));
    gpgme_data_release(data);
    QCOMPARE(out, before + content);
}

void TestContext::missingHomeIsCreatedPrivate()
{
    delete context;
    context = nullptr;
    stopAgent();
    QDir(keydbDir()).removeRecursively();
    context = new GpgME::Context();
    QFileInfo home(keydbDir());
    QVERIFY(home.isDir());
    QCOMPARE(home.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    // GnuPG accepts it: an import into the new keydb lists the key.
    context->importKey(readData(QStringLiteral("carol.pub.asc")));
    QCOMPARE(context->listKeys().size(), 1);
}

void TestContext::listKeysMarksSecretKeys()
{
    const GpgKeyList keys = context->listKeys();
    QCOMPARE(keys.size(), 4);
    QHash<QString, GpgKey> byId;
    for (const GpgKey &key : keys)
        byId.insert(key.id, key);
    QVERIFY(byId.value(AliceId).privkey);
    QVERIFY(byId.value(BobId).privkey);
    QVERIFY(byId.value(DaveId).privkey);
    QVERIFY(byId.contains(CarolId));
    QVERIFY(!byId.value(CarolId).privkey);
    QCOMPARE(byId.value(AliceId).name, QStringLiteral("Alice Example"));
    QCOMPARE(byId.value(AliceId).email, QStringLiteral("alice@example.org"));
    // User ids are UTF-8 in OpenPGP.
    QCOMPARE(byId.value(DaveId).name, QStringLiteral("Dave M\u00fcller"));
}

void TestContext::importOfNoKeyStillAnnounces()
{
    QSignalSpy spy(context, &GpgME::Context::keyDBChanged);
    context->importKey(QByteArray("this is no key at all\n"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(context->listKeys().size(), 4);

    context->importKey(readData(QStringLiteral("erin.pub.asc")));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(context->listKeys().size(), 5);
}

void TestContext::exportKeepsOrderOfIds()
{
    QByteArray out("stale bytes");
    const QStringList ids{CarolId, AliceId, DaveId};
    QVERIFY(context->exportKeys(ids, &out));
    QVERIFY(!out.contains("stale bytes"));
    QCOMPARE(armoredKeyIds(out), ids);
    QVERIFY(!out.contains("PRIVATE KEY"));
}

void TestContext::exportOfEmptyListIsRefused()
{
    ModalAnswerer answerer;
    QByteArray out("stale bytes");
    QVERIFY(!context->exportKeys(QStringList(), &out));
    QVERIFY(out.isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Export Keys Error"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("No Keys Selected"));
}

void TestContext::deleteRemovesBothParts()
{
    QSignalSpy spy(context, &GpgME::Context::keyDBChanged);
    QVERIFY(hasSecretKey(AliceId));
    context->deleteKeys({AliceId});
    QCOMPARE(spy.count(), 1);
    QVERIFY(!hasPublicKey(AliceId));
    QVERIFY(!hasSecretKey(AliceId));
    QVERIFY(hasSecretKey(BobId));
    QCOMPARE(context->listKeys().size(), 3);
}

void TestContext::deleteOfUnknownIdChangesNothing()
{
    QSignalSpy spy(context, &GpgME::Context::keyDBChanged);
    context->deleteKeys({QStringLiteral("0123456789ABCDEF")});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(context->listKeys().size(), 4);
}

void TestContext::keyDetails()
{
    QCOMPARE(context->getKeyDetails(QStringLiteral("0123456789ABCDEF")), gpgme_key_t(nullptr));

    gpgme_key_t pair = context->getKeyDetails(AliceId);
    QVERIFY(pair);
    QVERIFY(pair->secret);
    QCOMPARE(QString::fromLatin1(pair->subkeys->keyid), AliceId);
    gpgme_key_unref(pair);

    gpgme_key_t publicOnly = context->getKeyDetails(CarolId);
    QVERIFY(publicOnly);
    QVERIFY(!publicOnly->secret);
    gpgme_key_unref(publicOnly);
}

void TestContext::secretExportOfPublicKeyIsEmpty()
{
    QByteArray out("stale");
    context->exportSecretKey(CarolId, &out);
    QVERIFY(out.isEmpty());
}

void TestContext::encryptRefusesEmptyList()
{
    ModalAnswerer answerer;
    QByteArray out("stale");
    QVERIFY(!context->encrypt(QStringList(), "text", &out));
    QVERIFY(out.isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("No Key Selected"));
    QCOMPARE(answerer.seen.first().text, QStringLiteral("No Key Selected"));
}

void TestContext::encryptWithoutResolvedKeyFails()
{
    // GPGME would fall back to symmetric encryption for an empty recipient set.
    ModalAnswerer answerer;
    QByteArray out("stale");
    QVERIFY(
        !context->encrypt({QStringLiteral("0123456789ABCDEF"), QStringLiteral("nobody@example.org")}, "text", &out));
    QVERIFY(out.isEmpty());
    QVERIFY(answerer.seen.isEmpty());
}

void TestContext::encryptForTwoRecipients()
{
    const QByteArray plain("two readers, one message\n");
    QByteArray out;
    QVERIFY(context->encrypt({AliceId, DaveId}, plain, &out));
    QVERIFY(out.startsWith("-----BEGIN PGP MESSAGE-----"));

    // Each secret key alone decrypts it.
    runGpg({QStringLiteral("--delete-secret-keys"), DaveId});
    int code = -1;
    QCOMPARE(gpgDecrypt(out, QString(), &code), plain);
    QCOMPARE(code, 0);
    resetPortableFolder({QStringLiteral("dave.sec.asc")});
    QCOMPARE(gpgDecrypt(out, QString(), &code), plain);
    QCOMPARE(code, 0);
}

void TestContext::encryptForUntrustedKey()
{
    QByteArray out;
    QVERIFY(context->encrypt({CarolId}, "for carol", &out));
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, out);
    QVERIFY2(packets.contains("F888515E1A257292"), packets.constData()); // Carol's encryption subkey
}

void TestContext::encryptAfterKeysChangedOutside_data()
{
    QTest::addColumn<QStringList>("recipients");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QStringList>("sessionKeysFor");

    const QString aliceSubkey = QStringLiteral("471201EF97C225CA");
    QTest::newRow("nothing changed") << QStringList{AliceId} << QStringList() << true << QStringList{aliceSubkey};
    QTest::newRow("one of two deleted") << QStringList{AliceId, DaveId} << QStringList{DaveId} << true
                                        << QStringList{aliceSubkey};
    QTest::newRow("the only one deleted") << QStringList{CarolId} << QStringList{CarolId} << false << QStringList();
    QTest::newRow("deleted and not listed") << QStringList{AliceId, QStringLiteral("0123456789ABCDEF")}
                                            << QStringList() << true << QStringList{aliceSubkey};
}

// The ids come from a listing that may be older than the key database: a key deleted since
// is left out, as if it had been looked up at the moment of encryption.
void TestContext::encryptAfterKeysChangedOutside()
{
    QFETCH(QStringList, recipients);
    QFETCH(QStringList, deleted);
    QFETCH(bool, encrypted);
    QFETCH(QStringList, sessionKeysFor);

    QVERIFY(!context->listKeys().isEmpty());
    for (const QString &id : deleted)
        deleteOutside(id);
    ModalAnswerer answerer;
    QByteArray out("stale");
    QCOMPARE(context->encrypt(recipients, "listed a while ago\n", &out), encrypted);
    QVERIFY(answerer.seen.isEmpty());
    if (!encrypted) {
        QVERIFY(out.isEmpty());
        return;
    }
    QCOMPARE(recipientsOf(out), sessionKeysFor);
    QCOMPARE(gpgDecrypt(out), QByteArray("listed a while ago\n"));
}

void TestContext::messageOfGpgCommandLineDecrypts()
{
    const QByteArray plain("from the command line \xe2\x82\xac\n");
    const QByteArray message = gpgEncrypt(plain, {AliceId});
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    QByteArray out("stale");
    QVERIFY(context->decrypt(message, &out));
    QCOMPARE(out, plain);

    // And the other way round.
    QVERIFY(context->encrypt({AliceId}, plain, &out));
    QCOMPARE(gpgDecrypt(out), plain);
}

void TestContext::decryptOfGarbageShowsError()
{
    ModalAnswerer answerer;
    QByteArray out("stale");
    QVERIFY(!context->decrypt("-----BEGIN PGP MESSAGE-----\n\nnot really\n-----END PGP MESSAGE-----\n", &out));
    QVERIFY(out.isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Error encrypting:"));
    QVERIFY(!answerer.seen.first().text.isEmpty());
}

void TestContext::decryptForAbsentSecretKey()
{
    const QByteArray message = gpgEncrypt("for carol only", {CarolId});
    ModalAnswerer answerer;
    QByteArray out;
    QVERIFY(!context->decrypt(message, &out));
    QVERIFY(out.isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Error encrypting:"));
    QCOMPARE(answerer.seen.first().text, QString::fromLatin1(gpgme_strerror(gpg_error(GPG_ERR_NO_SECKEY))));
}

void TestContext::cancelledPromptShowsNothing()
{
    const QByteArray message = gpgEncrypt("for bob", {BobId});
    ModalAnswerer answerer;
    answerer.queueReject();
    QByteArray out("stale");
    QVERIFY(!context->decrypt(message, &out));
    QVERIFY(out.isEmpty());
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.first().className, QStringLiteral("QInputDialog"));
    QCOMPARE(answerer.seen.first().title, QStringLiteral("Enter Password"));
    QVERIFY(!context->hasStoredPassphrase());
}

void TestContext::wrongThenRightPassphrase()
{
    const QByteArray message = gpgEncrypt("for bob\n", {BobId});
    ModalAnswerer answerer;
    answerer.queueText(QStringLiteral("not it"));
    QByteArray out;
    QVERIFY(!context->decrypt(message, &out));
    QVERIFY(out.isEmpty());
    QVERIFY(!context->hasStoredPassphrase());
    // The prompt named the user id, not the key id, and had no rejection line yet.
    const QString label = answerer.seen.first().text;
    QVERIFY2(label.startsWith(QStringLiteral("<b>Enter Password for</b><br>\n ")), qPrintable(label));
    QVERIFY(label.contains(QStringLiteral("Bob Example <bob@example.org>")));
    QVERIFY(!label.contains(QStringLiteral("Wrong password.")));
    QCOMPARE(answerer.seen.last().title, QStringLiteral("Error encrypting:"));
    QCOMPARE(answerer.seen.last().text, QString::fromLatin1(gpgme_strerror(gpg_error(GPG_ERR_BAD_PASSPHRASE))));

    answerer.seen.clear();
    answerer.queueText(BobPassphrase);
    QVERIFY(context->decrypt(message, &out));
    QCOMPARE(out, QByteArray("for bob\n"));
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(context->hasStoredPassphrase());
}

void TestContext::storedPassphraseIsOnlyForItsKey()
{
    ModalAnswerer answerer;
    answerer.queueText(BobPassphrase);
    QByteArray out;
    QVERIFY(context->decrypt(gpgEncrypt("first", {BobId}), &out));
    QVERIFY(context->hasStoredPassphrase());

    // The agent caches nothing here: GnuPG asks again and the stored passphrase answers.
    QVERIFY(context->decrypt(gpgEncrypt("second", {BobId}), &out));
    QCOMPARE(out, QByteArray("second"));
    QCOMPARE(answerer.seen.size(), 1);
}

QTEST_MAIN(TestContext)
#include "tst_context.moc"
