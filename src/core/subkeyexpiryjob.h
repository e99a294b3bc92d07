#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QDateTime>
#include <QString>

namespace Core {

// Changes the expiry date of one subkey of an own key (an invalid date: never).
class SubkeyExpiryJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key, const QString &subkeyFingerprint, const QDateTime &expires);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
