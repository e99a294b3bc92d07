/*
 * Shows the keys in a sortable table under a search field, with a proxy between the table and the
 * key model that takes the search text and is asked for the ticks. Rows and indexes used here are
 * therefore proxy ones. Ticked and selected keys are both gathered as fingerprints, looked up in
 * the model by keysOf() and, where callers want ids, reduced by idsOf(). A space ticks the current
 * row through the event filter, and other typing searches by name.
 */
#include "keylist.h"

#include "keycheckproxy.h"
#include "keymodel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Room for a whole key id in the widest hex digits, and for the column's title.
int idColumnWidth(const QTableView *table)
{
    // Hex digits can differ in width, so the widest is taken 16 times for a 16-digit id. With 8
    // pixels a digit and a focus margin of 2 that is 16 * 8 + 2 * (2 + 1) = 134, unless the
    // heading needs more.
    int digit = 0;
    for (const QChar c : QStringLiteral("0123456789ABCDEF"))
        digit = qMax(digit, table->fontMetrics().horizontalAdvance(c));
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    return qMax(16 * digit + margin, table->horizontalHeader()->sectionSizeHint(KeyModel::IdColumn));
}

// Typing in the table finds keys by name, whatever column the current cell is in.
class KeyTable : public QTableView
{
public:
    using QTableView::QTableView;

    // Typing b, with Anna current above Bernd and Bob, goes to Bernd and a second b to Bob, while
    // b and o in quick succession build the prefix bo and find Bob. When nothing matches, the
    // current cell stays.
    void keyboardSearch(const QString &search) override
    {
        if (!model() || model()->rowCount() == 0 || search.isEmpty())
            return;
        if (!typed.isValid() || typed.elapsed() > QApplication::keyboardInputInterval())
            typedText.clear();
        typed.start();
        // A repeated first letter steps through the keys that start with it.
        const bool stepping = typedText.isEmpty() || (typedText.size() == 1 && search == typedText);
        typedText = stepping ? search : typedText + search;
        const QString wanted = KeyModel::folded(typedText);
        const int rows = model()->rowCount();
        const int current = currentIndex().isValid() ? currentIndex().row() : -1;
        // Stepping starts below the current row to leave it, while a longer prefix starts on it,
        // so a key that still matches stays current. Without a current cell both start at row 0.
        const int first = stepping ? current + 1 : qMax(current, 0);
        for (int i = 0; i < rows; ++i) {
            // Wraps past the end: with 5 rows and first 3 the order is 3, 4, 0, 1, 2.
            const int row = (first + i) % rows;
            const QModelIndex name = model()->index(row, KeyModel::NameColumn);
            if (KeyModel::folded(name.data().toString()).startsWith(wanted)) {
                setCurrentIndex(model()->index(row, KeyModel::NameColumn));
                scrollTo(name);
                return;
            }
        }
    }

private:
    QElapsedTimer typed;
    QString typedText;
};

} // namespace

KeyList::KeyList(KeyModel *keyModel, QWidget *parent) : QWidget(parent), model(keyModel)
{
    proxy = new KeyCheckProxy(this);
    proxy->setSourceModel(model);

    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("keySearchEdit"));
    searchEdit->setPlaceholderText(tr("Search by name, e-mail or key ID"));
    searchEdit->setClearButtonEnabled(true);
    // The placeholder says what the field finds: never cut (the text margins and the frame).
    searchEdit->setMinimumWidth(
        searchEdit->fontMetrics().horizontalAdvance(searchEdit->placeholderText()) + 8 +
        2 * searchEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, searchEdit));
    connect(searchEdit, &QLineEdit::textChanged, proxy, &KeyCheckProxy::setSearchText);

    table = new KeyTable(this);
    table->setObjectName(QStringLiteral("keyTable"));
    table->setModel(proxy);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the list instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->installEventFilter(this);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(KeyModel::CheckColumn, 24);
    table->setColumnWidth(KeyModel::SecretColumn, 20);
    table->setColumnWidth(KeyModel::IdColumn, idColumnWidth(table));
    table->setSortingEnabled(true);
    table->sortByColumn(KeyModel::NameColumn, Qt::AscendingOrder);
    // No heading is cut, in any language.
    QHeaderView *header = table->horizontalHeader();
    for (int column = KeyModel::NameColumn; column < KeyModel::ColumnCount; ++column)
        header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));

    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(searchEdit);
    layout->addWidget(table);
    setLayout(layout);

    popupMenu = new QMenu(this);
}

// Keeps the given order and drops fingerprints the model does not know, so the result can be
// shorter than the input.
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
    // Walks the proxy's rows, so the keys come in the order shown.
    for (int row = 0; row < proxy->rowCount(); ++row) {
        // Whole rows are selected, so one cell can stand for its row.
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
    // The menu does not take ownership; the action must be kept alive by its owner.
    popupMenu->addAction(act);
}

void KeyList::setColumnWidth(int column, int size)
{
    table->setColumnWidth(column, size);
}

void KeyList::setUnusableTickable(bool tickable)
{
    proxy->setUnusableTickable(tickable);
}

// Lets a plain space tick or untick the current row from any column. With a modifier held, the key
// goes on to the table as usual.
bool KeyList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        const QModelIndex current = table->currentIndex();
        if (current.isValid()) {
            const QModelIndex check = proxy->index(current.row(), KeyModel::CheckColumn);
            if (proxy->flags(check) & Qt::ItemIsUserCheckable) {
                const bool ticked = check.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                proxy->setData(check, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            }
        }
        // Swallowed even when nothing was ticked; otherwise the table would treat the space as its
        // own selection or search key.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void KeyList::contextMenuEvent(QContextMenuEvent *event)
{
    // The table passes its unhandled context menu events up to this widget; the search field shows
    // a menu of its own.
    popupMenu->exec(event->globalPos());
}
