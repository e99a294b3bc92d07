#pragma once

#include "mimeattachment.h"
#include "safefile.h"

#include <QWidget>

#include <memory>

class QAction;
class QContextMenuEvent;
class QTableView;
class QTemporaryDir;
class AttachmentTableModel;

// The table of files split off a decrypted PGP/MIME message, with a context menu to open the
// selected one with the desktop's program, to save it, or to save all of them into a folder.
class Attachments : public QWidget
{
    Q_OBJECT

public:
    explicit Attachments(const QString &iconPath, QWidget *parent = nullptr);
    ~Attachments() override;
    void addFile(const MimeAttachment &file);
    // A few rows high: the dock it is in does not crowd the editor.
    QSize sizeHint() const override;

public slots:
    // After a warning that the file comes from a message: the file goes into a folder of this
    // run that only the user can read, and the desktop opens it.
    void openFile();
    void saveFile();
    void saveAll();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void saveBytesToFile(const QByteArray &bytes, const QString &defaultName);
    // Links: whether the user named the file (a link there is theirs) or the message did.
    bool writeFile(const QString &fileName, const QByteArray &bytes, SafeFile::Links links = SafeFile::FollowLinks);

    QAction *openFileAction;
    QAction *saveFileAction;
    QAction *saveAllAction;
    QString iconPath;
    AttachmentTableModel *tableModel;
    QTableView *tableView;
    // Made when the first file is opened; removed with its files at the end of the run.
    std::unique_ptr<QTemporaryDir> openedFiles;
};
