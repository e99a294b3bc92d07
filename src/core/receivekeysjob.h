#pragma once

#include "keyserverjob.h"
#include "result.h"

#include <QStringList>

namespace Core {

// Fetches keys by fingerprint from a key server and imports them: a lookup, or a refresh of
// keys the database holds.
class ReceiveKeysJob : public KeyServerJob
{
    Q_OBJECT

public:
    using KeyServerJob::KeyServerJob;
    void start(const QString &server, const QStringList &fingerprints);

signals:
    void result(const Core::ImportResult &result);
};

} // namespace Core
