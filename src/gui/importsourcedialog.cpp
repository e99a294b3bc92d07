/*
 * Builds a modal dialog with three exclusive choices, the file preset, and turns the ticked one
 * into a Source that the caller reads with source() once the dialog is accepted.
 */
#include "importsourcedialog.h"

#include "mnemonics.h"
#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

ImportSourceDialog::ImportSourceDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Import Key"));
    setModal(true);

    QGroupBox *box = new QGroupBox(tr("Import Key From..."));
    fromFile = new QRadioButton(tr("&File"));
    fromEdit = new QRadioButton(tr("&Editor"));
    fromClipboard = new QRadioButton(tr("&Clipboard"));
    // Preset, so that one choice is ticked from the start; the buttons exclude each other once the
    // layout has made them children of `box`.
    fromFile->setChecked(true);
    QVBoxLayout *boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(fromFile);
    boxLayout->addWidget(fromEdit);
    boxLayout->addWidget(fromClipboard);

    QDialogButtonBox *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
    Mnemonics::makeLatinReachable(this);
    WindowPlacement::fitTitle(this);
}

// Anything but the editor or the clipboard comes out as File.
ImportSourceDialog::Source ImportSourceDialog::source() const
{
    if (fromEdit->isChecked())
        return Editor;
    return fromClipboard->isChecked() ? Clipboard : File;
}
