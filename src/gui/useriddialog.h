#pragma once

#include "key.h"
#include "keyparameters.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// Asks for a new user id of an own key: name, e-mail address and comment, with the checks of
// key generation.
class UserIdDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserIdDialog(const Core::Key &key, QWidget *parent = nullptr);

    Core::KeyParameters parameters() const;

public slots:
    void accept() override;

private:
    void recheck();

    QLineEdit *nameEdit;
    QLineEdit *emailEdit;
    QLineEdit *commentEdit;
    QLabel *errorLabel;
};
