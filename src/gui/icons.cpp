#include "icons.h"

#include <QFileInfo>
#include <QHash>

namespace Icons {

QIcon load(const QString &iconPath, const QString &name)
{
    // Each window asks for the same few icons: the folder is read once per picture.
    static QHash<QString, QIcon> cache;
    const QString key = iconPath + name;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    static const int sizes[] = {16, 22, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes) {
        const QString file = iconPath + QStringLiteral("%1x%1/").arg(size) + name;
        if (QFileInfo::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    if (icon.isNull() && QFileInfo::exists(iconPath + name))
        icon.addFile(iconPath + name);
    cache.insert(key, icon);
    return icon;
}

QIcon application(const QString &iconPath)
{
    return load(iconPath, QStringLiteral("sealpad.png"));
}

} // namespace Icons
