#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

#include <QList>

// Fetches the given public keys again from the key server of the settings, so that their
// revocations, new subkeys and expiry dates arrive; with no keys given, every key of the
// database after a question. The summary says what changed.
class RefreshCommand : public Command
{
    Q_OBJECT

public:
    RefreshCommand(const QList<Core::Key> &keys, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    void report();

    QList<Core::Key> before;
    Core::ImportResult outcome;
};
