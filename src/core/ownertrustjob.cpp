/*
 * Sets a key's owner trust on the worker, holding its own copy of the key.
 */
#include "ownertrustjob.h"

#include "context.h"

namespace Core {

void OwnerTrustJob::start(const Key &key, Validity trust)
{
    launch<Result>([key, trust](Context &ctx) { return ctx.setOwnerTrust(key, trust); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
