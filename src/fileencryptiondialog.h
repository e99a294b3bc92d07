#pragma once

#include <QDialog>

namespace GpgME {
class Context;
}

// Encrypts or decrypts a whole file; runs itself modally.
class FileEncryptionDialog : public QDialog
{
    Q_OBJECT

public:
    FileEncryptionDialog(GpgME::Context *ctx, const QString &iconPath, QWidget *parent = nullptr);

private:
    GpgME::Context *context;
};
