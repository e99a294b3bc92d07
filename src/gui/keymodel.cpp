#include "keymodel.h"

#include "icons.h"
#include "keylistjob.h"
#include "keytext.h"

#include "visibletext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <QTextDocument>

#include <limits>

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

void KeyModel::takeImport(const Core::ImportResult &import)
{
    const bool taken = import.listed && !job && !fullPending;
    if (taken) {
        Core::KeyListResult listing;
        listing.patterns = import.listedFingerprints;
        listing.keys = import.listedKeys;
        applyListing(listing);
    }
    QStringList rest;
    for (const QString &fpr : import.fingerprints) {
        if (!taken || (!import.listedFingerprints.contains(fpr) && rowOf(fpr) < 0))
            rest.append(fpr);
    }
    refresh(rest);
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
        if (!job)
            emit listingChanged(false);
    });
    job->start(patterns);
    emit listingChanged(true);
}

void KeyModel::applyListing(const Core::KeyListResult &result)
{
    if (!result.ok()) {
        // A listing that failed shows no keys rather than stale ones; an import of a damaged
        // file can still name a key GnuPG then cannot list.
        if (result.patterns.isEmpty()) {
            beginResetModel();
            keys.clear();
            searchTexts.clear();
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
        searchTexts.clear();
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
        searchTexts.remove(fpr);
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
        searchTexts.remove(fpr);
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

namespace {

QString toolTipText(const QString &text)
{
    // A tool tip that looks like markup would be shown as markup.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace

QString KeyModel::folded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        result += c;
    }
    return result.toCaseFolded();
}

QString KeyModel::searchText(const Core::Key &key) const
{
    const auto found = searchTexts.constFind(key.fingerprint());
    if (found != searchTexts.constEnd())
        return *found;
    QStringList parts{key.keyId(), key.fingerprint()};
    for (const Core::UserId &uid : key.userIds())
        parts << uid.name << uid.email << uid.comment;
    const QString text = folded(parts.join(QLatin1Char('\n')));
    searchTexts.insert(key.fingerprint(), text);
    return text;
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
    case UsableRole:
        return key.canEncrypt();
    case ReasonRole:
        return KeyText::unusableReason(key);
    case ExpiringRole:
        return KeyText::expiresSoon(key);
    case SearchRole:
        return searchText(key);
    case SortRole:
        switch (index.column()) {
        case NameColumn:
            return Core::visibleText(key.name());
        case EmailColumn:
            return Core::visibleText(key.email());
        case IdColumn:
            return key.keyId();
        case ValidityColumn:
            return KeyText::validity(key);
        case ExpiryColumn:
            return key.expires().isValid() ? key.expires().toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
        default:
            return QVariant();
        }
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return Core::visibleText(key.name());
        case EmailColumn:
            return Core::visibleText(key.email());
        case IdColumn:
            return key.keyId();
        case ValidityColumn:
            return KeyText::validity(key);
        case ExpiryColumn:
            return KeyText::expiry(key);
        default:
            return QVariant();
        }
    case Qt::ToolTipRole:
        return toolTipText(KeyText::details(key));
    case Qt::ForegroundRole:
        // Colours from the palette, so that a dark theme shows them as well.
        if (!key.canEncrypt())
            return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        if (index.column() == ExpiryColumn && KeyText::expiresSoon(key))
            return QGuiApplication::palette().brush(QPalette::Active, QPalette::Link);
        return QVariant();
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
        return QCoreApplication::translate("KeyList", "Key ID");
    case ValidityColumn:
        return QCoreApplication::translate("KeyList", "Validity");
    case ExpiryColumn:
        return QCoreApplication::translate("KeyList", "Expires");
    default:
        return QString();
    }
}
