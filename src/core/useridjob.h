#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QString>

namespace Core {

// Adds a user id to an own key, revokes one, or makes one the primary user id.
class UserIdJob : public Job
{
    Q_OBJECT

public:
    enum Operation { Add, Revoke, MakePrimary };

    using Job::Job;
    void start(const Key &key, Operation operation, const QString &userId);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
