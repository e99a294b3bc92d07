#pragma once

#include "certification.h"
#include "command.h"
#include "key.h"
#include "result.h"

#include <QList>

// Withdraws the user's own certifications of a key: the key's certifications are listed, the
// user picks theirs in a dialog, and GnuPG revokes them, asking for the certifying key's
// passphrase.
class RevokeCertificationCommand : public Command
{
    Q_OBJECT

public:
    // `key`: the first selected key; a null key when none is selected.
    RevokeCertificationCommand(const Core::Key &key, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    void choose(const Core::CertificationListResult &listing);
    void revokeNext();
    void report();

    Core::Key key;
    QList<Core::Key> own;
    // The chosen certifications of one signer after the other.
    QList<QPair<Core::Key, QStringList>> pending;
    Core::Result outcome;
    int revoked = 0;
};
