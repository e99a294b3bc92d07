#pragma once

#include "job.h"
#include "result.h"

#include <functional>

namespace Core {

// Lists the whole key database, or the keys with the given fingerprints.
class KeyListJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    // Runs on the worker after the listing, before the result is sent: for work per key
    // that would otherwise fall to the receiving thread.
    void setPrepare(std::function<void(const KeyListResult &)> prepare) { prepareFn = std::move(prepare); }
    void start(const QStringList &patterns = QStringList());

signals:
    void result(const Core::KeyListResult &result);

private:
    std::function<void(const KeyListResult &)> prepareFn;
};

} // namespace Core
