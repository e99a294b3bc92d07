#pragma once

#include "command.h"
#include "result.h"

#include <QStringList>

// Finds keys on the key server of the settings and imports them: chosen in the search
// dialog, or by fingerprint (a signer the database lacks). The new keys reach every list
// through the import's listing.
class LookUpCommand : public Command
{
    Q_OBJECT

public:
    LookUpCommand(AppServices &services, QWidget *parent);
    LookUpCommand(const QStringList &fingerprints, AppServices &services, QWidget *parent);

    // What came of the import, once finished() has come.
    const Core::ImportResult &result() const { return outcome; }

protected:
    void doStart() override;

private:
    void report();

    QStringList wanted;
    Core::ImportResult outcome;
};
