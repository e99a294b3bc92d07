/*
 * Hands launch two functions: one adds the subkey through the Context, the other emits its Result.
 */
#include "addsubkeyjob.h"

#include "context.h"

namespace Core {

void AddSubkeyJob::start(const Key &key, const QString &algorithm, bool encrypting, const QDateTime &expires)
{
    // Captured copies outlive the caller's references.
    launch<Result>([key, algorithm, encrypting,
                    expires](Context &ctx) { return ctx.addSubkey(key, algorithm, encrypting, expires); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
