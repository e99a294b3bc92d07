#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Exports public keys, armoured, one block per id in the order given.
class ExportJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QStringList &keyIds);

signals:
    void result(const Core::ExportResult &result);
};

} // namespace Core
