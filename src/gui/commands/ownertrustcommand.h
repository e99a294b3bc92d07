#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

// Sets how far the user trusts a key's owner to certify other keys.
class OwnerTrustCommand : public Command
{
    Q_OBJECT

public:
    OwnerTrustCommand(const Core::Key &key, Core::Validity trust, AppServices &services, QWidget *parent);

    // Once finished() has come: GnuPG took the new owner trust.
    bool succeeded() const { return outcome.ok(); }

    // What each owner trust means, in one line.
    static QString meaning(Core::Validity trust);
    static QString name(Core::Validity trust);

protected:
    void doStart() override;

private:
    void report();

    Core::Key key;
    Core::Validity trust;
    Core::Result outcome;
};
