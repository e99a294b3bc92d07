/*
 * Lists keys on the worker, with an optional preparation step before delivery.
 */
#include "keylistjob.h"

#include "context.h"

namespace Core {

void KeyListJob::start(const QStringList &patterns)
{
    // The function is copied here, so a later setPrepare() leaves a running listing alone.
    launch<KeyListResult>(
        [patterns, prepare = prepareFn](Context &ctx) {
            KeyListResult listing = ctx.listKeys(patterns);
            // Calling an empty std::function would throw.
            if (prepare)
                prepare(listing);
            return listing;
        },
        [this](const KeyListResult &r) { emit result(r); });
}

} // namespace Core
