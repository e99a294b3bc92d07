#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class JobProgress;
class QAction;
class QWidget;

// The one operation a window runs at a time. The actions that start one are disabled while
// the slot is taken; whatever still asks for a second operation (a drop, a bar's button, a
// slot called directly) is refused with a box that says so. Nothing is dropped silently.
class JobSlot : public QObject
{
    Q_OBJECT

public:
    // `progress`: the window's progress bar with Cancel, shown for the running job; may be null.
    JobSlot(QWidget *window, JobProgress *progress);

    // The slot of the window `widget` is in: its own, or the nearest ancestor's. Null for none.
    static JobSlot *of(QWidget *widget);

    QWidget *window() const;
    JobProgress *progress() const { return progressBar; }
    bool isBusy() const;
    // What else the window's operations must wait for (the editor while its text is swapped,
    // the key list while it is read); update() when it may have changed.
    void setAlsoBusy(std::function<bool()> busy);
    void update();
    // Enabled only while the slot is free.
    void addAction(QAction *action);

    // Takes the slot for `holder` until release() or until `holder` is destroyed. While the
    // slot is taken, the user is told and false is returned.
    bool take(QObject *holder);
    void release(QObject *holder);
    // Tells the user that the operation they asked for cannot start now.
    void refuse();
    // What an operation came to, in the window's status bar (a main window's) and statusShown().
    void showStatus(const QString &text);

signals:
    void busyChanged(bool busy);
    void statusShown(const QString &text);

private:
    QWidget *owner;
    JobProgress *progressBar;
    QPointer<QObject> holding;
    std::function<bool()> alsoBusy;
    QList<QPointer<QAction>> actions;
    bool wasBusy = false;
};
