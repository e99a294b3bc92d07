#include "icons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace Icons {

namespace {

// Each window asks for the same few icons: the folder is read once per picture. The icons
// go with the application object, not after it, since their pixmaps belong to it.
QHash<QString, QIcon> &cache()
{
    static QHash<QString, QIcon> icons;
    static const bool cleared = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return icons;
}

} // namespace

QIcon load(const QString &iconPath, const QString &name)
{
    QHash<QString, QIcon> &cache = Icons::cache();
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
