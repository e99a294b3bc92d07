#include "keycheckproxy.h"

#include "keymodel.h"

KeyCheckProxy::KeyCheckProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::DisplayRole);
}

bool KeyCheckProxy::rowChecked(const QModelIndex &sourceIndex) const
{
    const QAbstractItemModel *source = sourceModel();
    const QString fpr = source->index(sourceIndex.row(), 0).data(KeyModel::FingerprintRole).toString();
    if (checked.contains(fpr))
        return true;
    if (wantedIds.isEmpty())
        return false;
    const QString id = source->index(sourceIndex.row(), 0).data(KeyModel::KeyIdRole).toString();
    return wantedIds.contains(id) || wantedIds.contains(fpr);
}

QStringList KeyCheckProxy::checkedFingerprints() const
{
    QStringList result;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex source = mapToSource(index(row, 0));
        if (rowChecked(source))
            result.append(source.data(KeyModel::FingerprintRole).toString());
    }
    return result;
}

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
    if (role == Qt::CheckStateRole && index.column() == KeyModel::CheckColumn)
        return rowChecked(mapToSource(index)) ? Qt::Checked : Qt::Unchecked;
    return QSortFilterProxyModel::data(index, role);
}

bool KeyCheckProxy::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != KeyModel::CheckColumn)
        return QSortFilterProxyModel::setData(index, value, role);
    const QModelIndex source = mapToSource(index);
    const QString fpr = source.data(KeyModel::FingerprintRole).toString();
    const QString id = source.data(KeyModel::KeyIdRole).toString();
    wantedIds.remove(fpr);
    wantedIds.remove(id);
    if (value.toInt() == Qt::Checked)
        checked.insert(fpr);
    else
        checked.remove(fpr);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags KeyCheckProxy::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == KeyModel::CheckColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}
