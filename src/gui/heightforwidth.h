#pragma once

class QWidget;

// A dock or a main window's central widget gives a widget no height for its width, so that
// its word-wrapped labels lose their last lines. keep() makes the widget ask, whenever its
// width or its content changes, for the height its layout needs at the width it has.
namespace HeightForWidth {

void keep(QWidget *widget);

} // namespace HeightForWidth
