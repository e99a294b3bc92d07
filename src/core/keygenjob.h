#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Generates a key pair from a GnuPG parameter block; GnuPG may take minutes.
class KeyGenJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QString &parameterBlock);

signals:
    void result(const Core::KeyGenResult &result);
};

} // namespace Core
