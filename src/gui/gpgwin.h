#pragma once

#include "session.h"
#include "settings.h"
#include "textencoding.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCloseEvent;
class QDockWidget;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class Attachments;
class FindBar;
class JobProgress;
class KeyHint;
class KeyList;
class KeyMgmt;
class TextSwap;

namespace Core {
class Job;
struct DecryptResult;
} // namespace Core

// The main window: a plain-text editor with the key list docked beside it, and the
// commands that encrypt, decrypt, import and save its text.
class GpgWin : public QMainWindow
{
    Q_OBJECT

public:
    GpgWin();
    ~GpgWin() override;

    const Session &session() const { return shared; }
    // A text or key job of this window is running.
    bool isBusy() const;

public slots:
    void encrypt();
    void decrypt();
    void importKeyFromFile();
    void importKeyFromEdit();
    void importKeyFromClipboard();
    void importKeyDialog();
    void appendSelectedKeys();
    void openKeyManagement();
    void print();
    void about();
    bool save();
    bool saveAs();
    void open();
    void fileEncryption();
    void openSettingsDialog();
    void openTutorial();
    // Undoes the latest edit, or the latest Encrypt, Decrypt or split of the text.
    void undo();
    // Files dropped on the window: a key file is imported, an armored message or a text is
    // opened in the editor, any other file goes to the file encryption dialog as its input.
    void openDroppedFiles(const QStringList &paths);
    // Files dropped on the key list: all of them are imported.
    void importKeyFiles(const QStringList &paths);
    void generateKeyPair();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createDockWindows();
    void setCurrentFile(const QString &fileName);
    QString strippedName(const QString &fullFileName) const;
    void loadFile(const QString &fileName);
    bool writeToFile(const QString &fileName);
    QString encodingName(const TextEncoding &encoding) const;
    bool maybeSave();
    void replaceText(const QString &text);
    void parseMime(QByteArray *message);
    // Runs `job` as the window's one text or key job: the wait cursor and the crypt commands
    // follow it, and a progress bar with Cancel shows when it takes a while.
    bool startJob(Core::Job *job, const QString &text);
    void importKeyData(const QByteArray &keyData);
    void showDecryptError(const Core::DecryptResult &result);
    void restoreSettings();
    void saveSettings();
    void applyToolBarLook();
    // The size at which every tool bar shows all its buttons, in the interface's language.
    QSize defaultSize() const;
    QString userGuide() const;

    QPlainTextEdit *edit;
    QMenu *fileMenu;
    QMenu *editMenu;
    QMenu *cryptMenu;
    QMenu *helpMenu;
    QMenu *keyMenu;
    QMenu *viewMenu;
    QMenu *importKeyMenu;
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
    QAction *decryptAction;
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
    QAction *aboutAction;
    QAction *fileEncryptionAction;
    QAction *openSettingsAction;
    QAction *openTutorialAction;
    Settings settings;
    QString curFile;
    // The encoding the document was read in, and is saved in.
    TextEncoding fileEncoding;
    Session shared;
    KeyList *keyList;
    KeyHint *keyHint;
    FindBar *findBar;
    Attachments *attachments;
    JobProgress *jobProgress;
    TextSwap *textSwap;
    QPointer<Core::Job> busyJob;
    QString iconPath;
    QPointer<KeyMgmt> keyMgmt; // null until first opened
};
