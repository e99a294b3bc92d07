#pragma once

#include "certification.h"
#include "job.h"

namespace Core {

// Lists the certifications on the user ids of one key.
class CertificationListJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QString &fingerprint);

signals:
    void result(const Core::CertificationListResult &result);
};

} // namespace Core
