#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class KeyList;

namespace GpgME {
class Context;
}

// Encrypts a whole file for ticked recipients, or decrypts one, into a second file. The
// dialog runs itself modally inside its constructor.
class FileEncryptionDialog : public QDialog
{
    Q_OBJECT

public:
    FileEncryptionDialog(GpgME::Context *ctx, const QString &iconPath, QWidget *parent = nullptr);

public slots:
    void selectInputFile();
    void selectOutputFile();
    void executeAction();
    void hideKeyList();
    void showKeyList();

private:
    QLineEdit *outputFileEdit;
    QLineEdit *inputFileEdit;
    QRadioButton *encryptRadio;
    QRadioButton *decryptRadio;
    GpgME::Context *context;
    KeyList *keyList;
};
