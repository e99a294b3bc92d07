/*
 * Hands copies of the server name and key list to Context::sendKeys and emits its Result, success
 * or failure.
 */
#include "sendkeysjob.h"

#include "context.h"

namespace Core {

void SendKeysJob::start(const QString &server, const QList<Key> &keys)
{
    launchBounded<Result>([server, keys](Context &ctx) { return ctx.sendKeys(server, keys); },
                          [this](const Result &r) { emit result(r); });
}

} // namespace Core
