#pragma once

#include "key.h"

#include <QList>
#include <QString>
#include <QStringList>

class KeyModel;
class Settings;

// Which key signs, and who else a message is encrypted to, as the settings say for the keys
// the database holds now. The drop-downs that choose the key show it; they do not decide it.
class SigningPolicy
{
public:
    SigningPolicy(const Settings &settings, const KeyModel *keys);

    // The fingerprints of the database's secret keys, in the model's order.
    static QStringList secretKeys(const KeyModel *keys);

    // The chosen key while it is a secret key of the database, or, never chosen, the only
    // secret key. Empty for none.
    QString signer() const;
    Core::Key signingKey() const;
    // The ticked keys, and the signing key as well when the settings encrypt to it: its
    // holder can read the message again. A signing key that cannot encrypt is left out.
    QList<Core::Key> recipients(const QList<Core::Key> &ticked) const;

private:
    const Settings &settings;
    const KeyModel *keys;
};
