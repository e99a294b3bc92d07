/*
 * Runs Context::exportSecretKey() through launch() with its own copy of the fingerprint and emits
 * the ExportResult.
 */
#include "secretexportjob.h"

#include "context.h"

namespace Core {

void SecretExportJob::start(const QString &fingerprint)
{
    launch<ExportResult>([fingerprint](Context &ctx) { return ctx.exportSecretKey(fingerprint); },
                         [this](const ExportResult &r) { emit result(r); });
}

} // namespace Core
