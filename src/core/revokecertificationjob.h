#pragma once

#include "job.h"
#include "key.h"
#include "result.h"

#include <QStringList>

namespace Core {

// Revokes the certifications an own key made on user ids of another key.
class RevokeCertificationJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const Key &key, const Key &signer, const QStringList &userIds);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
