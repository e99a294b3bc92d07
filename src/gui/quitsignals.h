#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the program the way Quit does: the windows close (the main
// window asks about unsaved text where a display is there to ask on), and the program's end
// stops the agent of its key database. A second signal ends the program without asking. The
// handler only writes the signal's number into a pipe; the GUI thread reads it.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // No one can answer a question on the offscreen or minimal platforms.
    static bool canAsk();
    // A signal asked the program to end: it quits once it runs its event loop, and must not
    // start that loop after a nested one (a box's) ended on the signal.
    bool quitRequested() const { return quitting; }

private:
    static void handle(int signal);
    void received();

    QSocketNotifier *notifier = nullptr;
    int signalsSeen = 0;
    bool quitting = false;
};
