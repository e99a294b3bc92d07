#pragma once

#include "key.h"
#include "keyserverjob.h"
#include "result.h"

#include <QList>
#include <QStringList>

namespace Core {

// Publishes public keys on a key server.
class SendKeysJob : public KeyServerJob
{
    Q_OBJECT

public:
    using KeyServerJob::KeyServerJob;
    void start(const QString &server, const QList<Key> &keys);

signals:
    void result(const Core::Result &result);
};

} // namespace Core
