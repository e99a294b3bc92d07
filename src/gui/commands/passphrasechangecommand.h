#pragma once

#include "keyeditcommand.h"

// Changes the password of an own key pair: the program's prompt asks for the current one and
// for the new one twice.
class PassphraseChangeCommand : public KeyEditCommand
{
    Q_OBJECT

public:
    using KeyEditCommand::KeyEditCommand;

protected:
    void doStart() override;
};
