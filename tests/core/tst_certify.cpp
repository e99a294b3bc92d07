#include "certification.h"
#include "context.h"
#include "keyserverfixture.h"
#include "passphraseprovider.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

const QString Friend = QStringLiteral("Friend <friend@example.org>");
const QString FriendWork = QStringLiteral("Friend at Work <friend@work.example>");

// The "sig" and "rev" records of `--check-sigs` by the key `signerId` on the user id `userId`:
// each record's type and validity field, "sig!" for a good certification.
QStringList checkedSignatures(const QByteArray &colons, const QString &userId, const QString &signerId)
{
    QStringList found;
    bool inUid = false;
    for (const QByteArray &line : colons.split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.value(0) == "uid") {
            inUid = QString::fromUtf8(fields.value(9)) == userId;
        } else if (fields.value(0) == "sub") {
            inUid = false;
        } else if (inUid && (fields.value(0) == "sig" || fields.value(0) == "rev") &&
                   QString::fromLatin1(fields.value(4)) == signerId) {
            found.append(QString::fromLatin1(fields.value(0) + fields.value(1)));
        }
    }
    return found;
}

} // namespace

class TestCertify : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void certify_data();
    void certify();
    void revokedCertificationSeenRevoked();
    void cancelledPassphraseCertifiesNothing();
    void ownerTrust_data();
    void ownerTrust();

private:
    Core::Key listed(const QString &fingerprint);
    // The friend's key made in the peer home and imported here, as a user gets it.
    QString importFriend(const QStringList &userIds);

    std::unique_ptr<Core::Context> context;
    std::unique_ptr<PeerGpg> peer;
    QueuedPassphrases provider;
};

void TestCertify::init()
{
    context.reset();
    peer.reset();
    resetPortableFolder(
        {QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc"), QStringLiteral("carol.pub.asc")});
    provider = QueuedPassphrases();
    // The fixture's own keys as a restored backup leaves them, then trusted as generated ones are.
    int code = -1;
    runGpg({QStringLiteral("--import-ownertrust")},
           listed(AliceId).fingerprint().toLatin1() + ":6:\n" + listed(BobId).fingerprint().toLatin1() + ":6:\n",
           &code);
    QCOMPARE(code, 0);
    context = std::make_unique<Core::Context>(engine());
    QVERIFY(context->setupResult().ok());
    context->setPassphraseProvider(&provider);
    peer = std::make_unique<PeerGpg>();
}

void TestCertify::cleanupTestCase()
{
    context.reset();
    peer.reset();
    stopAgent();
}

Core::Key TestCertify::listed(const QString &id)
{
    Core::Context ctx(engine());
    const QList<Core::Key> keys = ctx.lookUp({id});
    return keys.isEmpty() ? Core::Key() : keys.first();
}

QString TestCertify::importFriend(const QStringList &userIds)
{
    const QString fingerprint = peer->makeKey(userIds.first());
    for (const QString &more : userIds.mid(1))
        peer->run({QStringLiteral("--quick-add-uid"), fingerprint, more});
    int code = -1;
    runGpg({QStringLiteral("--import")},
           peer->run({QStringLiteral("--armor"), QStringLiteral("--export"), fingerprint}), &code);
    return code == 0 ? fingerprint : QString();
}

void TestCertify::certify_data()
{
    QTest::addColumn<QString>("signerId");
    QTest::addColumn<QStringList>("passphrases");
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("expiryDays");
    QTest::addColumn<QStringList>("chosen"); // empty: every user id

    const QStringList all{Friend, FriendWork};
    QTest::newRow("local, every user id") << AliceId << QStringList() << true << 0 << QStringList();
    QTest::newRow("exportable, every user id") << AliceId << QStringList() << false << 0 << QStringList();
    QTest::newRow("exportable, one user id, expires")
        << AliceId << QStringList() << false << 30 << QStringList{FriendWork};
    // The fixture's agent keeps no passphrase: GnuPG asks again for each user id it certifies.
    QTest::newRow("by a key with a passphrase, wrong one first")
        << BobId << QStringList{QStringLiteral("wrong"), BobPassphrase, BobPassphrase} << true << 0 << all;
}

// A friend's key certified here becomes fully valid; only an exportable certification goes
// along with an export, and the friend's gpg checks it.
void TestCertify::certify()
{
    QFETCH(QString, signerId);
    QFETCH(QStringList, passphrases);
    QFETCH(bool, local);
    QFETCH(int, expiryDays);
    QFETCH(QStringList, chosen);

    const QString fingerprint = importFriend({Friend, FriendWork});
    QVERIFY(!fingerprint.isEmpty());
    const Core::Key before = listed(fingerprint);
    for (const Core::UserId &uid : before.userIds())
        QVERIFY(uid.validity < Core::Validity::Marginal);

    const Core::Key signer = listed(signerId);
    provider.answers = passphrases;
    const QDateTime expires = expiryDays > 0 ? QDateTime::currentDateTimeUtc().addDays(expiryDays) : QDateTime();
    const Core::Result result = context->certifyKey(before, signer, chosen, local, expires);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(provider.requests.size(), passphrases.size());
    for (int i = 0; i < provider.requests.size(); ++i) {
        QCOMPARE(provider.requests.at(i).purpose, Core::PassphraseRequest::Certify);
        QCOMPARE(provider.requests.at(i).primaryKeyId, signerId);
        QCOMPARE(provider.requests.at(i).previousWasBad, i > 0 && passphrases.at(i - 1) == QLatin1String("wrong"));
    }

    const QStringList certifiedIds = chosen.isEmpty() ? QStringList{Friend, FriendWork} : chosen;
    for (const Core::UserId &uid : listed(fingerprint).userIds())
        QCOMPARE(uid.validity == Core::Validity::Full, certifiedIds.contains(uid.text));

    const Core::CertificationListResult certifications = context->listCertifications(fingerprint);
    QVERIFY(certifications.ok());
    QCOMPARE(certifications.certifications.size(), certifiedIds.size());
    for (const Core::Certification &c : certifications.certifications) {
        QVERIFY(certifiedIds.contains(c.userId));
        QCOMPARE(c.signerKeyId, signerId);
        QCOMPARE(c.exportable, !local);
        QVERIFY(!c.revoked);
        if (expiryDays > 0)
            QVERIFY(qAbs(c.expires.secsTo(expires)) < 120);
        else
            QVERIFY(!c.expires.isValid());
    }

    // The friend's own key database, after the key came back from here with the signer's key.
    int code = -1;
    peer->run({QStringLiteral("--import")},
              runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), signerId, fingerprint}), &code);
    QCOMPARE(code, 0);
    const QByteArray checked =
        peer->run({QStringLiteral("--with-colons"), QStringLiteral("--check-sigs"), fingerprint});
    for (const QString &userId : {Friend, FriendWork}) {
        const QStringList expected =
            !local && certifiedIds.contains(userId) ? QStringList{QStringLiteral("sig!")} : QStringList();
        QCOMPARE(checkedSignatures(checked, userId, signerId), expected);
    }
}

void TestCertify::revokedCertificationSeenRevoked()
{
    const QString fingerprint = importFriend({Friend, FriendWork});
    const Core::Key signer = listed(AliceId);
    QVERIFY(context->certifyKey(listed(fingerprint), signer, {}, false).ok());
    // GnuPG refuses a revocation made in the same second as what it revokes.
    QTest::qWait(1100);
    const Core::Result revoked = context->revokeCertification(listed(fingerprint), signer, {Friend});
    QVERIFY2(revoked.ok(), qPrintable(revoked.message));

    const Core::CertificationListResult listing = context->listCertifications(fingerprint);
    QVERIFY(listing.ok());
    QCOMPARE(listing.certifications.size(), 2);
    for (const Core::Certification &c : listing.certifications)
        QCOMPARE(c.revoked, c.userId == Friend);
    for (const Core::UserId &uid : listed(fingerprint).userIds())
        QCOMPARE(uid.validity == Core::Validity::Full, uid.text == FriendWork);

    int code = -1;
    peer->run({QStringLiteral("--import")},
              runGpg({QStringLiteral("--armor"), QStringLiteral("--export"), AliceId, fingerprint}), &code);
    QCOMPARE(code, 0);
    const QByteArray checked =
        peer->run({QStringLiteral("--with-colons"), QStringLiteral("--check-sigs"), fingerprint});
    QStringList onFriend = checkedSignatures(checked, Friend, AliceId);
    onFriend.sort();
    QCOMPARE(onFriend, (QStringList{QStringLiteral("rev!"), QStringLiteral("sig!")}));
    QCOMPARE(checkedSignatures(checked, FriendWork, AliceId), QStringList{QStringLiteral("sig!")});

    // Certified again after all: the user id is valid once more.
    QTest::qWait(1100);
    QVERIFY(context->certifyKey(listed(fingerprint), signer, {Friend}, true).ok());
    for (const Core::UserId &uid : listed(fingerprint).userIds())
        QCOMPARE(uid.validity, Core::Validity::Full);
    for (const Core::Certification &c : context->listCertifications(fingerprint).certifications)
        QVERIFY2(!c.revoked, qPrintable(c.userId));
}

void TestCertify::cancelledPassphraseCertifiesNothing()
{
    const QString fingerprint = importFriend({Friend});
    const Core::Result result = context->certifyKey(listed(fingerprint), listed(BobId), {}, true);
    QVERIFY(result.cancelled);
    QCOMPARE(provider.requests.size(), 1);
    QVERIFY(context->listCertifications(fingerprint).certifications.isEmpty());
    QVERIFY(listed(fingerprint).userIds().first().validity < Core::Validity::Marginal);
}

void TestCertify::ownerTrust_data()
{
    // Owner trust as `gpg --export-ownertrust` writes it: 2 undefined, 3 never, 4 marginal,
    // 5 full, 6 ultimate.
    QTest::addColumn<QString>("keyId");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Core::Validity>("trust");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Core::Validity>("readBack");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("unknown") << CarolId << QByteArray("5") << Core::Validity::Unknown << true << Core::Validity::Unknown
                             << QByteArray("2");
    QTest::newRow("none") << CarolId << QByteArray("4") << Core::Validity::Never << true << Core::Validity::Never
                          << QByteArray("3");
    QTest::newRow("marginal") << CarolId << QByteArray("3") << Core::Validity::Marginal << true
                              << Core::Validity::Marginal << QByteArray("4");
    QTest::newRow("full") << CarolId << QByteArray("2") << Core::Validity::Full << true << Core::Validity::Full
                          << QByteArray("5");
    QTest::newRow("ultimate, own key") << AliceId << QByteArray("2") << Core::Validity::Ultimate << true
                                       << Core::Validity::Ultimate << QByteArray("6");
    QTest::newRow("own key lowered to full")
        << AliceId << QByteArray("6") << Core::Validity::Full << true << Core::Validity::Full << QByteArray("5");
    QTest::newRow("ultimate, another's key: refused") << CarolId << QByteArray("4") << Core::Validity::Ultimate << false
                                                      << Core::Validity::Marginal << QByteArray("4");
}

void TestCertify::ownerTrust()
{
    QFETCH(QString, keyId);
    QFETCH(QByteArray, before);
    QFETCH(Core::Validity, trust);
    QFETCH(bool, accepted);
    QFETCH(Core::Validity, readBack);
    QFETCH(QByteArray, after);

    // A key pair looked up with its secret part, as the key lists have it.
    const Core::Key key = listed(keyId);
    int code = -1;
    runGpg({QStringLiteral("--import-ownertrust")}, key.fingerprint().toLatin1() + ':' + before + ":\n", &code);
    QCOMPARE(code, 0);

    const Core::Result result = context->setOwnerTrust(key, trust);
    QCOMPARE(result.ok(), accepted);
    QCOMPARE(listed(keyId).ownerTrust(), readBack);
    QByteArray value;
    for (const QByteArray &line : runGpg({QStringLiteral("--export-ownertrust")}).split('\n')) {
        if (line.startsWith(key.fingerprint().toLatin1() + ':'))
            value = line.split(':').value(1);
    }
    QCOMPARE(value, after);
}

QTEST_GUILESS_MAIN(TestCertify)
#include "tst_certify.moc"
