#pragma once

#include "appservices.h"

#include <QMainWindow>

class JobProgress;
class JobSlot;
class KeyList;
class QAction;
class QCloseEvent;
class Settings;

// The window in which the user maintains the key database: import, export, deletion,
// generation of new key pairs and the details of one key. One window serves the whole run;
// closing it only hides it, and stops what it was doing.
class KeyMgmt : public QMainWindow
{
    Q_OBJECT

public:
    explicit KeyMgmt(AppServices &services);
    ~KeyMgmt() override;

public slots:
    void importKeyFromFile();
    void importKeyFromClipboard();
    void exportKeyToFile();
    void exportKeyToClipboard();
    void deleteCheckedKeys();
    void deleteSelectedKeys();
    void generateKeyDialog();
    void showKeyDetails();
    void changeExpiry();
    // Edits of the selected own key pair.
    void createKeyEditActions();

signals:
    // The user asked to quit the program from this window.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void applyToolBarLook();
    void addCertifyActions();

    AppServices &shared;
    Settings &settings;
    KeyList *keyList;
    QString iconPath;
    JobSlot *jobSlot;
    JobProgress *jobProgress;
    QAction *importFromFileAction;
    QAction *importFromClipboardAction;
    QAction *exportToFileAction;
    QAction *exportToClipboardAction;
    QAction *deleteCheckedAction;
    QAction *deleteSelectedAction;
    QAction *generateKeyAction;
    QAction *closeAction;
    QAction *quitAction;
    QAction *showDetailsAction;
    QAction *changeExpiryAction;
    QAction *addUserIdAction;
    QAction *addSubkeyAction;
    QAction *changePassphraseAction;
    QAction *revokeKeyAction;
    QAction *exportRevocationAction;
    QAction *certifyAction;
    QAction *revokeCertificationAction;
    QAction *lookUpKeyServerAction;
    QAction *refreshKeysAction;
    QAction *sendToKeyServerAction;
};
