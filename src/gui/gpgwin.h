#pragma once

#include "appservices.h"
#include "settings.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QCloseEvent;
class QDockWidget;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class Attachments;
class EditorSession;
class ImportCommand;
class JobSlot;
class FindBar;
class JobProgress;
class KeyHint;
class KeyList;
class KeyMgmt;
class SignatureBar;
class SignerBox;

// The main window: a plain-text editor with the key list docked beside it. The editor's
// document is an EditorSession; the commands that encrypt, decrypt, sign, verify and import
// its text work on it.
class GpgWin : public QMainWindow
{
    Q_OBJECT

public:
    explicit GpgWin(AppServices &services);
    ~GpgWin() override;

    AppServices &services() const { return shared; }
    // A text or key job of this window is running.
    bool isBusy() const;

public slots:
    void encrypt();
    void encryptWithPassphrase();
    void decrypt();
    void importKeyFromFile();
    void importKeyFromEdit();
    void importKeyFromClipboard();
    void importKeyDialog();
    void appendSelectedKeys();
    void openKeyManagement();
    void print();
    void about();
    void save();
    void saveAs();
    void open();
    void fileEncryption();
    void forgetPassphrases();
    void openSettingsDialog();
    void openTutorial();
    // Undoes the latest edit, or the latest Encrypt, Decrypt or split of the text.
    void undo();
    // Clear-signs the text with the signing key.
    void sign();
    void encryptAndSign();
    // Checks a clear-signed text (which stays) or a signed message (replaced by its content).
    void verify();
    // Files dropped on the window: a key file is imported, an armored message or a text is
    // opened in the editor, any other file goes to the file encryption dialog as its input.
    void openDroppedFiles(const QStringList &paths);
    // Files dropped on the key list: all of them are imported.
    void importKeyFiles(const QStringList &paths);
    void generateKeyPair();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createDockWindows();
    void updateTitle();
    // A file that is no text goes to the file encryption dialog as its input.
    void openInFileDialog(const QString &fileName);
    // An import the signature bar asked for: the bar's check is made again after it.
    void importFromBar(ImportCommand *command);
    // The keys of good signatures the bar offers to certify.
    void certifyFromBar(const QStringList &keyIds);
    // A key the bar names whose certification changed (certified here or in key management,
    // its owner's trust set): the bar's message is checked again, once the window is free.
    void recheckChangedSigners();
    // Fetches the signing keys from the key server, then checks the message again.
    void lookUpSigners(const QStringList &fingerprints);
    // What a decryption into the editor cannot show: a plain text beyond the limit goes to a
    // file by a second decryption, binary data to a file the user names.
    void offerDecryptionToFile(const QString &message, qint64 limit);
    void offerBinarySave(QByteArray bytes);
    void offerMailSave(QByteArray bytes);
    void restoreSettings();
    void saveSettings();
    void applyToolBarLook();
    // The size at which every tool bar shows all its buttons, in the interface's language.
    QSize defaultSize() const;

    QPlainTextEdit *edit;
    QMenu *viewMenu;
    QToolBar *cryptToolBar;
    QToolBar *editToolBar;
    QToolBar *keyToolBar;
    QDockWidget *keyListDock;
    QDockWidget *attachmentDock;
    QAction *openAction;
    QAction *saveAction;
    QAction *saveAsAction;
    QAction *printAction;
    QAction *quitAction;
    QAction *encryptAction;
    QAction *encryptWithPassphraseAction;
    QAction *decryptAction;
    QAction *signAction;
    QAction *encryptSignAction;
    QAction *verifyAction;
    QAction *importKeyDialogAction;
    QAction *importKeyFromFileAction;
    QAction *importKeyFromEditAction;
    QAction *importKeyFromClipboardAction;
    QAction *appendSelectedKeysAction;
    QAction *openKeyManagementAction;
    QAction *copyAction;
    QAction *cutAction;
    QAction *pasteAction;
    QAction *selectAllAction;
    QAction *undoAction;
    QAction *redoAction;
    QAction *findAction;
    QAction *findNextAction;
    QAction *findPreviousAction;
    QAction *generateKeyPairAction;
    QAction *lookUpKeyServerAction;
    QAction *aboutAction;
    QAction *fileEncryptionAction;
    QAction *forgetPassphrasesAction;
    QAction *openSettingsAction;
    QAction *openTutorialAction;
    Settings &settings;
    AppServices &shared;
    EditorSession *session;
    KeyList *keyList;
    KeyHint *keyHint;
    FindBar *findBar;
    Attachments *attachments;
    JobProgress *jobProgress;
    SignatureBar *signatureBar;
    SignerBox *signerBox;
    JobSlot *jobSlot;
    QString iconPath;
    QPointer<KeyMgmt> keyMgmt;  // null until first opened
    QString listingProblem;     // the last listing failure told, not told again
    bool closeApproved = false; // the text is saved: the next close goes through
    bool recheckPending = false;
};
