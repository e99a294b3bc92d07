#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Lists the whole key database, or the keys with the given fingerprints.
class KeyListJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QStringList &patterns = QStringList());

signals:
    void result(const Core::KeyListResult &result);
};

} // namespace Core
