#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

// One key list's view of the key model: sorted, with the list's own ticks in the first
// column. Ticks are kept by fingerprint, so they survive every reload; ids ticked before the
// listing arrived are ticked when their keys appear.
class KeyCheckProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit KeyCheckProxy(QObject *parent = nullptr);

    QStringList checkedFingerprints() const; // in the view's order
    void setChecked(const QStringList &keyIdsOrFingerprints);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool rowChecked(const QModelIndex &sourceIndex) const;

    QSet<QString> checked;   // fingerprints
    QSet<QString> wantedIds; // key ids or fingerprints not matched yet
};
