#pragma once

#include "key.h"
#include "keyserverjob.h"
#include "result.h"

#include <QList>
#include <QStringList>

namespace Core {

// Fetches keys by fingerprint from a key server and imports them: a lookup, or a refresh of
// keys the database holds.
class ReceiveKeysJob : public KeyServerJob
{
    Q_OBJECT

public:
    using KeyServerJob::KeyServerJob;
    // By fingerprint (or key id): keys the database lacks are looked up on the server first.
    void start(const QString &server, const QStringList &fingerprints);
    // Keys of the database (a refresh) or of a search.
    void start(const QString &server, const QList<Key> &keys);

signals:
    void result(const Core::ImportResult &result);
};

} // namespace Core
