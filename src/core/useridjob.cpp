/*
 * Maps the requested operation to one Context call on copies of the arguments and emits its
 * Result.
 */
#include "useridjob.h"

#include "context.h"

namespace Core {

void UserIdJob::start(const Key &key, Operation operation, const QString &userId)
{
    launch<Result>(
        [key, operation, userId](Context &ctx) {
            switch (operation) {
            case Add:
                return ctx.addUserId(key, userId);
            case Revoke:
                return ctx.revokeUserId(key, userId);
            // Leaves the switch for the return below, so the lambda returns a value on every path.
            case MakePrimary:
                break;
            }
            return ctx.setPrimaryUserId(key, userId);
        },
        [this](const Result &r) { emit result(r); });
}

} // namespace Core
