#include "attachmenttablemodel.h"

#include "icons.h"

#include <QFileInfo>
#include <QIcon>

AttachmentTableModel::AttachmentTableModel(const QString &iconPath, QObject *parent)
    : QAbstractTableModel(parent), iconPath(iconPath)
{
}

void AttachmentTableModel::addPart(const MessagePart &part)
{
    beginResetModel();
    parts.append(part);
    endResetModel();
}

MessagePart AttachmentTableModel::partAt(int row) const
{
    return parts.at(row);
}

int AttachmentTableModel::rowCount(const QModelIndex &) const
{
    return int(parts.size());
}

int AttachmentTableModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant AttachmentTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= parts.size())
        return QVariant();
    const QList<HeaderField> &header = parts.at(index.row()).header;
    if (role == Qt::DisplayRole && index.column() == 0) {
        for (const HeaderField &field : header) {
            if (field.name == QLatin1String("Content-Type"))
                return field.params.value(QStringLiteral("name"));
        }
        return QString();
    }
    if (role == Qt::DisplayRole && index.column() == 1)
        return fieldValue(header, QStringLiteral("Content-Type"));
    if (role == Qt::DecorationRole && index.column() == 0)
        return Icons::load(iconPath, iconFile(fieldValue(header, QStringLiteral("Content-Type"))).mid(iconPath.size()));
    return QVariant();
}

QVariant AttachmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    if (section == 0)
        return tr("Filename");
    if (section == 1)
        return tr("Contenttype");
    return QVariant();
}

QString AttachmentTableModel::iconFile(const QString &type) const
{
    // iconPath ends with a separator, so these paths hold a doubled one; the file system reads it as one.
    QString file;
    if (type.startsWith(QLatin1String("image")))
        file = iconPath + QStringLiteral("/mimetypes/image-x-generic.png");
    else
        file = iconPath + QStringLiteral("/mimetypes/") + QString(type).replace(QLatin1Char('/'), QLatin1Char('-')) +
               QStringLiteral(".png");
    if (!QFileInfo(file).isFile())
        file = iconPath + QStringLiteral("/mimetypes/unknown.png");
    return file;
}
