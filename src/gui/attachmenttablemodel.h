#pragma once

#include "mimeparser.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The parts split off decrypted messages, one row each: file name and content type, with
// an icon for the type. Rows are only ever added.
class AttachmentTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AttachmentTableModel(const QString &iconPath, QObject *parent = nullptr);

    void addPart(const MessagePart &part);
    MessagePart partAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString iconFile(const QString &type) const;

    QList<MessagePart> parts;
    QString iconPath;
};
