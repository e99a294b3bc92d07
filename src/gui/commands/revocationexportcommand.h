#pragma once

#include "command.h"
#include "key.h"

// Saves the revocation certificate GnuPG stored for an own key to a file the user names,
// readable by the owner only, and says what the file does.
class RevocationExportCommand : public Command
{
    Q_OBJECT

public:
    RevocationExportCommand(const Core::Key &key, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    Core::Key key;
};
