#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Puts a window where the settings say, but always on a screen: a stored size is bounded by
// the screen (a hand-edited size of millions of pixels would cost gigabytes of backing store)
// and a stored position off every screen (a monitor since removed, a hand-edited file) is
// moved onto the nearest one.
namespace WindowPlacement {

void restore(QWidget *window, const QPoint &pos, const QSize &size);
// Makes the window no higher than its screen's free area and moves it onto it, wholly where
// it is not wider; a window with no position of its own (`centre`) is put in the middle.
void fitOnScreen(QWidget *window, bool centre);

// Makes a dialog wide enough for its title beside a desktop's window icon and title bar
// buttons: a layout sizes a dialog by its widgets alone.
void fitTitle(QWidget *window);

} // namespace WindowPlacement
