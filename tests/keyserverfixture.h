#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Key server tests: Debian's sks on the loopback interface, a peer with a GnuPG home of its
// own that talks to it, and sockets that stand in for a broken network. Each stops what it
// started when it goes, also when a test fails.
namespace TestSupport {

// A free TCP port on 127.0.0.1 (nothing listens on it when this returns).
int freePort();
// A plain HTTP GET on 127.0.0.1; the whole answer, headers included; empty when none came.
QByteArray httpGet(int port, const QByteArray &path, int msecs = 10000);

// Debian's sks with a fresh database in a temporary folder, its HKP interface on 127.0.0.1.
class SksServer
{
public:
    SksServer();
    ~SksServer();
    SksServer(const SksServer &) = delete;
    SksServer &operator=(const SksServer &) = delete;

    // Builds the database, starts the server and waits until it answers; false, with
    // problem(), when it does not.
    bool start();
    QString problem() const { return why; }
    int port() const { return hkpPort; }
    QString url() const; // hkp://127.0.0.1:PORT
    // The server's machine-readable index line for the key ("pub:FPR:algo:bits:created:expires:flags"),
    // polled until it is there and, with `revoked`, marked so: sks merges uploads a moment later.
    bool waitForKey(const QString &fingerprint, bool revoked = false, int msecs = 30000);

private:
    QTemporaryDir dir;
    QProcess db;
    int hkpPort = 0;
    QString why;
};

// The other side: a GnuPG home of its own, with its own agent and dirmngr.
class PeerGpg
{
public:
    PeerGpg();
    ~PeerGpg();
    PeerGpg(const PeerGpg &) = delete;
    PeerGpg &operator=(const PeerGpg &) = delete;

    QString home() const { return dir.path(); }
    QByteArray run(const QStringList &args, const QByteArray &input = QByteArray(), int *exitCode = nullptr);
    // An Ed25519 key with a Cv25519 encryption subkey and no passphrase; its fingerprint.
    QString makeKey(const QString &userId);
    bool revoke(const QString &fingerprint);
    bool send(const QString &fingerprint, const QString &server);
    bool receive(const QString &fingerprint, const QString &server);
    bool hasKey(const QString &fingerprint);
    QByteArray exportKey(const QString &fingerprint);
    QByteArray clearSign(const QString &fingerprint, const QByteArray &text);

private:
    QTemporaryDir dir;
};

// A socket on 127.0.0.1 that is no key server: it counts the connections it accepts and then
// keeps each open without a word (Silent), or answers each request with 50 MiB of
// garbage (Flood). It runs on a thread of its own, so a blocked GUI thread cannot hold it up.
class BrokenServer
{
public:
    enum Behaviour { Silent, Flood };
    static constexpr qint64 FloodBytes = 50LL * 1024 * 1024;

    explicit BrokenServer(Behaviour behaviour);
    ~BrokenServer();
    BrokenServer(const BrokenServer &) = delete;
    BrokenServer &operator=(const BrokenServer &) = delete;

    int port() const { return listenPort; }
    QString url(const QString &scheme = QStringLiteral("hkp")) const;
    int connections() const { return accepted.load(); }
    qint64 bytesSent() const { return sent.load(); }

private:
    void serve();
    void flood(int fd);

    Behaviour mode;
    int listenFd = -1;
    int listenPort = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> accepted{0};
    std::atomic<qint64> sent{0};
    std::vector<int> held;
    std::vector<std::thread> floods;
    std::thread thread;
};

// Ends the dirmngr of a GnuPG home, and waits until its socket is gone.
void stopDirmngr(const QString &homeDir);
// The dirmngr socket of a home exists: a dirmngr was started and has not ended.
bool dirmngrRunning(const QString &homeDir);

} // namespace TestSupport
