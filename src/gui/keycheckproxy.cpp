/*
 * Puts one list's ticks, search and order on top of the key model without writing ticks to it.
 * data() and setData() answer for the check column themselves and leave the rest to the base
 * class. A tick lives in `checked` or, when set by setChecked(), in `wantedIds`; rowChecked()
 * reads both, after tickable() has allowed the row. Whatever changes ticks emits dataChanged(), so
 * that the boxes are drawn anew.
 */
#include "keycheckproxy.h"

#include "keymodel.h"

KeyCheckProxy::KeyCheckProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(KeyModel::SortRole);
}

void KeyCheckProxy::setSourceModel(QAbstractItemModel *source)
{
    // Set before the base call, which may already need the filter and the order. Another model
    // type gives null, and both then go through roles or the base class.
    keys = qobject_cast<KeyModel *>(source);
    QSortFilterProxyModel::setSourceModel(source);
}

// Hides ticks rather than dropping them: a ticked key that cannot be used comes back ticked when
// this is set to true again.
void KeyCheckProxy::setUnusableTickable(bool tickable)
{
    tickUnusable = tickable;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void KeyCheckProxy::setSearchText(const QString &text)
{
    const QString wanted = KeyModel::folded(text.trimmed());
    if (wanted == search)
        return;
    search = wanted;
    invalidateFilter();
}

bool KeyCheckProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (search.isEmpty())
        return true;
    if (keys)
        return keys->searchTextOf(sourceRow).contains(search);
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    return source.data(KeyModel::SearchRole).toString().contains(search);
}

bool KeyCheckProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (keys)
        return keys->sortRank(left.row(), left.column()) < keys->sortRank(right.row(), right.column());
    return QSortFilterProxyModel::lessThan(left, right);
}

bool KeyCheckProxy::tickable(const QModelIndex &sourceIndex) const
{
    return tickUnusable || sourceModel()->index(sourceIndex.row(), 0).data(KeyModel::UsableRole).toBool();
}

bool KeyCheckProxy::rowChecked(const QModelIndex &sourceIndex) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!tickable(sourceIndex))
        return false;
    const QString fpr = source->index(sourceIndex.row(), 0).data(KeyModel::FingerprintRole).toString();
    if (checked.contains(fpr))
        return true;
    // Wishes stay in the set after a match, so a key that leaves the listing and returns is ticked
    // again.
    if (wantedIds.isEmpty())
        return false;
    const QString id = source->index(sourceIndex.row(), 0).data(KeyModel::KeyIdRole).toString();
    return wantedIds.contains(id) || wantedIds.contains(fpr);
}

// Ticked A, B and C, with B hidden by the search and the view sorted C, A, give C, A, B.
QStringList KeyCheckProxy::checkedFingerprints() const
{
    QStringList result;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex source = mapToSource(index(row, 0));
        if (rowChecked(source))
            result.append(source.data(KeyModel::FingerprintRole).toString());
    }
    // Ticked keys that the search hides stay ticked, after the ones shown.
    const QAbstractItemModel *model = sourceModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex source = model->index(row, 0);
        if (!mapFromSource(source).isValid() && rowChecked(source))
            result.append(source.data(KeyModel::FingerprintRole).toString());
    }
    return result;
}

// Adds to the ticks and clears none. An empty id is left out, as it would match a row that has no
// key id.
void KeyCheckProxy::setChecked(const QStringList &keyIdsOrFingerprints)
{
    for (const QString &id : keyIdsOrFingerprints) {
        if (!id.isEmpty())
            wantedIds.insert(id);
    }
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

QVariant KeyCheckProxy::data(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole && index.column() == KeyModel::CheckColumn) {
        // A key that cannot be ticked shows no box at all.
        const QModelIndex source = mapToSource(index);
        if (!tickable(source))
            return QVariant();
        return rowChecked(source) ? Qt::Checked : Qt::Unchecked;
    }
    return QSortFilterProxyModel::data(index, role);
}

bool KeyCheckProxy::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != KeyModel::CheckColumn)
        return QSortFilterProxyModel::setData(index, value, role);
    const QModelIndex source = mapToSource(index);
    if (!tickable(source))
        return false;
    const QString fpr = source.data(KeyModel::FingerprintRole).toString();
    const QString id = source.data(KeyModel::KeyIdRole).toString();
    // Both forms go, or rowChecked() would find the wish and show an unticked key as ticked.
    wantedIds.remove(fpr);
    wantedIds.remove(id);
    if (value.toInt() == Qt::Checked)
        checked.insert(fpr);
    else
        checked.remove(fpr);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

// The source's own flags are not consulted: a valid row is selectable here whatever they say.
Qt::ItemFlags KeyCheckProxy::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == KeyModel::CheckColumn && tickable(mapToSource(index)))
        f |= Qt::ItemIsUserCheckable;
    return f;
}
