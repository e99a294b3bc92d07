#pragma once

#include "session.h"

#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class KeyList;

namespace Core {
class Job;
struct Result;
} // namespace Core

// Encrypts a whole file for ticked recipients, or decrypts one, into a second file. The file
// streams through GnuPG on a worker; a progress bar shows meanwhile, and Cancel stops GnuPG
// and leaves no output behind.
class FileEncryptionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileEncryptionDialog(const Session &session, QWidget *parent = nullptr);
    ~FileEncryptionDialog() override;

    bool isBusy() const { return !job.isNull(); }
    // Fills the input in as if the user had chosen it: an OpenPGP file (.gpg, .pgp, or one that
    // starts with an encrypted session key) is to be decrypted, any other file encrypted.
    void setInputFile(const QString &path);

public slots:
    void selectInputFile();
    void selectOutputFile();
    void executeAction();
    void hideKeyList();
    void showKeyList();
    void reject() override;

private:
    QLineEdit *outputFileEdit;
    QLineEdit *inputFileEdit;
    QRadioButton *encryptRadio;
    QRadioButton *decryptRadio;
    // Asks before an existing output file is replaced; false keeps it.
    bool mayReplace(const QString &outputPath);
    void proposeOutputFile(const QString &inputPath);
    void startJob(Core::Job *started);
    void finishJob(const Core::Result &result, const QString &outputPath);

    Session shared;
    KeyList *keyList;
    QDialogButtonBox *buttonBox;
    QProgressBar *progressBar;
    QPointer<Core::Job> job;
};
