#pragma once

#include "appservices.h"
#include "key.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class JobProgress;
class JobSlot;
class KeyList;
class QAction;
class QCheckBox;
class QComboBox;
class QCloseEvent;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QSpinBox;
class Settings;

namespace Core {
class Job;
}

// The window in which the user maintains the key database: import, export, deletion,
// generation of new key pairs and the details of one key. One window serves the whole run;
// closing it only hides it.
class KeyMgmt : public QMainWindow
{
    Q_OBJECT

public:
    // The kinds of key pair the generation dialog offers.
    enum Algorithm { Curve25519, Rsa, DsaElGamal };

    explicit KeyMgmt(AppServices &services);
    ~KeyMgmt() override;

    int passwordStrength() const;
    // The GnuPG parameter block for the entries of the generation dialog.
    QString keyGenParameters() const;

public slots:
    void importKeyFromFile();
    void importKeyFromClipboard();
    void exportKeyToFile();
    void exportKeyToClipboard();
    void deleteCheckedKeys();
    void deleteSelectedKeys();
    void generateKeyDialog();
    void expireBoxChanged();
    void passwordEditChanged();
    void showKeyDetails();
    void changeExpiry();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void keyGenAccept();
    void algorithmChanged();

private:
    void createActions();
    void createMenus();
    void createToolBars();
    // noKeyText tells the user that there is nothing to delete.
    void confirmAndDeleteKeys(const QList<Core::Key> &keys, const QString &noKeyText);
    bool startJob(Core::Job *job);
    void exportChecked(bool toClipboard);
    QString validateKeyGenEntries() const;
    void roundKeySize();
    Algorithm chosenAlgorithm() const;

    void applyToolBarLook();

    AppServices &shared;
    Settings &settings;
    KeyList *keyList;
    QString iconPath;
    JobSlot *jobSlot;
    JobProgress *jobProgress;
    QMenu *fileMenu;
    QMenu *keyMenu;
    QDialog *generateDialog = nullptr;
    QAction *importFromFileAction;
    QAction *importFromClipboardAction;
    QAction *exportToFileAction;
    QAction *exportToClipboardAction;
    QAction *deleteCheckedAction;
    QAction *deleteSelectedAction;
    QAction *generateKeyAction;
    QAction *closeAction;
    QAction *showDetailsAction;
    QAction *changeExpiryAction;

    QLabel *nameLabel = nullptr;
    QLabel *emailLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QLabel *keySizeLabel = nullptr;
    QLabel *passwordLabel = nullptr;
    QLabel *repeatPasswordLabel = nullptr;
    QLabel *errorLabel = nullptr;
    QLabel *expiryLabel = nullptr;
    QLabel *neverExpireLabel = nullptr;
    QLabel *strengthLabel = nullptr;
    QLabel *algorithmLabel = nullptr;
    QComboBox *algorithmComboBox = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QLineEdit *commentEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QLineEdit *repeatPasswordEdit = nullptr;
    QSpinBox *keySizeSpinBox = nullptr;
    QDateEdit *expiryDateEdit = nullptr;
    QCheckBox *neverExpireCheckBox = nullptr;
    QSlider *strengthSlider = nullptr;
};
