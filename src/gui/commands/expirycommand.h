#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

// Changes the expiry date of an own key pair and its subkeys, asked in the expiry dialog;
// GnuPG asks for the key's passphrase.
class ExpiryCommand : public Command
{
    Q_OBJECT

public:
    // `key`: the first selected key; a null key when none is selected.
    ExpiryCommand(const Core::Key &key, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    void report();

    Core::Key key;
    Core::Result outcome;
};
