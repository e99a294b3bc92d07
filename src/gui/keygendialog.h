#pragma once

#include "keyparameters.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;

// Asks for what a new key pair is made of: name, address, comment, expiry, algorithm and size,
// and the passphrase typed twice. OK closes it only for entries GnuPG takes as typed; an empty
// passphrase is confirmed first. The passphrase fields are overwritten when it goes.
class KeyGenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KeyGenDialog(QWidget *parent = nullptr);
    ~KeyGenDialog() override;

    Core::KeyParameters parameters() const;
    QString passphrase() const;

    // 0 (none) to 6: length, digits, lower and upper case, other characters.
    static int passwordStrength(const QString &password);

public slots:
    void accept() override;

private:
    void updateInputs();
    // The error band follows the entries once it has been shown.
    void recheck();
    QString problemsText() const;
    void roundKeySize();
    void wipePassphrase();

    QLabel *keySizeLabel;
    QLabel *errorLabel;
    QComboBox *algorithmComboBox;
    QLineEdit *nameEdit;
    QLineEdit *emailEdit;
    QLineEdit *commentEdit;
    QLineEdit *passwordEdit;
    QLineEdit *repeatPasswordEdit;
    QSpinBox *keySizeSpinBox;
    QDateEdit *expiryDateEdit;
    QCheckBox *neverExpireCheckBox;
    QSlider *strengthSlider;
};
