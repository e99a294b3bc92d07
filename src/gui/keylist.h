#pragma once

#include "key.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QAction;
class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QTableView;
class KeyCheckProxy;
class KeyModel;

// The table of keys with check boxes through which every window chooses keys: a view of the
// program's one key model with ticks of its own, and a search field above it. It takes the
// keyboard focus: Space ticks the current key, typing moves to the first key whose name
// starts with what was typed, Tab leaves the list.
class KeyList : public QWidget
{
    Q_OBJECT

public:
    KeyList(KeyModel *model, QWidget *parent = nullptr);

    // Key ids (16 hex digits) of the ticked, selected and ticked secret keys, in the view's order.
    QStringList getChecked() const;
    QStringList getSelected() const;
    QStringList getPrivateChecked() const;
    QList<Core::Key> checkedKeys() const;
    QList<Core::Key> selectedKeys() const;
    void setChecked(const QStringList &keyIds);
    void addMenuAction(QAction *act);
    void setColumnWidth(int column, int size);
    // Key management ticks keys that cannot encrypt too; recipient lists do not.
    void setUnusableTickable(bool tickable);
    QLineEdit *searchField() const { return searchEdit; }

    KeyModel *keyModel() const { return model; }
    QTableView *view() const { return table; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Core::Key> keysOf(const QStringList &fingerprints) const;

    KeyModel *model;
    KeyCheckProxy *proxy;
    QTableView *table;
    QLineEdit *searchEdit;
    QMenu *popupMenu;
};
