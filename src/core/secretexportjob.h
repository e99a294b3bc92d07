#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Exports one secret key, armoured; GnuPG asks for its passphrase through the provider.
class SecretExportJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QString &fingerprint);

signals:
    void result(const Core::ExportResult &result);
};

} // namespace Core
