#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QDateTime>

namespace Core {

// Changes the expiry date of an own key and its subkeys; GnuPG asks for the key's passphrase.
class SetExpiryJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    // An invalid date: the key never expires.
    void start(const Key &key, const QDateTime &expires);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
