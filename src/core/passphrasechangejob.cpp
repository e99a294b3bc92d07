/*
 * Changes a key's passphrase on the worker and emits the outcome as result().
 */
#include "passphrasechangejob.h"

#include "context.h"

namespace Core {

void PassphraseChangeJob::start(const Key &key)
{
    launch<Result>([key](Context &ctx) { return ctx.changePassphrase(key); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
