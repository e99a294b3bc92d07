#pragma once

#include "command.h"
#include "key.h"

#include <QList>

class KeyList;

// Deletes keys, secret parts included, after a question that names every key that goes
// (default No). The keys are the ticked ones of a key list, or its selected rows.
class DeleteCommand : public Command
{
    Q_OBJECT

public:
    enum Keys {
        // The ticked keys; the selected rows when nothing is ticked, after saying so. Ticks
        // and a selection that differ: the user says which.
        TickedKeys,
        SelectedKeys,
    };

    DeleteCommand(Keys keys, KeyList *list, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    // The keys the user means; empty, with the user told, for none.
    QList<Core::Key> chooseKeys();
    bool confirm(const QList<Core::Key> &keys);

    Keys which;
    QList<Core::Key> ticked;
    QList<Core::Key> selected;
    bool stopped = false;
};
