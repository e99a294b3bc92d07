/*
 * Runs Context::certifyKey through launch on copies of the arguments, so the caller's may go, and
 * emits its outcome.
 */
#include "certifyjob.h"

#include "context.h"

namespace Core {

void CertifyJob::start(const Key &key, const Key &signer, const QStringList &userIds, bool local,
                       const QDateTime &expires)
{
    launch<Result>([=](Context &ctx) { return ctx.certifyKey(key, signer, userIds, local, expires); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
