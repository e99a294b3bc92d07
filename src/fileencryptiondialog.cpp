#include "fileencryptiondialog.h"

FileEncryptionDialog::FileEncryptionDialog(GpgME::Context *ctx, const QString &, QWidget *parent)
    : QDialog(parent), context(ctx)
{
}
