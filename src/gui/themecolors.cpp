/*
 * Mixes a red into a palette's base colour and paints widgets with the result. markError() takes
 * the tint from errorBackground(), which uses blend().
 */
#include "themecolors.h"

#include <QPalette>
#include <QWidget>

namespace ThemeColors {

QColor errorBackground(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightnessF() < 0.5;
    // Enough red to be seen, little enough that the palette's text stays readable on it.
    const QColor red = dark ? QColor(200, 40, 40) : QColor(255, 90, 90);
    // On a white base green and blue become 255 * 0.6 + 90 * 0.4 = 189, a light red.
    return blend(base, red, dark ? 0.45 : 0.4);
}

QColor blend(const QColor &base, const QColor &hue, qreal share)
{
    return QColor::fromRgbF(float(base.redF() * (1 - share) + hue.redF() * share),
                            float(base.greenF() * (1 - share) + hue.greenF() * share),
                            float(base.blueF() * (1 - share) + hue.blueF() * share));
}

void markError(QWidget *widget, bool error)
{
    if (!error) {
        widget->setAutoFillBackground(false);
        // An empty palette sets no roles of its own, so the widget inherits its colours again.
        widget->setPalette(QPalette());
        return;
    }
    QPalette palette = widget->palette();
    const QColor background = errorBackground(palette);
    palette.setColor(QPalette::Window, background);
    // Both roles are set because some widgets paint their background with Window and others with
    // Base.
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

} // namespace ThemeColors
