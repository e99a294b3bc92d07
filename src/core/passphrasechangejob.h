#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

namespace Core {

// Changes the passphrase of an own key; the provider is asked for the current one and the new one.
class PassphraseChangeJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
