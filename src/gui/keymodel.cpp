#include "keymodel.h"

#include "icons.h"
#include "keylistjob.h"

#include <QCoreApplication>
#include <QSet>

KeyModel::KeyModel(const Core::Engine &engine, const QString &iconPath, QObject *parent)
    : QAbstractTableModel(parent), engineInfo(engine),
      secretIcon(Icons::load(iconPath, QStringLiteral("kgpg_key2.png")))
{
}

KeyModel::~KeyModel()
{
    if (job)
        job->cancel();
}

void KeyModel::reload()
{
    fullPending = true;
    partialPending.clear();
    startNext();
}

void KeyModel::refresh(const QStringList &fingerprints)
{
    if (fingerprints.isEmpty())
        return;
    if (!fullPending) {
        for (const QString &fpr : fingerprints) {
            if (!partialPending.contains(fpr))
                partialPending.append(fpr);
        }
    }
    startNext();
}

void KeyModel::startNext()
{
    if (job || (!fullPending && partialPending.isEmpty()))
        return;
    QStringList patterns;
    if (!fullPending)
        patterns = partialPending;
    fullPending = false;
    partialPending.clear();
    job = new Core::KeyListJob(engineInfo, this);
    connect(job, &Core::KeyListJob::result, this, &KeyModel::applyListing);
    connect(job, &Core::Job::finished, this, [this] {
        job->deleteLater();
        job = nullptr;
        startNext();
    });
    job->start(patterns);
}

void KeyModel::applyListing(const Core::KeyListResult &result)
{
    if (!result.ok()) {
        // A listing that failed shows no keys rather than stale ones; an import of a damaged
        // file can still name a key GnuPG then cannot list.
        if (result.patterns.isEmpty()) {
            beginResetModel();
            keys.clear();
            rowByFingerprint.clear();
            loadedOnce = true;
            endResetModel();
        }
        emit listingFailed(result);
        emit listed();
        return;
    }
    if (result.patterns.isEmpty()) {
        beginResetModel();
        keys = result.keys;
        rebuildIndex();
        loadedOnce = true;
        endResetModel();
        emit listed();
        return;
    }
    QSet<QString> seen;
    for (const Core::Key &key : result.keys) {
        const QString fpr = key.fingerprint();
        seen.insert(fpr);
        const int row = rowOf(fpr);
        if (row >= 0) {
            keys[row] = key;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        } else {
            const int at = int(keys.size());
            beginInsertRows(QModelIndex(), at, at);
            keys.append(key);
            rowByFingerprint.insert(fpr, at);
            endInsertRows();
        }
    }
    QStringList gone;
    for (const QString &pattern : result.patterns) {
        if (!seen.contains(pattern.toUpper()) && !seen.contains(pattern))
            gone.append(pattern);
    }
    removeKeys(gone);
    emit listed();
}

void KeyModel::removeKeys(const QStringList &fingerprints)
{
    for (const QString &fpr : fingerprints) {
        const int row = rowOf(fpr);
        if (row < 0)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        keys.removeAt(row);
        rebuildIndex();
        endRemoveRows();
    }
}

void KeyModel::rebuildIndex()
{
    rowByFingerprint.clear();
    rowByFingerprint.reserve(keys.size());
    for (int row = 0; row < keys.size(); ++row)
        rowByFingerprint.insert(keys.at(row).fingerprint(), row);
}

Core::Key KeyModel::key(int row) const
{
    return row >= 0 && row < keys.size() ? keys.at(row) : Core::Key();
}

Core::Key KeyModel::keyByFingerprint(const QString &fingerprint) const
{
    return key(rowOf(fingerprint));
}

int KeyModel::rowOf(const QString &fingerprint) const
{
    return rowByFingerprint.value(fingerprint, -1);
}

int KeyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(keys.size());
}

int KeyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KeyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= keys.size())
        return QVariant();
    const Core::Key &key = keys.at(index.row());
    switch (role) {
    case FingerprintRole:
        return key.fingerprint();
    case KeyIdRole:
        return key.keyId();
    case SecretRole:
        return key.hasSecret();
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case NameColumn:
            return key.name();
        case EmailColumn:
            return key.email();
        case IdColumn:
            return role == Qt::DisplayRole ? key.keyId() : QVariant();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() == SecretColumn && key.hasSecret())
            return secretIcon;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant KeyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return QCoreApplication::translate("KeyList", "Name");
    case EmailColumn:
        return QCoreApplication::translate("KeyList", "EMail");
    case IdColumn:
        return QStringLiteral("id");
    default:
        return QString();
    }
}
