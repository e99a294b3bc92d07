/*
 * Turns GPGME error codes into results the rest of the program can show. fromError() keeps the
 * full code and adds GPGME's message, failureOf() sorts a code into a Failure, and fileResult()
 * covers file problems, which carry a message from the caller instead.
 */
#include "result.h"

#include <gpgme.h>

namespace Core {

Failure failureOf(unsigned int code)
{
    // A gpgme_error_t also carries the source of the error; only the code part is compared, so the
    // same error matches whichever component raised it.
    switch (gpgme_err_code(code)) {
    case GPG_ERR_NO_ERROR:
        return Failure::None;
    case GPG_ERR_CANCELED:
        return Failure::Cancelled;
    case GPG_ERR_NO_DATA:
        return Failure::NoData;
    case GPG_ERR_NO_SECKEY:
        return Failure::NoSecretKey;
    case GPG_ERR_NO_PUBKEY:
        return Failure::KeyNotFound;
    case GPG_ERR_KEY_EXPIRED:
    case GPG_ERR_CERT_EXPIRED:
        return Failure::KeyExpired;
    case GPG_ERR_CERT_REVOKED:
        return Failure::KeyRevoked;
    case GPG_ERR_KEY_DISABLED:
        return Failure::KeyDisabled;
    case GPG_ERR_WRONG_KEY_USAGE:
        return Failure::NoEncryptionKey;
    case GPG_ERR_SUBKEYS_EXP_OR_REV:
        return Failure::SubkeysExpiredOrRevoked;
    case GPG_ERR_NO_KEYSERVER:
        return Failure::ServerUnreachable;
    case GPG_ERR_UNKNOWN_HOST:
        return Failure::ServerNotFound;
    case GPG_ERR_TIMEOUT:
        return Failure::TimedOut;
    case GPG_ERR_INV_RESPONSE:
        return Failure::ServerAnswer;
    case GPG_ERR_NOT_FOUND:
        return Failure::NotOnServer;
    default:
        return Failure::Other;
    }
}

Result Result::fromError(unsigned int code)
{
    Result result;
    result.code = code;
    // Code 0 is success and leaves the message empty.
    if (code != 0) {
        result.cancelled = gpgme_err_code(code) == GPG_ERR_CANCELED;
        // gpgme_strerror follows LC_MESSAGES, set from the user's locale at start-up.
        result.message = QString::fromLocal8Bit(gpgme_strerror(code));
    }
    return result;
}

bool Result::timedOut() const
{
    // A result marked as cancelled does not count as timed out, whatever its code.
    return !cancelled && gpgme_err_code(code) == GPG_ERR_TIMEOUT;
}

Result Result::cancelledResult()
{
    return fromError(gpg_error(GPG_ERR_CANCELED));
}

Result Result::fileResult(FileProblem problem, const QString &file, const QString &reason)
{
    Result result;
    // A general error makes the code non-zero, so a file problem does not pass for success.
    result.code = gpg_error(GPG_ERR_GENERAL);
    result.fileProblem = problem;
    result.problemFile = file;
    result.message = reason;
    return result;
}

QString ExportResult::text() const
{
    // Latin-1 maps each byte to one character, so no byte is rejected or merged.
    return QString::fromLatin1(upToNul(data));
}

} // namespace Core
