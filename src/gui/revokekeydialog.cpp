/*
 * Warns about the consequences of revoking a key and collects a reason and an optional
 * description. Accepting only closes the dialog: the caller then reads reason() and description()
 * while the dialog still exists, and does the revoking. Cancel is the default button, so that
 * Enter alone does not accept.
 */
#include "revokekeydialog.h"

#include "visibletext.h"
#include "windowplacement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RevokeKeyDialog::RevokeKeyDialog(const Core::Key &key, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Revoke Key"));
    // value(0) gives an empty user ID for a key that has none, where at(0) would be out of range.
    // Both values go in with one arg() call, so a "%2" inside the user ID is not replaced.
    auto *keyLabel =
        new QLabel(tr("Key: %1\nKey ID: %2").arg(Core::visibleText(key.userIds().value(0).text), key.keyId()), this);
    keyLabel->setTextFormat(Qt::PlainText);
    auto *warning = new QLabel(
        tr("A revoked key cannot be used again: this cannot be undone. Nobody can encrypt to it any more, and its "
           "signatures no longer count as valid.\n\nThe revocation is made in this key database only. Others learn "
           "of it when you export the key afterwards and send it to them, or to a key server."),
        this);
    warning->setObjectName(QStringLiteral("revokeWarningLabel"));
    warning->setTextFormat(Qt::PlainText);
    warning->setWordWrap(true);

    reasonBox = new QComboBox(this);
    reasonBox->setObjectName(QStringLiteral("revocationReasonBox"));
    // Each row carries its enum value as data, which reason() reads back, so rows can be reordered
    // freely. The first row added becomes the current one: an untouched box means NoReason.
    reasonBox->addItem(tr("No reason given"), int(Core::Context::NoReason));
    reasonBox->addItem(tr("The key has been compromised"), int(Core::Context::KeyCompromised));
    reasonBox->addItem(tr("The key has been replaced by a new one"), int(Core::Context::KeySuperseded));
    reasonBox->addItem(tr("The key is no longer used"), int(Core::Context::KeyNoLongerUsed));
    auto *reasonLabel = new QLabel(tr("&Reason:"), this);
    reasonLabel->setBuddy(reasonBox);

    descriptionEdit = new QPlainTextEdit(this);
    descriptionEdit->setObjectName(QStringLiteral("revocationDescriptionEdit"));
    // Tab moves on to the buttons instead of being typed into the description.
    descriptionEdit->setTabChangesFocus(true);
    // Room for four lines of text plus 12 pixels: a line spacing of 17 gives a height of 80.
    descriptionEdit->setFixedHeight(descriptionEdit->fontMetrics().lineSpacing() * 4 + 12);
    auto *descriptionLabel = new QLabel(tr("&Description (optional):"), this);
    descriptionLabel->setBuddy(descriptionEdit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *revoke = buttons->addButton(tr("Revoke Key"), QDialogButtonBox::AcceptRole);
    revoke->setObjectName(QStringLiteral("revokeButton"));
    // An auto-default button becomes the default when it gets the focus, and Enter would then
    // revoke. The explicit default on Cancel is needed too: without one, the button box makes its
    // first accept button the default when shown.
    revoke->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keyLabel);
    layout->addWidget(warning);
    layout->addWidget(reasonLabel);
    layout->addWidget(reasonBox);
    layout->addWidget(descriptionLabel);
    layout->addWidget(descriptionEdit);
    layout->addWidget(buttons);
    // Widens a narrow layout to 460 pixels and keeps a wider one: a hint of 380 becomes 460, one
    // of 520 stays.
    resize(qMax(sizeHint().width(), 460), sizeHint().height());
    WindowPlacement::fitTitle(this);
}

Core::Context::RevocationReason RevokeKeyDialog::reason() const
{
    return Core::Context::RevocationReason(reasonBox->currentData().toInt());
}

// The text is returned as typed, neither trimmed nor checked: it can be empty or span several
// lines.
QString RevokeKeyDialog::description() const
{
    return descriptionEdit->toPlainText();
}
