/*
 * Passes the key list to a Context by value and emits its result.
 */
#include "deletejob.h"

#include "context.h"

namespace Core {

void DeleteJob::start(const QList<Key> &keys)
{
    launch<DeleteResult>([keys](Context &ctx) { return ctx.deleteKeys(keys); },
                         [this](const DeleteResult &r) { emit result(r); });
}

} // namespace Core
