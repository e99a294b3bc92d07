/*
 * Passes copies of key, reason and text to Context::revokeKey() through launch(), then emits its
 * Result.
 */
#include "revokekeyjob.h"

namespace Core {

void RevokeKeyJob::start(const Key &key, Context::RevocationReason reason, const QString &text)
{
    launch<Result>([key, reason, text](Context &ctx) { return ctx.revokeKey(key, reason, text); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
