#pragma once

#include <QPointer>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

class KeyModel;

// One key list's view of the key model: sorted by the locale's rules, filtered by a search
// text, with the list's own ticks in the first column. Ticks are kept by fingerprint, so they
// survive every reload; ids ticked before the listing arrived are ticked when their keys
// appear. A list that chooses recipients ticks only keys that can take a message.
class KeyCheckProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit KeyCheckProxy(QObject *parent = nullptr);

    QStringList checkedFingerprints() const; // in the view's order
    void setChecked(const QStringList &keyIdsOrFingerprints);
    // Key management ticks every key (for export and deletion); the default ticks only keys
    // that can encrypt.
    void setUnusableTickable(bool tickable);
    bool unusableTickable() const { return tickUnusable; }
    // Rows whose user ids, key id or fingerprint hold the text, case and accents aside.
    void setSearchText(const QString &text);
    QString searchText() const { return search; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setSourceModel(QAbstractItemModel *source) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool rowChecked(const QModelIndex &sourceIndex) const;
    bool tickable(const QModelIndex &sourceIndex) const;

    // The program's key model orders its rows once for every view; with it, sorting compares
    // places and searching reads its texts in place.
    QPointer<KeyModel> keys;
    QString search; // folded
    bool tickUnusable = false;

    QSet<QString> checked;   // fingerprints
    QSet<QString> wantedIds; // key ids or fingerprints not matched yet
};
