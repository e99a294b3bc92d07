#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Core {
class Job;
}

// A progress bar with a Cancel button for the job a window runs. It shows only when the job
// takes longer than a moment; Cancel stops GnuPG.
class JobProgress : public QWidget
{
    Q_OBJECT

public:
    explicit JobProgress(QWidget *parent = nullptr);

    void track(Core::Job *job, const QString &text);
    // Work of the window's own (a file read into the editor): shown once it takes longer than
    // a second, Cancel calls `cancel`; it ends with endWork() or when `owner` goes.
    void trackWork(QObject *owner, const QString &text, std::function<void()> cancel);
    void updateProgress(qint64 current, qint64 total);
    void endWork(QObject *owner);

private:
    void done();

    QPointer<Core::Job> job;
    QPointer<QObject> work;
    std::function<void()> cancelWork;
    QLabel *label;
    QProgressBar *bar;
    QPushButton *cancelButton;
    QTimer *delay;
};
