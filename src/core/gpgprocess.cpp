/*
 * Starts gpg with posix_spawn, on pipes or on descriptors the caller supplies, and ends it again.
 * start() makes the pipes, lifts the child's ends clear of 0 to 4, spawns gpg and keeps the
 * program's ends as members. The caller works and closes those ends and then calls wait(), or
 * leaves the rest to stop(), which the destructor also runs.
 */
#include "gpgprocess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace Core {

namespace {

// Pipes of 1 MiB: with the default 64 KiB gpg and the program take turns in small pieces.
constexpr int PipeSize = 1024 * 1024;

// A descriptor for the child above the five it is given, so that no dup2 of the spawn
// overwrites another one's source.
int above(int fd)
{
    return fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
}

struct Pipe
{
    int fds[2] = {-1, -1};
    bool open() { return ::pipe2(fds, O_CLOEXEC) == 0; }
    ~Pipe()
    {
        for (int fd : fds) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Hands an end over and leaves -1 behind, so the destructor closes just the ends nobody took.
    int take(int end) { return std::exchange(fds[end], -1); }
};

} // namespace

GpgProcess::~GpgProcess()
{
    stop();
}

void GpgProcess::closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void GpgProcess::closeAll()
{
    closeFd(inPipe);
    closeFd(outPipe);
    closeFd(statusPipe);
    closeFd(commandPipe);
    closeFd(diagPipe);
}

bool GpgProcess::start(const QString &program, const QStringList &args, int inputFd, int outputFd, bool command)
{
    Pipe in, out, status, cmd, diag;
    if ((inputFd < 0 && !in.open()) || (outputFd < 0 && !out.open()) || !status.open() || (command && !cmd.open()) ||
        !diag.open())
        return false;
    // The child's ends, all above its five.
    const int childFds[5] = {above(inputFd >= 0 ? inputFd : in.fds[0]), above(outputFd >= 0 ? outputFd : out.fds[1]),
                             above(diag.fds[1]), above(status.fds[1]), command ? above(cmd.fds[0]) : -1};
    const int count = command ? 5 : 4;
    bool ok = true;
    // Without command lines the fifth entry is -1 on purpose, so just the first four must have
    // been duplicated.
    for (int i = 0; i < count; ++i)
        ok = ok && childFds[i] >= 0;

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> argBytes;
    argBytes.reserve(size_t(args.size()) + 1);
    argBytes.push_back(QByteArrayLiteral("gpg"));
    for (const QString &arg : args)
        argBytes.push_back(arg.toUtf8());
    // These pointers lead into argBytes, which must not change from here until the spawn.
    std::vector<char *> argv;
    for (QByteArray &arg : argBytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int spawnErr = 0;
    if (ok) {
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attr;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
        for (int i = 0; i < count; ++i)
            posix_spawn_file_actions_adddup2(&actions, childFds[i], i);
        // Closes everything from count up in the child, even descriptors opened without
        // close-on-exec: 0 to 4 stay with command lines, 0 to 3 without.
        posix_spawn_file_actions_addclosefrom_np(&actions, count);
        sigset_t none;
        sigemptyset(&none);
        // The child would otherwise inherit this thread's signal mask, and with SIGTERM blocked
        // stop() could end gpg only by SIGKILL.
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
        spawnErr = posix_spawn(&child, path.constData(), &actions, &attr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
        if (spawnErr != 0)
            child = -1;
    }
    // The program's copies of the child's ends must go, or reading gpg's output would not reach
    // end of file after gpg exits.
    for (int fd : childFds) {
        if (fd >= 0)
            ::close(fd);
    }
    if (!ok || spawnErr != 0) {
        // posix_spawn returns its error instead of setting errno.
        if (spawnErr != 0)
            errno = spawnErr;
        return false;
    }
    inPipe = in.take(1);
    outPipe = out.take(0);
    statusPipe = status.take(0);
    commandPipe = command ? cmd.take(1) : -1;
    diagPipe = diag.take(0);
    for (int fd : {inPipe, outPipe}) {
        if (fd >= 0)
            ::fcntl(fd, F_SETPIPE_SZ, PipeSize); // a pipe that cannot grow still works
    }
    // The two ends of a pipe have separate status flags, so gpg's ends stay blocking.
    for (int fd : {inPipe, outPipe, statusPipe, diagPipe}) {
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

int GpgProcess::wait()
{
    int status = 0;
    if (child > 0) {
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // Once reaped, the number may be given to another process, so it must not be signalled
        // again.
        child = -1;
    }
    return status;
}

void GpgProcess::stop()
{
    closeAll();
    if (child <= 0)
        return;
    // gpg removes its lock files when it is asked to end; one that does not end in time
    // (stopped, or stuck in the kernel) is killed.
    ::kill(child, SIGTERM);
    // 100 polls 10 ms apart give gpg about a second.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR)) {
            child = -1;
            return;
        }
        const timespec pause{0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    ::kill(child, SIGKILL);
    wait();
}

} // namespace Core
