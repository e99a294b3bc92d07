#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Deletes keys with their secret parts.
class DeleteJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QList<Core::Key> &keys);

signals:
    void result(const Core::DeleteResult &result);
};

} // namespace Core
