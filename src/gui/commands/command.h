#pragma once

#include "jobslot.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AppServices;
class QWidget;

namespace Core {
class Job;
struct Result;
} // namespace Core

// One user operation: it owns its job and its dialogs, and ends with one finished() signal,
// after which it deletes itself. A window builds the command, connects what it wants to
// follow, and calls start(); it never deletes a command or its job.
//
// Writing one:
// - Derive, take (AppServices &, QWidget *parent) and whatever the operation needs (given
//   bytes, keys), and implement doStart(): ask the user (a file dialog, a question), then
//   build the job as a child of the command and hand it to runJob() before starting it.
//   Nothing is shown, or asked, off the GUI thread; nothing waits in a nested event loop.
// - The callback of runJob() comes after the job has ended, with the wait cursor gone: show
//   the result there, set statusText(), and call done() (or cancelled()). Every path ends in
//   exactly one of them, also "the user closed the file dialog" (done() without a status).
// - The command lives as a child of its window: closing or deleting the window deletes it, and
//   its job with it, which stops GnuPG (its output file is removed); finished() then does not
//   come. cancel() ends a running command as the user's Cancel does: "Cancelled".
// - While it runs the command holds its window's JobSlot: the window's job actions are off,
//   and a second start is refused with a message and ends at once with finished().
// ImportCommand shows the pattern.
class Command : public QObject
{
    Q_OBJECT

public:
    Command(AppServices &services, QWidget *parent);
    ~Command() override;

    // Runs the operation; refused while the window runs another one.
    void start();
    // Stops the job, or ends the command before it has one: its status is "Cancelled".
    void cancel();
    bool isRunning() const { return started && !ended; }
    // What the operation came to, for the window's status bar; empty when there is nothing to say.
    QString statusText() const { return status; }

signals:
    // Exactly once per start(); the command deletes itself afterwards.
    void finished();

protected:
    virtual void doStart() = 0;

    AppServices &services() const { return shared; }
    QWidget *parentWidget() const;
    JobSlot *jobSlot() const { return slot; }

    // Runs `job` (a child of this command, not started yet) with the wait cursor and the
    // window's progress bar and Cancel; `whenDone` runs once the job has finished, with the
    // cursor restored, and the job is deleted after it. The caller starts the job afterwards.
    void runJob(Core::Job *job, const QString &progressText, std::function<void()> whenDone);
    void setStatusText(const QString &text) { status = text; }
    // Ends the command: finished(), then deletion.
    void done();
    // Ends it as cancelled: one status line says so.
    void cancelled();
    // Ends it with its job's result: cancelled, or a plain-text warning `failure` under `title`,
    // or `success` as its status line.
    void finishWith(const Core::Result &result, const QString &title, const QString &failure, const QString &success);

private:
    AppServices &shared;
    QPointer<JobSlot> slot;
    QPointer<Core::Job> currentJob;
    QString status;
    bool started = false;
    bool ended = false;
    bool cursorSet = false;
};
