#pragma once

#include <QIcon>
#include <QString>

// The icons of the portable folder as multi-size icons: icons/<name> holds the 32-pixel
// picture, icons/<N>x<N>/<name> every other size the theme has. The toolkit picks the size
// that fits the widget and the screen's scale factor, so an icon stays sharp at a scale of 2.
namespace Icons {

// `iconPath` is the icon folder with its trailing slash; `name` a file name below it
// ("fileopen.png", "mimetypes/text-plain.png"). An icon without any picture is null.
QIcon load(const QString &iconPath, const QString &name);
// The program's own icon, for every window.
QIcon application(const QString &iconPath);

} // namespace Icons
