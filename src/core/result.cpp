#include "result.h"

#include <gpgme.h>

namespace Core {

Result Result::fromError(unsigned int code)
{
    Result result;
    result.code = code;
    if (code != 0) {
        result.cancelled = gpgme_err_code(code) == GPG_ERR_CANCELED;
        // gpgme_strerror follows LC_MESSAGES, set from the user's locale at start-up.
        result.message = QString::fromLocal8Bit(gpgme_strerror(code));
    }
    return result;
}

Result Result::cancelledResult()
{
    return fromError(gpg_error(GPG_ERR_CANCELED));
}

Result Result::fileResult(FileProblem problem, const QString &file, const QString &reason)
{
    Result result;
    result.code = gpg_error(GPG_ERR_GENERAL);
    result.fileProblem = problem;
    result.problemFile = file;
    result.message = reason;
    return result;
}

QString ExportResult::text() const
{
    return QString::fromLatin1(upToNul(data));
}

} // namespace Core
