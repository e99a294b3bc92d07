/*
 * Fetches keys from a server on the worker, within the job's time limits; the two start()
 * overloads differ only in which Context::receiveKeys() they reach.
 */
#include "receivekeysjob.h"

#include "context.h"

namespace Core {

void ReceiveKeysJob::start(const QString &server, const QStringList &fingerprints)
{
    launchBounded<ImportResult>([server, fingerprints](Context &ctx) { return ctx.receiveKeys(server, fingerprints); },
                                [this](const ImportResult &r) { emit result(r); });
}

// The copied Key objects keep their GPGME records alive while the worker uses them.
void ReceiveKeysJob::start(const QString &server, const QList<Key> &keys)
{
    launchBounded<ImportResult>([server, keys](Context &ctx) { return ctx.receiveKeys(server, keys); },
                                [this](const ImportResult &r) { emit result(r); });
}

} // namespace Core
