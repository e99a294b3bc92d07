/*
 * Passes launch the export and the signal for its result, the ids captured by value.
 */
#include "exportjob.h"

#include "context.h"

namespace Core {

void ExportJob::start(const QStringList &keyIds)
{
    launch<ExportResult>([keyIds](Context &ctx) { return ctx.exportKeys(keyIds); },
                         [this](const ExportResult &r) { emit result(r); });
}

} // namespace Core
