#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSpinBox;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class KeyModel;
class Settings;
class SignerBox;

// Edits the settings the other windows read (tool bar look, what is remembered on exit,
// MIME splitting, language, the signing key and encryption to it). OK writes every setting,
// Cancel none.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // Without a key model, the signing key is not offered (and stays as it is).
    explicit SettingsDialog(Settings &settings, KeyModel *keys = nullptr, QWidget *parent = nullptr);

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
    Settings &settings;
    KeyModel *keyModel;
    SignerBox *signerBox = nullptr;
    QCheckBox *encryptToSelfCheck;
    QSpinBox *passphraseCacheSpin;
    QCheckBox *warnUncertifiedCheck;
    QLineEdit *keyServerEdit;
    QHash<QString, QString> languages;
    QBoxLayout *iconSizeLayout;
    QBoxLayout *iconStyleLayout;
    QBoxLayout *windowSizeLayout;
    QBoxLayout *saveCheckedKeysLayout;
    QBoxLayout *mimeParsingLayout;
    QBoxLayout *vbox;
};
