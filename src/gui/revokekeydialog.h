#pragma once

#include "context.h"
#include "key.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

// Asks whether an own key is to be revoked, and why: it says first that this cannot be undone.
class RevokeKeyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RevokeKeyDialog(const Core::Key &key, QWidget *parent = nullptr);

    Core::Context::RevocationReason reason() const;
    QString description() const;

private:
    QComboBox *reasonBox;
    QPlainTextEdit *descriptionEdit;
};
