#pragma once

#include "mimeattachment.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The files split off decrypted messages, one row each: file name, content type and size,
// with an icon for the type. Rows are only ever added.
class AttachmentTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, TypeColumn, SizeColumn, ColumnCount };

    explicit AttachmentTableModel(const QString &iconFolder, QObject *parent = nullptr);

    void addAttachment(const MimeAttachment &attachment);
    MimeAttachment attachmentAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString iconFile(const QString &type) const;

    QList<MimeAttachment> files;
    QString iconPath;
};
