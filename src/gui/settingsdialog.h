#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QRadioButton;

// Edits the settings the other windows read (tool bar look, what is remembered on exit,
// MIME splitting, language). OK writes every setting, Cancel none.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);

private slots:
    void applySettings();
    QHash<QString, QString> listLanguages();

private:
    void loadSettings();

    QGroupBox *iconSizeBox;
    QGroupBox *iconStyleBox;
    QGroupBox *windowSizeBox;
    QGroupBox *saveCheckedKeysBox;
    QGroupBox *mimeParsingBox;
    QDialogButtonBox *buttonBox;
    QButtonGroup *iconSizeGroup;
    QButtonGroup *iconStyleGroup;
    QRadioButton *iconSizeSmall;
    QRadioButton *iconSizeMedium;
    QRadioButton *iconSizeLarge;
    QRadioButton *iconTextButton;
    QRadioButton *iconIconsButton;
    QRadioButton *iconAllButton;
    QCheckBox *windowSaveCheck;
    QCheckBox *keySaveCheck;
    QCheckBox *parseMimeCheck;
    QComboBox *languageCombo;
    QHash<QString, QString> languages;
    QBoxLayout *iconSizeLayout;
    QBoxLayout *iconStyleLayout;
    QBoxLayout *windowSizeLayout;
    QBoxLayout *saveCheckedKeysLayout;
    QBoxLayout *mimeParsingLayout;
    QBoxLayout *vbox;
};
