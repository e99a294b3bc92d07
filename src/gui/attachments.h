#pragma once

#include "mimeattachment.h"

#include <QWidget>

class QAction;
class QContextMenuEvent;
class QTableView;
class AttachmentTableModel;

// The table of files split off a decrypted PGP/MIME message, with a context menu to save
// the selected one or all of them into a folder.
class Attachments : public QWidget
{
    Q_OBJECT

public:
    explicit Attachments(const QString &iconPath, QWidget *parent = nullptr);
    void addFile(const MimeAttachment &file);

public slots:
    void saveFile();
    void saveAll();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void saveBytesToFile(const QByteArray &bytes, const QString &defaultName);
    bool writeFile(const QString &fileName, const QByteArray &bytes);

    QAction *saveFileAction;
    QAction *saveAllAction;
    QString iconPath;
    AttachmentTableModel *tableModel;
    QTableView *tableView;
};
