#include "windowplacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

void restore(QWidget *window, const QPoint &pos, const QSize &size)
{
    QScreen *screen = QGuiApplication::screenAt(pos);
    const bool onScreen = screen != nullptr;
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(size);
        window->move(pos);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize bounded = size.boundedTo(available.size()).expandedTo(QSize(1, 1));
    window->resize(bounded);
    // A corner on a screen keeps its place: the title bar can be reached.
    if (onScreen) {
        window->move(pos);
        return;
    }
    const int x = qBound(available.left(), pos.x(), available.right() - bounded.width() + 1);
    const int y = qBound(available.top(), pos.y(), available.bottom() - bounded.height() + 1);
    window->move(x, y);
}

void fitOnScreen(QWidget *window, bool centre)
{
    const QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The width its tool bar needs is kept: on a narrow screen the left edge, with the title
    // bar's start, stays on it.
    window->resize(window->width(), qMin(window->height(), available.height()));
    const int spareX = qMax(0, available.width() - window->width());
    const int spareY = available.height() - window->height();
    if (centre) {
        window->move(available.left() + spareX / 2, available.top() + spareY / 2);
        return;
    }
    window->move(qBound(available.left(), window->x(), available.left() + spareX),
                 qBound(available.top(), window->y(), available.top() + spareY));
}

void fitTitle(QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    // The icon and three buttons of a title bar, with their margins.
    const int width = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 120;
    window->setMinimumWidth(qMax(window->minimumWidth(), width));
}

} // namespace WindowPlacement
