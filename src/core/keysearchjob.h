#pragma once

#include "keyserverjob.h"
#include "result.h"

#include <QString>

namespace Core {

// Searches a key server for keys by name, mail address, key id or fingerprint.
class KeySearchJob : public KeyServerJob
{
    Q_OBJECT

public:
    using KeyServerJob::KeyServerJob;
    void start(const QString &server, const QString &query);

signals:
    void result(const Core::KeyServerResult &result);
};

} // namespace Core
