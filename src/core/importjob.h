#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Imports keys from armoured or binary key data.
class ImportJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QByteArray &keyData);

signals:
    void result(const Core::ImportResult &result);
};

} // namespace Core
