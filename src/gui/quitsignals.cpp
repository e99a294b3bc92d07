#include "quitsignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::received);
    struct sigaction action = {};
    action.sa_handler = &QuitSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::signal(sig, SIG_DFL);
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

bool QuitSignals::canAsk()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void QuitSignals::handle(int signal)
{
    // Only async-signal-safe calls here.
    const char number = char(signal);
    const int saved = errno;
    if (::write(pipeEnds[0], &number, 1) < 0) {
        // The pipe is full: a signal is waiting to be read already.
    }
    errno = saved;
}

void QuitSignals::received()
{
    char buffer[16];
    while (::read(pipeEnds[1], buffer, sizeof buffer) > 0)
        ++signalsSeen;
    if (signalsSeen > 1 || !canAsk()) {
        // Nobody to ask, or asked to end once more: end now; the end still stops the agent.
        quitting = true;
        QApplication::quit();
        return;
    }
    QApplication::closeAllWindows();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return; // the user kept a window open (unsaved text)
    }
    quitting = true;
    QApplication::quit();
}
