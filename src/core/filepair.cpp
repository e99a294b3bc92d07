#include "filepair.h"

#include "safefile.h"

#include <QFileInfo>

namespace Core {

FilePair::FilePair(const QString &inputPath, const QString &outputPath, bool privateOutput)
    : input(inputPath), output(outputPath)
{
    problem = openForReading(input, inputPath);
    if (problem.ok())
        openOutput(outputPath, privateOutput);
}

FilePair::FilePair(const QString &outputPath, bool privateOutput) : output(outputPath)
{
    openOutput(outputPath, privateOutput);
}

Result FilePair::openForReading(QFile &file, const QString &path)
{
    // What was opened is checked, not what the name showed before: a FIFO swapped in never blocks.
    QString reason;
    if (!SafeFile::openForReading(file, path, &reason))
        return Result::fileResult(Result::CannotRead, path, reason);
    return Result();
}

Data FilePair::inputData()
{
    Data in = Data::onFd(input.handle());
    in.setSizeHint(input.size());
    return in;
}

void FilePair::openOutput(const QString &outputPath, bool privateOutput)
{
    // GnuPG writes straight into the descriptor: no buffer of the toolkit's in between.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        problem = Result::fileResult(Result::CannotWrite, outputPath, output.errorString());
        return;
    }
    if (privateOutput)
        output.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

void FilePair::finish(Result &result)
{
    if (!problem.ok()) {
        result = problem;
        return;
    }
    if (result.ok()) {
        if (!output.commit())
            result = Result::fileResult(Result::CannotWrite, output.fileName(), output.errorString());
    } else {
        output.cancelWriting();
        // A full disk is the file's fault, not GnuPG's: the user is told which file.
        if (writeErrno != 0 && !result.cancelled)
            result = Result::fileResult(Result::CannotWrite, output.fileName(), qt_error_string(writeErrno));
    }
}

} // namespace Core
