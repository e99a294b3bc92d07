#include "keylist.h"

#include "keycheckproxy.h"
#include "keymodel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

KeyList::KeyList(KeyModel *keyModel, QWidget *parent) : QWidget(parent), model(keyModel)
{
    proxy = new KeyCheckProxy(this);
    proxy->setSourceModel(model);
    proxy->setSortCaseSensitivity(Qt::CaseSensitive);

    table = new QTableView(this);
    table->setModel(proxy);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnHidden(KeyModel::IdColumn, true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reached with Tab and Ctrl+Tab, so that the keyboard can tick keys.
    table->setFocusPolicy(Qt::StrongFocus);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(KeyModel::CheckColumn, 24);
    table->setColumnWidth(KeyModel::SecretColumn, 20);
    table->setSortingEnabled(true);
    table->sortByColumn(KeyModel::NameColumn, Qt::AscendingOrder);

    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(table);
    setLayout(layout);

    popupMenu = new QMenu(this);
}

QList<Core::Key> KeyList::keysOf(const QStringList &fingerprints) const
{
    QList<Core::Key> keys;
    for (const QString &fpr : fingerprints) {
        const Core::Key key = model->keyByFingerprint(fpr);
        if (!key.isNull())
            keys.append(key);
    }
    return keys;
}

QList<Core::Key> KeyList::checkedKeys() const
{
    return keysOf(proxy->checkedFingerprints());
}

QList<Core::Key> KeyList::selectedKeys() const
{
    QStringList fingerprints;
    for (int row = 0; row < proxy->rowCount(); ++row) {
        if (table->selectionModel()->isSelected(proxy->index(row, KeyModel::CheckColumn)))
            fingerprints.append(proxy->index(row, 0).data(KeyModel::FingerprintRole).toString());
    }
    return keysOf(fingerprints);
}

namespace {

QStringList idsOf(const QList<Core::Key> &keys, bool secretOnly = false)
{
    QStringList ids;
    for (const Core::Key &key : keys) {
        if (!secretOnly || key.hasSecret())
            ids.append(key.keyId());
    }
    return ids;
}

} // namespace

QStringList KeyList::getChecked() const
{
    return idsOf(checkedKeys());
}

QStringList KeyList::getSelected() const
{
    return idsOf(selectedKeys());
}

QStringList KeyList::getPrivateChecked() const
{
    return idsOf(checkedKeys(), true);
}

void KeyList::setChecked(const QStringList &keyIds)
{
    proxy->setChecked(keyIds);
}

void KeyList::addMenuAction(QAction *act)
{
    popupMenu->addAction(act);
}

void KeyList::setColumnWidth(int column, int size)
{
    table->setColumnWidth(column, size);
}

void KeyList::contextMenuEvent(QContextMenuEvent *event)
{
    popupMenu->exec(event->globalPos());
}
