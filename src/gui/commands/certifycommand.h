#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

#include <QList>
#include <QStringList>

class KeyModel;

// Certifies other people's keys, one after the other: the certify dialog for each, then
// GnuPG, which asks for the passphrase of the certifying key. The key lists take the keys'
// new validity from a listing of these keys only (of the whole database when the key's owner
// is trusted, since then the keys it certified change too).
class CertifyCommand : public Command
{
    Q_OBJECT

public:
    CertifyCommand(const QList<Core::Key> &keys, AppServices &services, QWidget *parent);

    // The fingerprints of the keys certified, once finished() has come.
    const QStringList &certifiedKeys() const { return certified; }

    // The own keys that can certify, in the key lists' order.
    static QList<Core::Key> ownCertifyingKeys(const AppServices &services);
    // The keys of the model with these primary key ids, in the order given.
    static QList<Core::Key> keysWithIds(const KeyModel *keys, const QStringList &keyIds);

protected:
    void doStart() override;

private:
    void next();
    void report();
    void finish();

    QList<Core::Key> queue;
    QList<Core::Key> signers;
    Core::Key current;
    Core::Key currentSigner;
    Core::Result outcome;
    QStringList certified;
};
