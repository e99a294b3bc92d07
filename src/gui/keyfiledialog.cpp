/*
 * Wraps Qt's static file dialogs so that opening and saving share one filter string, its two
 * entries separated by ;; as Qt expects.
 */
#include "keyfiledialog.h"

#include <QFileDialog>

QString KeyFileDialog::filter()
{
    return tr("Key Files") + QStringLiteral(" (*.asc *.txt);;") + tr("All Files") + QStringLiteral(" (*)");
}

QString KeyFileDialog::open(QWidget *parent, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, tr("Open Key"), folder, filter());
}

QString KeyFileDialog::save(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, tr("Export Key To File"), QString(), filter());
}
