#pragma once

#include "command.h"
#include "result.h"

#include <QString>

// Exports one secret key to a file the user picks, written readable by its owner only, after
// a warning that it is not the public key. GnuPG asks for the key's passphrase.
class SecretExportCommand : public Command
{
    Q_OBJECT

public:
    SecretExportCommand(const QString &fingerprint, AppServices &services, QWidget *parent);
    ~SecretExportCommand() override;

protected:
    void doStart() override;

private:
    void save();

    QString fingerprint;
    Core::ExportResult outcome;
};
