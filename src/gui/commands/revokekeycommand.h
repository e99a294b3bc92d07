#pragma once

#include "keyeditcommand.h"

// Revokes an own key pair after the revocation dialog's warning; publishes nothing.
class RevokeKeyCommand : public KeyEditCommand
{
    Q_OBJECT

public:
    using KeyEditCommand::KeyEditCommand;

protected:
    void doStart() override;
    void succeeded() override;
};
