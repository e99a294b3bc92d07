#pragma once

#include <QPointer>
#include <QWidget>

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

private:
    void updateProgress(qint64 current, qint64 total);
    void done();

    QPointer<Core::Job> job;
    QLabel *label;
    QProgressBar *bar;
    QPushButton *cancelButton;
    QTimer *delay;
};
