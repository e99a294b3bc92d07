/*
 * Holds the rows of the key table and keeps them up to date with one listing job at a time.
 * Requests are only noted as pending; startNext turns them into a job, whose keys are prepared as
 * rows and then either replace the table or are merged into it. Beside the rows run three derived
 * structures: the row numbers in sorted order for each sortable column, the inverse of that as
 * ranks, and an index from fingerprint to row. A change to the rows has to bring these along
 * before the views are told that it is complete. The index after a removal and the list of secret
 * keys are marked stale and rebuilt on the next lookup.
 */
#include "keymodel.h"

#include "icons.h"
#include "keylistjob.h"
#include "keytext.h"

#include "visibletext.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <numeric>
#include <thread>

// Starts no listing: the table is empty until keys are asked for or an import delivers them.
KeyModel::KeyModel(const Core::Engine &engine, const QString &iconPath, QObject *parent)
    : QAbstractTableModel(parent), engineInfo(engine),
      secretIcon(Icons::load(iconPath, QStringLiteral("kgpg_key2.png")))
{
}

// The job is a child of the model and would be deleted with it; it is told to stop first.
KeyModel::~KeyModel()
{
    if (job)
        job->cancel();
}

// A whole listing covers any partial one, so the waiting fingerprints are dropped. If a job is
// running the request waits, and several calls during that time end in a single listing.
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
    // Fingerprints are collected without duplicates: A and B, then B and C, asked for during a
    // running job, become one listing of A, B and C. With a whole listing pending there is nothing
    // to add.
    if (!fullPending) {
        for (const QString &fpr : fingerprints) {
            if (!partialPending.contains(fpr))
                partialPending.append(fpr);
        }
    }
    startNext();
}

// The interface language's order; the "C" locale of a system that names no language orders by
// code point (Émile after Zoë), so there the order is English.
QLocale KeyModel::collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

// Does the expensive part of a listing without touching a model object, so it needs nothing but
// its arguments. With ordered false the column orders stay empty, and takeRows merges the rows
// into the existing ones.
std::shared_ptr<KeyModel::Prepared> KeyModel::prepare(const QList<Core::Key> &keys, bool ordered)
{
    auto prepared = std::make_shared<Prepared>();
    std::vector<Row> &rows = prepared->rows;
    rows.resize(size_t(keys.size()));
    // Runs in several threads at once without a lock, because the rows were sized beforehand and
    // each call writes its own range. The collator is made per call so that no two threads share
    // one.
    auto fill = [&keys, &rows](size_t from, size_t to) {
        QCollator collator(collationLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as numbers, so "key 9" sorts before "key 10".
        collator.setNumericMode(true);
        for (size_t i = from; i < to; ++i) {
            const Core::Key &key = keys.at(qsizetype(i));
            Row &row = rows[i];
            row.key = key;
            row.keyId = key.keyId();
            // All user ids go into the search text, not just the one shown. The line feed between
            // the parts keeps a one-line search from matching across the end of one field and the
            // start of the next.
            QStringList parts{key.keyId(), key.fingerprint()};
            for (const Core::UserId &uid : key.userIds())
                parts << uid.name << uid.email << uid.comment;
            row.search = folded(parts.join(QLatin1Char('\n')));
            row.name = Core::visibleText(key.name());
            row.email = Core::visibleText(key.email());
            row.validity = KeyText::validity(key);
            // A key without an expiry date counts as the latest possible time and sorts after all
            // dated ones.
            row.expiry =
                key.expires().isValid() ? key.expires().toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
            // The positions must follow the columns counted from NameColumn, because rowLess uses
            // that number as the index. Sort keys can only be compared if their collators were set
            // up alike; reorder compares rows from different listings, so the settings above must
            // not vary between calls.
            row.collation = {collator.sortKey(row.name), collator.sortKey(row.email), collator.sortKey(key.keyId()),
                             collator.sortKey(row.validity)};
        }
    };
    // A whole database is thousands of keys: folding and collation keys in a few threads.
    const size_t n = rows.size();
    // Small lists are not worth a thread. hardware_concurrency may return 0, which the clamp
    // raises to 1.
    const size_t threads = n < 2000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::thread> workers;
    // The ranges join without gaps: 5001 rows in 4 threads give 1250 to 2500, 2500 to 3750 and
    // 3750 to 5001 here, while the calling thread takes 0 to 1250.
    for (size_t t = 1; t < threads; ++t)
        workers.emplace_back(fill, n * t / threads, n * (t + 1) / threads);
    fill(0, n / threads);
    for (std::thread &worker : workers)
        worker.join();
    if (ordered) {
        // Sorts row numbers and leaves the rows in place, so the columns can be sorted side by
        // side: each call reads the shared rows and writes its own order.
        auto sortColumn = [prepared](int sorted) {
            std::vector<int> &columnOrder = prepared->order[size_t(sorted)];
            columnOrder.resize(prepared->rows.size());
            std::iota(columnOrder.begin(), columnOrder.end(), 0);
            const std::vector<Row> &all = prepared->rows;
            std::sort(columnOrder.begin(), columnOrder.end(),
                      [&all, sorted](int a, int b) { return rowLess(all[size_t(a)], all[size_t(b)], sorted); });
        };
        // The threads in it are already joined, and joining them a second time below would throw.
        workers.clear();
        for (int sorted = 1; sorted < SortedColumns; ++sorted) {
            if (threads > 1)
                workers.emplace_back(sortColumn, sorted);
            else
                sortColumn(sorted);
        }
        sortColumn(0);
        for (std::thread &worker : workers)
            worker.join();
        prepared->ordered = true;
    }
    return prepared;
}

// The column is counted from NameColumn. Expiry compares as a number, the others by their
// collation keys. The order must be strict and must not leave two different keys equal, since both
// the full sort and the merge in reorder rely on it.
bool KeyModel::rowLess(const Row &a, const Row &b, int sorted)
{
    int order = 0;
    if (sorted == ExpiryColumn - NameColumn)
        order = a.expiry < b.expiry ? -1 : a.expiry > b.expiry ? 1 : 0;
    else
        order = a.collation[size_t(sorted)].compare(b.collation[size_t(sorted)]);
    if (order != 0)
        return order < 0;
    // Two keys with one name keep one order: by key id.
    if (a.keyId != b.keyId)
        return a.keyId < b.keyId;
    // Different keys can share a key id, so the fingerprint has the last word.
    return a.key.fingerprint() < b.key.fingerprint();
}

// Does nothing while a job runs; the finished handler calls it again. The pending requests are
// cleared before the job starts, so whatever is asked for from then on counts for the next one. An
// empty pattern list stands for the whole database.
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
    // A holder shared by the two functions below, which both outlive this call: the first puts the
    // prepared rows in, the second takes them out. It stays null if the first never ran.
    auto prepared = std::make_shared<std::shared_ptr<Prepared>>();
    job->setPrepare([prepared](const Core::KeyListResult &listing) {
        *prepared = prepare(listing.keys, listing.patterns.isEmpty());
    });
    connect(job, &Core::KeyListJob::result, this,
            [this, prepared](const Core::KeyListResult &listing) { applyListing(listing, *prepared); });
    // The pointer is cleared before startNext, which would otherwise return at once. The end is
    // announced only if no further job began: two jobs in a row give true, true, false.
    // deleteLater is needed because the job is still emitting its signal.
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

// Uses the keys the import has already listed and spares a new listing. With a job running or a
// whole listing pending they are not applied, since older results could still arrive after them;
// the fingerprints are queued instead.
void KeyModel::takeImport(const Core::ImportResult &import)
{
    const bool taken = import.listed && !job && !fullPending;
    if (taken) {
        Core::KeyListResult listing;
        listing.patterns = import.listedFingerprints;
        listing.keys = import.listedKeys;
        applyListing(listing, nullptr);
    }
    QStringList rest;
    for (const QString &fpr : import.fingerprints) {
        // Once the import's keys are applied, only a fingerprint that was neither listed nor has a
        // row is still asked for. If A, B and C were imported, A and B listed and C is unknown to
        // the table, C alone is refreshed.
        if (!taken || (!import.listedFingerprints.contains(fpr) && rowOf(fpr) < 0))
            rest.append(fpr);
    }
    refresh(rest);
}

// Ends in one of three ways: a failure, a whole listing that replaces the rows, or a partial one
// that is merged. Each emits listed(), so a receiver waiting for it is not left hanging by an
// error. A failed partial listing leaves the rows as they were.
void KeyModel::applyListing(const Core::KeyListResult &result, const std::shared_ptr<Prepared> &prepared)
{
    if (!result.ok()) {
        // A listing that failed shows no keys rather than stale ones; an import of a damaged
        // file can still name a key GnuPG then cannot list.
        if (result.patterns.isEmpty()) {
            beginResetModel();
            rows.clear();
            for (int sorted = 0; sorted < SortedColumns; ++sorted) {
                order[size_t(sorted)].clear();
                rank[size_t(sorted)].clear();
            }
            rowByFingerprint.clear();
            indexStale = false;
            secretsStale = true;
            loadedOnce = true;
            endResetModel();
        }
        emit listingFailed(result);
        emit listed();
        return;
    }
    // takeImport passes no prepared rows, so they are made here.
    std::shared_ptr<Prepared> made = prepared ? prepared : prepare(result.keys, result.patterns.isEmpty());
    if (result.patterns.isEmpty()) {
        // Ranks and index are built before endResetModel, because the views may sort and look up
        // rows as soon as it is called. The ranks come from the rows and the order, so both must
        // be in place first.
        beginResetModel();
        rows = std::move(made->rows);
        order = std::move(made->order);
        renumberRanks();
        rebuildIndex();
        loadedOnce = true;
        endResetModel();
        emit listed();
        return;
    }
    takeRows(std::move(made->rows), result.patterns);
    emit listed();
}

// One batch: keys listed again take their rows, new keys are appended in one range, and keys
// GnuPG no longer knows are removed; every column's order is merged once.
void KeyModel::takeRows(std::vector<Row> listed, const QStringList &patterns)
{
    QSet<QString> seen;
    std::vector<int> changed;
    std::vector<Row> added;
    for (Row &row : listed) {
        const QString fpr = row.key.fingerprint();
        // A key listed twice counts once, with its first row; a second entry would put the same
        // row number twice into the orders.
        if (seen.contains(fpr))
            continue;
        seen.insert(fpr);
        const int at = rowOf(fpr);
        if (at >= 0) {
            // The row keeps its number and its fingerprint, so the index stays valid.
            rows[size_t(at)] = std::move(row);
            changed.push_back(at);
        } else {
            added.push_back(std::move(row));
        }
    }
    // Rows listed again first, so that the views place the new rows among rows in their order.
    if (!changed.empty()) {
        // Must precede dataChanged: a view sorting in response reads the ranks.
        reorder(changed);
        for (int row : changed)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    if (!added.empty()) {
        // New rows go to the end and shift no existing number: 3 keys added to 10 rows take 10 to
        // 12.
        const int first = int(rows.size());
        beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
        std::vector<int> placed;
        for (Row &row : added) {
            // The index is current here, as rowOf was called for each of these keys above. The
            // number is taken before push_back makes the row count one larger.
            rowByFingerprint.insert(row.key.fingerprint(), int(rows.size()));
            placed.push_back(int(rows.size()));
            rows.push_back(std::move(row));
        }
        // Before endInsertRows, so that the new rows have ranks when the views place them.
        reorder(placed);
        endInsertRows();
    }
    QStringList gone;
    for (const QString &pattern : patterns) {
        // A pattern that brought back no key of that fingerprint is treated as removed; removeKeys
        // passes over those without a row.
        if (!seen.contains(pattern.toUpper()) && !seen.contains(pattern))
            gone.append(pattern);
    }
    removeKeys(gone);
}

// The rows' places in every column's order made anew: taken out, sorted among themselves and
// merged with the rest.
void KeyModel::reorder(const std::vector<int> &placedRows)
{
    // One flag per row, so that each order can be cleared of the moved rows in a single pass. The
    // rows passed in must be free of duplicates and must include each row whose values changed,
    // since the rest is taken to be sorted already.
    std::vector<char> moved(rows.size(), 0);
    for (int row : placedRows)
        moved[size_t(row)] = 1;
    for (int sorted = 0; sorted < SortedColumns; ++sorted) {
        std::vector<int> &columnOrder = order[size_t(sorted)];
        columnOrder.erase(std::remove_if(columnOrder.begin(), columnOrder.end(),
                                         [&moved](int row) { return moved[size_t(row)] != 0; }),
                          columnOrder.end());
        std::vector<int> placed = placedRows;
        auto less = [this, sorted](int a, int b) { return rowLess(rows[size_t(a)], rows[size_t(b)], sorted); };
        std::sort(placed.begin(), placed.end(), less);
        // Each new place found by searching, then one pass: no comparison with every row.
        std::vector<int> merged;
        merged.reserve(columnOrder.size() + placed.size());
        auto from = columnOrder.cbegin();
        for (int row : placed) {
            // The placed rows are sorted, so each search can begin where the last one ended. With
            // the order 4, 0, 2 and row 7 belonging between 0 and 2, this copies 4 and 0, adds 7,
            // and the remainder adds 2.
            const auto at = std::upper_bound(from, columnOrder.cend(), row, less);
            merged.insert(merged.end(), from, at);
            merged.push_back(row);
            from = at;
        }
        merged.insert(merged.end(), from, columnOrder.cend());
        columnOrder = std::move(merged);
    }
    renumberRanks();
}

void KeyModel::removeKeys(const QStringList &fingerprints)
{
    std::vector<int> doomed;
    for (const QString &fpr : fingerprints) {
        const int row = rowOf(fpr);
        if (row >= 0)
            doomed.push_back(row);
    }
    if (doomed.empty())
        return;
    std::sort(doomed.begin(), doomed.end());
    // A fingerprint given twice would otherwise break up a range and remove a wrong row.
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    // Ranges from the last one up, so that the rows above each keep their numbers; the ranks
    // of the rows left keep their order without being renumbered.
    for (auto end = doomed.end(); end != doomed.begin();) {
        // Widens the range downwards while the numbers are adjacent. For rows 2, 3 and 7 the first
        // pass removes 7 and the second removes 2 to 3.
        auto begin = end - 1;
        while (begin != doomed.begin() && *(begin - 1) == *begin - 1)
            --begin;
        const int first = *begin;
        const int last = *(end - 1);
        beginRemoveRows(QModelIndex(), first, last);
        // Rows and ranks shrink together, because the views may ask for sort ranks from within
        // endRemoveRows. The index is marked stale in the same step, as later rows have moved up.
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        for (std::vector<int> &columnRank : rank)
            columnRank.erase(columnRank.begin() + first, columnRank.begin() + last + 1);
        indexStale = true;
        endRemoveRows();
        end = begin;
    }
    // Once per batch: the orders without the removed rows, in the new row numbers.
    std::vector<int> renumbered(rows.size() + doomed.size(), -1);
    for (int oldRow = 0, newRow = 0, d = 0; oldRow < int(renumbered.size()); ++oldRow) {
        if (d < int(doomed.size()) && doomed[size_t(d)] == oldRow)
            ++d;
        else
            renumbered[size_t(oldRow)] = newRow++;
    }
    for (std::vector<int> &columnOrder : order) {
        std::vector<int> kept;
        kept.reserve(rows.size());
        for (int row : columnOrder) {
            if (renumbered[size_t(row)] >= 0)
                kept.push_back(renumbered[size_t(row)]);
        }
        columnOrder = std::move(kept);
    }
    // Closes the gaps that the removed rows left in the ranks.
    renumberRanks();
}

// Inverts each order: 2, 0, 1 gives row 0 rank 1, row 1 rank 2 and row 2 rank 0, so comparing two
// rows takes two lookups and no text. It runs after changes to the rows, which is why the list of
// secret keys is marked stale here too.
void KeyModel::renumberRanks()
{
    secretsStale = true;
    for (int sorted = 0; sorted < SortedColumns; ++sorted) {
        const std::vector<int> &columnOrder = order[size_t(sorted)];
        std::vector<int> &columnRank = rank[size_t(sorted)];
        columnRank.assign(rows.size(), 0);
        for (size_t place = 0; place < columnOrder.size(); ++place)
            columnRank[size_t(columnOrder[place])] = int(place);
    }
}

void KeyModel::rebuildIndex() const
{
    rowByFingerprint.clear();
    rowByFingerprint.reserve(qsizetype(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        rowByFingerprint.insert(rows[row].key.fingerprint(), int(row));
    indexStale = false;
}

// A row out of range gives a default-constructed key; keyByFingerprint relies on this for the -1
// of an unknown fingerprint.
Core::Key KeyModel::key(int row) const
{
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)].key : Core::Key();
}

Core::Key KeyModel::keyByFingerprint(const QString &fingerprint) const
{
    return key(rowOf(fingerprint));
}

// Rebuilds a stale index first, so several removals in a row cost one rebuild at the next lookup.
// Gives -1 for an unknown fingerprint.
int KeyModel::rowOf(const QString &fingerprint) const
{
    if (indexStale)
        rebuildIndex();
    return rowByFingerprint.value(fingerprint, -1);
}

// A column without an order of its own sorts by row number. The row is not checked, so it must
// exist.
int KeyModel::sortRank(int row, int column) const
{
    if (column < NameColumn || column >= ColumnCount)
        return row;
    return rank[size_t(column - NameColumn)][size_t(row)];
}

// The list behind the reference is filled anew by the first call after a change; a caller that
// needs the old contents past that must copy it.
const QStringList &KeyModel::secretFingerprints() const
{
    if (secretsStale) {
        secrets.clear();
        for (const Row &row : rows) {
            if (row.key.hasSecret())
                secrets.append(row.key.fingerprint());
        }
        secretsStale = false;
    }
    return secrets;
}

// The row must exist, and the reference holds only until the rows change.
const QString &KeyModel::searchTextOf(int row) const
{
    return rows[size_t(row)].search;
}

int KeyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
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

// Decomposing splits an accented letter into its base and a mark, and the marks are dropped:
// "Émile" becomes "emile". Search input has to pass through the same function to match the stored
// text.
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

QVariant KeyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows.size()))
        return QVariant();
    const Row &row = rows[size_t(index.row())];
    const Core::Key &key = row.key;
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
        return row.search;
    // Differs from the displayed value for expiry alone, which is given here as seconds so that it
    // compares by time and not by its text.
    case SortRole:
        switch (index.column()) {
        case NameColumn:
            return row.name;
        case EmailColumn:
            return row.email;
        case IdColumn:
            return key.keyId();
        case ValidityColumn:
            return row.validity;
        case ExpiryColumn:
            return row.expiry;
        default:
            return QVariant();
        }
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return row.name;
        case EmailColumn:
            return row.email;
        case IdColumn:
            return key.keyId();
        case ValidityColumn:
            return row.validity;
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
        // Reached only by keys that can encrypt, so the disabled colour of the others wins over
        // this one.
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

// The headings are translated in the context "KeyList" and not in one named after this class; the
// translations are found under that name.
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
    // An empty text leaves the check box and secret key columns without a heading.
    default:
        return QString();
    }
}
