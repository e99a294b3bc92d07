#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>

class QAction;
class QWidget;

// A window's actions written as one table, a row each: where the action is kept, its object
// name (saved window states and tests find it by that), text, icon file, shortcut, tool tip
// and what it does.
struct ActionRow
{
    QAction **member;
    const char *name;
    QString text;
    const char *icon;
    QKeySequence shortcut;
    QString toolTip;
    std::function<void()> trigger;
};

namespace ActionTable {

// Makes the actions of `rows` as children of `window`, with icons from `iconPath`.
void create(QWidget *window, const QString &iconPath, std::initializer_list<ActionRow> rows);

} // namespace ActionTable
