#pragma once

#include "data.h"
#include "result.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace Core {

// The two ends of a whole-file operation: the input read through its descriptor, the output
// written into a save file that replaces the target only when the operation has succeeded.
class FilePair
{
public:
    FilePair(const QString &inputPath, const QString &outputPath, bool privateOutput);
    // The input comes from memory.
    FilePair(const QString &outputPath, bool privateOutput);

    // Opens a file GnuPG reads through its descriptor. Anything but a regular file (a FIFO, a
    // device) could block in open() or never end.
    static Result openForReading(QFile &file, const QString &path);

    // The input file for GnuPG, with its size for the progress.
    Data inputData();
    int inputHandle() const { return input.handle(); }

    // `operation(out)` on the output's descriptor when both ends are open; then the output is
    // committed after success and thrown away otherwise.
    template <typename R, typename Operation> R run(Operation operation)
    {
        R result;
        if (problem.ok()) {
            Data out = Data::intoFd(output.handle());
            result = operation(out);
            writeErrno = out.writeErrno();
        }
        finish(result);
        return result;
    }

private:
    void openOutput(const QString &outputPath, bool privateOutput);
    void finish(Result &result);

    QFile input;
    QSaveFile output;
    Result problem;
    int writeErrno = 0; // why GPGME's write into the output failed
};

} // namespace Core
