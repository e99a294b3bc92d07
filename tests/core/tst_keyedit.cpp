/*
 * Changes keys through Core::Context and checks the outcome with the gpg command line, so that the
 * code under test is not its own judge. It covers user ids, subkeys, expiry dates, passphrases and
 * revocation. In most tests a key is looked up, one operation is run on it, and gpg's colon
 * listings or packet dumps are then compared with the expected values. Where a passphrase is
 * involved, a provider with queued answers also records each question, so a test can check how
 * often it was asked and for what purpose. Every row starts from freshly loaded keys, because the
 * edits change the key database for good.
 */
#include "context.h"
#include "data.h"
#include "keyserverfixture.h"
#include "passphraseprovider.h"
#include "revocationcertificate.h"
#include "testsupport.h"

#include <QFile>
#include <QtTest>

using namespace TestSupport;

namespace {

// The fingerprints belong to the key files that init() loads and have to change along with them.
const QString AliceFpr = QStringLiteral("518DF6031E876792566F6DCEA37B52948A06FD8E");
// The only subkey Alice's key has at the start of a test.
const QString AliceSubkeyFpr = QStringLiteral("D06C46FE5B88001259DDEE66471201EF97C225CA");
const QString BobFpr = QStringLiteral("47C6C72CB852F40C84AB0AFFC5C1668376F40CBA");
const QString BobUid = QStringLiteral("Bob Example <bob@example.org>");

// Returns gpg's raw records of one type, in listing order, or an empty list if there are none.
// Callers include the colon, as in "sub:", so that only the full record type matches. Fields are
// counted from 0 after the split, one less than in GnuPG's own numbering.
QList<QByteArray> records(const QString &id, const char *kind)
{
    QList<QByteArray> found;
    for (const QByteArray &line :
         runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id}).split('\n')) {
        if (line.startsWith(kind))
            found.append(line);
    }
    return found;
}

// The user ids as gpg lists them, the primary one first; a revoked one marked.
QStringList userIdsInDb(const QString &id)
{
    QStringList uids;
    for (const QByteArray &line : records(id, "uid:")) {
        // Field 1 is the validity and field 9 the user id, so a record with "r" becomes "revoked "
        // followed by the id. value() gives an empty field for a short line where at() would stop
        // the program.
        const QList<QByteArray> fields = line.split(':');
        uids.append((fields.value(1) == "r" ? QStringLiteral("revoked ") : QString()) +
                    QString::fromUtf8(fields.value(9)));
    }
    return uids;
}

// A key that is not found comes back as a default-constructed Key, which isNull() detects.
Core::Key listed(Core::Context &ctx, const QString &fingerprint)
{
    return ctx.lookUp({fingerprint}).value(0);
}

// The validity gpg gives a key in another key database ("-", "r", ...).
QByteArray validityIn(PeerGpg &peer, const QString &id)
{
    const QByteArray listing = peer.run({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), id});
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("pub:"))
            return line.split(':').value(1);
    }
    // Empty means that the key is not in that database at all, unlike "-", where it is present
    // without a known validity.
    return QByteArray();
}

// Signs and decrypts with the gpg command line, so that both the primary key and the
// encryption subkey show which passphrase opens them.
bool opensWith(const QString &keyId, const QString &passphrase, const QByteArray &message)
{
    // Loopback mode makes gpg take the passphrase from the command line, so no pinentry window can
    // hold up the test.
    const QStringList loopback{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                               QStringLiteral("--passphrase"), passphrase};
    int signCode = -1;
    runGpg(loopback + QStringList{QStringLiteral("--local-user"), keyId, QStringLiteral("--sign")}, "text", &signCode);
    int decryptCode = -1;
    // The message names its own recipient key, so no key id is needed here; it has to be encrypted
    // to keyId beforehand.
    runGpg(loopback + QStringList{QStringLiteral("--decrypt")}, message, &decryptCode);
    return signCode == 0 && decryptCode == 0;
}

} // namespace

class TestKeyEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void userIds_data();
    void userIds();
    void addSubkey_data();
    void addSubkey();
    void subkeyExpiry_data();
    void subkeyExpiry();
    void changePassphrase_data();
    void changePassphrase();
    void revokeKey_data();
    void revokeKey();
    void revocationCertificate();
};

void TestKeyEdit::init()
{
    resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
}

void TestKeyEdit::cleanupTestCase()
{
    stopAgent();
}

void TestKeyEdit::userIds_data()
{
    QTest::addColumn<int>("operation");  // Core::Context member: 0 add, 1 revoke, 2 primary
    QTest::addColumn<QString>("before"); // a second user id gpg adds first, or none
    QTest::addColumn<QString>("userId");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("after");

    const QString work = QStringLiteral("Bob Work (office) <bob@work.example>");
    // GnuPG makes the user id with the newest self-signature the primary one.
    QTest::newRow("add") << 0 << QString() << work << true << QStringList{work, BobUid};
    // Checks that the name reaches GnuPG as UTF-8 and is not mangled on the way back.
    QTest::newRow("add, non-ASCII") << 0 << QString() << QStringLiteral("Bøb Ünïcode <bob@example.net>") << true
                                    << QStringList{QStringLiteral("Bøb Ünïcode <bob@example.net>"), BobUid};
    // gpg adds the work id first, which makes it the primary one. Once it is revoked, Bob's
    // original id moves back to the front and the work id stays in the list with its mark.
    QTest::newRow("revoke") << 1 << work << work << true << QStringList{BobUid, QStringLiteral("revoked ") + work};
    // With no second id added, this is the only valid one; the call has to fail and leave the list
    // as it was.
    QTest::newRow("revoke the last valid one") << 1 << QString() << BobUid << false << QStringList{BobUid};
    // After the work id is added, the order is work, Bob. Making Bob's id primary gives it the
    // newer self-signature, and the order turns to Bob, work.
    QTest::newRow("make the older one primary again") << 2 << work << BobUid << true << QStringList{BobUid, work};
}

void TestKeyEdit::userIds()
{
    QFETCH(int, operation);
    QFETCH(QString, before);
    QFETCH(QString, userId);
    QFETCH(bool, ok);
    QFETCH(QStringList, after);

    int code = -1;
    // Added by gpg itself with the passphrase on its command line, so the provider later records
    // only the questions of the operation under test.
    if (!before.isEmpty()) {
        runGpg({QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"), QStringLiteral("--passphrase"),
                BobPassphrase, QStringLiteral("--quick-add-uid"), BobFpr, before},
               QByteArray(), &code);
        QCOMPARE(code, 0);
    }
    Core::Context ctx(engine());
    QueuedPassphrases provider;
    provider.answers = {BobPassphrase};
    ctx.setPassphraseProvider(&provider);
    const Core::Key bob = listed(ctx, BobFpr);
    // Stops here if the key is missing, so that a failed lookup is not taken for a failed edit.
    QVERIFY(!bob.isNull());
    Core::Result result;
    switch (operation) {
    case 0:
        result = ctx.addUserId(bob, userId);
        break;
    case 1:
        result = ctx.revokeUserId(bob, userId);
        break;
    default:
        result = ctx.setPrimaryUserId(bob, userId);
        break;
    }
    QCOMPARE(result.ok(), ok);
    // Checked before the branch, because a refused operation must leave the user ids unchanged
    // too.
    QCOMPARE(userIdsInDb(BobId), after);
    if (!ok) {
        // Refused before GnuPG ran: nobody was asked for a passphrase.
        QVERIFY(!result.message.isEmpty());
        QVERIFY(provider.requests.isEmpty());
        return;
    }
    QCOMPARE(provider.requests.size(), 1);
    QCOMPARE(provider.requests.at(0).purpose, Core::PassphraseRequest::EditKey);
    QCOMPARE(provider.requests.at(0).keyId, BobId);
}

void TestKeyEdit::addSubkey_data()
{
    QTest::addColumn<QString>("keyId");
    QTest::addColumn<QString>("passphrase"); // of the key; empty: none
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<bool>("encrypting");
    QTest::addColumn<QDate>("expires"); // null: never
    // The public key algorithm number as gpg prints it: 1 is RSA, 18 is ECDH and 22 is EdDSA.
    QTest::addColumn<QByteArray>("listedAlgorithm");

    // Counted from today, so the rows do not expire as time passes.
    const QDate inTwoYears = QDate::currentDate().addYears(2);
    QTest::newRow("Curve 25519, encryption")
        << AliceId << QString() << QStringLiteral("cv25519") << true << inTwoYears << QByteArray("18");
    QTest::newRow("RSA 3072, encryption, never expires")
        << AliceId << QString() << QStringLiteral("rsa3072") << true << QDate() << QByteArray("1");
    QTest::newRow("Curve 25519, signing")
        << AliceId << QString() << QStringLiteral("ed25519") << false << inTwoYears << QByteArray("22");
    // The new subkey takes the key's passphrase.
    QTest::newRow("Curve 25519, encryption, key with a passphrase")
        << BobId << BobPassphrase << QStringLiteral("cv25519") << true << inTwoYears << QByteArray("18");
}

void TestKeyEdit::addSubkey()
{
    QFETCH(QString, keyId);
    QFETCH(QString, passphrase);
    QFETCH(QString, algorithm);
    QFETCH(bool, encrypting);
    QFETCH(QDate, expires);
    QFETCH(QByteArray, listedAlgorithm);

    Core::Context ctx(engine());
    QueuedPassphrases provider;
    provider.answers = {passphrase};
    ctx.setPassphraseProvider(&provider);
    const Core::Key key = listed(ctx, keyId == AliceId ? AliceFpr : BobFpr);
    // A null date turns into an invalid QDateTime, which stands for "never". Noon leaves hours to
    // spare on both sides, so a small shift in the stored time cannot move the expiry to another
    // day.
    const Core::Result result =
        ctx.addSubkey(key, algorithm, encrypting, expires.isValid() ? QDateTime(expires, QTime(12, 0)) : QDateTime());
    QVERIFY2(result.ok(), qPrintable(result.message));
    // Asked once for a key with a passphrase, never for one without.
    QCOMPARE(provider.requests.size(), passphrase.isEmpty() ? 0 : 1);

    // Each key starts with one subkey and gpg lists the new one last, hence index 1. "sub" records
    // leave out the primary key, whereas subkeys() counts it, which is why the last check of this
    // test expects 3.
    const QList<QByteArray> subs = records(keyId, "sub:");
    QCOMPARE(subs.size(), 2);
    const QList<QByteArray> added = subs.at(1).split(':');
    const QString addedId = QString::fromLatin1(added.value(4));
    QCOMPARE(added.value(3), listedAlgorithm);
    // The subkey's own capabilities in lower case: "e" for encryption, "s" for signing.
    QCOMPARE(added.value(11), QByteArray(encrypting ? "e" : "s"));
    if (expires.isValid())
        QCOMPARE(QDateTime::fromSecsSinceEpoch(added.value(6).toLongLong()).date(), expires);
    else
        QCOMPARE(added.value(6), QByteArray());

    // gpg takes the newest subkey that can do the work.
    if (encrypting) {
        // Only the key is named, not the subkey, so the choice is gpg's; the key id in the packets
        // shows which subkey it took.
        const QByteArray message = gpgEncrypt("for the new subkey", {keyId});
        const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, message);
        QVERIFY2(packets.contains("keyid " + addedId.toLatin1()), packets.constData());
        int code = -1;
        // Decrypting proves that the secret half was stored as well, and that the key's old
        // passphrase opens it.
        QCOMPARE(gpgDecrypt(message, passphrase, &code), QByteArray("for the new subkey"));
        QCOMPARE(code, 0);
    } else {
        // The signing row uses Alice's key, which has no passphrase, so none is passed; a row with
        // Bob's key would need one here.
        const QByteArray signature =
            runGpg({QStringLiteral("--local-user"), keyId, QStringLiteral("--detach-sign")}, "signed");
        const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, signature);
        QVERIFY2(packets.contains("keyid " + addedId.toLatin1()), packets.constData());
    }
    // The program's own listing sees it as well.
    QCOMPARE(listed(ctx, key.fingerprint()).subkeys().size(), 3);
}

void TestKeyEdit::subkeyExpiry_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QDate>("expires"); // null: never
    QTest::newRow("subkey, in a year") << AliceSubkeyFpr << QDate::currentDate().addYears(1);
    QTest::newRow("subkey, never after a date") << AliceSubkeyFpr << QDate();
    QTest::newRow("primary key alone, in a year") << AliceFpr << QDate::currentDate().addYears(1);
}

void TestKeyEdit::subkeyExpiry()
{
    QFETCH(QString, part);
    QFETCH(QDate, expires);

    int code = -1;
    // Gives the subkey a date three years off, while the primary key has none. Without it the
    // "never" row would change nothing and pass even if the call did no work.
    runGpg({QStringLiteral("--quick-set-expire"), AliceFpr, QStringLiteral("3y"), AliceSubkeyFpr}, QByteArray(), &code);
    QCOMPARE(code, 0);
    // Field 6 is the expiry in seconds since the epoch, empty for a key that never expires.
    const auto expiryOf = [](const char *kind) { return records(AliceId, kind).value(0).split(':').value(6); };
    // Read before the change, since the row for the primary key has to find this same date
    // afterwards.
    const QByteArray subBefore = expiryOf("sub:");
    Core::Context ctx(engine());
    const Core::Result result = ctx.setSubkeyExpiry(listed(ctx, AliceFpr), part,
                                                    expires.isValid() ? QDateTime(expires, QTime(12, 0)) : QDateTime());
    QVERIFY2(result.ok(), qPrintable(result.message));
    // The part chosen changes, the other keeps its date (the primary key's: never).
    const QByteArray changed = expiryOf(part == AliceFpr ? "pub:" : "sub:");
    if (expires.isValid())
        QCOMPARE(QDateTime::fromSecsSinceEpoch(changed.toLongLong()).date(), expires);
    else
        QCOMPARE(changed, QByteArray());
    // For Alice's primary key, the subkey must still have the date read above; for the subkey
    // rows, the primary key's expiry must still be empty.
    QCOMPARE(expiryOf(part == AliceFpr ? "sub:" : "pub:"), part == AliceFpr ? subBefore : QByteArray());

    // A day gone by is refused before GnuPG runs.
    QVERIFY(!ctx.setSubkeyExpiry(listed(ctx, AliceFpr), part, QDateTime::currentDateTime().addDays(-1)).ok());
}

void TestKeyEdit::changePassphrase_data()
{
    QTest::addColumn<QString>("keyId");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<QString>("oldPassphrase");
    QTest::addColumn<QStringList>("answers");
    // The questions in the order they are expected; answers holds the replies in the same order.
    QTest::addColumn<QList<int>>("purposes");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("newPassphrase"); // empty: the key is left without one

    using R = Core::PassphraseRequest;
    QTest::newRow("protected key") << BobId << BobFpr << BobPassphrase
                                   << QStringList{BobPassphrase, QStringLiteral("new secret ü")}
                                   << QList<int>{R::ChangePassphrase, R::NewPassphrase} << true
                                   << QStringLiteral("new secret ü");
    // The first answer is wrong, but the new passphrase is asked for before that comes to light.
    // The current one is then asked a second time, while the new one is kept, so the order is
    // current, new, current.
    QTest::newRow("wrong current passphrase first")
        << BobId << BobFpr << BobPassphrase
        << QStringList{QStringLiteral("wrong"), QStringLiteral("new secret ü"), BobPassphrase}
        << QList<int>{R::ChangePassphrase, R::NewPassphrase, R::ChangePassphrase} << true
        << QStringLiteral("new secret ü");
    // There is nothing to unlock, so the question for the current passphrase must not appear.
    QTest::newRow("key without a passphrase")
        << AliceId << AliceFpr << QString() << QStringList{QStringLiteral("new secret ü")}
        << QList<int>{R::NewPassphrase} << true << QStringLiteral("new secret ü");
    // An empty answer is a valid one and removes the protection; it is not the same as cancelling.
    QTest::newRow("passphrase taken away") << BobId << BobFpr << BobPassphrase << QStringList{BobPassphrase, QString()}
                                           << QList<int>{R::ChangePassphrase, R::NewPassphrase} << true << QString();
    // Two questions but only one answer: the second is left without a reply, which counts as
    // cancelling. newPassphrase is then one that must not open the key.
    QTest::newRow("new passphrase cancelled")
        << BobId << BobFpr << BobPassphrase << QStringList{BobPassphrase}
        << QList<int>{R::ChangePassphrase, R::NewPassphrase} << false << QStringLiteral("new secret ü");
}

void TestKeyEdit::changePassphrase()
{
    QFETCH(QString, keyId);
    QFETCH(QString, fingerprint);
    QFETCH(QString, oldPassphrase);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, purposes);
    QFETCH(bool, changed);

    // An agent that keeps passphrases for no time at all also forgets, within the same second,
    // what it hands from the primary key to the subkeys; the usual agent keeps that briefly.
    {
        QFile conf(keydbDir() + QStringLiteral("/gpg-agent.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is replaced as a whole, so loopback pinentry, which opensWith() depends on, has
        // to be allowed here again.
        conf.write("allow-loopback-pinentry\ndisable-scdaemon\ndefault-cache-ttl 0\nmax-cache-ttl 600\n");
    }
    // An agent that is already running would go on with its old settings; the next gpg call that
    // needs one starts it with the new file.
    stopAgent();
    // Encrypted before the change, so that decrypting it later shows the same subkey under its new
    // passphrase. Encrypting needs only the public key and so asks for nothing.
    const QByteArray message = gpgEncrypt("for the subkey", {keyId});

    Core::Context ctx(engine());
    QueuedPassphrases provider;
    provider.answers = answers;
    ctx.setPassphraseProvider(&provider);
    const Core::Result result = ctx.changePassphrase(listed(ctx, fingerprint));
    QVERIFY2(result.ok() == changed, qPrintable(result.message));
    QList<int> asked;
    for (const Core::PassphraseRequest &request : provider.requests) {
        asked.append(request.purpose);
        QCOMPARE(request.keyId, keyId);
    }
    QCOMPARE(asked, purposes);
    // A current passphrase asked again says that the first one was wrong.
    for (int i = 0; i < provider.requests.size(); ++i)
        QCOMPARE(provider.requests.at(i).previousWasBad, i == 2);

    QFETCH(QString, newPassphrase);
    // In the cancelled row changed is false: the new passphrase must fail here and the old one
    // must still work in the last check.
    QCOMPARE(opensWith(keyId, newPassphrase, message), changed);
    // gpg ignores the passphrase it is given when a key has none, so the old one would seem to
    // work too and the last check cannot apply.
    if (newPassphrase.isEmpty()) {
        // Both parts open without one: whatever is typed.
        QVERIFY(opensWith(keyId, QStringLiteral("anything"), message));
        return;
    }
    QCOMPARE(opensWith(keyId, oldPassphrase, message), !changed);
}

void TestKeyEdit::revokeKey_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("packet");
    // gpg ends the text at an empty line, so the blank line must not reach it; the packet holds
    // the two lines with a single break between them, which gpg prints as a backslash and an n.
    // Code 2 stands for a compromised key, 3 for one no longer used.
    QTest::newRow("compromised, two lines")
        << int(Core::Context::KeyCompromised) << QStringLiteral("Laptop stolen.\n\nSee my new key.")
        << QByteArray("revocation reason 0x02 (Laptop stolen.\\nSee my new key.)");
    QTest::newRow("no longer used, no text")
        << int(Core::Context::KeyNoLongerUsed) << QString() << QByteArray("revocation reason 0x03 ()");
}

void TestKeyEdit::revokeKey()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    QFETCH(QByteArray, packet);

    Core::Context ctx(engine());
    QueuedPassphrases provider;
    provider.answers = {BobPassphrase};
    ctx.setPassphraseProvider(&provider);
    const Core::Result result = ctx.revokeKey(listed(ctx, BobFpr), Core::Context::RevocationReason(reason), text);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(provider.requests.size(), 1);
    QCOMPARE(provider.requests.at(0).purpose, Core::PassphraseRequest::RevokeKey);
    QCOMPARE(records(BobId, "pub:").value(0).split(':').value(1), QByteArray("r"));
    // The inner call exports the key and the outer one reads that export, so the revocation is
    // checked in the form other people would receive.
    const QByteArray packets = runGpg({QStringLiteral("--list-packets")}, runGpg({QStringLiteral("--export"), BobFpr}));
    QVERIFY2(packets.contains(packet), packets.constData());

    // Looked up again, because the encryption below needs a key object that carries the revoked
    // state.
    const Core::Key revoked = listed(ctx, BobFpr);
    QVERIFY(revoked.isRevoked());
    const Core::EncryptResult encrypted = ctx.encryptBytes({revoked}, "to a revoked key");
    QVERIFY(!encrypted.ok());
    // The result names each key that was turned down along with the reason, and no partial output
    // comes with it.
    QCOMPARE(encrypted.refused.size(), 1);
    QCOMPARE(encrypted.refused.at(0).failure(), Core::Failure::KeyRevoked);
    QVERIFY(encrypted.output.isEmpty());
}

void TestKeyEdit::revocationCertificate()
{
    // GnuPG writes a revocation certificate when it generates a key, not when it imports one. The
    // test therefore makes a key of its own, and Alice's imported key serves as the
    // counterexample.
    const QString fingerprint = makeKey(QStringLiteral("Rita Revoke <rita@example.org>"));
    QVERIFY(!fingerprint.isEmpty());
    QVERIFY(Core::RevocationCertificate::exists(engine(), fingerprint));
    QVERIFY(!Core::RevocationCertificate::exists(engine(), AliceFpr));
    QByteArray stored;
    QString error;
    // GnuPG uses the upper-case fingerprint in the file name, so the lower-case one checks that
    // read() does not depend on the case it is given.
    QVERIFY(Core::RevocationCertificate::read(engine(), fingerprint.toLower(), &stored, &error));
    // The newline in the pattern makes sure that the colon stands at the very start of the armor
    // line.
    QVERIFY(stored.contains("\n:-----BEGIN PGP PUBLIC KEY BLOCK-----"));

    // A peer who has only the public key.
    PeerGpg peer;
    int code = -1;
    peer.run({QStringLiteral("--import")}, runGpg({QStringLiteral("--export"), fingerprint}), &code);
    QCOMPARE(code, 0);
    // GnuPG's copy as stored imports nothing: the colon protects it.
    peer.run({QStringLiteral("--import")}, stored, &code);
    // The state of the key decides here: "-" means that the peer has it and that it is not
    // revoked.
    QCOMPARE(validityIn(peer, fingerprint), QByteArray("-"));
    // The same certificate, now in the form that gpg accepts; importing it alone is enough to
    // revoke the peer's copy, with no secret key or passphrase.
    peer.run({QStringLiteral("--import")}, Core::RevocationCertificate::armed(stored), &code);
    QCOMPARE(code, 0);
    QCOMPARE(validityIn(peer, fingerprint), QByteArray("r"));
}

QTEST_GUILESS_MAIN(TestKeyEdit)
#include "tst_keyedit.moc"
