/*
 * Starts key operations that share one shape: the first lambda calls a single Context method on
 * the worker, the second emits result() on the job's own thread. Arguments are captured by value
 * because start() returns before the worker is done with them.
 */
#include "context.h"
#include "deletejob.h"
#include "exportjob.h"
#include "importjob.h"
#include "keygenjob.h"
#include "keylistjob.h"
#include "secretexportjob.h"
#include "setexpiryjob.h"

namespace Core {

void KeyListJob::start(const QStringList &patterns)
{
    // The result type is spelled out because the compiler cannot deduce it from a lambda passed as
    // std::function.
    launch<KeyListResult>([patterns](Context &ctx) { return ctx.listKeys(patterns); },
                          [this](const KeyListResult &r) { emit result(r); });
}

void ImportJob::start(const QByteArray &keyData)
{
    launch<ImportResult>([keyData](Context &ctx) { return ctx.importKeys(keyData); },
                         [this](const ImportResult &r) { emit result(r); });
}

void ExportJob::start(const QStringList &keyIds)
{
    launch<ExportResult>([keyIds](Context &ctx) { return ctx.exportKeys(keyIds); },
                         [this](const ExportResult &r) { emit result(r); });
}

void SecretExportJob::start(const QString &fingerprint)
{
    launch<ExportResult>([fingerprint](Context &ctx) { return ctx.exportSecretKey(fingerprint); },
                         [this](const ExportResult &r) { emit result(r); });
}

void DeleteJob::start(const QList<Key> &keys)
{
    // The copied list keeps a reference to each key's record, so the caller may drop its own list
    // meanwhile.
    launch<DeleteResult>([keys](Context &ctx) { return ctx.deleteKeys(keys); },
                         [this](const DeleteResult &r) { emit result(r); });
}

void KeyGenJob::start(const QString &parameterBlock)
{
    launch<KeyGenResult>([parameterBlock](Context &ctx) { return ctx.generateKey(parameterBlock); },
                         [this](const KeyGenResult &r) { emit result(r); });
}

void SetExpiryJob::start(const Key &key, const QDateTime &expires)
{
    // Capturing the Key by value keeps its GPGME record alive until the worker has finished.
    launch<Result>([key, expires](Context &ctx) { return ctx.setExpiry(key, expires); },
                   [this](const Result &r) { emit result(r); });
}

} // namespace Core
