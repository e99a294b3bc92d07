/*
 * Carries one operation from start() to its end. start() claims the window's slot and hands over
 * to doStart(); runJob() ties a job to the passphrase prompt, progress display and wait cursor,
 * and clears up before it calls back. The normal end is done(), which frees the slot and schedules
 * deletion.
 */
#include "command.h"

#include "appservices.h"
#include "job.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "passphraseprompt.h"
#include "result.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

Command::Command(AppServices &services, QWidget *parent) : QObject(parent), shared(services), slot(JobSlot::of(parent))
{
}

// The window went while the command ran: its job goes along, which stops GnuPG.
Command::~Command()
{
    // Override cursors stack, so each one set needs exactly one restore; the flag tells whether
    // runJob()'s callback has already done it.
    if (cursorSet)
        QApplication::restoreOverrideCursor();
    if (currentJob)
        currentJob->cancel();
}

QWidget *Command::parentWidget() const
{
    return qobject_cast<QWidget *>(parent());
}

void Command::start()
{
    if (started)
        return;
    started = true;
    if (slot && !slot->take(this)) {
        // This ends without done(): the slot belongs to another command and is not this one's to
        // release.
        ended = true;
        emit finished();
        deleteLater();
        return;
    }
    doStart();
}

void Command::cancel()
{
    if (!isRunning())
        return;
    if (currentJob)
        currentJob->cancel(); // the job's end comes back through runJob's callback
    else
        cancelled();
}

void Command::runJob(Core::Job *newJob, const QString &progressText, std::function<void()> whenDone)
{
    currentJob = newJob;
    currentJob->setPassphraseProvider(shared.prompt());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet = true;
    if (slot && slot->progress())
        slot->progress()->track(currentJob, progressText);
    connect(currentJob, &Core::Job::finished, this, [this, whenDone] {
        QApplication::restoreOverrideCursor();
        cursorSet = false;
        currentJob->deleteLater();
        // Cleared before the callback, which may call runJob() again for a second job, as
        // DecryptCommand does to verify signed parts.
        currentJob = nullptr;
        whenDone();
    });
}

void Command::done()
{
    if (ended)
        return;
    ended = true;
    if (slot) {
        // Released before finished() goes out, so a listener can start the window's next command
        // at once.
        slot->release(this);
        if (!status.isEmpty())
            slot->showStatus(status);
    }
    emit finished();
    deleteLater();
}

void Command::cancelled()
{
    setStatusText(tr("Cancelled"));
    done();
}

void Command::finishWith(const Core::Result &result, const QString &title, const QString &failure,
                         const QString &success)
{
    if (result.cancelled) {
        cancelled();
        return;
    }
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, title, failure, QMessageBox::Ok, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else {
        setStatusText(success);
    }
    done();
}
