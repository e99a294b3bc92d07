/*
 * Searches a key server on the worker, within the time limits held when start() is called.
 */
#include "keysearchjob.h"

#include "context.h"

namespace Core {

void KeySearchJob::start(const QString &server, const QString &query)
{
    launchBounded<KeyServerResult>([server, query](Context &ctx) { return ctx.searchKeyServer(server, query); },
                                   [this](const KeyServerResult &r) { emit result(r); });
}

} // namespace Core
