#pragma once

#include "textcommand.h"

// Checks the message the signature bar speaks of once more, for the bar only (after a key it
// lacked has been imported): the editor keeps its text, and a failure leaves the bar as it was.
class RecheckCommand : public TextCommand
{
    Q_OBJECT

public:
    RecheckCommand(EditorSession &session, AppServices &services);

protected:
    void doStart() override;
};
