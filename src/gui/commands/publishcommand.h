#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

// Publishes the public part of an own key on the key server of the settings, after a
// question that says it cannot be undone (default No).
class PublishCommand : public Command
{
    Q_OBJECT

public:
    PublishCommand(const Core::Key &key, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    void report();

    Core::Key key;
    QString server;
    Core::Result outcome;
};
