/*
 * Sets up a window around one key list and turns user actions into command objects, which are
 * created on demand, handed the window and the shared services, and started at once. The
 * constructor fixes the order of work: the list first, then the actions, then the menus and tool
 * bar that hold them, then the stored layout, and last the job slot that the actions are
 * registered with. Handlers ask the list for its ticks or selection when they run, so no choice of
 * keys is kept here. Closing stores the geometry and cancels the commands that are direct children
 * of the window.
 */
#include "keymgmt.h"

#include "actiontable.h"
#include "certifycommand.h"
#include "command.h"
#include "deletecommand.h"
#include "expirycommand.h"
#include "exportcommand.h"
#include "filedrop.h"
#include "icons.h"
#include "importcommand.h"
#include "jobprogress.h"
#include "jobslot.h"
#include "keydetailsdialog.h"
#include "keygencommand.h"
#include "keylist.h"
#include "keymodel.h"
#include "keytext.h"
#include "lookupcommand.h"
#include "mnemonics.h"
#include "passphrasechangecommand.h"
#include "publishcommand.h"
#include "refreshcommand.h"
#include "revocationexportcommand.h"
#include "revokecertificationcommand.h"
#include "revokekeycommand.h"
#include "settings.h"
#include "subkeycommand.h"
#include "useridcommand.h"
#include "windowplacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>

// The action, job slot and list pointers have no value until their step below has run, so a step
// moved ahead of the one that fills its pointers would read garbage. The references are taken from
// the parameter, which keeps the initialisers independent of the order in which the members are
// declared.
KeyMgmt::KeyMgmt(AppServices &services)
    : QMainWindow(nullptr), shared(services), settings(services.settings()), iconPath(services.iconPath())
{
    keyList = new KeyList(shared.keys());
    keyList->setColumnWidth(KeyModel::NameColumn, 250);
    keyList->setColumnWidth(KeyModel::EmailColumn, 250);
    keyList->setUnusableTickable(true);
    setCentralWidget(keyList);

    // Both calls must come before createMenus, which puts actions from each of them into the Key
    // menu.
    createActions();
    createKeyEditActions();
    createMenus();
    createToolBars();

    applyToolBarLook();
    // With the window as the context object the connection ends when the window is destroyed.
    // Other entries are ignored, so storing the geometry in closeEvent does not restyle the tool
    // bar.
    connect(&settings, &Settings::changed, this, [this](Settings::Entry entry) {
        if (entry == Settings::IconSize || entry == Settings::IconStyle)
            applyToolBarLook();
    });
    // The tool bar must exist by now, because restoreState only arranges what it finds. The
    // version 0 has to equal the one given to saveState in closeEvent, or the stored state is
    // refused; an empty array on a first run is refused too and leaves the default layout.
    restoreState(settings.value(Settings::KeyMgmtState).toByteArray(), 0);
    // Wholly on the screen: a stored corner on it says nothing of the rest.
    if (settings.windowSave() && settings.contains(Settings::key(Settings::KeyMgmtSize))) {
        WindowPlacement::restore(this, settings.value(Settings::KeyMgmtPos).toPoint(),
                                 settings.value(Settings::KeyMgmtSize).toSize());
        WindowPlacement::fitOnScreen(this, false);
    } else {
        // Wide enough for the tool bar's buttons in the interface's language.
        resize(sizeHint().expandedTo(QSize(800, 400)));
        // The size just set is the larger of the hint and 800 by 400 in each direction: a hint of
        // 950 by 300 gives 950 by 400.
        WindowPlacement::fitOnScreen(this, true);
    }

    setWindowTitle(tr("Key Management"));
    setWindowIcon(Icons::application(iconPath));

    jobProgress = new JobProgress(this);
    statusBar()->addPermanentWidget(jobProgress);
    // Needs the progress display made just before, and has to exist before the addAction calls
    // below and in addCertifyActions.
    jobSlot = new JobSlot(this, jobProgress);
    // A key deleted while the list is read would come back with the listing.
    jobSlot->setAlsoBusy([this] { return shared.keys()->isListing(); });
    // The function above is only asked, it announces nothing; this signal tells the slot that its
    // answer may have changed.
    connect(shared.keys(), &KeyModel::listingChanged, jobSlot, &JobSlot::update);
    // Close, quit and show details are left out on purpose of this list and the next: they start
    // no command and stay usable while a job runs. The two certification actions follow in
    // addCertifyActions.
    for (QAction *action : {importFromFileAction, importFromClipboardAction, exportToFileAction,
                            exportToClipboardAction, deleteCheckedAction, deleteSelectedAction, generateKeyAction,
                            changeExpiryAction, lookUpKeyServerAction, refreshKeysAction, sendToKeyServerAction})
        jobSlot->addAction(action);
    for (QAction *action :
         {addUserIdAction, addSubkeyAction, changePassphraseAction, revokeKeyAction, exportRevocationAction})
        jobSlot->addAction(action);

    // These are the same QAction objects as in the menu bar, so disabling one or changing its text
    // takes effect in both places.
    keyList->addMenuAction(deleteSelectedAction);
    keyList->addMenuAction(showDetailsAction);
    keyList->addMenuAction(changeExpiryAction);
    for (QAction *action :
         {addUserIdAction, addSubkeyAction, changePassphraseAction, revokeKeyAction, exportRevocationAction})
        keyList->addMenuAction(action);
    // Uses jobSlot and keyList, so it cannot move above their creation; called here, it adds the
    // certification entries ahead of the key server ones.
    addCertifyActions();
    keyList->addMenuAction(refreshKeysAction);
    keyList->addMenuAction(sendToKeyServerAction);
    // A double click on a key shows its details; on its check box it only ticks.
    connect(keyList->view(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Only the column of the index counts. Which key is shown is decided by showKeyDetails,
        // which reads the selection again.
        if (index.column() != KeyModel::CheckColumn)
            showKeyDetails();
    });

    // Key files dragged from a file manager onto the list are imported, whatever their name.
    new FileDrop(keyList->view()->viewport(),
                 [this](const QStringList &paths) { (new ImportCommand(paths, shared, this))->start(); });
    // Comes last, when the menus and actions of the window are all in place.
    Mnemonics::makeLatinReachable(this);
}

// Nothing is released by hand: the list, the actions, the job slot and the progress display hang
// in the window's tree of Qt objects and go with it.
KeyMgmt::~KeyMgmt() = default;

// Runs once during construction and again for each change of icon size or style, so it must stay
// harmless to repeat. The style setting is stored as the number of a Qt::ToolButtonStyle value.
void KeyMgmt::applyToolBarLook()
{
    setIconSize(settings.iconSize());
    setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(settings.iconStyle()));
}

// Makes the actions from a table and then connects them. Certify and revoke certification are
// created here but connected in addCertifyActions; the edits of a key pair come from
// createKeyEditActions.
void KeyMgmt::createActions()
{
    // One row of the table. The member is the address of the window's own pointer, so the loop can
    // fill closeAction and the others without naming them; a null icon means the action has none.
    struct ActionInfo
    {
        QAction **member;
        const char *name;
        QString text;
        const char *icon;
        QString toolTip;
    };
    const ActionInfo infos[] = {
        {&closeAction, "closeAction", tr("&Close Key Management"), nullptr, tr("Close Key Management")},
        {&quitAction, "quitAction", tr("&Quit"), "exit.png", tr("Quit Program")},
        {&importFromFileAction, "importFromFileAction", tr("Import From &File"), "import_key_from_file.png",
         tr("Import New Key From File")},
        {&importFromClipboardAction, "importFromClipboardAction", tr("Import From &Clipboard"),
         "import_key_from_clipboard.png", tr("Import New Key From Clipboard")},
        {&exportToClipboardAction, "exportToClipboardAction", tr("Export To &Clipboard"), "export_key_to_clipbaord.png",
         tr("Export Selected Key(s) To Clipboard")},
        {&exportToFileAction, "exportToFileAction", tr("Export To &File"), "export_key_to_file.png",
         tr("Export Selected Key(s) To File")},
        {&deleteSelectedAction, "deleteSelectedAction", tr("Delete Selected Key(s)"), nullptr,
         tr("Delete the selected keys")},
        {&deleteCheckedAction, "deleteCheckedAction", tr("Delete Checked Key(s)"), "button_cancel.png",
         tr("Delete the checked keys")},
        {&generateKeyAction, "generateKeyAction", tr("Generate Key"), "key_generate.png", tr("Generate New Key")},
        {&showDetailsAction, "showDetailsAction", tr("Show Key Details"), nullptr, tr("Show Details for this Key")},
        {&changeExpiryAction, "changeExpiryAction", tr("Change Expir&y Date..."), nullptr,
         tr("Change the expiry date of the selected key pair")},
        {&certifyAction, "certifyAction", tr("Cer&tify Key..."), nullptr,
         tr("Compare the selected key's fingerprint with its owner and certify the key")},
        {&revokeCertificationAction, "revokeCertificationAction", tr("Revoke C&ertification..."), nullptr,
         tr("Withdraw your certification of the selected key")},
        {&lookUpKeyServerAction, "lookUpKeyServerAction", tr("&Look Up on Key Server..."), nullptr,
         tr("Find keys on the key server and import them")},
        {&refreshKeysAction, "refreshKeysAction", tr("Refresh &Keys from Key Server"), nullptr,
         tr("Fetch the selected keys (or all) again, with their revocations and new expiry dates")},
        {&sendToKeyServerAction, "sendToKeyServerAction", tr("Send to Key &Server..."), nullptr,
         tr("Publish the selected own public key on the key server")},
    };
    for (const ActionInfo &info : infos) {
        QAction *action = new QAction(info.text, this);
        // A fixed identifier, unlike the text, which changes with the interface language.
        action->setObjectName(QLatin1String(info.name));
        if (info.icon)
            action->setIcon(Icons::load(iconPath, QLatin1String(info.icon)));
        action->setToolTip(info.toolTip);
        *info.member = action;
    }
    // Ctrl+Q quits the program here as in the main window; Ctrl+W closes this window only.
    closeAction->setShortcut(QKeySequence::Close);
    quitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));

    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    connect(quitAction, &QAction::triggered, this, &KeyMgmt::quitRequested);
    connect(importFromFileAction, &QAction::triggered, this, &KeyMgmt::importKeyFromFile);
    connect(importFromClipboardAction, &QAction::triggered, this, &KeyMgmt::importKeyFromClipboard);
    connect(exportToClipboardAction, &QAction::triggered, this, &KeyMgmt::exportKeyToClipboard);
    connect(exportToFileAction, &QAction::triggered, this, &KeyMgmt::exportKeyToFile);
    connect(deleteSelectedAction, &QAction::triggered, this, &KeyMgmt::deleteSelectedKeys);
    connect(deleteCheckedAction, &QAction::triggered, this, &KeyMgmt::deleteCheckedKeys);
    connect(generateKeyAction, &QAction::triggered, this, &KeyMgmt::generateKeyDialog);
    connect(showDetailsAction, &QAction::triggered, this, &KeyMgmt::showKeyDetails);
    connect(changeExpiryAction, &QAction::triggered, this, &KeyMgmt::changeExpiry);
    connect(lookUpKeyServerAction, &QAction::triggered, this, [this] { (new LookUpCommand(shared, this))->start(); });
    // The selection is read when the action fires. With nothing selected the command gets an empty
    // list, the case for which the tool tip promises all keys.
    connect(refreshKeysAction, &QAction::triggered, this,
            [this] { (new RefreshCommand(keyList->selectedKeys(), shared, this))->start(); });
    // value(0) gives a default-constructed key when nothing is selected, where first() would be
    // undefined; the command therefore has to cope with an empty key. With several keys selected,
    // the first in the view's order is taken.
    connect(sendToKeyServerAction, &QAction::triggered, this,
            [this] { (new PublishCommand(keyList->selectedKeys().value(0), shared, this))->start(); });
}

// Adds the existing actions to the menus without making new ones, so a shortcut set in
// createActions works through the menu bar. It must run after createActions and
// createKeyEditActions.
void KeyMgmt::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(closeAction);
    fileMenu->addAction(quitAction);

    QMenu *keyMenu = menuBar()->addMenu(tr("&Key"));
    keyMenu->addAction(importFromFileAction);
    keyMenu->addAction(importFromClipboardAction);
    keyMenu->addSeparator();
    keyMenu->addAction(exportToFileAction);
    keyMenu->addAction(exportToClipboardAction);
    keyMenu->addSeparator();
    keyMenu->addAction(deleteCheckedAction);
    keyMenu->addAction(generateKeyAction);
    keyMenu->addAction(changeExpiryAction);
    keyMenu->addAction(addUserIdAction);
    keyMenu->addAction(addSubkeyAction);
    keyMenu->addAction(changePassphraseAction);
    keyMenu->addAction(revokeKeyAction);
    keyMenu->addAction(exportRevocationAction);
    keyMenu->addAction(certifyAction);
    keyMenu->addAction(revokeCertificationAction);
    keyMenu->addSeparator();
    keyMenu->addAction(lookUpKeyServerAction);
    keyMenu->addAction(refreshKeysAction);
    keyMenu->addAction(sendToKeyServerAction);
    // Otherwise only in the key list's context menu.
    keyMenu->addSeparator();
    keyMenu->addAction(deleteSelectedAction);
    keyMenu->addAction(showDetailsAction);
}

// The object name set below has to stay as it is: under another name the stored layout would no
// longer find the tool bar.
void KeyMgmt::createToolBars()
{
    QToolBar *keyToolBar = addToolBar(tr("Crypt"));
    // saveState/restoreState match tool bars by object name.
    keyToolBar->setObjectName(QStringLiteral("cryptToolBar"));
    keyToolBar->addAction(importFromFileAction);
    keyToolBar->addAction(importFromClipboardAction);
    keyToolBar->addSeparator();
    keyToolBar->addAction(deleteCheckedAction);
    keyToolBar->addSeparator();
    keyToolBar->addAction(exportToFileAction);
    keyToolBar->addAction(exportToClipboardAction);
}

// Position and size are stored whether or not the user wants them restored; the constructor
// decides that through windowSave. Cancelling works on a list copied from the children, so a
// command may leave the window while the loop runs. A command given another parent than this
// window would not be found and would run on.
void KeyMgmt::closeEvent(QCloseEvent *event)
{
    settings.setValue(Settings::KeyMgmtState, saveState(0));
    settings.setValue(Settings::KeyMgmtPos, pos());
    settings.setValue(Settings::KeyMgmtSize, size());
    // Written out now, since the window may stay hidden until the program ends.
    settings.sync();
    // The window only hides: what it still runs stops now, and not unseen later.
    for (Command *command : findChildren<Command *>(Qt::FindDirectChildrenOnly))
        command->cancel();
    event->accept();
}

// ---- Commands -------------------------------------------------------------------------------

void KeyMgmt::importKeyFromFile()
{
    (new ImportCommand(ImportCommand::FileDialog, shared, this))->start();
}

void KeyMgmt::importKeyFromClipboard()
{
    (new ImportCommand(ImportCommand::Clipboard, shared, this))->start();
}

// The command is handed the list widget and not a set of keys, so it is the command that asks for
// the keys to export.
void KeyMgmt::exportKeyToFile()
{
    (new ExportCommand(ExportCommand::ToFile, keyList, shared, this))->start();
}

void KeyMgmt::exportKeyToClipboard()
{
    (new ExportCommand(ExportCommand::ToClipboard, keyList, shared, this))->start();
}

// Goes by the ticks, which are separate from the selection that deleteSelectedKeys goes by: a key
// may be ticked without being selected, and the other way round.
void KeyMgmt::deleteCheckedKeys()
{
    (new DeleteCommand(DeleteCommand::TickedKeys, keyList, shared, this))->start();
}

void KeyMgmt::deleteSelectedKeys()
{
    (new DeleteCommand(DeleteCommand::SelectedKeys, keyList, shared, this))->start();
}

void KeyMgmt::generateKeyDialog()
{
    (new KeyGenCommand(shared, this))->start();
}

// Works on one key pair: the first selected one, or a default-constructed key if there is none.
void KeyMgmt::changeExpiry()
{
    (new ExpiryCommand(keyList->selectedKeys().value(0), shared, this))->start();
}

// Describes each edit by the pointer to fill, its texts and the function to run. Unlike the
// actions of createActions, these need no separate connect calls here.
void KeyMgmt::createKeyEditActions()
{
    // Copied into each handler below, since they outlive this function. It asks the list when
    // called, so a handler sees the selection at the time of the click and not the one at
    // construction.
    const auto selected = [this] { return keyList->selectedKeys().value(0); };
    ActionTable::create(
        this, iconPath,
        {
            {&addUserIdAction, "addUserIdAction", tr("Add &User ID..."), nullptr, QKeySequence(),
             tr("Add a user id to the selected key pair"),
             [this, selected] {
                 (new UserIdCommand(selected(), Core::UserIdJob::Add, QString(), shared, this))->start();
             }},
            {&addSubkeyAction, "addSubkeyAction", tr("Add Su&bkey..."), nullptr, QKeySequence(),
             tr("Add an encryption or signing subkey to the selected key pair"),
             [this, selected] {
                 (new SubkeyCommand(selected(), SubkeyCommand::Add, QString(), shared, this))->start();
             }},
            {&changePassphraseAction, "changePassphraseAction", tr("Change Pass&word..."), nullptr, QKeySequence(),
             tr("Change the password of the selected key pair"),
             [this, selected] { (new PassphraseChangeCommand(selected(), shared, this))->start(); }},
            {&revokeKeyAction, "revokeKeyAction", tr("Re&voke Key..."), nullptr, QKeySequence(),
             tr("Revoke the selected key pair"),
             [this, selected] { (new RevokeKeyCommand(selected(), shared, this))->start(); }},
            {&exportRevocationAction, "exportRevocationAction", tr("Export &Revocation Certificate..."), nullptr,
             QKeySequence(), tr("Save the revocation certificate of the selected key pair to a file"),
             [this, selected] { (new RevocationExportCommand(selected(), shared, this))->start(); }},
        });
}

// Does for the two certification actions what the constructor and createActions do for the others:
// registers them with the job slot, adds them to the context menu and connects them.
void KeyMgmt::addCertifyActions()
{
    jobSlot->addAction(certifyAction);
    jobSlot->addAction(revokeCertificationAction);
    keyList->addMenuAction(certifyAction);
    keyList->addMenuAction(revokeCertificationAction);
    // Takes the whole selection, while the withdrawal below takes its first key alone.
    connect(certifyAction, &QAction::triggered, this,
            [this] { (new CertifyCommand(keyList->selectedKeys(), shared, this))->start(); });
    connect(revokeCertificationAction, &QAction::triggered, this,
            [this] { (new RevokeCertificationCommand(keyList->selectedKeys().value(0), shared, this))->start(); });
}

void KeyMgmt::showKeyDetails()
{
    // A local copy that lives until exec() returns. The event loop inside exec() can let a listing
    // replace the model's rows, and the key shown must not depend on them.
    const QList<Core::Key> selected = keyList->selectedKeys();
    if (selected.isEmpty())
        return;
    KeyDetailsDialog dialog(shared, selected.first(), this);
    dialog.exec();
}
