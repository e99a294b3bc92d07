#pragma once

#include "appservices.h"
#include "filecommand.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class ImportCommand;
class JobSlot;
class KeyList;
class SignatureBar;

// Encrypts a whole file for ticked recipients (and signs it), or decrypts one, into a second
// file; or makes a detached signature of a file, or checks one. The dialog collects the files,
// keys and choices; OK runs a FileCommand, which streams the file through GnuPG on a worker.
// A progress bar shows meanwhile, and Cancel stops GnuPG, leaves no output behind and says so.
// What the signatures say shows in a signature bar of the dialog.
class FileEncryptionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileEncryptionDialog(AppServices &services, QWidget *parent = nullptr);
    ~FileEncryptionDialog() override;

    bool isBusy() const;
    // Fills the input in as if the user had chosen it: an OpenPGP file (.gpg, .pgp, or one that
    // starts with an encrypted session key) is to be decrypted, any other file encrypted.
    void setInputFile(const QString &path);

public slots:
    void selectInputFile();
    void selectOutputFile();
    void executeAction();
    // Decrypt, or Encrypt with the key list shown.
    void hideKeyList();
    void showKeyList();
    // Shows what the chosen action needs: the key list, the signing choice, the field names.
    void updateMode();
    void reject() override;

private:
    QLineEdit *outputFileEdit;
    QLineEdit *inputFileEdit;
    QRadioButton *encryptRadio;
    QRadioButton *decryptRadio;
    QRadioButton *signRadio;
    QRadioButton *verifyRadio;
    QCheckBox *signCheck;
    QCheckBox *passphraseCheck;
    QCheckBox *binaryCheck;
    QLabel *inputLabel;
    QLabel *outputLabel;
    SignatureBar *signatureBar;
    QLabel *statusLabel;
    FileCommand::Mode mode() const;
    // `typed`: the user is typing the input, which is then never changed here.
    void proposeOutputFile(const QString &inputPath, bool typed = false);
    void showOutcome(const FileCommand &command);
    void importKey(ImportCommand *command);
    void certifySigners(const QStringList &keyIds);

    AppServices &shared;
    KeyList *keyList;
    QDialogButtonBox *buttonBox;
    QProgressBar *progressBar;
    // The file operation whose job runs, for Cancel.
    QPointer<FileCommand> running;
    // The output the dialog last proposed; any other text in the field is the user's.
    QString proposedOutput;
    JobSlot *jobSlot;
};
