#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QContextMenuEvent;
class QMenu;
class QTableWidget;

namespace GpgME {
class Context;
}

// The table of keys with check boxes through which every window chooses keys. It reloads
// itself whenever the context announces a change of the key database.
class KeyList : public QWidget
{
    Q_OBJECT

public:
    KeyList(GpgME::Context *ctx, const QString &iconPath, QWidget *parent = nullptr);

    QStringList getChecked() const;
    QStringList getSelected() const;
    QStringList getPrivateChecked() const;
    void setChecked(const QStringList &keyIds);
    void addMenuAction(QAction *act);
    void setColumnWidth(int row, int size);

public slots:
    void refresh();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    GpgME::Context *context;
    QTableWidget *table;
    QString iconPath;
    QMenu *popupMenu;
};
