#pragma once

#include "engine.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace Core {

class Context;
class PassphraseProvider;

// One GnuPG operation on a worker thread with a context of its own. The result arrives as a
// signal on the thread that started the job (the GUI thread); progress is forwarded a few
// times a second; cancel() stops GnuPG. The window never waits: a job it no longer wants is
// cancelled and deleted, and its thread ends on its own.
class Job : public QObject
{
    Q_OBJECT

public:
    struct State;

    explicit Job(const Engine &engine, QObject *parent = nullptr);
    ~Job() override;

    void setPassphraseProvider(PassphraseProvider *provider);
    // A provider the job owns: it lives as long as the worker, which may ask it after the job
    // has been deleted.
    void setPassphraseProvider(std::shared_ptr<PassphraseProvider> provider);
    bool isRunning() const { return running; }

    // Jobs started on this thread whose result has not been delivered yet, and other work in
    // the background of the GUI (a text swapped into the editor in slices).
    static int pendingJobs();
    static void beginPendingWork();
    static void endPendingWork();
    // At the end of the program: cancels every job and waits up to `msecs` for the workers.
    static bool shutDown(int msecs);
    static bool isShuttingDown();

public slots:
    void cancel();

signals:
    void progress(qint64 current, qint64 total);
    // What the user should know while GnuPG waits (a lock another program holds); empty when
    // the wait is over.
    void notice(const QString &text);
    // After the operation's own result signal.
    void finished();

protected:
    // Runs `work` on a new thread; `deliver` gets its result on this object's thread.
    template <typename R> void launch(std::function<R(Context &)> work, std::function<void(const R &)> deliver)
    {
        auto result = std::make_shared<R>();
        start([work, result](Context &ctx) { *result = work(ctx); }, [result, deliver] { deliver(*result); });
    }

private:
    void start(std::function<void(Context &)> work, std::function<void()> deliver);
    void pollProgress();

    std::shared_ptr<State> state;
    QTimer progressTimer;
    bool running = false;
    qint64 lastCurrent = -1;
    qint64 lastTotal = -1;
    int lastNotice = 0;
};

} // namespace Core
