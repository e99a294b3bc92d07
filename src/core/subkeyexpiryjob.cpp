/*
 * Runs Context::setSubkeyExpiry on copies of the key, subkey fingerprint and date, then emits its
 * Result, success or failure.
 */
#include "subkeyexpiryjob.h"

#include "context.h"

namespace Core {

void SubkeyExpiryJob::start(const Key &key, const QString &subkeyFingerprint, const QDateTime &expires)
{
    launch<Result>([key, subkeyFingerprint,
                    expires](Context &ctx) { return ctx.setSubkeyExpiry(key, subkeyFingerprint, expires); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
