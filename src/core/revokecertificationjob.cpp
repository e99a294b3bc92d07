/*
 * Hands copies of both keys and the user ids to launch() and emits its outcome as result().
 */
#include "revokecertificationjob.h"

#include "context.h"

namespace Core {

void RevokeCertificationJob::start(const Key &key, const Key &signer, const QStringList &userIds)
{
    launch<Result>([=](Context &ctx) { return ctx.revokeCertification(key, signer, userIds); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
