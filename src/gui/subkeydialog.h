#pragma once

#include "key.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;

// Asks what a new subkey of an own key is for (encryption or signing), its algorithm and
// its expiry date.
class SubkeyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SubkeyDialog(const Core::Key &key, QWidget *parent = nullptr);

    bool encrypting() const;
    // In GnuPG's words: "cv25519", "ed25519" or "rsa3072".
    QString algorithm() const;
    // The end of the chosen day in local time; invalid for never.
    QDateTime expires() const;

private:
    QComboBox *usageBox;
    QComboBox *algorithmBox;
    QDateEdit *dateEdit;
    QCheckBox *neverBox;
};
