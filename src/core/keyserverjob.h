#pragma once

#include "job.h"

namespace Core {

// A job that talks to a key server through dirmngr, bounded in time: the server may never
// answer, or never stop sending.
class KeyServerJob : public Job
{
    Q_OBJECT

public:
    explicit KeyServerJob(const Engine &engine, QObject *parent = nullptr);
    static constexpr int DefaultTimeLimitMsecs = 90000;
    static constexpr int DefaultIdleMsecs = 30000;
    // How long the whole operation may take, and how long GnuPG may stay silent.
    void setTimeLimits(int totalMsecs, int idleMsecs);
    // The limits of the jobs made from now on (tests shorten them).
    static void setDefaultTimeLimits(int totalMsecs, int idleMsecs);

protected:
    // As launch(), with the limits set on the worker's context.
    template <typename R> void launchBounded(std::function<R(Context &)> work, std::function<void(const R &)> deliver)
    {
        launch<R>(
            [work, total = totalMsecs, idle = idleMsecs](Context &ctx) {
                applyLimits(ctx, total, idle);
                return work(ctx);
            },
            deliver);
    }

private:
    static void applyLimits(Context &ctx, int total, int idle);

    int totalMsecs;
    int idleMsecs;
};

} // namespace Core
