/*
 * Keeps the time limits of key server jobs: shared defaults are copied into each job at
 * construction, and launchBounded() has applyLimits() set the job's values on the worker's context
 * before the work begins.
 */
#include "keyserverjob.h"

#include "context.h"

#include <atomic>

namespace Core {

namespace {

std::atomic<int> defaultTotal{KeyServerJob::DefaultTimeLimitMsecs};
std::atomic<int> defaultIdle{KeyServerJob::DefaultIdleMsecs};

} // namespace

KeyServerJob::KeyServerJob(const Engine &engine, QObject *parent)
    : Job(engine, parent), totalMsecs(defaultTotal), idleMsecs(defaultIdle)
{
}

void KeyServerJob::setDefaultTimeLimits(int total, int idle)
{
    defaultTotal = total;
    defaultIdle = idle;
}

// Has to come before start(), which copies both values for the worker.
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
