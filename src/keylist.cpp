/*
 * Fills a five-column table from the context's key list and answers which keys are ticked or
 * selected. Every row carries its key id in hidden column 4, and the getters read the ids from
 * there, so they keep working however the rows are sorted. refresh() rebuilds all rows, once from
 * the constructor and again on each keyDBChanged signal. The context menu holds whatever actions
 * the owner adds through addMenuAction().
 */
#include "keylist.h"

#include "context.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

KeyList::KeyList(GpgME::Context *ctx, const QString &iconPath, QWidget *parent)
    : QWidget(parent), context(ctx), iconPath(iconPath)
{
    table = new QTableWidget(this);
    table->setColumnCount(5);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    // Sets the name column as the sort order; the sorting itself happens when refresh() switches
    // it on.
    table->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnHidden(4, true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(0, 24);
    table->setColumnWidth(1, 20);
    table->setHorizontalHeaderLabels({QString(), QString(), tr("Name"), tr("EMail"), QStringLiteral("id")});

    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(table);
    setLayout(layout);

    popupMenu = new QMenu(this);

    connect(context, &GpgME::Context::keyDBChanged, this, &KeyList::refresh);
    refresh();
}

void KeyList::refresh()
{
    // Sorting must be off while rows are filled: otherwise setting the name could move the row at
    // once, and the cells that follow would land in another key's row.
    table->setSortingEnabled(false);
    // Deletes the old items together with their ticks, so after a refresh no key is checked. A
    // caller that wants to keep the ticks reads getChecked() before and passes it to setChecked()
    // afterwards.
    table->clearContents();

    const GpgKeyList keys = context->listKeys();
    // The rows must exist before setItem() is called, as the table does not grow by itself.
    table->setRowCount(static_cast<int>(keys.size()));
    const QIcon keyIcon(iconPath + QStringLiteral("kgpg_key2.png"));
    int row = 0;
    for (const GpgKey &key : keys) {
        QTableWidgetItem *check = new QTableWidgetItem();
        check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        check->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, check);
        // Column 1 gets an item only for a key with a private part. getPrivateChecked() relies on
        // the item's presence, so giving other rows an empty one would count them as private.
        if (key.privkey)
            table->setItem(row, 1, new QTableWidgetItem(keyIcon, QString()));
        QTableWidgetItem *name = new QTableWidgetItem(key.name);
        name->setToolTip(key.name);
        table->setItem(row, 2, name);
        QTableWidgetItem *email = new QTableWidgetItem(key.email);
        email->setToolTip(key.email);
        table->setItem(row, 3, email);
        table->setItem(row, 4, new QTableWidgetItem(key.id));
        ++row;
    }
    table->setSortingEnabled(true);
}

QStringList KeyList::getChecked() const
{
    QStringList ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *check = table->item(row, 0);
        if (check && check->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ids.append(table->item(row, 4)->text());
    }
    return ids;
}

QStringList KeyList::getSelected() const
{
    QStringList ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *check = table->item(row, 0);
        // Selection works on whole rows, so the first cell speaks for its row. Ticks play no part
        // here.
        if (check && check->isSelected())
            ids.append(table->item(row, 4)->text());
    }
    return ids;
}

QStringList KeyList::getPrivateChecked() const
{
    QStringList ids;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *check = table->item(row, 0);
        if (check && check->data(Qt::CheckStateRole).toInt() == Qt::Checked && table->item(row, 1))
            ids.append(table->item(row, 4)->text());
    }
    return ids;
}

// Only adds ticks: rows not in the list keep their state, and ids not in the table are ignored.
void KeyList::setChecked(const QStringList &keyIds)
{
    if (keyIds.isEmpty())
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (keyIds.contains(table->item(row, 4)->text()))
            table->item(row, 0)->setCheckState(Qt::Checked);
    }
}

void KeyList::addMenuAction(QAction *act)
{
    popupMenu->addAction(act);
}

// The first argument is a column index despite its name: setColumnWidth(2, 200) widens the name
// column.
void KeyList::setColumnWidth(int row, int size)
{
    table->setColumnWidth(row, size);
}

void KeyList::contextMenuEvent(QContextMenuEvent *event)
{
    popupMenu->exec(event->globalPos());
}
