/*
 * Shows one key in detail and, when its secret part is there, offers the edits of an own key. The
 * constructor turns `key` into labels and two tables, then adds the export and edit buttons. A
 * triggered edit becomes a command that runs on its own; when the key model has listed the keys
 * again, keyListed() replaces `key`, refills both tables and updates the actions. Table rows
 * follow the order of the key's own lists, and the selection is translated back to a user id or
 * subkey by row number, so key and tables must change together.
 */
#include "keydetailsdialog.h"

#include "keyeditcommand.h"
#include "keymodel.h"
#include "keytext.h"
#include "ownertrustbox.h"
#include "passphrasechangecommand.h"
#include "revocationcertificate.h"
#include "revocationexportcommand.h"
#include "revokekeycommand.h"
#include "secretexportcommand.h"
#include "subkeychoice.h"
#include "subkeycommand.h"
#include "useridcommand.h"
#include "visibletext.h"

#include <QAction>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString dateText(const QDateTime &time)
{
    return KeyText::date(time);
}

// An invalid `expires` stands for a key without an end date, so it reads as "Never" and not as an
// empty text.
QString expiryText(const Core::Subkey &subkey)
{
    return subkey.expires.isValid() ? dateText(subkey.expires) : KeyDetailsDialog::tr("Never");
}

// Words for a user id's validity and for the owner trust alike. The switch has no default, so a
// compiler can point out a new enumerator; Unknown and values outside the enumeration reach the
// last return.
QString validityText(Core::Validity validity)
{
    switch (validity) {
    case Core::Validity::Undefined:
        return KeyDetailsDialog::tr("undefined");
    case Core::Validity::Never:
        return KeyDetailsDialog::tr("never");
    case Core::Validity::Marginal:
        return KeyDetailsDialog::tr("marginal");
    case Core::Validity::Full:
        return KeyDetailsDialog::tr("full");
    case Core::Validity::Ultimate:
        return KeyDetailsDialog::tr("ultimate");
    case Core::Validity::Unknown:
        break;
    }
    return KeyDetailsDialog::tr("unknown");
}

// Revoked and invalid outrank the validity: a revoked id that still counts as full reads
// "revoked".
QString userIdState(const Core::UserId &uid)
{
    if (uid.revoked)
        return KeyDetailsDialog::tr("revoked");
    if (uid.invalid)
        return KeyDetailsDialog::tr("invalid");
    return validityText(uid.validity);
}

// A subkey that may sign and encrypt gives "sign, encrypt", in this fixed order; one without a
// usage gives an empty text.
QString usageText(const Core::Subkey &subkey)
{
    QStringList usage;
    if (subkey.canSign)
        usage << KeyDetailsDialog::tr("sign");
    if (subkey.canCertify)
        usage << KeyDetailsDialog::tr("certify");
    if (subkey.canEncrypt)
        usage << KeyDetailsDialog::tr("encrypt");
    if (subkey.canAuthenticate)
        usage << KeyDetailsDialog::tr("authenticate");
    return usage.join(QStringLiteral(", "));
}

// The first state that applies wins, so a subkey both revoked and expired reads "revoked"; "valid"
// means that none of the four flags is set.
QString subkeyState(const Core::Subkey &subkey)
{
    if (subkey.revoked)
        return KeyDetailsDialog::tr("revoked");
    if (subkey.expired)
        return KeyDetailsDialog::tr("expired");
    if (subkey.disabled)
        return KeyDetailsDialog::tr("disabled");
    if (subkey.invalid)
        return KeyDetailsDialog::tr("invalid");
    return KeyDetailsDialog::tr("valid");
}

// QTableWidgetItem shows its text as it is, never as markup.
void fillTable(QTableWidget *table, const QList<QStringList> &rows)
{
    // Fits the table to the new list: surplus rows go, with their items, when a key is listed
    // again with fewer entries.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // value() gives an empty text for a row with fewer texts than columns. The table owns
            // the item from setItem() on, and deletes the one it replaces.
            auto *item = new QTableWidgetItem(rows.at(row).value(column));
            // A tooltip guesses whether its text is rich text, unlike the cell, so the text is
            // escaped first.
            item->setToolTip(Qt::convertFromPlainText(item->text(), Qt::WhiteSpacePre));
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
}

// A read-only table of texts.
QTableWidget *textTable(const QString &objectName, const QStringList &headers, const QList<QStringList> &rows)
{
    auto *table = new QTableWidget(int(rows.size()), int(headers.size()));
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    fillTable(table, rows);
    table->horizontalHeader()->setStretchLastSection(true);
    // As large as what it holds, so that the dialog opens showing every row and column.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

} // namespace

KeyDetailsDialog::KeyDetailsDialog(AppServices &services, const Core::Key &shownKey, QWidget *parent)
    : QDialog(parent), shared(services), key(shownKey)
{
    // Kept as locals because `primary`, `second`, `encryption` and `uid` below point into them; a
    // pointer into a temporary list would dangle.
    const QList<Core::Subkey> subkeys = key.subkeys();
    const QList<Core::UserId> uids = key.userIds();
    const Core::Subkey *primary = subkeys.isEmpty() ? nullptr : &subkeys.at(0);
    // The summary's second half is the subkey messages are encrypted to (the first usable one),
    // not merely the second: a key may carry a signing subkey before it.
    const Core::Subkey *second = subkeys.size() > 1 ? &subkeys.at(1) : nullptr;
    const Core::Subkey *encryption = nullptr;
    // Starts after the primary key. With a signing subkey at 1, an expired encryption subkey at 2
    // and a usable one at 3, `encryption` is first 2, then 3, and the loop ends; without the one
    // at 3 it stays at 2.
    for (qsizetype i = 1; i < subkeys.size(); ++i) {
        const Core::Subkey &sub = subkeys.at(i);
        if (!sub.canEncrypt)
            continue;
        if (!encryption)
            encryption = &sub;
        if (!sub.expired && !sub.revoked && !sub.invalid && !sub.disabled) {
            encryption = &sub;
            break;
        }
    }
    // Without an encrypting subkey `second` stays the one at index 1, or null for a key that has
    // just its primary.
    if (encryption)
        second = encryption;
    const Core::UserId *uid = uids.isEmpty() ? nullptr : &uids.at(0);

    ownerBox = new QGroupBox(tr("Owner details"));
    keyBox = new QGroupBox(tr("Key details"));
    fingerprintBox = new QGroupBox(tr("Fingerprint"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);

    nameLabel = new QLabel(tr("Name:"));
    emailLabel = new QLabel(tr("E-Mail Address:"));
    commentLabel = new QLabel(tr("Comment:"));
    keySizeLabel = new QLabel(tr("Key size:"));
    expiresLabel = new QLabel(tr("Expires on: "));
    createdLabel = new QLabel(tr("Created on: "));
    algorithmLabel = new QLabel(tr("Algorithm: "));

    QString keySizeValue;
    QString expiresValue;
    QString createdValue;
    QString algorithmValue;
    QString fingerprint;
    if (primary) {
        keySizeValue = QString::number(primary->length);
        expiresValue = expiryText(*primary);
        createdValue = dateText(primary->created);
        algorithmValue = primary->algorithm;
        fingerprint = primary->fingerprint;
    }
    // A 4096-bit primary key with a 2048-bit subkey reads "4096 / 2048"; the other values pair up
    // in the same order.
    if (second) {
        keySizeValue += QStringLiteral(" / ") + QString::number(second->length);
        expiresValue += QStringLiteral(" / ") + expiryText(*second);
        createdValue += QStringLiteral(" / ") + dateText(second->created);
        algorithmValue += QStringLiteral(" / ") + second->algorithm;
    }

    // The first user id stands for the owner here; the table below lists the others as well.
    nameValueLabel = new QLabel(uid ? Core::visibleText(uid->name) : QString());
    nameValueLabel->setObjectName(QStringLiteral("nameValueLabel"));
    emailValueLabel = new QLabel(uid ? Core::visibleText(uid->email) : QString());
    emailValueLabel->setObjectName(QStringLiteral("emailValueLabel"));
    commentValueLabel = new QLabel(uid ? Core::visibleText(uid->comment) : QString());
    commentValueLabel->setObjectName(QStringLiteral("commentValueLabel"));
    keySizeValueLabel = new QLabel(keySizeValue);
    keySizeValueLabel->setObjectName(QStringLiteral("keySizeValueLabel"));
    expiresValueLabel = new QLabel(expiresValue);
    expiresValueLabel->setObjectName(QStringLiteral("expiresValueLabel"));
    createdValueLabel = new QLabel(createdValue);
    createdValueLabel->setObjectName(QStringLiteral("createdValueLabel"));
    algorithmValueLabel = new QLabel(algorithmValue);
    algorithmValueLabel->setObjectName(QStringLiteral("algorithmValueLabel"));
    fingerprintValueLabel = new QLabel(groupFingerprint(fingerprint));
    fingerprintValueLabel->setObjectName(QStringLiteral("fingerprintValueLabel"));

    ownerGrid = new QGridLayout;
    ownerGrid->addWidget(nameLabel, 0, 0);
    ownerGrid->addWidget(nameValueLabel, 0, 1);
    ownerGrid->addWidget(emailLabel, 1, 0);
    ownerGrid->addWidget(emailValueLabel, 1, 1);
    ownerGrid->addWidget(commentLabel, 2, 0);
    ownerGrid->addWidget(commentValueLabel, 2, 1);
    ownerGrid->addWidget(new QLabel(tr("Owner trust:")), 3, 0);
    QLabel *trustValueLabel = new QLabel(validityText(key.ownerTrust()));
    trustValueLabel->setObjectName(QStringLiteral("ownerTrustValueLabel"));
    ownerGrid->addWidget(trustValueLabel, 3, 1);
    // Deletes `trustValueLabel` and puts a control in its cell; the pointer must not be used after
    // this.
    addOwnerTrustPart(trustValueLabel);
    ownerBox->setLayout(ownerGrid);

    QGroupBox *uidBox = new QGroupBox(tr("User IDs"));
    QVBoxLayout *uidLayout = new QVBoxLayout;
    uidTable = textTable(QStringLiteral("userIdTable"), {tr("Name"), tr("E-Mail"), tr("Comment"), tr("Validity")},
                         userIdRows(key));
    uidLayout->addWidget(uidTable);
    uidBox->setLayout(uidLayout);

    QGroupBox *subkeyBox = new QGroupBox(tr("Subkeys"));
    QVBoxLayout *subkeyLayout = new QVBoxLayout;
    // These eight headings and the eight texts per row in subkeyRows() correspond by position; a
    // column changed in one needs the same change in the other.
    subkeyTable = textTable(QStringLiteral("subkeyTable"),
                            {tr("Key ID"), tr("Algorithm"), tr("Size"), tr("Usage"), tr("Created"), tr("Expires"),
                             tr("Status"), tr("Used for")},
                            subkeyRows(key));
    subkeyLayout->addWidget(subkeyTable);
    subkeyBox->setLayout(subkeyLayout);

    keyGrid = new QGridLayout;
    keyGrid->addWidget(keySizeLabel, 0, 0);
    keyGrid->addWidget(keySizeValueLabel, 0, 1);
    keyGrid->addWidget(expiresLabel, 1, 0);
    keyGrid->addWidget(expiresValueLabel, 1, 1);
    keyGrid->addWidget(algorithmLabel, 3, 0);
    keyGrid->addWidget(algorithmValueLabel, 3, 1);
    keyGrid->addWidget(createdLabel, 4, 0);
    keyGrid->addWidget(createdValueLabel, 4, 1);
    keyBox->setLayout(keyGrid);

    fingerprintValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fingerprintValueLabel->setTextFormat(Qt::PlainText);
    fingerprintLayout = new QVBoxLayout;
    fingerprintLayout->addWidget(fingerprintValueLabel);
    fingerprintBox->setLayout(fingerprintLayout);

    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(ownerBox);
    mainLayout->addWidget(uidBox);
    mainLayout->addWidget(keyBox);
    mainLayout->addWidget(subkeyBox);
    mainLayout->addWidget(fingerprintBox);
    // The edit actions and `revocationLabel` exist for a key with a secret part alone. For others
    // `editActions` stays empty, which updateEditActions() takes as its sign to do nothing.
    if (key.hasSecret()) {
        QGroupBox *privKeyBox = new QGroupBox(tr("Private Key"));
        privKeyBox->setObjectName(QStringLiteral("privKeyBox"));
        QVBoxLayout *privKeyLayout = new QVBoxLayout;
        exportButton = new QPushButton(tr("Export Private Key"));
        exportButton->setObjectName(QStringLiteral("exportButton"));
        auto *privKeyButtons = new QHBoxLayout;
        privKeyButtons->addWidget(exportButton);
        // Needs `uidTable` and `subkeyTable`, whose context menus get the actions, so the tables
        // are built before.
        addKeyPairActions(privKeyButtons);
        privKeyLayout->addLayout(privKeyButtons);
        privKeyBox->setLayout(privKeyLayout);
        connect(exportButton, &QPushButton::clicked, this, &KeyDetailsDialog::exportPrivateKey);
        mainLayout->addWidget(privKeyBox);
    }
    mainLayout->addWidget(buttonBox);
    setLayout(mainLayout);

    // Texts from the key are shown as they are, never as markup.
    for (QLabel *label : {nameValueLabel, emailValueLabel, commentValueLabel})
        label->setTextFormat(Qt::PlainText);

    setWindowTitle(tr("Key Details"));
    setModal(true);
    // After an edit the key is listed again: the dialog shows it as it is now.
    connect(shared.keys(), &KeyModel::listed, this, &KeyDetailsDialog::keyListed);
    // Its content's size, up to the screen's: a window's default stops at two thirds of it.
    if (const QScreen *shown = parent ? parent->screen() : screen())
        resize(sizeHint().boundedTo(shown->availableGeometry().size()));
}

// Forty digits become ten groups with nine spaces, 49 characters. A text of up to four characters
// or of a length that four does not divide comes back unchanged, the empty one of a key without
// subkeys included.
QString KeyDetailsDialog::groupFingerprint(const QString &fingerprint)
{
    const qsizetype n = fingerprint.size();
    if (n <= 4 || n % 4 != 0)
        return fingerprint;
    QString grouped;
    grouped.reserve(n + n / 4);
    for (qsizetype i = 0; i < n; i += 4) {
        if (i > 0)
            grouped += QLatin1Char(' ');
        grouped += fingerprint.mid(i, 4);
    }
    return grouped;
}

void KeyDetailsDialog::exportPrivateKey()
{
    auto *command = new SecretExportCommand(key.fingerprint(), shared, this);
    // The button is off while the command runs, so a second click cannot start another export. The
    // connection is made before start(), so even a command that finishes at once turns the button
    // on again.
    exportButton->setEnabled(false);
    connect(command, &Command::finished, exportButton, [this] { exportButton->setEnabled(true); });
    command->start();
}

// ---- Edits of an own key -----------------------------------------------------------------

QList<QStringList> KeyDetailsDialog::userIdRows(const Core::Key &shown)
{
    QList<QStringList> rows;
    for (const Core::UserId &u : shown.userIds())
        rows.append(
            {Core::visibleText(u.name), Core::visibleText(u.email), Core::visibleText(u.comment), userIdState(u)});
    return rows;
}

QList<QStringList> KeyDetailsDialog::subkeyRows(const Core::Key &shown)
{
    const QList<Core::Subkey> subkeys = shown.subkeys();
    // The choice is made once over the whole list, and each row compares its index with it; one
    // subkey can be named for both uses, giving "encryption, signing".
    const int encrypting = Core::SubkeyChoice::chosen(subkeys, Core::SubkeyChoice::Encryption);
    const int signing = Core::SubkeyChoice::chosen(subkeys, Core::SubkeyChoice::Signing);
    QList<QStringList> rows;
    for (int i = 0; i < subkeys.size(); ++i) {
        const Core::Subkey &sub = subkeys.at(i);
        QStringList usedFor;
        if (i == encrypting)
            usedFor << tr("encryption");
        if (i == signing)
            usedFor << tr("signing");
        rows.append({sub.keyId, sub.algorithmName.isEmpty() ? sub.algorithm : sub.algorithmName,
                     QString::number(sub.length), usageText(sub), dateText(sub.created), expiryText(sub),
                     subkeyState(sub), usedFor.join(QStringLiteral(", "))});
    }
    return rows;
}

// Makes an edit action owned by the dialog and adds it to `editActions`. `command` builds a new
// command at each trigger and not here, so it works on the key and the selection of that moment.
QAction *KeyDetailsDialog::editAction(const QString &text, const char *name, std::function<Command *()> command)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, command] {
        Command *started = command();
        // One edit at a time from here; the window's job slot refuses a second one anyway.
        for (QAction *edit : editActions)
            edit->setEnabled(false);
        // Calls updateEditActions() instead of plainly enabling the list: the edit may have
        // revoked the key, or the selection may not suit an action. Connected before start(), in
        // case the command finishes within it.
        connect(started, &Command::finished, this, [this] { updateEditActions(); });
        started->start();
    });
    editActions.append(action);
    return action;
}

void KeyDetailsDialog::createEditActions()
{
    // The lambdas below read `key` and the selection when they run. An addition has no existing
    // user id or subkey to name and passes an empty text.
    addUserIdAction = editAction(tr("Add User ID..."), "addUserIdAction", [this] {
        return new UserIdCommand(key, Core::UserIdJob::Add, QString(), shared, this);
    });
    revokeUserIdAction = editAction(tr("Revoke User ID..."), "revokeUserIdAction", [this] {
        return new UserIdCommand(key, Core::UserIdJob::Revoke, selectedUserId(), shared, this);
    });
    primaryUserIdAction = editAction(tr("Make Primary User ID"), "primaryUserIdAction", [this] {
        return new UserIdCommand(key, Core::UserIdJob::MakePrimary, selectedUserId(), shared, this);
    });
    addSubkeyAction = editAction(tr("Add Subkey..."), "addSubkeyAction", [this] {
        return new SubkeyCommand(key, SubkeyCommand::Add, QString(), shared, this);
    });
    subkeyExpiryAction = editAction(tr("Change Subkey Expiry Date..."), "subkeyExpiryAction", [this] {
        return new SubkeyCommand(key, SubkeyCommand::ChangeExpiry, selectedSubkey(), shared, this);
    });
    changePasswordAction = editAction(tr("Change Password..."), "changePasswordAction",
                                      [this] { return new PassphraseChangeCommand(key, shared, this); });
    revokeKeyAction =
        editAction(tr("Revoke Key..."), "revokeKeyAction", [this] { return new RevokeKeyCommand(key, shared, this); });
    exportRevocationAction = editAction(tr("Export Revocation Certificate..."), "exportRevocationAction",
                                        [this] { return new RevocationExportCommand(key, shared, this); });
    // The user ids' and subkeys' own edits also in their tables' context menus.
    uidTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The same action objects sit in the button's menu and here, so enabling or disabling one
    // takes effect in both places.
    uidTable->addActions({addUserIdAction, revokeUserIdAction, primaryUserIdAction});
    subkeyTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    subkeyTable->addActions({addSubkeyAction, subkeyExpiryAction});
    connect(uidTable, &QTableWidget::itemSelectionChanged, this, &KeyDetailsDialog::updateEditActions);
    connect(subkeyTable, &QTableWidget::itemSelectionChanged, this, &KeyDetailsDialog::updateEditActions);
}

// Runs once, from the constructor. The actions must exist before the menus take them, and
// `revocationLabel` before updateEditActions() writes its text.
void KeyDetailsDialog::addKeyPairActions(QHBoxLayout *row)
{
    createEditActions();
    auto *menu = new QMenu(this);
    menu->addActions({addUserIdAction, revokeUserIdAction, primaryUserIdAction});
    menu->addSeparator();
    menu->addActions({addSubkeyAction, subkeyExpiryAction});
    menu->addSeparator();
    menu->addActions({changePasswordAction, revokeKeyAction, exportRevocationAction});
    auto *manage = new QPushButton(tr("Change Key"));
    manage->setObjectName(QStringLiteral("changeKeyButton"));
    manage->setMenu(menu);
    row->addWidget(manage);
    revocationLabel = new QLabel;
    revocationLabel->setObjectName(QStringLiteral("revocationLabel"));
    revocationLabel->setWordWrap(true);
    // Beside the buttons: the dialog has no height to spare for a line of its own.
    row->addWidget(revocationLabel, 1);
    updateEditActions();
}

QString KeyDetailsDialog::selectedUserId() const
{
    const QList<Core::UserId> uids = key.userIds();
    const int row = uidTable->currentRow();
    // The current row can outlive the selection, so both are checked; the row is also held against
    // the key's list before it is used as an index. Without a selected row the text is empty.
    return uidTable->selectionModel()->hasSelection() && row >= 0 && row < uids.size() ? uids.at(row).text : QString();
}

// Works like selectedUserId(), but gives the fingerprint; empty means no subkey is selected, and
// updateEditActions() reads it that way.
QString KeyDetailsDialog::selectedSubkey() const
{
    const QList<Core::Subkey> subkeys = key.subkeys();
    const int row = subkeyTable->currentRow();
    return subkeyTable->selectionModel()->hasSelection() && row >= 0 && row < subkeys.size()
               ? subkeys.at(row).fingerprint
               : QString();
}

void KeyDetailsDialog::updateEditActions()
{
    if (editActions.isEmpty())
        return;
    // A revoked key is changed no more; its revocation certificate has done its work.
    const bool editable = !key.isRevoked();
    // A starting state for the whole list; the actions that need a selection or a stored
    // certificate are narrowed below.
    for (QAction *action : editActions)
        action->setEnabled(editable);
    const QList<Core::UserId> uids = key.userIds();
    const QString uid = selectedUserId();
    const auto selected =
        std::find_if(uids.begin(), uids.end(), [&uid](const Core::UserId &u) { return u.text == uid; });
    const bool validUid = selected != uids.end() && !selected->revoked && !selected->invalid;
    revokeUserIdAction->setEnabled(editable && validUid);
    // The first user id counts as the primary one already: with three valid ids, this is offered
    // for the second and third.
    primaryUserIdAction->setEnabled(editable && validUid && selected != uids.begin());
    subkeyExpiryAction->setEnabled(editable && !selectedSubkey().isEmpty());
    // Asked anew at each update, so a certificate that was stored or removed meanwhile shows in
    // the action and in the label.
    const bool stored = Core::RevocationCertificate::exists(shared.engine(), key.fingerprint());
    exportRevocationAction->setEnabled(editable && stored);
    // Revoked is tested first: a certificate may still be stored then, but the label names the
    // state that matters more.
    if (key.isRevoked())
        revocationLabel->setText(tr("This key has been revoked."));
    else if (stored)
        revocationLabel->setText(tr("A revocation certificate for this key is stored in the key database."));
    else
        revocationLabel->setText(tr("No revocation certificate is stored for this key."));
}

void KeyDetailsDialog::keyListed()
{
    // Looked up by fingerprint, which stays the same through the edits offered here. A key that is
    // no longer listed gives null, and the dialog keeps what it last showed.
    const Core::Key fresh = shared.keys()->keyByFingerprint(key.fingerprint());
    if (fresh.isNull())
        return;
    // Replaced before the tables are filled: a changed selection calls updateEditActions(), which
    // reads rows against `key`.
    key = fresh;
    fillTable(uidTable, userIdRows(key));
    fillTable(subkeyTable, subkeyRows(key));
    updateEditActions();
}

void KeyDetailsDialog::addOwnerTrustPart(QLabel *trustValueLabel)
{
    // The level is shown by the control that sets it.
    auto *trustBox = new OwnerTrustBox(shared, key, this);
    ownerGrid->removeWidget(trustValueLabel);
    delete trustValueLabel;
    ownerGrid->addWidget(trustBox, 3, 1);
}
