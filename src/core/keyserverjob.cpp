#include "keyserverjob.h"

#include "context.h"

namespace Core {

void KeyServerJob::setTimeLimits(int total, int idle)
{
    totalMsecs = total;
    idleMsecs = idle;
}

void KeyServerJob::applyLimits(Context &ctx, int total, int idle)
{
    ctx.setTimeLimit(total);
    ctx.setWatchdogInterval(idle);
}

} // namespace Core
