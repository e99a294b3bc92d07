/*
 * Shows a running job or a piece of the window's own work as a text, a bar and a Cancel button.
 * track() and trackWork() each record their object and start the one shared timer, which shows the
 * widget if either is still there. done() and endWork() clear their own side and hide the widget
 * when the other side is idle as well.
 */
#include "jobprogress.h"

#include "job.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

JobProgress::JobProgress(QWidget *parent) : QWidget(parent)
{
    label = new QLabel(this);
    bar = new QProgressBar(this);
    bar->setMaximumWidth(200);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("jobCancelButton"));
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addWidget(cancelButton);
    delay = new QTimer(this);
    delay->setSingleShot(true);
    connect(delay, &QTimer::timeout, this, [this] {
        if (job || work)
            show();
    });
    // A job comes before the window's own work when both are set.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        if (job)
            job->cancel();
        else if (work && cancelWork)
            cancelWork();
    });
    hide();
}

void JobProgress::track(Core::Job *tracked, const QString &text)
{
    job = tracked;
    label->setText(text);
    bar->setRange(0, 0);
    connect(tracked, &Core::Job::progress, this, &JobProgress::updateProgress);
    // A wait the user should know of shows at once, beside Cancel.
    connect(tracked, &Core::Job::notice, this, [this, text](const QString &notice) {
        label->setText(notice.isEmpty() ? text : notice);
        if (!notice.isEmpty() && job) {
            delay->stop();
            show();
        }
    });
    connect(tracked, &Core::Job::finished, this, &JobProgress::done);
    connect(tracked, &QObject::destroyed, this, &JobProgress::done);
    delay->start(300);
}

void JobProgress::trackWork(QObject *owner, const QString &text, std::function<void()> cancel)
{
    work = owner;
    cancelWork = std::move(cancel);
    label->setText(text);
    bar->setRange(0, 0);
    connect(owner, &QObject::destroyed, this, [this, owner] { endWork(owner); });
    delay->start(1000);
}

void JobProgress::endWork(QObject *owner)
{
    // `work` is already null when this comes from the owner's destroyed(), so null passes; a late
    // end of an earlier owner leaves the current work alone.
    if (work != owner && work)
        return;
    work = nullptr;
    cancelWork = nullptr;
    if (!job) {
        delay->stop();
        hide();
    }
}

void JobProgress::updateProgress(qint64 current, qint64 total)
{
    if (total <= 0 || current > total) {
        bar->setRange(0, 0);
        return;
    }
    // The bar counts in thousandths: GnuPG's byte counts do not fit its int range.
    bar->setRange(0, 1000);
    // 1500 of 6000 gives 250; multiplying first keeps the fraction that the division would drop.
    bar->setValue(int(current * 1000 / total));
}

void JobProgress::done()
{
    // A signal from an earlier job must not end the display of the one running now.
    if (job && job->isRunning())
        return;
    job = nullptr;
    if (work)
        return;
    delay->stop();
    hide();
}
