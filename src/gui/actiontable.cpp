/*
 * Turns each table row into a QAction owned by the window and stores its address through the row's
 * member, which must not be null.
 */
#include "actiontable.h"

#include "icons.h"

#include <QAction>
#include <QWidget>

namespace ActionTable {

void create(QWidget *window, const QString &iconPath, std::initializer_list<ActionRow> rows)
{
    for (const ActionRow &row : rows) {
        QAction *action = new QAction(row.text, window);
        action->setObjectName(QLatin1String(row.name));
        if (row.icon)
            action->setIcon(Icons::load(iconPath, QLatin1String(row.icon)));
        if (!row.shortcut.isEmpty())
            action->setShortcut(row.shortcut);
        action->setToolTip(row.toolTip);
        // With the window as context object, the connection ends when the window is destroyed.
        if (row.trigger)
            QObject::connect(action, &QAction::triggered, window, row.trigger);
        *row.member = action;
    }
}

} // namespace ActionTable
