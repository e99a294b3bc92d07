/*
 * Passes launch the import and the signal for its result, the key data captured by value.
 */
#include "importjob.h"

#include "context.h"

namespace Core {

void ImportJob::start(const QByteArray &keyData)
{
    launch<ImportResult>([keyData](Context &ctx) { return ctx.importKeys(keyData); },
                         [this](const ImportResult &r) { emit result(r); });
}

} // namespace Core
