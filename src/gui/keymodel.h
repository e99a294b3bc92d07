#pragma once

#include "engine.h"
#include "key.h"
#include "keylistjob.h"
#include "result.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>

// The one model of the key database behind every key list of the program. It lists the
// whole database once, in one GnuPG run on a worker, and after an import, a generation or a
// deletion only the keys GnuPG named. Rows are found by fingerprint.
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
    void startNext();
    void applyListing(const Core::KeyListResult &result);
    void rebuildIndex();
    QString searchText(const Core::Key &key) const;

    Core::Engine engineInfo;
    QIcon secretIcon;
    QList<Core::Key> keys;
    QHash<QString, int> rowByFingerprint;
    // Folded search texts by fingerprint, made when a search first needs them.
    mutable QHash<QString, QString> searchTexts;
    QPointer<Core::KeyListJob> job;
    bool fullPending = false;
    QStringList partialPending;
    bool loadedOnce = false;
};
