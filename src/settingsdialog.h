#pragma once

#include <QDialog>

// Edits the settings the other windows read; runs itself modally.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
};
