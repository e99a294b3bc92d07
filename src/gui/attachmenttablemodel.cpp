/*
 * Holds the attachments in a list and presents them to a view as a table, one row per file with
 * its name, type and size. addAttachment appends at the end, so the rows before it keep their
 * numbers. The icon beside a name is looked up from the content type.
 */
#include "attachmenttablemodel.h"

#include "icons.h"

#include <QFileInfo>
#include <QIcon>
#include <QLocale>

AttachmentTableModel::AttachmentTableModel(const QString &iconFolder, QObject *parent)
    : QAbstractTableModel(parent), iconPath(iconFolder)
{
}

void AttachmentTableModel::addAttachment(const MimeAttachment &attachment)
{
    const int row = int(files.size());
    // The view must be told before the list grows. With two files held, the new row is 2, both
    // first and last.
    beginInsertRows(QModelIndex(), row, row);
    files.append(attachment);
    endInsertRows();
}

MimeAttachment AttachmentTableModel::attachmentAt(int row) const
{
    // There is no range check: the caller has to pass a row from 0 to rowCount() - 1.
    return files.at(row);
}

int AttachmentTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(files.size());
}

int AttachmentTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttachmentTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= files.size())
        return QVariant();
    const MimeAttachment &file = files.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return file.name;
        case TypeColumn:
            return file.type;
        case SizeColumn:
            return QLocale().formattedDataSize(file.data.size());
        default:
            return QVariant();
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // iconFile() returns a path that starts with iconPath, which is passed separately here, so
    // that prefix is cut off and /mimetypes/unknown.png remains.
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return Icons::load(iconPath, iconFile(file.type).mid(iconPath.size()));
    return QVariant();
}

QVariant AttachmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("File Name");
    case TypeColumn:
        return tr("Content Type");
    case SizeColumn:
        return tr("Size");
    default:
        return QVariant();
    }
}

QString AttachmentTableModel::iconFile(const QString &type) const
{
    // iconPath ends with a separator, so these paths hold a doubled one; the file system reads it as one.
    QString file;
    // All image types share one icon. Others are looked up by name, application/pdf as
    // application-pdf.png, and fall back to unknown.png when there is no such file.
    if (type.startsWith(QLatin1String("image")))
        file = iconPath + QStringLiteral("/mimetypes/image-x-generic.png");
    else
        file = iconPath + QStringLiteral("/mimetypes/") + QString(type).replace(QLatin1Char('/'), QLatin1Char('-')) +
               QStringLiteral(".png");
    if (!QFileInfo(file).isFile())
        file = iconPath + QStringLiteral("/mimetypes/unknown.png");
    return file;
}
