/*
 * Builds a plain QDialog, owned by the parent if given.
 */
#include "settingsdialog.h"

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent) {}
