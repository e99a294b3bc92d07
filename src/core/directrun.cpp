#include "context.h"

#include "cryptostatus.h"
#include "data.h"
#include "gpgprocess.h"
#include "secrets.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gpgme.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Core {

namespace {

constexpr qsizetype Piece = 1024 * 1024;
// gpg's diagnostics are read for a damaged key database only: the start of them is enough.
constexpr qsizetype DiagnosticsKept = 64 * 1024;
// What a message's own claim of its length may reserve without a limit set.
constexpr qint64 MostReserved = 256 * 1024 * 1024;

QString localeOf(int category)
{
    const char *name = setlocale(category, nullptr);
    return QString::fromLatin1(name ? name : "C");
}

// The sink grows to hold at least `capacity` bytes without leaving a copy of the plain text
// behind in memory given back.
void grow(QByteArray &sink, qsizetype capacity)
{
    if (sink.capacity() >= capacity)
        return;
    QByteArray bigger;
    bigger.reserve(capacity);
    bigger.append(sink);
    Secrets::wipe(sink);
    sink = std::move(bigger);
}

// Reads what is there into `sink`; -1 with errno set on a failed read, 0 at the end.
ssize_t readInto(int fd, QByteArray &sink, qint64 limit)
{
    const qsizetype size = sink.size();
    if (sink.capacity() - size < Piece)
        grow(sink, qMax(sink.capacity() * 2, size + Piece));
    // One byte beyond the limit tells that it was passed.
    qsizetype room = sink.capacity() - size;
    if (limit > 0)
        room = qsizetype(qMin<qint64>(room, limit - size + 1));
    sink.resize(size + room);
    ssize_t got;
    do {
        got = ::read(fd, sink.data() + size, size_t(room));
    } while (got < 0 && errno == EINTR);
    sink.resize(size + (got > 0 ? qsizetype(got) : 0));
    return got;
}

// gpg says on its status channel that it failed to write its output only in some cases, and
// never why: after a run that failed on a file, the file tells whether it was full or at the
// size the process may write.
int writeProblem(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        rlim_t(st.st_size) >= limit.rlim_cur)
        return EFBIG;
    struct statvfs fs;
    if (::fstatvfs(fd, &fs) == 0 && fs.f_bavail == 0)
        return ENOSPC;
    return 0;
}

// How far gpg has read and written the files it works on itself (their shared offset and size).
qint64 filesMoved(int inFd, int outFd)
{
    qint64 moved = 0;
    struct stat st;
    if (inFd >= 0)
        moved += qint64(::lseek(inFd, 0, SEEK_CUR));
    if (outFd >= 0 && ::fstat(outFd, &st) == 0)
        moved += qint64(st.st_size);
    return moved;
}

} // namespace

unsigned int Context::runDirect(const QStringList &operation, Data &in, Data &out, StatusReader &reader, bool command)
{
    loopProblem = Result();
    directDiagnostics.clear();
    diagnosticsOfDirect = true;
    // The options GPGME gives gpg for the same operation.
    QStringList args{QStringLiteral("--enable-special-filenames"), QStringLiteral("--pinentry-mode=loopback")};
    if (!command)
        args << QStringLiteral("--batch");
    args << QStringLiteral("--no-sk-comments") << QStringLiteral("--lc-messages") << localeOf(LC_MESSAGES)
         << QStringLiteral("--lc-ctype") << localeOf(LC_CTYPE) << QStringLiteral("--homedir") << engineInfo.homeDir
         << QStringLiteral("--status-fd") << QString::number(GpgProcess::StatusFd) << QStringLiteral("--no-tty")
         << QStringLiteral("--charset") << QStringLiteral("utf8") << QStringLiteral("--enable-progress-filter")
         << QStringLiteral("--exit-on-status-write-error") << QStringLiteral("--logger-fd") << QStringLiteral("2");
    if (command)
        args << QStringLiteral("--command-fd") << QString::number(GpgProcess::CommandFd);
    args << operation;
    if (in.sizeHint() > 0)
        args << QStringLiteral("--input-size-hint") << QString::number(in.sizeHint());
    args << QStringLiteral("--");

    const int inFd = in.descriptor();
    const int outFd = out.descriptor();
    QByteArray *sink = out.byteSink();
    if ((inFd < 0 && in.readInto(nullptr, 0) < 0) || (outFd < 0 && !sink))
        return gpg_error(GPG_ERR_INV_VALUE);
    if (inFd >= 0 && ::lseek(inFd, 0, SEEK_CUR) < 0 && errno != ESPIPE)
        return gpgme_error_from_syserror();

    GpgProcess gpg;
    if (!gpg.start(engineInfo.program, args, inFd, outFd, command))
        return gpgme_error_from_syserror();

    // Input from memory goes out in pieces; a text is converted piece by piece.
    QByteArray piece;
    qsizetype pieceFrom = 0;
    bool inputDone = false;
    QByteArray statusText;
    unsigned int err = 0;
    bool stopped = false;

    constexpr int Tick = 100;
    QElapsedTimer idle;
    idle.start();
    QElapsedTimer total;
    total.start();
    QElapsedTimer lockCheck;
    lockCheck.start();

    const auto handleStatus = [&](const QByteArray &line) -> unsigned int {
        static const char prefix[] = "[GNUPG:] ";
        if (!line.startsWith(prefix))
            return 0;
        const QByteArray rest = line.mid(sizeof prefix - 1);
        const qsizetype space = rest.indexOf(' ');
        const QByteArray keyword = space < 0 ? rest : rest.left(space);
        const QByteArray values = space < 0 ? QByteArray() : rest.mid(space + 1);
        if (keyword == "GET_HIDDEN" || keyword == "GET_BOOL" || keyword == "GET_LINE") {
            if (keyword == "GET_HIDDEN" && values.trimmed() == "passphrase.enter" && gpg.command() >= 0) {
                const unsigned int e = passphraseCb(this, reader.hasHint ? reader.uidHint.constData() : nullptr,
                                                    reader.info.constData(), reader.badPassphrases, gpg.command());
                reader.badPassphrases = 0;
                return e;
            }
            // A question the program has no answer for: gpg reads the end of its commands.
            gpg.closeCommand();
            return 0;
        }
        // The length of a literal packet that says it: its room is made at once, not by
        // doubling and copying. The message only claims it, so the limit still holds.
        if (keyword == "PLAINTEXT_LENGTH" && sink) {
            const qint64 length = values.trimmed().toLongLong();
            const qint64 most = out.outputLimit() > 0 ? out.outputLimit() + 1 : MostReserved;
            if (length > 0)
                grow(*sink, qsizetype(qMin(sink->size() + length, most)));
        }
        if (keyword == "PROGRESS") {
            if (progress) {
                const QList<QByteArray> f = values.split(' ');
                if (f.size() >= 4)
                    progress(f.at(2).toLongLong(), f.at(3).toLongLong());
            }
            return 0;
        }
        return reader.line(keyword, values);
    };

    qint64 lastMoved = filesMoved(inFd, outFd);
    std::vector<pollfd> fds;
    while (gpg.status() >= 0 || gpg.output() >= 0 || gpg.diagnostics() >= 0) {
        fds.clear();
        const bool feeding = gpg.input() >= 0;
        if (feeding)
            fds.push_back(pollfd{gpg.input(), POLLOUT, 0});
        for (int fd : {gpg.output(), gpg.status(), gpg.diagnostics()}) {
            if (fd >= 0)
                fds.push_back(pollfd{fd, POLLIN, 0});
        }
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), Tick);
        if (ready < 0 && errno != EINTR) {
            err = gpgme_error_from_syserror();
            stopped = true;
            break;
        }
        checkTimeLimit(total);
        if (cancelRequested || !loopProblem.ok()) {
            stopped = true;
            break;
        }
        checkLocks(idle, lockCheck);
        if (ready <= 0) {
            // gpg reading and writing files itself says nothing on its pipes for a while (an
            // inflating message whose input is all read): the files show that it works.
            const qint64 moved = filesMoved(inFd, outFd);
            if (moved != lastMoved) {
                lastMoved = moved;
                idle.restart();
            }
            checkWatchdog(idle);
            continue;
        }
        for (const pollfd &p : fds) {
            if (p.revents == 0 || err)
                continue;
            if (p.fd == gpg.input()) {
                if (p.revents & (POLLERR | POLLHUP)) {
                    gpg.closeInput(); // gpg has read all it wanted
                    continue;
                }
                const QByteArray *bytes = in.byteSource();
                const char *from = nullptr;
                qsizetype count = 0;
                if (bytes) {
                    from = bytes->constData() + pieceFrom;
                    count = qMin(Piece, bytes->size() - pieceFrom);
                } else {
                    if (pieceFrom >= piece.size() && !inputDone) {
                        piece.resize(Piece);
                        const qsizetype got = in.readInto(piece.data(), piece.size());
                        piece.resize(qMax<qsizetype>(got, 0));
                        pieceFrom = 0;
                        inputDone = got <= 0;
                    }
                    from = piece.constData() + pieceFrom;
                    count = piece.size() - pieceFrom;
                }
                if (count <= 0) {
                    gpg.closeInput();
                    continue;
                }
                const ssize_t written = ::write(gpg.input(), from, size_t(count));
                if (written > 0)
                    pieceFrom += written;
                else if (written < 0 && errno != EAGAIN && errno != EINTR)
                    gpg.closeInput(); // gpg ended before it read everything: its status says why
            } else if (p.fd == gpg.output()) {
                if (out.cancelled()) {
                    err = gpg_error(GPG_ERR_CANCELED);
                    break;
                }
                const ssize_t got = readInto(gpg.output(), *sink, out.outputLimit());
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                    gpg.closeOutput();
                if (out.outputLimit() > 0 && sink->size() > out.outputLimit()) {
                    out.markLimitReached();
                    err = gpg_error(GPG_ERR_EFBIG);
                }
            } else if (p.fd == gpg.status()) {
                char buffer[4096];
                const ssize_t got = ::read(gpg.status(), buffer, sizeof buffer);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                    gpg.closeStatus();
                    continue;
                }
                if (got < 0)
                    continue;
                statusText.append(buffer, qsizetype(got));
                qsizetype from = 0;
                for (qsizetype nl; !err && (nl = statusText.indexOf('\n', from)) >= 0; from = nl + 1) {
                    QByteArray line = statusText.mid(from, nl - from);
                    if (line.endsWith('\r'))
                        line.chop(1);
                    err = handleStatus(line);
                }
                statusText.remove(0, from);
            } else if (p.fd == gpg.diagnostics()) {
                char buffer[4096];
                const ssize_t got = ::read(gpg.diagnostics(), buffer, sizeof buffer);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                    gpg.closeDiagnostics();
                else if (got > 0 && directDiagnostics.size() < DiagnosticsKept)
                    directDiagnostics.append(buffer, qsizetype(got));
            }
        }
        if (err) {
            stopped = true;
            break;
        }
        // Time spent in a handler (a passphrase question) is not gpg's.
        idle.restart();
    }
    Secrets::wipe(piece);
    if (stopped) {
        gpg.stop();
    } else {
        gpg.closeInput();
        gpg.closeCommand();
        const int status = gpg.wait();
        err = reader.end();
        const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        if (const int problem = failed && outFd >= 0 ? writeProblem(outFd) : 0) {
            out.setWriteErrno(problem);
            if (err == 0)
                err = gpgme_err_code_from_errno(problem) ? gpgme_error_from_errno(problem) : gpg_error(GPG_ERR_EIO);
        }
    }
    if (!noticed.isEmpty()) {
        noticed.clear();
        if (notice)
            notice(QString());
    }
    if (!loopProblem.ok())
        return loopProblem.code;
    if (cancelRequested)
        return gpg_error(GPG_ERR_CANCELED);
    return err;
}

} // namespace Core
