#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace Core {

// A gpg the program starts and drives itself, for the operations whose data GPGME's pipes
// would slow down. gpg gets exactly five descriptors: its input (0), output (1),
// diagnostics (2), status lines (3) and command lines (4); nothing else of the program's.
class GpgProcess
{
public:
    GpgProcess() = default;
    ~GpgProcess();
    GpgProcess(const GpgProcess &) = delete;
    GpgProcess &operator=(const GpgProcess &) = delete;

    static constexpr int StatusFd = 3;
    static constexpr int CommandFd = 4;

    // `inputFd` and `outputFd` are given to gpg as they are (a file it reads or writes
    // itself); -1 makes a pipe of the program's for that end. False, with errno set, when
    // gpg could not be started.
    bool start(const QString &program, const QStringList &args, int inputFd, int outputFd, bool command);

    // The program's ends of the pipes, non-blocking; -1 when closed or never made.
    int input() const { return inPipe; }
    int output() const { return outPipe; }
    int status() const { return statusPipe; }
    int command() const { return commandPipe; }
    int diagnostics() const { return diagPipe; }
    void closeInput() { closeFd(inPipe); }
    void closeOutput() { closeFd(outPipe); }
    void closeStatus() { closeFd(statusPipe); }
    void closeCommand() { closeFd(commandPipe); }
    void closeDiagnostics() { closeFd(diagPipe); }

    pid_t pid() const { return child; }
    bool running() const { return child > 0; }
    // Waits for gpg to end; its exit status as waitpid gives it.
    int wait();
    // Ends gpg (asked first, then killed when it does not go) and waits for it.
    void stop();

private:
    static void closeFd(int &fd);
    void closeAll();

    pid_t child = -1;
    int inPipe = -1;
    int outPipe = -1;
    int statusPipe = -1;
    int commandPipe = -1;
    int diagPipe = -1;
};

} // namespace Core
