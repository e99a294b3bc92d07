#include "keylistjob.h"

#include "context.h"

namespace Core {

void KeyListJob::start(const QStringList &patterns)
{
    launch<KeyListResult>([patterns](Context &ctx) { return ctx.listKeys(patterns); },
                          [this](const KeyListResult &r) { emit result(r); });
}

} // namespace Core
