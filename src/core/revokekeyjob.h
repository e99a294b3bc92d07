#pragma once

#include "context.h"
#include "job.h"
#include "key.h"
#include "result.h"

#include <QString>

namespace Core {

// Revokes an own key in the key database, with a reason and an optional text; publishes nothing.
class RevokeKeyJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key, Context::RevocationReason reason, const QString &text);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
