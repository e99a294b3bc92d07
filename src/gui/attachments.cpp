/*
 * Shows the attachments of a message in a table and writes them to disk, either where the user
 * says or into a temporary folder from which the desktop opens them. Opening, saving one and
 * saving all end in writeFile, which reports a failure itself. The names come from the message, so
 * opening and saving all pass them through SafeFile::portableName and number the duplicates, while
 * saving one merely offers the name in a file dialog. Opening and saving one act on the selected
 * row and do nothing without a selection.
 */
#include "attachments.h"

#include "attachmenttablemodel.h"
#include "icons.h"
#include "plainbox.h"
#include "safefile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// "name (2).ext" for the second file of one name in a folder, "name (3).ext" for the third.
QString numberedName(const QString &name, int number)
{
    // The number goes before the last dot: photo.jpg becomes photo (2).jpg, and archive.tar.gz
    // becomes archive.tar (2).gz. Without a dot, or with only a leading one (.profile, position
    // 0), it goes at the end: .profile (2).
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return QStringLiteral("%1 (%2)").arg(name).arg(number);
    return QStringLiteral("%1 (%2)%3").arg(name.left(dot)).arg(number).arg(name.mid(dot));
}

} // namespace

Attachments::Attachments(const QString &icons, QWidget *parent) : QWidget(parent), iconPath(icons)
{
    tableModel = new AttachmentTableModel(iconPath, this);

    tableView = new QTableView;
    tableView->setModel(tableModel);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setAlternatingRowColors(true);
    tableView->verticalHeader()->hide();
    tableView->setShowGrid(false);
    tableView->setColumnWidth(AttachmentTableModel::NameColumn, 300);
    tableView->setColumnWidth(AttachmentTableModel::TypeColumn, 200);
    tableView->horizontalHeader()->setStretchLastSection(true);

    QVBoxLayout *layout = new QVBoxLayout;
    layout->addWidget(tableView);
    setLayout(layout);

    openFileAction = new QAction(tr("Open..."), this);
    openFileAction->setObjectName(QStringLiteral("openFileAction"));
    openFileAction->setToolTip(tr("Open this file with the program the desktop chooses"));
    connect(openFileAction, &QAction::triggered, this, &Attachments::openFile);
    // The index that doubleClicked() carries is dropped: openFile() goes by the selection, which
    // the first click has already set.
    connect(tableView, &QTableView::doubleClicked, this, &Attachments::openFile);

    saveFileAction = new QAction(tr("Save File"), this);
    saveFileAction->setObjectName(QStringLiteral("saveFileAction"));
    saveFileAction->setToolTip(tr("Save this file"));
    saveFileAction->setIcon(Icons::load(iconPath, QStringLiteral("filesave.png")));
    connect(saveFileAction, &QAction::triggered, this, &Attachments::saveFile);

    saveAllAction = new QAction(tr("Save All..."), this);
    saveAllAction->setObjectName(QStringLiteral("saveAllAction"));
    saveAllAction->setToolTip(tr("Save every file into a folder"));
    connect(saveAllAction, &QAction::triggered, this, &Attachments::saveAll);
}

// Defined here, where QTemporaryDir is a complete type. The unique_ptr needs that to delete it,
// and the header only declares the class.
Attachments::~Attachments() = default;

void Attachments::addFile(const MimeAttachment &file)
{
    tableModel->addAttachment(file);
}

void Attachments::saveFile()
{
    // Whole rows are selected, one at a time, so these indexes are the cells of a single row and
    // the first one is enough.
    const QModelIndexList selected = tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // This is a copy, so rows added while the file dialog runs its event loop do not affect it.
    const MimeAttachment file = tableModel->attachmentAt(selected.first().row());
    saveBytesToFile(file.data, file.name);
}

QSize Attachments::sizeHint() const
{
    // Height for three rows; the header, the frame above and below, and the layout's margins are
    // added to it. With rows of 30 pixels this part is 90.
    const int rows = tableView->verticalHeader()->defaultSectionSize() * 3;
    const int height = tableView->horizontalHeader()->sizeHint().height() + rows + 2 * tableView->frameWidth();
    const QMargins margins = layout()->contentsMargins();
    return QSize(QWidget::sizeHint().width(), height + margins.top() + margins.bottom());
}

void Attachments::openFile()
{
    const QModelIndexList selected = tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const MimeAttachment file = tableModel->attachmentAt(selected.first().row());
    // The message names the file: no folder of its own, and never one above.
    QString name = SafeFile::portableName(QFileInfo(file.name).fileName());
    // fileName() has dropped the folders, so ../../x.txt arrives as x.txt. A name that ends in a
    // slash leaves nothing, and a bare ".." survives fileName(); neither can name a file, so a
    // fixed name takes over.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        name = QStringLiteral("attachment");
    QMessageBox box(QMessageBox::Warning, tr("Open Attached File"),
                    tr("%1 comes from a message. A file from a message can harm your computer, also when the "
                       "message is signed by someone you know.\n\nOpen it with the program the desktop chooses?")
                        .arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The name is part of the message's content: as plain text, any markup in it is displayed and
    // not interpreted.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    // A folder of this run that only the user can enter (QTemporaryDir makes it so).
    if (!openedFiles || !openedFiles->isValid())
        openedFiles = std::make_unique<QTemporaryDir>();
    const QDir dir(openedFiles->path());
    QString path = dir.filePath(name);
    // The folder is kept between calls, and a file opened earlier may still be in use, so an
    // existing one is not overwritten. A second a.pdf becomes a (2).pdf and a third a (3).pdf,
    // each built from the original name.
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = dir.filePath(numberedName(name, number));
    if (!writeFile(path, file.data, SafeFile::KeepLinks))
        return;
    // openUrl() only hands the file over and does not wait for the program, so the file has to
    // remain after this method returns; the member openedFiles keeps its folder.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        PlainBox::warning(this, tr("Open Attached File"),
                          tr("No program was found that opens %1.").arg(QDir::toNativeSeparators(path)));
}

void Attachments::saveAll()
{
    if (tableModel->rowCount() == 0)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Save All Files"));
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // Two files of one name in the message get two names; a file already in the folder is
    // replaced only when the user says so.
    QSet<QString> taken;
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        const MimeAttachment file = tableModel->attachmentAt(row);
        const QString base = SafeFile::portableName(file.name);
        QString name = base;
        // Three files called a.txt become a.txt, a (2).txt and a (3).txt. If the next one is
        // itself called a (2).txt, that name is taken and it becomes a (2) (2).txt.
        for (int number = 2; taken.contains(name); ++number)
            name = numberedName(base, number);
        // Entered before the questions below, so a name counts as taken even if the user declines
        // to write it, and the numbering does not depend on the answers.
        taken.insert(name);
        const QString path = dir.filePath(name);
        // The message chose the name, not the user: a link of that name (dangling ones
        // included, which exists() does not see) is never written through.
        const QFileInfo there(path);
        // Must come before the exists() branch, which follows a link and would ask about its
        // target instead.
        if (there.isSymLink()) {
            QMessageBox box(QMessageBox::Warning, tr("Save All Files"),
                            tr("%1 is a link to %2. Replace the link with the file? What it points to is left "
                               "as it is.")
                                .arg(QDir::toNativeSeparators(path), there.symLinkTarget()),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
            box.setTextFormat(Qt::PlainText);
            box.setDefaultButton(QMessageBox::No);
            const int answer = box.exec();
            // Cancel ends the whole run but leaves the files written so far; No skips just this
            // one.
            if (answer == QMessageBox::Cancel)
                return;
            if (answer != QMessageBox::Yes)
                continue;
        } else if (there.exists()) {
            const QMessageBox::StandardButton answer =
                PlainBox::question(this, tr("Save All Files"), tr("The file %1 exists already. Replace it?").arg(path),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
            if (answer == QMessageBox::Cancel)
                return;
            if (answer != QMessageBox::Yes)
                continue;
        }
        // The result is not needed: writeFile() has already shown a warning on failure, and the
        // loop goes on with the next file.
        writeFile(path, file.data, SafeFile::KeepLinks);
    }
}

void Attachments::saveBytesToFile(const QByteArray &bytes, const QString &defaultName)
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save File"), defaultName);
    if (fileName.isEmpty())
        return;
    // The user chose this path in the dialog, so the default FollowLinks applies, unlike in the
    // two methods that take the name from the message.
    writeFile(fileName, bytes);
}

bool Attachments::writeFile(const QString &fileName, const QByteArray &bytes, SafeFile::Links links)
{
    QString reason;
    // Decrypted data: readable by its owner only.
    if (SafeFile::write(fileName, bytes, &reason, true, links))
        return true;
    PlainBox::warning(this, tr("Save File"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
    return false;
}

void Attachments::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(openFileAction);
    menu.addAction(saveFileAction);
    menu.addAction(saveAllAction);
    // exec() blocks until the menu closes, so the menu can live on the stack. The actions belong
    // to this widget and outlast it.
    menu.exec(event->globalPos());
}
