/*
 * Passes copies of the key and date to Context::setExpiry and emits its Result as result().
 */
#include "setexpiryjob.h"

#include "context.h"

namespace Core {

void SetExpiryJob::start(const Key &key, const QDateTime &expires)
{
    launch<Result>([key, expires](Context &ctx) { return ctx.setExpiry(key, expires); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
