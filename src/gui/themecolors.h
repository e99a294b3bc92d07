#pragma once

#include <QColor>

class QPalette;
class QWidget;

// Colours that carry a meaning, made from the widget's palette so that they read on a light
// and on a dark theme alike: the toolkit's palette has no role for an error.
namespace ThemeColors {

// `base` with `share` (0 to 1) of `hue` mixed in.
QColor blend(const QColor &base, const QColor &hue, qreal share);
// A red tint of the palette's base colour: light red on a light theme, dark red on a dark one.
QColor errorBackground(const QPalette &palette);
// Shows `widget` as an error band (its background the error colour, its text the palette's
// text colour), or as it was.
void markError(QWidget *widget, bool error);

} // namespace ThemeColors
