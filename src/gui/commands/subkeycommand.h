#pragma once

#include "keyeditcommand.h"

// Adds a subkey to an own key pair (asked in the subkey dialog), or changes the expiry date
// of one of its subkeys (asked in the expiry dialog).
class SubkeyCommand : public KeyEditCommand
{
    Q_OBJECT

public:
    enum Operation { Add, ChangeExpiry };

    // `subkeyFingerprint`: the subkey whose expiry changes; unused for Add.
    SubkeyCommand(const Core::Key &key, Operation operation, const QString &subkeyFingerprint, AppServices &services,
                  QWidget *parent);

protected:
    void doStart() override;

private:
    Operation operation;
    QString subkey;
};
