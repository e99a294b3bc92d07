/*
 * Runs GnuPG work on a worker thread and brings its result, progress and notices back to the job's
 * thread. Job and worker share a State, which lives as long as either needs it. The worker
 * registers the State, publishes its Context there for cancel(), does the work and withdraws both;
 * the thread's finished signal then delivers the result, while a timer polls progress meanwhile.
 * shutDown cancels through the registry and waits for the worker count to reach zero.
 */
#include "job.h"

#include "context.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <set>

namespace Core {

struct Job::State
{
    Engine engine;
    PassphraseProvider *passphrases = nullptr;
    std::shared_ptr<PassphraseProvider> ownedPassphrases;
    std::mutex mutex;
    Context *active = nullptr; // under mutex
    bool cancelled = false;    // under mutex
    std::atomic<qint64> current{-1};
    std::atomic<qint64> total{0};
    std::atomic<int> noticeCount{0};
    QString notice; // under mutex

    // The Context lives on the worker's stack. It cannot go away during this call, because the
    // worker clears active under the same mutex first. The flag keeps a cancel that comes before
    // the Context is published.
    void cancel()
    {
        std::lock_guard<std::mutex> lock(mutex);
        cancelled = true;
        if (active)
            active->cancel();
    }
};

namespace {

std::atomic<int> workers{0};
int pending = 0; // jobs on the GUI thread whose result has not been delivered
std::atomic<bool> shuttingDown{false};
std::mutex registryMutex;
std::set<Job::State *> *registry()
{
    static std::set<Job::State *> states;
    return &states;
}

} // namespace

Job::Job(const Engine &engine, QObject *parent) : QObject(parent), state(std::make_shared<State>())
{
    state->engine = engine;
    progressTimer.setInterval(100);
    connect(&progressTimer, &QTimer::timeout, this, &Job::pollProgress);
}

// A running worker keeps its own share of the state and ends once GnuPG has stopped.
Job::~Job()
{
    if (running) {
        // The finished handler is disconnected with this object, so its decrement will not run.
        --pending;
        state->cancel();
    }
}

void Job::setPassphraseProvider(PassphraseProvider *provider)
{
    // The provider is borrowed and must outlive the worker's use of it. Set it before start(), as
    // the worker reads the pointer without the mutex.
    state->passphrases = provider;
    state->ownedPassphrases.reset();
}

void Job::setPassphraseProvider(std::shared_ptr<PassphraseProvider> provider)
{
    // The State shares ownership, so the provider also outlives a deleted Job whose worker still
    // runs.
    state->passphrases = provider.get();
    state->ownedPassphrases = std::move(provider);
}

void Job::cancel()
{
    state->cancel();
}

int Job::pendingJobs()
{
    return pending;
}

void Job::beginPendingWork()
{
    ++pending;
}

void Job::endPendingWork()
{
    --pending;
}

bool Job::isShuttingDown()
{
    return shuttingDown.load();
}

bool Job::shutDown(int msecs)
{
    // Set before the walk: a worker that registers too late to be found there sees the flag when
    // it publishes its Context.
    shuttingDown = true;
    {
        std::lock_guard<std::mutex> lock(registryMutex);
        for (State *s : *registry())
            s->cancel();
    }
    // A worker may be waiting for an answer from this thread (a passphrase): its question is
    // handled here, and refused, so that it can end.
    const QDeadlineTimer deadline(msecs);
    while (workers.load() > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    return workers.load() == 0;
}

void Job::start(std::function<void(Context &)> work, std::function<void()> deliver)
{
    running = true;
    ++pending;
    lastCurrent = lastTotal = -1;
    state->current = -1;
    state->total = 0;
    // Counted before the thread runs, so that shutDown also waits for a worker that has not
    // registered yet.
    ++workers;
    std::shared_ptr<State> shared = state;
    QThread *thread = QThread::create([shared, work] {
        {
            std::lock_guard<std::mutex> lock(registryMutex);
            registry()->insert(shared.get());
        }
        {
            Context ctx(shared->engine);
            ctx.setPassphraseProvider(shared->passphrases);
            ctx.setProgressHandler([raw = shared.get()](qint64 current, qint64 total) {
                raw->current = current;
                raw->total = total;
            });
            ctx.setNoticeHandler([raw = shared.get()](const QString &text) {
                std::lock_guard<std::mutex> lock(raw->mutex);
                raw->notice = text;
                ++raw->noticeCount;
            });
            {
                std::lock_guard<std::mutex> lock(shared->mutex);
                shared->active = &ctx;
                // Checked under the mutex that publishes active, so a cancel either finds the
                // Context or is found here.
                if (shared->cancelled || shuttingDown)
                    ctx.cancel();
            }
            work(ctx);
            // Declared after ctx, so the mutex is released before the Context is destroyed.
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->active = nullptr;
        }
        {
            std::lock_guard<std::mutex> lock(registryMutex);
            registry()->erase(shared.get());
        }
        // Comes last: at zero, the Contexts are destroyed and the registry no longer holds their
        // States.
        --workers;
    });
    // The thread object lives on this thread: its finished signal comes here queued, and not
    // at all once this job is gone.
    connect(thread, &QThread::finished, this, [this, deliver] {
        running = false;
        --pending;
        progressTimer.stop();
        // Passes on what arrived after the timer's last tick, ahead of the result.
        pollProgress();
        deliver();
        emit finished();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    progressTimer.start();
    thread->start();
}

void Job::pollProgress()
{
    // Notices between two polls are merged: if the count went from 3 to 5, one signal carries the
    // latest text.
    if (const int count = state->noticeCount; count != lastNotice) {
        lastNotice = count;
        QString text;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            text = state->notice;
        }
        // Emitted with the mutex released, since a slot that calls cancel() locks it again.
        emit notice(text);
    }
    const qint64 current = state->current;
    const qint64 total = state->total;
    if (current < 0 || (current == lastCurrent && total == lastTotal))
        return;
    lastCurrent = current;
    lastTotal = total;
    emit progress(current, total);
}

} // namespace Core
