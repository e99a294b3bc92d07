#include "attachments.h"

#include "attachmenttablemodel.h"
#include "icons.h"
#include "safefile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The sender chooses the name: only a plain file name is ever proposed, never a path.
QString proposedFileName(const QString &name)
{
    QString plain = name;
    if (plain.startsWith(QLatin1Char('"')))
        plain.remove(0, 1);
    if (plain.endsWith(QLatin1Char('"')))
        plain.chop(1);
    const qsizetype separator = qMax(plain.lastIndexOf(QLatin1Char('/')), plain.lastIndexOf(QLatin1Char('\\')));
    plain = plain.mid(separator + 1);
    QString result;
    result.reserve(plain.size());
    for (const QChar c : plain) {
        if (c.category() != QChar::Other_Control)
            result.append(c);
    }
    // Leading dots would hide the file, and they also take "." and ".." away.
    qsizetype dots = 0;
    while (dots < result.size() && result.at(dots) == QLatin1Char('.'))
        ++dots;
    return result.mid(dots);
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
    tableView->setColumnWidth(0, 300);
    tableView->horizontalHeader()->setStretchLastSection(true);

    QVBoxLayout *layout = new QVBoxLayout;
    layout->addWidget(tableView);
    setLayout(layout);

    saveFileAction = new QAction(tr("Save File"), this);
    saveFileAction->setObjectName(QStringLiteral("saveFileAction"));
    saveFileAction->setToolTip(tr("Save this file"));
    saveFileAction->setIcon(Icons::load(iconPath, QStringLiteral("filesave.png")));
    connect(saveFileAction, &QAction::triggered, this, &Attachments::saveFile);
}

void Attachments::addFile(const MessagePart &part)
{
    tableModel->addPart(part);
}

void Attachments::saveFile()
{
    const QModelIndexList selected = tableView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const MessagePart part = tableModel->partAt(selected.first().row());

    QString defaultName;
    for (const HeaderField &field : part.header) {
        if (field.name == QLatin1String("Content-Type")) {
            defaultName = proposedFileName(field.params.value(QStringLiteral("name")));
            break;
        }
    }
    // Whatever the transfer encoding says; the decoder skips line feeds and other non-alphabet bytes.
    saveBytesToFile(QByteArray::fromBase64(part.body), defaultName);
}

void Attachments::saveBytesToFile(const QByteArray &bytes, const QString &defaultName)
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save File"), defaultName);
    if (fileName.isEmpty())
        return;
    QString reason;
    // Decrypted data: readable by its owner only.
    if (!SafeFile::write(fileName, bytes, &reason, true))
        QMessageBox::warning(this, tr("File"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
}

void Attachments::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(saveFileAction);
    menu.exec(event->globalPos());
}
