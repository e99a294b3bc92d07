#pragma once

#include "mimeparser.h"

#include <QWidget>

class QAction;
class QContextMenuEvent;
class QTableView;
class AttachmentTableModel;

// The table of parts split off a decrypted PGP/MIME message, with a context menu to save them.
class Attachments : public QWidget
{
    Q_OBJECT

public:
    explicit Attachments(const QString &iconPath, QWidget *parent = nullptr);
    void addFile(const MessagePart &part);

public slots:
    void saveFile();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void saveBytesToFile(const QByteArray &bytes, const QString &defaultName);

    QAction *saveFileAction;
    QString iconPath;
    AttachmentTableModel *tableModel;
    QTableView *tableView;
};
