#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

namespace Core {

// Sets how far the user trusts a key's owner to certify other keys.
class OwnerTrustJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key, Validity trust);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
