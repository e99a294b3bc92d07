#include "compressionprobe.h"
#include "context.h"
#include "data.h"
#include "passphraseprovider.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <gpgme.h>

#include <cmath>
#include <memory>

using namespace TestSupport;

namespace {

const QString AliceSubkey = QStringLiteral("471201EF97C225CA");
const QString BobSubkey = QStringLiteral("DD01420A6B17F67D");
const QString CarolSubkey = QStringLiteral("F888515E1A257292");
const QString DaveSubkey = QStringLiteral("46589A2ADEFED17E");
const QString UnknownId = QStringLiteral("0123456789ABCDEF");

int errorCode(const Core::Result &result)
{
    return int(gpgme_err_code(result.code));
}

QString errorText(gpgme_err_code_t code)
{
    return QString::fromLocal8Bit(gpgme_strerror(gpgme_error(code)));
}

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
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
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

// The command line's "pub" record of a key, split into its fields.
QList<QByteArray> primaryRecord(const QString &id)
{
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith("pub:"))
            return line.split(':');
    }
    return {};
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

QStringList keyIdsOf(const QList<Core::Key> &keys)
{
    QStringList ids;
    for (const Core::Key &key : keys)
        ids.append(key.keyId());
    return ids;
}

// The primary key ids of fingerprints (v4: the last 16 digits).
QStringList idsOfFingerprints(const QStringList &fingerprints)
{
    QStringList ids;
    for (const QString &fingerprint : fingerprints)
        ids.append(fingerprint.length() == 40 ? fingerprint.right(16) : QStringLiteral("bad:") + fingerprint);
    return ids;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(rng.bounded(256));
    return bytes;
}

// Prose that varies like a letter does, not one line repeated.
QByteArray letterText(qsizetype size)
{
    static const char *const words[] = {
        "the",    "meeting", "is",   "moved",    "to",       "Thursday", "and",      "we",     "will",     "bring",
        "notes,", "figures", "from", "last",     "quarter.", "Please",   "confirm",  "by",     "noon;",    "thanks",
        "again",  "for",     "your", "patience", "with",     "this",     "schedule", "change", "Regards,", "Alice\n"};
    QRandomGenerator rng(7);
    QByteArray text;
    while (text.size() < size) {
        text += words[rng.bounded(int(std::size(words)))];
        text += ' ';
    }
    text.truncate(size);
    return text;
}

// Raw deflate of some text: what a gzip member or a zip entry carries after its header.
QByteArray deflated(const QByteArray &plain)
{
    const QByteArray zlib = qCompress(plain, 9).mid(4); // Qt puts the size in front
    return zlib.mid(2).chopped(4);                      // zlib header and checksum
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// Small files of each kind, smaller than the probe's entropy threshold, so their headers must
// tell.
QByteArray gzipFile()
{
    const QByteArray body = deflated(letterText(3000));
    return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10) + body + le32(0) + le32(3000);
}

QByteArray zipFile()
{
    const QByteArray name("notes.txt");
    const QByteArray body = deflated(letterText(3000));
    return QByteArray("PK\x03\x04", 4) + le16(20) + le16(0) + le16(8) + le32(0) + le32(0) + le32(quint32(body.size())) +
           le32(3000) + le16(quint16(name.size())) + le16(0) + name + body;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    return be32(quint32(data.size())) + QByteArray(type, 4) + data + be32(0);
}

QByteArray pngFile()
{
    QByteArray header = be32(16) + be32(16);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    QByteArray pixels;
    for (int y = 0; y < 16; ++y) {
        pixels += '\0';
        for (int x = 0; x < 16; ++x)
            pixels += QByteArray(3, char(x * 16 + y));
    }
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(pixels).mid(4)) +
           pngChunk("IEND", QByteArray());
}

QByteArray jpegFile()
{
    return QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
           randomBytes(2000, 3) + QByteArray("\xff\xd9", 2);
}

// A WAV file of 16-bit PCM: binary, uncompressed, far from random.
QByteArray wavFile(qsizetype size)
{
    QByteArray wav = QByteArray("RIFF") + le32(quint32(size - 8)) + QByteArray("WAVEfmt ") + le32(16) + le16(1) +
                     le16(1) + le32(44100) + le32(88200) + le16(2) + le16(16) + QByteArray("data") +
                     le32(quint32(size - 44));
    for (int i = 0; wav.size() < size; ++i)
        wav += le16(quint16(qint16(3000 * std::sin(i * 0.031) + 700 * std::sin(i * 0.17))));
    return wav.left(size);
}

// A table of 32-bit counters, as in a database page or an index.
QByteArray counterTable(qsizetype size)
{
    QByteArray table;
    for (quint32 i = 0; table.size() < size; ++i)
        table += le32(i * 3);
    return table.left(size);
}

} // namespace

class TestContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dataIntoBytesAppends_data();
    void dataIntoBytesAppends();
    void missingHomeIsCreatedPrivate();

    void listKeysMarksSecretKeys();
    void listKeysWithoutAgent();
    void importCountsAndFingerprints_data();
    void importCountsAndFingerprints();
    void exportKeepsOrderOfIds();
    void exportOfEmptyListExportsNothing();
    void deleteRemovesBothParts();
    void deleteOfUnknownKeyChangesNothing_data();
    void deleteOfUnknownKeyChangesNothing();
    void keyDetails_data();
    void keyDetails();
    void keyDetailsOfUnknownId();
    void secretExport_data();
    void secretExport();
    void secretExportImportsIntoFreshHome();

    void encryptRefusesEmptyList_data();
    void encryptRefusesEmptyList();
    void encryptForTwoRecipients();
    void encryptForUntrustedKey();
    void encryptAfterKeysChangedOutside_data();
    void encryptAfterKeysChangedOutside();
    void gpgCommandLineInterop();
    void decryptOfGarbageFails();
    void decryptForAbsentSecretKey();
    void cancelledProviderCancels();
    void passphraseAttempts_data();
    void passphraseAttempts();
    void decryptTellsWhatTheInputHolds_data();
    void decryptTellsWhatTheInputHolds();

    void compressionProbe_data();
    void compressionProbe();
    void encryptBytesCompression_data();
    void encryptBytesCompression();

private:
    QList<Core::Key> listed(const QStringList &ids);

    std::unique_ptr<Core::Context> context;
    QueuedPassphrases provider;
};

void TestContext::initTestCase()
{
    resetPortableFolder();
}

void TestContext::init()
{
    context.reset();
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"),
                         QStringLiteral("carol.pub.asc"), QStringLiteral("dave.sec.asc")});
    provider.reset();
    context = std::make_unique<Core::Context>(engine());
    QVERIFY2(context->setupResult().ok(), qPrintable(context->setupResult().message));
    context->setPassphraseProvider(&provider);
}

void TestContext::cleanupTestCase()
{
    context.reset();
    stopAgent();
}

// The keys of a fresh listing with these primary key ids, in the order given; a null key for
// an id the listing does not have.
QList<Core::Key> TestContext::listed(const QStringList &ids)
{
    const Core::KeyListResult listing = context->listKeys();
    QList<Core::Key> keys;
    for (const QString &id : ids) {
        Core::Key found;
        for (const Core::Key &key : listing.keys) {
            if (key.keyId() == id)
                found = key;
        }
        keys.append(found);
    }
    return keys;
}

void TestContext::dataIntoBytesAppends_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("cancelled");

    QByteArray large(100000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 251);
    QTest::newRow("empty data") << QByteArray("kept") << QByteArray() << false;
    QTest::newRow("appends") << QByteArray("front") << QByteArray("back") << false;
    QTest::newRow("100000 bytes in chunks") << QByteArray() << large << false;
    QTest::newRow("cancelled sink refuses") << QByteArray("front") << QByteArray("back") << true;
}

// Export writes one key after the other into the same bytes; a cancelled sink ends GnuPG's
// output.
void TestContext::dataIntoBytesAppends()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    QFETCH(bool, cancelled);

    QByteArray out = before;
    const std::atomic<bool> cancelFlag{cancelled};
    Core::Data sink = Core::Data::intoBytes(&out);
    QVERIFY(sink.isValid());
    QCOMPARE(sink.error(), gpgme_error_t(0));
    sink.setCancelFlag(&cancelFlag);
    for (qsizetype at = 0; at < content.size(); at += 4096) {
        const qsizetype chunk = qMin<qsizetype>(4096, content.size() - at);
        const ssize_t written = gpgme_data_write(sink.get(), content.constData() + at, size_t(chunk));
        QCOMPARE(written, cancelled ? ssize_t(-1) : ssize_t(chunk));
    }
    QCOMPARE(out, cancelled ? before : before + content);
}

void TestContext::missingHomeIsCreatedPrivate()
{
    context.reset();
    stopAgent();
    QDir(keydbDir()).removeRecursively();
    context = std::make_unique<Core::Context>(engine());
    QVERIFY(context->setupResult().ok());
    QFileInfo home(keydbDir());
    QVERIFY(home.isDir());
    QCOMPARE(home.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
    // GnuPG accepts it: an import into the new keydb lists the key.
    QVERIFY(context->importKeys(readData(QStringLiteral("carol.pub.asc"))).ok());
    QCOMPARE(keyIdsOf(context->listKeys().keys), QStringList{CarolId});
}

// One listing gives the keys and which of them have a secret part, for the whole database or
// for the fingerprints asked for.
void TestContext::listKeysMarksSecretKeys()
{
    const Core::KeyListResult listing = context->listKeys();
    QVERIFY2(listing.ok(), qPrintable(listing.message));
    QVERIFY(listing.patterns.isEmpty());
    QCOMPARE(listing.keys.size(), 4);
    QHash<QString, Core::Key> byId;
    for (const Core::Key &key : listing.keys)
        byId.insert(key.keyId(), key);
    QVERIFY(byId.value(AliceId).hasSecret());
    QVERIFY(byId.value(BobId).hasSecret());
    QVERIFY(byId.value(DaveId).hasSecret());
    QVERIFY(byId.contains(CarolId));
    QVERIFY(!byId.value(CarolId).hasSecret());
    QCOMPARE(byId.value(AliceId).name(), QStringLiteral("Alice Example"));
    QCOMPARE(byId.value(AliceId).email(), QStringLiteral("alice@example.org"));
    // User ids are UTF-8 in OpenPGP.
    QCOMPARE(byId.value(DaveId).name(), QStringLiteral("Dave M\u00fcller"));

    // The command line agrees on the secret keys.
    QStringList secretIds;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")}).split('\n')) {
        if (line.startsWith("sec:"))
            secretIds.append(QString::fromLatin1(line.split(':').value(4)));
    }
    QStringList flagged;
    for (const Core::Key &key : listing.keys) {
        if (key.hasSecret())
            flagged.append(key.keyId());
    }
    secretIds.sort();
    flagged.sort();
    QCOMPARE(flagged, secretIds);

    const QStringList patterns{byId.value(CarolId).fingerprint(), byId.value(BobId).fingerprint()};
    const Core::KeyListResult some = context->listKeys(patterns);
    QVERIFY(some.ok());
    QCOMPARE(some.patterns, patterns);
    QStringList ids = keyIdsOf(some.keys);
    ids.sort();
    QCOMPARE(ids, (QStringList{BobId, CarolId}));
    for (const Core::Key &key : some.keys)
        QCOMPARE(key.hasSecret(), key.keyId() == BobId);
}

// A start after a quit finds no agent: the listing still knows the secret keys, as fast, and
// starts none.
void TestContext::listKeysWithoutAgent()
{
    stopAgent();
    const QString socket = agentSocket();
    QVERIFY(!socket.isEmpty());
    QVERIFY(!QFileInfo::exists(socket));

    const Core::KeyListResult listing = context->listKeys();
    QVERIFY2(listing.ok(), qPrintable(listing.message));
    QStringList secret;
    QStringList publicOnly;
    for (const Core::Key &key : listing.keys)
        (key.hasSecret() ? secret : publicOnly).append(key.keyId());
    secret.sort();
    QStringList expected{AliceId, BobId, DaveId};
    expected.sort();
    QCOMPARE(secret, expected);
    QCOMPARE(publicOnly, QStringList{CarolId});
    QVERIFY2(!QFileInfo::exists(socket), "the listing started an agent");
}

void TestContext::importCountsAndFingerprints_data()
{
    QTest::addColumn<QStringList>("files"); // concatenated
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("considered");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("unchanged");
    QTest::addColumn<int>("secretRead");
    QTest::addColumn<int>("secretImported");
    QTest::addColumn<QStringList>("fingerprintIds");
    QTest::addColumn<int>("keysAfter");

    QTest::newRow("no key at all") << QStringList() << 0 << 0 << 0 << 0 << 0 << 0 << QStringList() << 4;
    QTest::newRow("new public key") << QStringList{QStringLiteral("erin.pub.asc")} << 0 << 1 << 1 << 0 << 0 << 0
                                    << QStringList{ErinId} << 5;
    QTest::newRow("known public key") << QStringList{QStringLiteral("carol.pub.asc")} << 0 << 1 << 0 << 1 << 0 << 0
                                      << QStringList{CarolId} << 4;
    QTest::newRow("new key pair") << QStringList{QStringLiteral("erin.sec.asc")} << 0 << 1 << 1 << 0 << 1 << 1
                                  << QStringList{ErinId} << 5;
    QTest::newRow("known key pair") << QStringList{QStringLiteral("bob.sec.asc")} << 0 << 1 << 0 << 1 << 1 << 0
                                    << QStringList{BobId} << 4;
    QTest::newRow("new and known, in order")
        << QStringList{QStringLiteral("erin.pub.asc"), QStringLiteral("alice.pub.asc")} << 0 << 2 << 1 << 1 << 0 << 0
        << QStringList{ErinId, AliceId} << 5;
}

void TestContext::importCountsAndFingerprints()
{
    QFETCH(QStringList, files);
    QFETCH(int, code);
    QFETCH(int, considered);
    QFETCH(int, imported);
    QFETCH(int, unchanged);
    QFETCH(int, secretRead);
    QFETCH(int, secretImported);
    QFETCH(QStringList, fingerprintIds);
    QFETCH(int, keysAfter);

    QByteArray text;
    for (const QString &file : files)
        text += readData(file);
    if (files.isEmpty())
        text = "this is no key at all\n";
    const Core::ImportResult result = context->importKeys(text);
    QCOMPARE(errorCode(result), code);
    QCOMPARE(result.considered, considered);
    QCOMPARE(result.imported, imported);
    QCOMPARE(result.unchanged, unchanged);
    QCOMPARE(result.secretRead, secretRead);
    QCOMPARE(result.secretImported, secretImported);
    QCOMPARE(idsOfFingerprints(result.fingerprints), fingerprintIds);
    QCOMPARE(context->listKeys().keys.size(), keysAfter);
    for (const QString &id : fingerprintIds)
        QVERIFY(hasPublicKey(id));
    if (secretImported > 0)
        QVERIFY(hasSecretKey(fingerprintIds.first()));
}

void TestContext::exportKeepsOrderOfIds()
{
    const QStringList ids{CarolId, AliceId, DaveId};
    const Core::ExportResult result = context->exportKeys(ids);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(armoredKeyIds(result.data), ids);
    QVERIFY(!result.data.contains("PRIVATE KEY"));
}

// GnuPG exports the whole database for no pattern: nothing asked for is nothing exported.
void TestContext::exportOfEmptyListExportsNothing()
{
    const Core::ExportResult result = context->exportKeys(QStringList());
    QVERIFY(result.data.isEmpty());
}

void TestContext::deleteRemovesBothParts()
{
    const QList<Core::Key> keys = listed({AliceId});
    QVERIFY(!keys.first().isNull());
    QVERIFY(hasSecretKey(AliceId));
    const Core::DeleteResult result = context->deleteKeys(keys);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.deleted, QStringList{keys.first().fingerprint()});
    QVERIFY(result.failed.isEmpty());
    QVERIFY(!hasPublicKey(AliceId));
    QVERIFY(!hasSecretKey(AliceId));
    QVERIFY(hasSecretKey(BobId));
    QCOMPARE(context->listKeys().keys.size(), 3);
}

void TestContext::deleteOfUnknownKeyChangesNothing_data()
{
    QTest::addColumn<QString>("id"); // empty: a null key
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("keysAfter");

    QTest::newRow("null key") << QString() << int(GPG_ERR_INV_VALUE) << 4;
    QTest::newRow("deleted since it was listed") << DaveId << int(GPG_ERR_NO_PUBKEY) << 3;
}

void TestContext::deleteOfUnknownKeyChangesNothing()
{
    QFETCH(QString, id);
    QFETCH(int, code);
    QFETCH(int, keysAfter);

    const Core::Key key = id.isEmpty() ? Core::Key() : listed({id}).first();
    if (!id.isEmpty()) {
        QVERIFY(!key.isNull());
        deleteOutside(id);
    }
    const Core::DeleteResult result = context->deleteKeys({key});
    QCOMPARE(errorCode(result), code);
    QVERIFY(!result.message.isEmpty());
    QVERIFY(result.deleted.isEmpty());
    QCOMPARE(result.failed.size(), 1);
    QCOMPARE(result.failed.first().fingerprint, key.fingerprint());
    QCOMPARE(result.failed.first().reason, errorText(gpgme_err_code_t(code)));
    QCOMPARE(context->listKeys().keys.size(), keysAfter);
    QVERIFY(hasSecretKey(AliceId));
    QVERIFY(hasSecretKey(BobId));
}

void TestContext::keyDetails_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("secret");
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QStringList>("subkeyIds");
    QTest::addColumn<QStringList>("algorithms");
    QTest::addColumn<QString>("encryptionSubkey"); // empty: none
    QTest::addColumn<int>("expiresYear");          // of the primary key; 0: never

    QTest::newRow("pair") << AliceId << true << QStringLiteral("Alice Example <alice@example.org>")
                          << QStringList{AliceId, AliceSubkey}
                          << QStringList{QStringLiteral("EdDSA"), QStringLiteral("ECDH")} << AliceSubkey << 0;
    QTest::newRow("public only, expires")
        << CarolId << false << QStringLiteral("Carol Example <carol@example.org>") << QStringList{CarolId, CarolSubkey}
        << QStringList{QStringLiteral("EdDSA"), QStringLiteral("ECDH")} << CarolSubkey << 2036;
    QTest::newRow("non-ASCII name") << DaveId << true << QStringLiteral("Dave M\u00fcller <dave@example.org>")
                                    << QStringList{DaveId, DaveSubkey}
                                    << QStringList{QStringLiteral("EdDSA"), QStringLiteral("ECDH")} << DaveSubkey << 0;
    QTest::newRow("primary key only") << ErinId << true << QStringLiteral("Erin Example <erin@example.org>")
                                      << QStringList{ErinId} << QStringList{QStringLiteral("EdDSA")} << QString() << 0;
}

void TestContext::keyDetails()
{
    QFETCH(QString, id);
    QFETCH(bool, secret);
    QFETCH(QString, userId);
    QFETCH(QStringList, subkeyIds);
    QFETCH(QStringList, algorithms);
    QFETCH(QString, encryptionSubkey);
    QFETCH(int, expiresYear);

    QVERIFY(context->importKeys(readData(QStringLiteral("erin.sec.asc"))).ok());
    const Core::Key key = listed({id}).first();
    QVERIFY(!key.isNull());
    QCOMPARE(key.hasSecret(), secret);
    QCOMPARE(key.keyId(), id);
    QCOMPARE(key.fingerprint().length(), 40);
    QVERIFY(key.fingerprint().endsWith(id));
    QCOMPARE(key.canEncrypt(), !encryptionSubkey.isEmpty());
    QVERIFY(!key.isExpired() && !key.isRevoked() && !key.isDisabled() && !key.isInvalid());

    const QList<Core::UserId> uids = key.userIds();
    QCOMPARE(uids.size(), 1);
    QCOMPARE(uids.first().name + QStringLiteral(" <") + uids.first().email + QLatin1Char('>'), userId);
    QCOMPARE(uids.first().name, key.name());
    QCOMPARE(uids.first().email, key.email());
    QVERIFY(uids.first().comment.isEmpty());
    QVERIFY(!uids.first().revoked && !uids.first().invalid);

    const QList<Core::Subkey> subkeys = key.subkeys();
    QStringList ids;
    QStringList algos;
    QString encrypting;
    for (const Core::Subkey &sub : subkeys) {
        ids.append(sub.keyId);
        algos.append(sub.algorithm);
        QCOMPARE(sub.length, 255u);
        QVERIFY(sub.fingerprint.endsWith(sub.keyId));
        QVERIFY(sub.created.isValid());
        QVERIFY(!sub.expired && !sub.revoked && !sub.disabled && !sub.invalid);
        if (sub.canEncrypt)
            encrypting = sub.keyId;
    }
    QCOMPARE(ids, subkeyIds);
    QCOMPARE(algos, algorithms);
    QCOMPARE(encrypting, encryptionSubkey);
    QCOMPARE(subkeys.first().fingerprint, key.fingerprint());
    QVERIFY(subkeys.first().canSign);
    QCOMPARE(subkeys.first().created, QDateTime::fromSecsSinceEpoch(primaryRecord(id).value(5).toLongLong()));
    if (expiresYear == 0)
        QVERIFY(!subkeys.first().expires.isValid());
    else
        QCOMPARE(subkeys.first().expires.toUTC().date().year(), expiresYear);
}

void TestContext::keyDetailsOfUnknownId()
{
    const Core::KeyListResult listing = context->listKeys({UnknownId});
    QVERIFY2(listing.ok(), qPrintable(listing.message));
    QVERIFY(listing.keys.isEmpty());
    QVERIFY(context->lookUp({UnknownId, QStringLiteral("nobody@example.org")}).isEmpty());
    QCOMPARE(keyIdsOf(context->lookUp({CarolId, UnknownId, AliceId})), (QStringList{CarolId, AliceId}));
}

void TestContext::secretExport_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("requests");

    QTest::newRow("public key only") << CarolId << QStringList() << int(GPG_ERR_NO_SECKEY) << 0;
    QTest::newRow("no passphrase") << AliceId << QStringList() << 0 << 0;
    QTest::newRow("passphrase given") << BobId << QStringList{BobPassphrase} << 0 << 1;
    QTest::newRow("passphrase cancelled")
        << BobId << QStringList{QueuedPassphrases::Cancel} << int(GPG_ERR_CANCELED) << 1;
}

void TestContext::secretExport()
{
    QFETCH(QString, id);
    QFETCH(QStringList, answers);
    QFETCH(int, code);
    QFETCH(int, requests);

    provider.answers = answers;
    const Core::Key key = listed({id}).first();
    QVERIFY(!key.isNull());
    const Core::ExportResult result = context->exportSecretKey(key.fingerprint());
    QCOMPARE(errorCode(result), code);
    QCOMPARE(result.cancelled, code == GPG_ERR_CANCELED);
    QCOMPARE(provider.requests.size(), requests);
    QVERIFY(provider.answers.isEmpty());
    if (code != 0) {
        QCOMPARE(result.message, errorText(gpgme_err_code_t(code)));
        QVERIFY(result.data.isEmpty());
        return;
    }
    QVERIFY(result.data.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    QVERIFY(result.data.trimmed().endsWith("-----END PGP PRIVATE KEY BLOCK-----"));
    if (requests > 0)
        QVERIFY(provider.requests.first().userIdHint.contains(QStringLiteral("Bob Example <bob@example.org>")));
}

// What the program exports is a key another GnuPG takes as a secret key.
void TestContext::secretExportImportsIntoFreshHome()
{
    const Core::Key alice = listed({AliceId}).first();
    const Core::ExportResult result = context->exportSecretKey(alice.fingerprint());
    QVERIFY2(result.ok(), qPrintable(result.message));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    auto gpg = [&home](const QStringList &args, const QByteArray &input) {
        QProcess process;
        process.start(appDir() + QStringLiteral("/bin/gpg"),
                      QStringList{QStringLiteral("--homedir"), home.path(), QStringLiteral("--batch")} + args);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(120000);
        return qMakePair(process.exitCode(), process.readAllStandardOutput());
    };
    const auto imported = gpg({QStringLiteral("--import")}, result.data);
    const auto secrets = gpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")}, QByteArray());
    QProcess::execute(QStringLiteral(SEALPAD_TEST_GPGCONF), {QStringLiteral("--homedir"), home.path(),
                                                             QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    QCOMPARE(imported.first, 0);
    QCOMPARE(secrets.first, 0);
    QStringList secretIds;
    for (const QByteArray &line : secrets.second.split('\n')) {
        if (line.startsWith("sec:") || line.startsWith("ssb:"))
            secretIds.append(QString::fromLatin1(line.split(':').value(4)));
    }
    QCOMPARE(secretIds, (QStringList{AliceId, AliceSubkey}));
}

void TestContext::encryptRefusesEmptyList_data()
{
    QTest::addColumn<QString>("recipients");
    QTest::newRow("empty list") << QStringLiteral("none");
    QTest::newRow("null keys") << QStringLiteral("null");
    QTest::newRow("ids not in the database") << QStringLiteral("unknown");
}

// GPGME turns an empty recipient set into symmetric encryption, which would ask for a
// passphrase and seal the text with it: the context refuses before GnuPG runs.
void TestContext::encryptRefusesEmptyList()
{
    QFETCH(QString, recipients);

    QList<Core::Key> keys;
    if (recipients == QLatin1String("null"))
        keys = {Core::Key(), Core::Key()};
    else if (recipients == QLatin1String("unknown"))
        keys = context->lookUp({UnknownId, QStringLiteral("nobody@example.org")});
    QCOMPARE(keys.size(), recipients == QLatin1String("null") ? 2 : 0);

    provider.answers = {QStringLiteral("a symmetric passphrase")};
    const Core::EncryptResult result = context->encryptBytes(keys, "text");
    QCOMPARE(errorCode(result), int(GPG_ERR_NO_PUBKEY));
    QCOMPARE(result.message, errorText(GPG_ERR_NO_PUBKEY));
    QVERIFY(!result.cancelled);
    QVERIFY(result.output.isEmpty());
    QVERIFY(provider.requests.isEmpty());

    QByteArray written("stale");
    Core::Data in = Core::Data::fromBytes(QByteArray("text"));
    Core::Data out = Core::Data::intoBytes(&written);
    QCOMPARE(errorCode(context->encrypt(keys, in, out)), int(GPG_ERR_NO_PUBKEY));
    QCOMPARE(written, QByteArray("stale"));
    QVERIFY(provider.requests.isEmpty());
}

void TestContext::encryptForTwoRecipients()
{
    const QByteArray plain("two readers, one message\n");
    const QList<Core::Key> keys = listed({AliceId, DaveId});
    QByteArray message;
    {
        Core::Data in = Core::Data::fromBytes(plain);
        Core::Data out = Core::Data::intoBytes(&message);
        const Core::EncryptResult result = context->encrypt(keys, in, out);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QVERIFY(result.refused.isEmpty());
    }
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    QCOMPARE(recipientsOf(message), (QStringList{DaveSubkey, AliceSubkey}));

    const Core::DecryptResult decrypted = context->decryptBytes(message);
    QVERIFY2(decrypted.ok(), qPrintable(decrypted.message));
    QCOMPARE(decrypted.output, plain);
    QStringList recipients = decrypted.recipientKeyIds;
    recipients.sort();
    QCOMPARE(recipients, (QStringList{DaveSubkey, AliceSubkey}));

    // Each secret key alone decrypts it.
    // In batch mode GnuPG deletes a secret key only by fingerprint.
    runGpg({QStringLiteral("--delete-secret-keys"), keys.last().fingerprint()});
    QVERIFY(!hasSecretKey(DaveId));
    int code = -1;
    QCOMPARE(gpgDecrypt(message, QString(), &code), plain);
    QCOMPARE(code, 0);
    resetPortableFolder({QStringLiteral("dave.sec.asc")});
    QCOMPARE(gpgDecrypt(message, QString(), &code), plain);
    QCOMPARE(code, 0);
}

void TestContext::encryptForUntrustedKey()
{
    const Core::EncryptResult result = context->encryptBytes(listed({CarolId}), "for carol");
    QVERIFY2(result.ok(), qPrintable(result.message));
    QVERIFY(result.refused.isEmpty());
    QCOMPARE(recipientsOf(result.output), QStringList{CarolSubkey});
}

void TestContext::encryptAfterKeysChangedOutside_data()
{
    QTest::addColumn<QStringList>("recipients"); // ids, or keys made here: "expired", "revoked", "usable"
    QTest::addColumn<QStringList>("changes");    // behind the context's back: "delete ID", "revoke", "renew"
    QTest::addColumn<QStringList>("refused");    // in the order given; "" for a key not listed at all
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<QStringList>("sessionKeysFor"); // when it succeeds

    const QString expired = QStringLiteral("expired");
    const QString revoked = QStringLiteral("revoked");
    const QString usable = QStringLiteral("usable");
    const int notFound = GPG_ERR_NO_PUBKEY;
    QTest::newRow("nothing changed") << QStringList{AliceId} << QStringList() << QStringList() << QList<int>()
                                     << QStringList{AliceSubkey};
    QTest::newRow("expired") << QStringList{AliceId, expired} << QStringList() << QStringList{expired}
                             << QList<int>{GPG_ERR_KEY_EXPIRED} << QStringList();
    QTest::newRow("revoked") << QStringList{revoked, AliceId} << QStringList() << QStringList{revoked}
                             << QList<int>{GPG_ERR_CERT_REVOKED} << QStringList();
    QTest::newRow("sign-only") << QStringList{ErinId} << QStringList() << QStringList{ErinId}
                               << QList<int>{GPG_ERR_WRONG_KEY_USAGE} << QStringList();
    QTest::newRow("one of two deleted") << QStringList{AliceId, DaveId}
                                        << QStringList{QStringLiteral("delete ") + DaveId} << QStringList{DaveId}
                                        << QList<int>{notFound} << QStringList();
    QTest::newRow("both deleted") << QStringList{AliceId, DaveId}
                                  << QStringList{QStringLiteral("delete ") + AliceId,
                                                 QStringLiteral("delete ") + DaveId}
                                  << QStringList{AliceId, DaveId} << QList<int>{notFound, notFound} << QStringList();
    QTest::newRow("the only one deleted") << QStringList{CarolId} << QStringList{QStringLiteral("delete ") + CarolId}
                                          << QStringList{CarolId} << QList<int>{notFound} << QStringList();
    QTest::newRow("not listed at all") << QStringList{AliceId, UnknownId} << QStringList() << QStringList{QString()}
                                       << QList<int>{notFound} << QStringList();
    // GnuPG would stop at the first of them: all are named at once.
    QTest::newRow("every kind at once") << QStringList{expired, AliceId, revoked, ErinId, DaveId}
                                        << QStringList{QStringLiteral("delete ") + DaveId}
                                        << QStringList{expired, revoked, ErinId, DaveId}
                                        << QList<int>{GPG_ERR_KEY_EXPIRED, GPG_ERR_CERT_REVOKED,
                                                      GPG_ERR_WRONG_KEY_USAGE, notFound}
                                        << QStringList();
    // The listing is older than the key database: the fresh records count.
    QTest::newRow("revoked since listed") << QStringList{AliceId, usable} << QStringList{QStringLiteral("revoke")}
                                          << QStringList{usable} << QList<int>{GPG_ERR_CERT_REVOKED} << QStringList();
    QTest::newRow("renewed since listed") << QStringList{expired, AliceId} << QStringList{QStringLiteral("renew")}
                                          << QStringList() << QList<int>() << QStringList{AliceSubkey, expired};
}

// Nothing is ever encrypted for fewer keys than were chosen: a key that cannot be used, or is
// no longer there, is named with its reason, and GnuPG writes nothing.
void TestContext::encryptAfterKeysChangedOutside()
{
    QFETCH(QStringList, recipients);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, refused);
    QFETCH(QList<int>, reasons);
    QFETCH(QStringList, sessionKeysFor);

    QVERIFY(context->importKeys(readData(QStringLiteral("erin.pub.asc"))).ok());
    // Keys made here stand in the table under their kind.
    QHash<QString, QString> made;
    for (const QString &kind : {QStringLiteral("expired"), QStringLiteral("revoked"), QStringLiteral("usable")}) {
        if (!recipients.contains(kind))
            continue;
        const NewKey state = kind == QLatin1String("expired")   ? NewKey::Expired
                             : kind == QLatin1String("revoked") ? NewKey::Revoked
                                                                : NewKey::Usable;
        const QString fingerprint = makeKey(QStringLiteral("Key %1 <%1@example.org>").arg(kind), state);
        QVERIFY2(!fingerprint.isEmpty(), qPrintable(kind));
        made.insert(kind, fingerprint);
    }
    auto idOf = [&made](const QString &entry) { return made.contains(entry) ? made.value(entry).right(16) : entry; };
    QStringList ids;
    for (const QString &r : std::as_const(recipients))
        ids.append(idOf(r));
    const QList<Core::Key> keys = listed(ids);

    for (const QString &change : std::as_const(changes)) {
        if (change.startsWith(QLatin1String("delete "))) {
            deleteOutside(change.mid(7));
        } else if (change == QLatin1String("revoke")) {
            QVERIFY(revokeKey(made.value(QStringLiteral("usable"))));
        } else if (change == QLatin1String("renew")) {
            const QString fingerprint = made.value(QStringLiteral("expired"));
            const QStringList loopback{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                                       QStringLiteral("--passphrase"), QString()};
            int code = -1;
            runGpg(loopback + QStringList{QStringLiteral("--quick-set-expire"), fingerprint, QStringLiteral("1y")},
                   QByteArray(), &code);
            QCOMPARE(code, 0);
            runGpg(loopback + QStringList{QStringLiteral("--quick-set-expire"), fingerprint, QStringLiteral("1y"),
                                          QStringLiteral("*")},
                   QByteArray(), &code);
            QCOMPARE(code, 0);
        }
    }
    const QByteArray plain("listed a while ago\n");
    const Core::EncryptResult result = context->encryptBytes(keys, plain);
    QVERIFY(provider.requests.isEmpty());
    QStringList refusedIds;
    QList<int> refusedReasons;
    for (const Core::RefusedRecipient &r : result.refused) {
        refusedIds.append(r.fingerprint.right(16));
        refusedReasons.append(int(gpgme_err_code(r.code)));
        QCOMPARE(r.reason, errorText(gpgme_err_code(r.code)));
        // The key as it was chosen, also when it is gone: the user learns whose it was.
        QCOMPARE(r.key.fingerprint(), r.fingerprint);
    }
    QStringList expectedIds;
    for (const QString &r : std::as_const(refused))
        expectedIds.append(idOf(r));
    QCOMPARE(refusedIds, expectedIds);
    QCOMPARE(refusedReasons, reasons);
    for (const Core::RefusedRecipient &r : result.refused) {
        const int at = int(ids.indexOf(r.fingerprint.right(16)));
        if (at >= 0)
            QCOMPARE(r.key.name(), keys.at(at).name());
    }
    if (!refused.isEmpty()) {
        QCOMPARE(errorCode(result), int(GPG_ERR_UNUSABLE_PUBKEY));
        QCOMPARE(result.message, errorText(GPG_ERR_UNUSABLE_PUBKEY));
        QVERIFY(result.output.isEmpty());
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.message));
    QStringList sessionKeys;
    for (const QString &entry : std::as_const(sessionKeysFor)) {
        if (!made.contains(entry)) {
            sessionKeys.append(entry);
            continue;
        }
        for (const Core::Subkey &sub : listed({idOf(entry)}).first().subkeys()) {
            if (sub.canEncrypt)
                sessionKeys.append(sub.keyId);
        }
    }
    sessionKeys.sort();
    QCOMPARE(recipientsOf(result.output), sessionKeys);
    QCOMPARE(gpgDecrypt(result.output), plain);
}

void TestContext::gpgCommandLineInterop()
{
    const QByteArray plain("from the command line \xe2\x82\xac\n");
    const QByteArray message = gpgEncrypt(plain, {AliceId});
    QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
    const Core::DecryptResult decrypted = context->decryptBytes(message);
    QVERIFY2(decrypted.ok(), qPrintable(decrypted.message));
    QCOMPARE(decrypted.output, plain);
    QCOMPARE(decrypted.recipientKeyIds, QStringList{AliceSubkey});
    QVERIFY(decrypted.unsupportedAlgorithm.isEmpty());

    // And the other way round.
    const Core::EncryptResult encrypted = context->encryptBytes(listed({AliceId}), plain);
    QVERIFY2(encrypted.ok(), qPrintable(encrypted.message));
    int code = -1;
    QCOMPARE(gpgDecrypt(encrypted.output, QString(), &code), plain);
    QCOMPARE(code, 0);
}

void TestContext::decryptOfGarbageFails()
{
    const Core::DecryptResult result =
        context->decryptBytes("-----BEGIN PGP MESSAGE-----\n\nnot really\n-----END PGP MESSAGE-----\n");
    QCOMPARE(errorCode(result), int(GPG_ERR_NO_DATA));
    QCOMPARE(result.message, errorText(GPG_ERR_NO_DATA));
    QVERIFY(!result.cancelled);
    QVERIFY(result.output.isEmpty());
    QVERIFY(result.recipientKeyIds.isEmpty());
    QVERIFY(provider.requests.isEmpty());
}

void TestContext::decryptForAbsentSecretKey()
{
    const Core::DecryptResult result = context->decryptBytes(gpgEncrypt("for carol only", {CarolId}));
    QCOMPARE(errorCode(result), int(GPG_ERR_NO_SECKEY));
    QCOMPARE(result.message, errorText(GPG_ERR_NO_SECKEY));
    QVERIFY(!result.cancelled);
    QVERIFY(result.output.isEmpty());
    QCOMPARE(result.recipientKeyIds, QStringList{CarolSubkey});
    QVERIFY(provider.requests.isEmpty());
}

void TestContext::cancelledProviderCancels()
{
    provider.answers = {QueuedPassphrases::Cancel};
    const Core::DecryptResult result = context->decryptBytes(gpgEncrypt("for bob", {BobId}));
    QVERIFY(result.cancelled);
    QVERIFY(!result.ok());
    QCOMPARE(errorCode(result), int(GPG_ERR_CANCELED));
    QVERIFY(result.output.isEmpty());
    QCOMPARE(provider.requests.size(), 1);
    QVERIFY2(provider.requests.first().userIdHint.contains(QStringLiteral("Bob Example <bob@example.org>")),
             qPrintable(provider.requests.first().userIdHint));
    QVERIFY(provider.requests.first().userIdHint.startsWith(provider.requests.first().keyId + QLatin1Char(' ')));
    QVERIFY(!provider.requests.first().previousWasBad);
}

void TestContext::passphraseAttempts_data()
{
    QTest::addColumn<QString>("operation"); // decrypt | symmetric | export
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("requests");

    const QString wrong = QStringLiteral("not it");
    const QString cancel = QueuedPassphrases::Cancel;
    const QString symmetric = QStringLiteral("sym-secret");
    QTest::newRow("decrypt: right at once") << "decrypt" << QStringList{BobPassphrase} << 0 << 1;
    QTest::newRow("decrypt: wrong, then right") << "decrypt" << QStringList{wrong, BobPassphrase} << 0 << 2;
    QTest::newRow("decrypt: wrong twice, then right")
        << "decrypt" << QStringList{wrong, wrong, BobPassphrase} << 0 << 3;
    QTest::newRow("decrypt: three wrong")
        << "decrypt" << QStringList{wrong, wrong, wrong, BobPassphrase} << int(GPG_ERR_BAD_PASSPHRASE) << 3;
    QTest::newRow("decrypt: wrong, then cancelled")
        << "decrypt" << QStringList{wrong, cancel} << int(GPG_ERR_CANCELED) << 2;
    QTest::newRow("symmetric: wrong, then right") << "symmetric" << QStringList{wrong, symmetric} << 0 << 2;
    QTest::newRow("symmetric: three wrong")
        << "symmetric" << QStringList{wrong, wrong, wrong} << int(GPG_ERR_BAD_PASSPHRASE) << 3;
    QTest::newRow("export: wrong, then right") << "export" << QStringList{wrong, BobPassphrase} << 0 << 2;
    QTest::newRow("export: three wrong") << "export" << QStringList{wrong, wrong, wrong, BobPassphrase}
                                         << int(GPG_ERR_BAD_PASSPHRASE) << 3;
}

// GnuPG 2.2 takes one passphrase per run from a loopback client: after a wrong one the
// context runs GnuPG again, and the next question says that the last answer was wrong, up to
// three questions in all. Each question says what it is for.
void TestContext::passphraseAttempts()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, answers);
    QFETCH(int, code);
    QFETCH(int, requests);

    const QByteArray plain("for bob\n");
    provider.answers = answers;
    QByteArray output;
    Core::Result result;
    if (operation == QLatin1String("export")) {
        const Core::ExportResult exported = context->exportSecretKey(listed({BobId}).first().fingerprint());
        result = exported;
        output = exported.data;
    } else {
        const QByteArray message =
            operation == QLatin1String("symmetric")
                ? runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                          QStringLiteral("sym-secret"), QStringLiteral("--armor"), QStringLiteral("--symmetric")},
                         plain)
                : gpgEncrypt(plain, {BobId});
        QVERIFY(message.startsWith("-----BEGIN PGP MESSAGE-----"));
        const Core::DecryptResult decrypted = context->decryptBytes(message);
        result = decrypted;
        output = decrypted.output;
        if (operation == QLatin1String("decrypt"))
            QCOMPARE(decrypted.recipientKeyIds, QStringList{BobSubkey});
    }
    QCOMPARE(errorCode(result), code);
    QCOMPARE(result.message, code ? errorText(gpgme_err_code_t(code)) : QString());
    QCOMPARE(result.cancelled, code == GPG_ERR_CANCELED);
    QCOMPARE(provider.requests.size(), requests);
    QCOMPARE(provider.answers.size(), answers.size() - requests);
    for (int i = 0; i < requests; ++i) {
        const Core::PassphraseRequest &request = provider.requests.at(i);
        QCOMPARE(request.previousWasBad, i > 0);
        QCOMPARE(request.purpose, operation == QLatin1String("export") ? Core::PassphraseRequest::ExportSecretKey
                                                                       : Core::PassphraseRequest::Decrypt);
        QCOMPARE(request.symmetric, operation == QLatin1String("symmetric"));
        if (request.symmetric) {
            QVERIFY(request.userIdHint.isEmpty());
            QVERIFY(request.keyId.isEmpty());
            continue;
        }
        // Decryption unlocks the encryption subkey, an export the primary key first.
        QCOMPARE(request.keyId, operation == QLatin1String("export") ? BobId : BobSubkey);
        QCOMPARE(request.primaryKeyId, BobId);
        QCOMPARE(request.userId, QStringLiteral("Bob Example <bob@example.org>"));
        QCOMPARE(request.userIdHint, request.keyId + QLatin1Char(' ') + request.userId);
    }
    // GnuPG said a passphrase was wrong: the provider forgets it before the next question.
    QCOMPARE(provider.forgotten.size(), requests - 1);
    for (const QString &forgotten : std::as_const(provider.forgotten))
        QCOMPARE(forgotten, provider.requests.first().keyId);
    if (code != 0) {
        QVERIFY(output.isEmpty());
        return;
    }
    if (operation == QLatin1String("export")) {
        // The whole key: GnuPG goes on with the subkey after a wrong passphrase for the primary key.
        const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, output);
        QVERIFY2(packets.contains(":secret key packet:") && packets.contains(":secret sub key packet:"),
                 packets.constData());
    } else
        QCOMPARE(output, plain);
}

void TestContext::decryptTellsWhatTheInputHolds_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("kind"); // Core::DecryptResult::Input

    QTest::newRow("clear-signed") << "clear-signed" << int(Core::DecryptResult::SignedInput);
    QTest::newRow("clear-signed after a greeting") << "greeting" << int(Core::DecryptResult::SignedInput);
    QTest::newRow("signed, armoured") << "signed" << int(Core::DecryptResult::SignedInput);
    QTest::newRow("signed, binary") << "signed binary" << int(Core::DecryptResult::SignedInput);
    QTest::newRow("plain text") << "plain" << int(Core::DecryptResult::NoMessageInput);
    QTest::newRow("empty") << "empty" << int(Core::DecryptResult::NoMessageInput);
    QTest::newRow("a public key") << "key" << int(Core::DecryptResult::NoMessageInput);
    QTest::newRow("a detached signature") << "detached" << int(Core::DecryptResult::NoMessageInput);
    // An encrypted message whose armour is damaged is one still, and GnuPG's report stands.
    QTest::newRow("encrypted, damaged checksum") << "damaged" << int(Core::DecryptResult::EncryptedInput);
}

// "No data" from GnuPG means nothing to decrypt; the result says whether the input is signed
// instead, or holds no message at all.
void TestContext::decryptTellsWhatTheInputHolds()
{
    QFETCH(QString, content);
    QFETCH(int, kind);

    const QStringList signer{QStringLiteral("--local-user"), AliceId, QStringLiteral("--armor")};
    const QByteArray text("signed, not sealed\n");
    QByteArray input;
    if (content == QLatin1String("clear-signed") || content == QLatin1String("greeting"))
        input = runGpg(signer + QStringList{QStringLiteral("--clearsign")}, text);
    else if (content == QLatin1String("signed"))
        input = runGpg(signer + QStringList{QStringLiteral("--sign")}, text);
    else if (content == QLatin1String("signed binary"))
        input = runGpg({QStringLiteral("--local-user"), AliceId, QStringLiteral("--sign")}, text);
    else if (content == QLatin1String("plain"))
        input = "Dear Bob, nothing secret here.\n";
    else if (content == QLatin1String("key"))
        input = readData(QStringLiteral("carol.pub.asc"));
    else if (content == QLatin1String("detached"))
        input = runGpg(signer + QStringList{QStringLiteral("--detach-sign")}, text);
    else if (content == QLatin1String("damaged"))
        input = gpgEncrypt(text, {AliceId});
    if (content == QLatin1String("greeting"))
        input.prepend("Hello Bob,\n\n");
    if (content == QLatin1String("damaged")) {
        const qsizetype checksum = input.indexOf("\n=") + 2;
        QVERIFY(checksum > 2);
        input[checksum] = input.at(checksum) == 'A' ? 'B' : 'A';
    }
    QCOMPARE(input.isEmpty(), content == QLatin1String("empty"));

    const Core::DecryptResult result = context->decryptBytes(input);
    QCOMPARE(errorCode(result), int(GPG_ERR_NO_DATA));
    QVERIFY(result.recipientKeyIds.isEmpty());
    QVERIFY(result.output.isEmpty());
    QCOMPARE(int(result.input), kind);
    QVERIFY(provider.requests.isEmpty());

    // Through a file descriptor, as the file dialog decrypts.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("input")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(input), input.size());
    QVERIFY(file.seek(0));
    QByteArray sink;
    Core::Data in = Core::Data::onFd(file.handle());
    Core::Data out = Core::Data::intoBytes(&sink);
    const Core::DecryptResult fromFile = context->decrypt(in, out);
    QCOMPARE(errorCode(fromFile), int(GPG_ERR_NO_DATA));
    QCOMPARE(int(fromFile.input), kind);
}

void TestContext::compressionProbe_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<bool>("compressed");

    const qsizetype full = CompressionProbe::SampleSize;
    QTest::newRow("gzip") << gzipFile() << true;
    QTest::newRow("zip") << zipFile() << true;
    QTest::newRow("png") << pngFile() << true;
    QTest::newRow("jpeg") << jpegFile() << true;
    QTest::newRow("random bytes") << randomBytes(full, 11) << true;
    QTest::newRow("text") << letterText(full) << false;
    QTest::newRow("pcm audio") << wavFile(full) << false;
    QTest::newRow("table of counters") << counterTable(full) << false;
    QTest::newRow("tiny random sample") << randomBytes(200, 5) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestContext::compressionProbe()
{
    QFETCH(QByteArray, sample);
    QFETCH(bool, compressed);
    QCOMPARE(CompressionProbe::looksCompressed(sample), compressed);
}

void TestContext::encryptBytesCompression_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("compressed") << true;
    QTest::newRow("not compressed") << false;
}

// Whatever the choice, the message is one GnuPG reads; the packet list shows the choice.
void TestContext::encryptBytesCompression()
{
    QFETCH(bool, compress);

    const QByteArray plain = letterText(20000);
    const Core::EncryptResult result = context->encryptBytes(listed({AliceId}), plain, compress);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.compressed, compress);
    int code = -1;
    QCOMPARE(gpgDecrypt(result.output, QString(), &code), plain);
    QCOMPARE(code, 0);
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, result.output);
    QVERIFY2(packets.contains(":literal data packet:"), packets.constData());
    QCOMPARE(packets.contains(":compressed packet:"), compress);
}

QTEST_GUILESS_MAIN(TestContext)
#include "tst_context.moc"
