#pragma once

#include "engine.h"
#include "key.h"
#include "keylistjob.h"
#include "result.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// The one model of the key database behind every key list of the program. It lists the
// whole database once, in one GnuPG run on a worker, and after an import, a generation or a
// deletion only the keys GnuPG named. Rows are found by fingerprint. What the views sort and
// search by is made once per key, on the worker that listed it, and the order of every
// sortable column is kept here once for all views; rows come and go in batches.
class KeyModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn,
        SecretColumn,
        NameColumn,
        EmailColumn,
        IdColumn,
        ValidityColumn,
        ExpiryColumn,
        ColumnCount
    };
    enum Role {
        FingerprintRole = Qt::UserRole + 1,
        KeyIdRole,
        SecretRole,
        UsableRole,   // the key can take a message
        ReasonRole,   // why it cannot, as the user is told; empty when it can
        SearchRole,   // every user id, key id and fingerprint, folded for searching
        SortRole,     // what the column sorts by
        ExpiringRole, // expires within KeyText::ExpiringDays
    };

    // Case and accents folded away ("Émile" and "emile" are one), for searching.
    static QString folded(const QString &text);
    // The locale whose rules order the names.
    static QLocale collationLocale();

    KeyModel(const Core::Engine &engine, const QString &iconPath, QObject *parent = nullptr);
    ~KeyModel() override;

    const Core::Engine &engine() const { return engineInfo; }
    // A full listing, now or as soon as the running one is done.
    void reload();
    // Lists only these keys again: their rows are updated, added, or removed when GnuPG no
    // longer knows them.
    void refresh(const QStringList &fingerprints);
    // The keys an import touched: those it has listed already are taken as they are, the rest
    // are listed again (all of them while another listing is under way).
    void takeImport(const Core::ImportResult &import);
    void removeKeys(const QStringList &fingerprints);

    bool isLoaded() const { return loadedOnce; }
    // GnuPG is reading keys for the model.
    bool isListing() const { return !job.isNull(); }
    Core::Key key(int row) const;
    Core::Key keyByFingerprint(const QString &fingerprint) const;
    int rowOf(const QString &fingerprint) const;
    // Where the row stands in the column's order (the same for every view); for columns
    // without an order, the row itself.
    int sortRank(int row, int column) const;
    // The row's SearchRole, without a copy.
    const QString &searchTextOf(int row) const;
    // The fingerprints of the keys with a secret part, in the model's order.
    const QStringList &secretFingerprints() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // After every listing that changed rows.
    void listed();
    void listingFailed(const Core::Result &result);
    void listingChanged(bool listing);

private:
    // Columns with an order of their own, from NameColumn on.
    static constexpr int SortedColumns = ColumnCount - NameColumn;
    struct Row
    {
        Core::Key key;
        QString keyId;
        QString search;
        QString name; // as shown
        QString email;
        QString validity;
        qint64 expiry = 0;
        std::vector<QCollatorSortKey> collation; // name, e-mail, key id, validity
    };
    struct Prepared
    {
        std::vector<Row> rows;
        bool ordered = false; // `order` holds the rows' order in every sorted column
        std::array<std::vector<int>, SortedColumns> order;
    };
    static std::shared_ptr<Prepared> prepare(const QList<Core::Key> &keys, bool ordered);
    static bool rowLess(const Row &a, const Row &b, int sorted);

    void startNext();
    void applyListing(const Core::KeyListResult &result, const std::shared_ptr<Prepared> &prepared);
    void takeRows(std::vector<Row> rows, const QStringList &patterns);
    void reorder(const std::vector<int> &placedRows);
    void renumberRanks();
    void rebuildIndex() const;

    Core::Engine engineInfo;
    QIcon secretIcon;
    std::vector<Row> rows;
    // Per sorted column: the rows in order, and each row's place in it.
    std::array<std::vector<int>, SortedColumns> order;
    std::array<std::vector<int>, SortedColumns> rank;
    mutable QHash<QString, int> rowByFingerprint;
    mutable bool indexStale = false;
    mutable QStringList secrets;
    mutable bool secretsStale = true;
    QPointer<Core::KeyListJob> job;
    bool fullPending = false;
    QStringList partialPending;
    bool loadedOnce = false;
};
