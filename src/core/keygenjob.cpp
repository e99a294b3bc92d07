/*
 * Generates a key pair on the worker, from a copy of the parameter block.
 */
#include "keygenjob.h"

#include "context.h"

namespace Core {

void KeyGenJob::start(const QString &parameterBlock)
{
    launch<KeyGenResult>([parameterBlock](Context &ctx) { return ctx.generateKey(parameterBlock); },
                         [this](const KeyGenResult &r) { emit result(r); });
}

} // namespace Core
