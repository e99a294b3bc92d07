/*
 * Collects name, address and comment for a further user id of a key and lets the dialog close with
 * OK only when they validate. Both accept() and recheck() judge the fields through parameters(),
 * which the caller can read afterwards for the same values. The error label's text doubles as
 * state: while it is empty, typing is not checked.
 */
#include "useriddialog.h"

#include "themecolors.h"
#include "visibletext.h"
#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

UserIdDialog::UserIdDialog(const Core::Key &key, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Add User ID"));
    auto *keyLabel =
        new QLabel(tr("Key: %1\nKey ID: %2").arg(Core::visibleText(key.userIds().value(0).text), key.keyId()), this);
    // Keeps markup in a user id from being rendered.
    keyLabel->setTextFormat(Qt::PlainText);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    // Only the name is taken over from the key; address and comment start empty.
    nameEdit->setText(key.name());
    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    commentEdit = new QLineEdit(this);
    commentEdit->setObjectName(QStringLiteral("commentEdit"));
    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setTextFormat(Qt::PlainText);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(new QLabel(tr("E-Mail Address:"), this), 1, 0);
    grid->addWidget(emailEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Comment:"), this), 2, 0);
    grid->addWidget(commentEdit, 2, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Goes to this class's accept(), which validates first; QDialog::accept would close with bad
    // input.
    connect(buttons, &QDialogButtonBox::accepted, this, &UserIdDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit *field : {nameEdit, emailEdit, commentEdit})
        connect(field, &QLineEdit::textChanged, this, &UserIdDialog::recheck);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keyLabel);
    layout->addLayout(grid);
    layout->addWidget(errorLabel);
    layout->addWidget(buttons);
    // At least 420 pixels wide, to give the fields room; a wider size hint wins.
    resize(qMax(sizeHint().width(), 420), sizeHint().height());
    WindowPlacement::fitTitle(this);
    // The new address is what is usually typed.
    emailEdit->setFocus();
}

Core::KeyParameters UserIdDialog::parameters() const
{
    Core::KeyParameters parameters;
    parameters.name = nameEdit->text();
    parameters.email = emailEdit->text();
    parameters.comment = commentEdit->text();
    return parameters;
}

void UserIdDialog::recheck()
{
    // Once a problem has been shown, the band follows the typing.
    if (errorLabel->text().isEmpty())
        return;
    const QString errors = parameters().validate();
    // An empty result clears the label and, below, its colour. Typing then goes unchecked until OK
    // finds another problem.
    errorLabel->setText(errors);
    ThemeColors::markError(errorLabel, !errors.isEmpty());
}

// Returning without calling the base class keeps the dialog open, with the input intact.
void UserIdDialog::accept()
{
    const QString errors = parameters().validate();
    if (!errors.isEmpty()) {
        ThemeColors::markError(errorLabel, true);
        // From here on the label is not empty, which switches recheck() on for each change.
        errorLabel->setText(errors);
        return;
    }
    QDialog::accept();
}
