/*
 * Runs searches, downloads and uploads through Core against a real key server, then repeats them
 * against servers that refuse, stall or flood. initTestCase() starts the server once and has a
 * separate GnuPG user, the peer, publish a key there; the tests share that server, the peer and
 * the key's fingerprint. init() and cleanup() run around each data row, so the key database starts
 * over while the server keeps what earlier tests sent to it. The order of the tests therefore
 * matters.
 */
#include "context.h"
#include "keysearchjob.h"
#include "keyserverfixture.h"
#include "receivekeysjob.h"
#include "testsupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace TestSupport;

// The two result types travel as signal arguments that QSignalSpy stores in QVariants; Failure is
// the element type of a list used as a test column.
Q_DECLARE_METATYPE(Core::KeyServerResult)
Q_DECLARE_METATYPE(Core::ImportResult)
Q_DECLARE_METATYPE(Core::Failure)

namespace {

// A missing file and an empty one both give an empty array, so an isEmpty() check accepts either.
QByteArray dirmngrConf()
{
    QFile file(keydbDir() + QStringLiteral("/dirmngr.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists the keys through a Context of its own, so the count doesn't depend on the one under test.
// The cast is there because QCOMPARE wants the same type on both sides.
int keyCount()
{
    Core::Context ctx(engine());
    return int(ctx.listKeys().keys.size());
}

} // namespace

// The key server operations against Debian's sks on the loopback interface, and against
// sockets that stand in for a broken network.
class TestKeyServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Qt Test runs the slots in the order declared here. search() must stay ahead of
    // receiveAndRefresh(), which leaves the shared key revoked on the server, while search()
    // expects it not to be.
    void search_data();
    void search();
    void receiveAndRefresh();
    void publish();
    void failures_data();
    void failures();
    void cancelWhileWaiting();
    void notAnAddress_data();
    void notAnAddress();
    void keepsUserLines();

private:
    std::unique_ptr<SksServer> sks;
    std::unique_ptr<PeerGpg> peer;
    // Fingerprint of the peer's key, set in initTestCase().
    QString alice;
};

// A failed check here keeps the tests from running at all. The last step waits until the server
// has the key, so that the first search can't come too early.
void TestKeyServer::initTestCase()
{
    sks = std::make_unique<SksServer>();
    QVERIFY2(sks->start(), qPrintable(sks->problem()));
    peer = std::make_unique<PeerGpg>();
    alice = peer->makeKey(QStringLiteral("Alice Peer <alice@example.org>"));
    QVERIFY(!alice.isEmpty());
    QVERIFY(peer->send(alice, sks->url()));
    QVERIFY(sks->waitForKey(alice));
}

void TestKeyServer::init()
{
    resetPortableFolder();
}

// Also runs after a failed row. dirmngr is a daemon that outlives the call that started it;
// without this, it would still be running when init() resets the folder for the next row.
void TestKeyServer::cleanup()
{
    stopDirmngr(keydbDir());
}

void TestKeyServer::cleanupTestCase()
{
    stopDirmngr(keydbDir());
    stopAgent();
    peer.reset();
    sks.reset();
}

void TestKeyServer::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("name") << QStringLiteral("Alice Peer");
    QTest::newRow("mail address") << QStringLiteral("alice@example.org");
    // initTestCase() has already run when the rows are built, so alice is filled in. Key servers
    // take a search term as a key ID or fingerprint when it starts with 0x.
    QTest::newRow("fingerprint") << QStringLiteral("0x") + alice;
}

void TestKeyServer::search()
{
    QFETCH(QString, query);
    Core::Context ctx(engine());
    const Core::KeyServerResult result = ctx.searchKeyServer(sks->url(), query);
    QVERIFY2(result.ok(), qPrintable(result.message));
    // Has to come before first(), which must not be called on an empty list.
    QCOMPARE(result.keys.size(), 1);
    const Core::Key key = result.keys.first();
    QCOMPARE(key.fingerprint(), alice);
    // The key ID is the last 16 digits of the fingerprint:
    // 0123456789ABCDEF0123456789ABCDEF01234567 would give 89ABCDEF01234567.
    QCOMPARE(key.keyId(), alice.right(16));
    QCOMPARE(key.name(), QStringLiteral("Alice Peer"));
    QCOMPARE(key.email(), QStringLiteral("alice@example.org"));
    QVERIFY(!key.subkeys().first().algorithm.isEmpty());
    QVERIFY(key.subkeys().first().created.isValid());
    QVERIFY(!key.isRevoked());
    // Only a search: nothing came into the key database.
    QCOMPARE(keyCount(), 0);
}

void TestKeyServer::receiveAndRefresh()
{
    // A key the database lacks, by its fingerprint (the signature bar's lookup).
    Core::ReceiveKeysJob job(engine());
    // The spy is connected before start(), so the result can't slip past it. wait() runs the event
    // loop and returns as soon as the signal arrives, or false after 60 seconds.
    QSignalSpy spy(&job, &Core::ReceiveKeysJob::result);
    job.start(sks->url(), {alice});
    QVERIFY(spy.wait(60000));
    Core::ImportResult fetched = spy.at(0).at(0).value<Core::ImportResult>();
    QVERIFY2(fetched.ok(), qPrintable(fetched.message));
    QCOMPARE(fetched.imported, 1);
    QVERIFY(fetched.listed);
    QCOMPARE(fetched.listedKeys.size(), 1);
    QCOMPARE(fetched.listedKeys.first().fingerprint(), alice);
    QVERIFY(!fetched.listedKeys.first().isRevoked());

    // The peer revokes the key and publishes the revocation: a refresh brings it.
    QVERIFY(peer->revoke(alice));
    QVERIFY(peer->send(alice, sks->url()));
    QVERIFY(sks->waitForKey(alice, true));

    Core::Context ctx(engine());
    // Here the keys are passed as lookUp() found them in the database; failures() passes a bare
    // fingerprint instead.
    const Core::ImportResult refreshed = ctx.receiveKeys(sks->url(), ctx.lookUp({alice}));
    QVERIFY2(refreshed.ok(), qPrintable(refreshed.message));
    // GnuPG counts the revocation merged into the key as a new signature.
    QCOMPARE(refreshed.newSignatures, 1);
    // An update of a known key counts as changed, not as imported. The revocation must show both
    // in the keys listed with the result and in a new lookup.
    QCOMPARE(refreshed.changedKeyCount, 1);
    QCOMPARE(refreshed.imported, 0);
    QCOMPARE(refreshed.listedKeys.size(), 1);
    QVERIFY(refreshed.listedKeys.first().isRevoked());
    QVERIFY(ctx.lookUp({alice}).first().isRevoked());
}

void TestKeyServer::publish()
{
    // Made in the database the engine uses, where lookUp() finds it, not in the peer's.
    const QString own = makeKey(QStringLiteral("Own Key <own@example.org>"));
    QVERIFY(!own.isEmpty());
    Core::Context ctx(engine());
    const Core::Result sent = ctx.sendKeys(sks->url(), ctx.lookUp({own}));
    QVERIFY2(sent.ok(), qPrintable(sent.message));
    QVERIFY(sks->waitForKey(own));
    // A new peer, so the key can only reach it by way of the server.
    PeerGpg receiver;
    QVERIFY(receiver.receive(own, sks->url()));
    QVERIFY(receiver.hasKey(own));
    // Its public part only.
    QVERIFY(receiver.run({QStringLiteral("--list-secret-keys"), own}).isEmpty());
}

void TestKeyServer::failures_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<bool>("receive");
    QTest::addColumn<QList<Core::Failure>>("expected");
    // The values are positions in the list of servers in failures(), which compares with the bare
    // numbers 1, 2 and 4 because this enum is local. Change both together.
    enum { Refused, Silent, Flood, Unresolvable, Missing };
    const QList<Core::Failure> unreachable{Core::Failure::ServerUnreachable};
    const QList<Core::Failure> timedOut{Core::Failure::TimedOut};
    // dirmngr takes in 50 MiB of garbage, and gpg may chew on it until the watchdog ends it
    // or give up on it first.
    const QList<Core::Failure> garbage{Core::Failure::TimedOut, Core::Failure::NotOnServer,
                                       Core::Failure::ServerAnswer};
    // Five endpoints times two operations make ten rows. addRow() formats its name like printf,
    // which newRow() does not.
    for (bool receive : {false, true}) {
        const char *op = receive ? "receive" : "search";
        QTest::addRow("%s, nobody listens", op) << int(Refused) << receive << unreachable;
        QTest::addRow("%s, no answer", op) << int(Silent) << receive << timedOut;
        QTest::addRow("%s, 50 MiB answer", op) << int(Flood) << receive << garbage;
        QTest::addRow("%s, name not resolved", op)
            << int(Unresolvable) << receive << QList<Core::Failure>{Core::Failure::ServerNotFound};
        QTest::addRow("%s, not on the server", op)
            << int(Missing) << receive << QList<Core::Failure>{Core::Failure::NotOnServer};
    }
}

void TestKeyServer::failures()
{
    QFETCH(int, endpoint);
    QFETCH(bool, receive);
    QFETCH(QList<Core::Failure>, expected);
    BrokenServer silent(BrokenServer::Silent);
    BrokenServer flood(BrokenServer::Flood);
    // The order follows the enum in failures_data(): 0 is a port without a listener, 3 a host
    // under .invalid, a domain reserved so that it never resolves, and 4 the working server, asked
    // for a key it lacks.
    const QString server = QStringList{QStringLiteral("hkp://127.0.0.1:%1").arg(freePort()), silent.url(), flood.url(),
                                       QStringLiteral("hkp://no-such-host.invalid"), sks->url()}
                               .at(endpoint);
    const QString missing = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
    Core::Context ctx(engine());
    // Both limits must be set before the call below, which returns only once it has a result.
    ctx.setTimeLimit(20000);
    ctx.setWatchdogInterval(3000);
    // Takes over what both kinds of result have in common, so the checks after the branch are
    // written once. The keys and the import count have to be checked inside it.
    Core::Result result;
    if (receive) {
        const Core::ImportResult fetched = ctx.receiveKeys(server, {endpoint == 4 ? missing : alice});
        QCOMPARE(fetched.imported, 0);
        result = fetched;
    } else {
        const Core::KeyServerResult found =
            ctx.searchKeyServer(server, endpoint == 4 ? missing : QStringLiteral("alice"));
        QVERIFY(found.keys.isEmpty());
        result = found;
    }
    // The row passes if the failure is any one in its list; only the flood rows allow more than
    // one.
    QVERIFY2(expected.contains(result.failure()), qPrintable(result.message));
    // Running out of time must not be reported as a cancellation by the user.
    QVERIFY(!result.cancelled);
    QVERIFY(result.message.contains(server));
    QCOMPARE(keyCount(), 0);
    // Makes sure the failure came from the server meant for this row and not from a step before
    // the connection.
    if (endpoint == 1)
        QVERIFY(silent.connections() >= 1);
    if (endpoint == 2)
        QVERIFY(flood.bytesSent() > 0);
    // A dirmngr left waiting on the dead connection is stopped.
    if (result.failure() == Core::Failure::TimedOut)
        QTRY_VERIFY_WITH_TIMEOUT(!dirmngrRunning(keydbDir()), 5000);
}

void TestKeyServer::cancelWhileWaiting()
{
    BrokenServer silent(BrokenServer::Silent);
    Core::KeySearchJob job(engine());
    QSignalSpy spy(&job, &Core::KeySearchJob::result);
    job.start(silent.url(), QStringLiteral("alice"));
    // Cancelling sooner would only test a job that hasn't reached the server yet. Once the
    // connection is there, the job is waiting for an answer that doesn't come.
    QTRY_VERIFY_WITH_TIMEOUT(silent.connections() >= 1, 30000);
    job.cancel();
    // Well before the watchdog.
    QVERIFY(spy.wait(Core::KeySearchJob::DefaultIdleMsecs / 2));
    const Core::KeyServerResult result = spy.at(0).at(0).value<Core::KeyServerResult>();
    QVERIFY(result.cancelled);
    QVERIFY(result.keys.isEmpty());
    // dirmngr ends a moment after it was told to.
    QTRY_VERIFY_WITH_TIMEOUT(!dirmngrRunning(keydbDir()), 5000);
}

void TestKeyServer::notAnAddress_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("empty") << QString();
    QTest::newRow("other scheme") << QStringLiteral("ftp://keys.example.org");
    QTest::newRow("no host") << QStringLiteral("hkps://");
    // The address ends up in dirmngr.conf, where the part after the line break would become an
    // option of its own.
    QTest::newRow("second line") << QStringLiteral("hkp://127.0.0.1\nhonor-http-proxy");
}

void TestKeyServer::notAnAddress()
{
    QFETCH(QString, server);
    Core::Context ctx(engine());
    const Core::KeyServerResult result = ctx.searchKeyServer(server, QStringLiteral("alice"));
    QVERIFY(!result.ok());
    QVERIFY(!result.message.isEmpty());
    // The address must be refused before anything is written or started: no configuration and no
    // dirmngr.
    QVERIFY(dirmngrConf().isEmpty());
    QVERIFY(!dirmngrRunning(keydbDir()));
}

void TestKeyServer::keepsUserLines()
{
    QFile conf(keydbDir() + QStringLiteral("/dirmngr.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("# my proxy\nhonor-http-proxy\n\nkeyserver hkps://old.example.org\nconnect-timeout 5\n");
    // Flushes the text to disk before the search reads and rewrites the file.
    conf.close();
    Core::Context ctx(engine());
    const Core::KeyServerResult result = ctx.searchKeyServer(sks->url(), QStringLiteral("alice"));
    QVERIFY2(result.ok(), qPrintable(result.message));
    // The old keyserver line is gone and the new one stands at the end, not in its place. The
    // comment, the blank line and the other options keep their order.
    QCOMPARE(dirmngrConf(), QByteArray("# my proxy\nhonor-http-proxy\n\nconnect-timeout 5\nkeyserver ") +
                                sks->url().toLatin1() + '\n');
}

// The application object made here provides the event loop that spy.wait() and the QTRY checks
// depend on.
QTEST_GUILESS_MAIN(TestKeyServer)
#include "tst_keyserver.moc"
