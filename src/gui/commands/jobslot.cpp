/*
 * Keeps one operation at a time per window by remembering the object that holds the slot. take()
 * records the holder, release() or the holder's destruction frees it, and both end in update(),
 * which sets the registered actions and announces a change. A predicate given by the window can
 * count as busy too, without a holder.
 */
#include "jobslot.h"

#include <QAction>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QWidget>

JobSlot::JobSlot(QWidget *window, JobProgress *progress) : QObject(window), owner(window), progressBar(progress)
{
    setObjectName(QStringLiteral("jobSlot"));
}

JobSlot *JobSlot::of(QWidget *widget)
{
    // Starts at the widget itself, so a window's own slot wins over an ancestor's. The constructor
    // makes the slot a direct child of its window, which is why deeper children are not searched.
    // A null widget gives null.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *slot = w->findChild<JobSlot *>(QString(), Qt::FindDirectChildrenOnly))
            return slot;
    }
    return nullptr;
}

QWidget *JobSlot::window() const
{
    return owner;
}

bool JobSlot::isBusy() const
{
    return !holding.isNull() || (alsoBusy && alsoBusy());
}

void JobSlot::setAlsoBusy(std::function<bool()> busy)
{
    alsoBusy = std::move(busy);
    update();
}

void JobSlot::update()
{
    const bool busy = isBusy();
    for (const QPointer<QAction> &action : std::as_const(actions)) {
        // An action deleted since it was added leaves a null pointer here.
        if (action)
            action->setEnabled(!busy);
    }
    // Actions are set on each call, but the signal goes out only on a real change: two updates in
    // a row while busy emit it once.
    if (busy != wasBusy) {
        wasBusy = busy;
        emit busyChanged(busy);
    }
}

void JobSlot::addAction(QAction *action)
{
    actions.append(action);
    action->setEnabled(!isBusy());
}

bool JobSlot::take(QObject *holder)
{
    if (isBusy()) {
        refuse();
        return false;
    }
    holding = holder;
    // Qt clears the QPointer before it emits destroyed(), so update() already finds the slot free.
    connect(holder, &QObject::destroyed, this, &JobSlot::update);
    update();
    return true;
}

void JobSlot::release(QObject *holder)
{
    // A late release by an earlier holder must not free the slot for someone else's running
    // operation.
    if (holding != holder)
        return;
    holding = nullptr;
    update();
}

void JobSlot::refuse()
{
    // Not modal for the application: a drop or a job's end may be what asked.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Please Wait"),
                                tr("Another operation is still running. Try again when it has finished."),
                                QMessageBox::Ok, owner);
    // open() returns at once and nobody keeps the box, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void JobSlot::showStatus(const QString &text)
{
    if (auto *main = qobject_cast<QMainWindow *>(owner))
        main->statusBar()->showMessage(text, 5000);
    emit statusShown(text);
}
