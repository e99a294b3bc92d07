/*
 * Provides the far ends that keyserver tests talk to, all on the loopback address: a real sks
 * process, a second gpg home that makes, revokes and exchanges keys, and a server that accepts
 * connections and then stays silent or floods the client. SksServer picks its port in start(), so
 * its url() is of use only after that. BrokenServer listens as soon as it is constructed and works
 * on threads of its own, which its destructor stops and joins. The last functions stop dirmngr for
 * a given home or tell whether it runs, judging by its socket file.
 */
#include "keyserverfixture.h"

#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestSupport {

namespace {

// Returns a listening socket that the caller must close, or -1. Port 0 lets the system choose a
// free port. boundPort is written only on success, so a caller's initial value survives a failure.
int listenOn(int port, int *boundPort)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Allows binding to a port on which connections of an earlier server are still in their
    // closing wait.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(port));
    socklen_t length = sizeof addr;
    // The steps run in this order and stop at the first failure. getsockname() then overwrites
    // addr with the real address, which is where a port chosen by the system is read from.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *boundPort = ntohs(addr.sin_port);
    return fd;
}

QString gpgconf()
{
    return QStringLiteral(SEALPAD_TEST_GPGCONF);
}

} // namespace

// Lets the system choose a port and closes the socket again, so that another process can bind the
// number. Returns 0 if no socket could be opened.
int freePort()
{
    int port = 0;
    const int fd = listenOn(0, &port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// Returns the raw answer, status line and headers included, or nothing if connecting or sending
// fails. The request is HTTP/1.0 without keep-alive, so the server ends the answer by closing the
// connection. msecs limits the reading, not the connect.
QByteArray httpGet(int port, const QByteArray &path, int msecs)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QByteArray();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(port));
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0) {
        const QByteArray request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        // MSG_NOSIGNAL turns a connection closed by the other side into an error return; otherwise
        // SIGPIPE would end the test program.
        if (::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size()) {
            const QDeadlineTimer deadline(msecs);
            char buffer[16384];
            pollfd p{fd, POLLIN, 0};
            // The deadline can pass between the check and this call, leaving 0 ms; at least 1 ms
            // is waited.
            while (!deadline.hasExpired() && ::poll(&p, 1, int(qMax<qint64>(1, deadline.remainingTime()))) > 0) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                // Zero is the normal end of the answer and a negative value an error; both keep
                // what has arrived so far.
                if (n <= 0)
                    break;
                answer.append(buffer, qsizetype(n));
            }
        }
    }
    ::close(fd);
    return answer;
}

// ---- sks ------------------------------------------------------------------------------------

SksServer::SksServer() = default;

SksServer::~SksServer()
{
    // Asks sks to end and kills it only after ten seconds without success. Nothing happens if
    // start() never got as far as the database.
    if (db.state() != QProcess::NotRunning) {
        db.terminate();
        if (!db.waitForFinished(10000)) {
            db.kill();
            db.waitForFinished(10000);
        }
    }
}

QString SksServer::url() const
{
    return QStringLiteral("hkp://127.0.0.1:%1").arg(hkpPort);
}

// Writes the configuration, builds an empty database, starts the server and waits until it
// answers. On false the reason is left in why.
bool SksServer::start()
{
    if (!dir.isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    // Debian's sks puts every path it uses below its base folder.
    const QString base = dir.path();
    for (const char *sub : {"etc/sks", "var/lib/sks", "var/log/sks", "var/run/sks"})
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub));
    hkpPort = freePort();
    const int reconPort = freePort();
    QFile conf(base + QStringLiteral("/etc/sks/sksconf"));
    QFile membership(base + QStringLiteral("/etc/sks/membership"));
    // Opening membership for writing creates it. It stays empty, so sks has no peers to exchange
    // keys with.
    if (!conf.open(QIODevice::WriteOnly) || !membership.open(QIODevice::WriteOnly)) {
        why = QStringLiteral("cannot write sksconf");
        return false;
    }
    conf.write(QStringLiteral("hkp_address: 127.0.0.1\nhkp_port: %1\nrecon_address: 127.0.0.1\nrecon_port: %2\n"
                              "pagesize: 16\nptree_pagesize: 16\n")
                   .arg(hkpPort)
                   .arg(reconPort)
                   .toLatin1());
    // Closing flushes the text to disk, which must happen before the sks process reads it.
    conf.close();
    membership.close();
    // Both commands get the same base folder, so that db opens what build created. The log goes to
    // standard output, where it can be read for why.
    const QStringList common{QStringLiteral("-basedir"), base, QStringLiteral("-stdoutlog")};
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.setWorkingDirectory(base);
    build.start(QStringLiteral("sks"), QStringList{QStringLiteral("build")} + common);
    // waitForFinished() is also false if sks could not be started or takes over a minute, so
    // errorString() goes into the message beside the output.
    if (!build.waitForFinished(60000) || build.exitStatus() != QProcess::NormalExit || build.exitCode() != 0) {
        why =
            QStringLiteral("sks build failed: %1 %2").arg(build.errorString(), QString::fromLocal8Bit(build.readAll()));
        return false;
    }
    db.setProcessChannelMode(QProcess::MergedChannels);
    db.setWorkingDirectory(base);
    db.start(QStringLiteral("sks"), QStringList{QStringLiteral("db")} + common);
    if (!db.waitForStarted(10000)) {
        why = QStringLiteral("sks db does not start: %1").arg(db.errorString());
        return false;
    }
    const QDeadlineTimer deadline(30000);
    // A started process does not listen at once, so it is asked every 50 ms for up to 30 seconds.
    // The loop ends early if sks exits.
    while (!deadline.hasExpired() && db.state() == QProcess::Running) {
        // Any HTTP status will do, an error page too: it shows that the server is answering.
        if (httpGet(hkpPort, "/pks/lookup?op=stats", 2000).startsWith("HTTP/1."))
            return true;
        QThread::msleep(50);
    }
    // Gives output still in the pipe a moment to arrive, so that the message holds the last log
    // lines.
    db.waitForReadyRead(100);
    why = QStringLiteral("sks does not answer on port %1: %2").arg(hkpPort).arg(QString::fromLocal8Bit(db.readAll()));
    return false;
}

// Polls the machine-readable index until the key is listed. With revoked set it must also carry
// the revoked flag; without it, a revoked key counts as well.
bool SksServer::waitForKey(const QString &fingerprint, bool revoked, int msecs)
{
    const QByteArray path = "/pks/lookup?op=index&options=mr&search=0x" + fingerprint.toLatin1();
    const QDeadlineTimer deadline(msecs);
    while (!deadline.hasExpired()) {
        for (const QByteArray &line : httpGet(hkpPort, path).split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(':');
            // A line such as "pub:ABCD:1:2048:5::r" gives ABCD in field 1 and the flags, here r,
            // in field 6. value() returns an empty array past the end, so short lines simply do
            // not match.
            if (fields.value(0) == "pub" && fields.value(1).compare(fingerprint.toLatin1(), Qt::CaseInsensitive) == 0 &&
                (!revoked || fields.value(6).contains('r')))
                return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// ---- the peer -------------------------------------------------------------------------------

PeerGpg::PeerGpg()
{
    // Written before any gpg command runs in this home, because the agent reads the file when it
    // starts. Without the first option it could refuse the loopback mode that run() asks for.
    QFile agentConf(dir.path() + QStringLiteral("/gpg-agent.conf"));
    if (agentConf.open(QIODevice::WriteOnly))
        agentConf.write("allow-loopback-pinentry\ndisable-scdaemon\n");
}

// Ends the daemons gpg started for this home while dir still exists, as members are destroyed
// after this body.
PeerGpg::~PeerGpg()
{
    QProcess::execute(gpgconf(),
                      {QStringLiteral("--homedir"), dir.path(), QStringLiteral("--kill"), QStringLiteral("all")});
}

QByteArray PeerGpg::run(const QStringList &args, const QByteArray &input, int *exitCode)
{
    // In loopback mode gpg takes the passphrase from its options, so no pinentry window holds up a
    // test. The caller's arguments come last, because a command and its operands must follow the
    // options.
    return runGpgIn(dir.path(),
                    QStringList{QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
                                QStringLiteral("--passphrase"), QString()} +
                        args,
                    input, exitCode);
}

QString PeerGpg::makeKey(const QString &userId)
{
    // Starts at -1, so a run that leaves it unset counts as failed.
    int code = -1;
    run({QStringLiteral("--quick-gen-key"), userId, QStringLiteral("future-default"), QStringLiteral("default"),
         QStringLiteral("never")},
        QByteArray(), &code);
    if (code != 0)
        return QString();
    // The equals sign asks for an exact match of the whole user id, so a key whose id merely
    // contains the text is not taken.
    for (const QByteArray &line :
         run({QStringLiteral("--with-colons"), QStringLiteral("--list-keys"), QStringLiteral("=") + userId})
             .split('\n')) {
        // The first fpr line belongs to the primary key, those of subkeys come later. The
        // fingerprint is field 9 of the colon format.
        if (line.startsWith("fpr:"))
            return QString::fromLatin1(line.split(':').value(9));
    }
    return QString();
}

bool PeerGpg::revoke(const QString &fingerprint)
{
    // gpg stores a revocation certificate here when it generates a key, so this works for keys
    // made in this home, not for received ones.
    QFile file(dir.path() + QStringLiteral("/openpgp-revocs.d/") + fingerprint + QStringLiteral(".rev"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray certificate = file.readAll();
    // gpg puts a colon before the BEGIN line to prevent an accidental import; without removing it
    // the import would find no certificate. The revocation stays local until send() uploads the
    // key.
    certificate.replace("\n:-----BEGIN", "\n-----BEGIN");
    int code = -1;
    run({QStringLiteral("--import")}, certificate, &code);
    return code == 0;
}

bool PeerGpg::send(const QString &fingerprint, const QString &server)
{
    int code = -1;
    run({QStringLiteral("--keyserver"), server, QStringLiteral("--send-keys"), fingerprint}, QByteArray(), &code);
    return code == 0;
}

bool PeerGpg::receive(const QString &fingerprint, const QString &server)
{
    int code = -1;
    run({QStringLiteral("--keyserver"), server, QStringLiteral("--recv-keys"), fingerprint}, QByteArray(), &code);
    return code == 0;
}

bool PeerGpg::hasKey(const QString &fingerprint)
{
    int code = -1;
    run({QStringLiteral("--list-keys"), fingerprint}, QByteArray(), &code);
    return code == 0;
}

QByteArray PeerGpg::exportKey(const QString &fingerprint)
{
    return run({QStringLiteral("--armor"), QStringLiteral("--export"), fingerprint});
}

QByteArray PeerGpg::clearSign(const QString &fingerprint, const QByteArray &text)
{
    return run({QStringLiteral("--local-user"), fingerprint, QStringLiteral("--clear-sign")}, text);
}

// ---- a broken network -----------------------------------------------------------------------

BrokenServer::BrokenServer(Behaviour behaviour) : mode(behaviour)
{
    listenFd = listenOn(0, &listenPort);
    // The thread uses this object through this, so the object must stay in place until the
    // destructor has joined it. If listening failed, no thread exists.
    if (listenFd >= 0)
        thread = std::thread([this] { serve(); });
}

BrokenServer::~BrokenServer()
{
    // The order matters: the accepting thread is the one that adds to floods and held, so it is
    // joined before either is walked. Descriptors are closed last, once no thread uses them.
    stopping = true;
    if (thread.joinable())
        thread.join();
    for (std::thread &t : floods)
        t.join();
    for (int fd : held)
        ::close(fd);
    if (listenFd >= 0)
        ::close(listenFd);
}

QString BrokenServer::url(const QString &scheme) const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(listenPort);
}

void BrokenServer::serve()
{
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        // Waits at most 50 ms at a time, so that stopping is noticed even when no client connects;
        // a bare accept would block.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++accepted;
        // A silent connection is kept open and never read, so the client waits for an answer until
        // its own timeout. A flood gets its own thread, and further clients are still accepted
        // meanwhile.
        if (mode == Silent)
            held.push_back(fd);
        else
            floods.emplace_back([this, fd] { flood(fd); });
    }
}

void BrokenServer::flood(int fd)
{
    char request[4096];
    pollfd in{fd, POLLIN, 0};
    // Waits up to five seconds for the request and drops its content. The answer is the same
    // whatever was asked, and is sent even if nothing came.
    if (::poll(&in, 1, 5000) > 0)
        (void)::read(fd, request, sizeof request);
    // Announces the full length, so the client has reason to go on reading.
    const QByteArray header = QByteArrayLiteral("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: ") +
                              QByteArray::number(FloodBytes) + "\r\n\r\n";
    ::send(fd, header.constData(), size_t(header.size()), MSG_NOSIGNAL);
    const QByteArray chunk(64 * 1024, 'A');
    qint64 left = FloodBytes;
    while (left > 0 && !stopping) {
        pollfd out{fd, POLLOUT, 0};
        if (::poll(&out, 1, 50) <= 0)
            continue;
        // The last piece is cut to what is left, and send() may take less than offered, so n is
        // what counts. With 100000 bytes left, 65536 are offered; if all are taken, 34464 remain.
        const ssize_t n = ::send(fd, chunk.constData(), size_t(qMin<qint64>(left, chunk.size())), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        left -= n;
        // Counts body bytes only; the header is left out.
        sent += n;
    }
    ::close(fd);
}

// ---- dirmngr --------------------------------------------------------------------------------

namespace {

// Asks gpgconf where the socket of this home lies. The result is empty if gpgconf gives no output,
// and both callers check for that.
QString dirmngrSocket(const QString &homeDir)
{
    QProcess list;
    list.start(gpgconf(),
               {QStringLiteral("--homedir"), homeDir, QStringLiteral("--list-dirs"), QStringLiteral("dirmngr-socket")});
    list.waitForFinished(30000);
    return QFile::decodeName(list.readAllStandardOutput().trimmed());
}

} // namespace

void stopDirmngr(const QString &homeDir)
{
    // The path is fetched before the kill, because the disappearing socket file is the sign that
    // dirmngr has ended. The wait lasts up to five seconds and is skipped if the path is unknown.
    const QString socket = dirmngrSocket(homeDir);
    QProcess::execute(gpgconf(),
                      {QStringLiteral("--homedir"), homeDir, QStringLiteral("--kill"), QStringLiteral("dirmngr")});
    const QDeadlineTimer deadline(5000);
    while (!socket.isEmpty() && QFileInfo::exists(socket) && !deadline.hasExpired())
        QThread::msleep(5);
}

bool dirmngrRunning(const QString &homeDir)
{
    const QString socket = dirmngrSocket(homeDir);
    // Only looks for the socket file and does not connect, so the question itself starts no
    // dirmngr.
    return !socket.isEmpty() && QFileInfo::exists(socket);
}

} // namespace TestSupport
