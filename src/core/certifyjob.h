#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QDateTime>
#include <QStringList>

namespace Core {

// Certifies user ids of a key with an own key; GnuPG asks for the certifying key's passphrase.
class CertifyJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    // `userIds` empty: all of them. An invalid `expires`: the certification never expires.
    void start(const Key &key, const Key &signer, const QStringList &userIds, bool local, const QDateTime &expires);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
