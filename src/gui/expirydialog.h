#pragma once

#include "key.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QDateEdit;

// Asks for the new expiry date of an own key pair: a day from tomorrow on, or never.
class ExpiryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExpiryDialog(const Core::Key &key, QWidget *parent = nullptr);

    // The end of the chosen day in local time; invalid for never.
    QDateTime expires() const;

private:
    QDateEdit *dateEdit;
    QCheckBox *neverBox;
};
