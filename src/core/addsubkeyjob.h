#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QDateTime>
#include <QString>

namespace Core {

// Adds an encryption or signing subkey to an own key.
class AddSubkeyJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key, const QString &algorithm, bool encrypting, const QDateTime &expires);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
