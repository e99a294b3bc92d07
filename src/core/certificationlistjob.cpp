/*
 * Passes a copy of the fingerprint to Context::listCertifications through launch, and emits the
 * list as the result signal.
 */
#include "certificationlistjob.h"

#include "context.h"

namespace Core {

void CertificationListJob::start(const QString &fingerprint)
{
    launch<CertificationListResult>([fingerprint](Context &ctx) { return ctx.listCertifications(fingerprint); },
                                    [this](const CertificationListResult &r) { emit result(r); });
}

} // namespace Core
