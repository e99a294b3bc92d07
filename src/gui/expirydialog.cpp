/*
 * Turns a key's current expiry into the starting state of a date field and a check box, and reads
 * both back as one value. expires() looks at the widgets live, so its result follows the user's
 * edits.
 */
#include "expirydialog.h"
#include "keytext.h"

#include "visibletext.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ExpiryDialog::ExpiryDialog(const Core::Key &key, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Change Expiry Date"));
    // value(0) gives a default entry for a key without user ids.
    auto *keyLabel =
        new QLabel(tr("Key: %1\nKey ID: %2").arg(Core::visibleText(key.userIds().value(0).text), key.keyId()), this);
    // Markup inside a user id is shown as typed, not rendered.
    keyLabel->setTextFormat(Qt::PlainText);
    dateEdit = new QDateEdit(this);
    dateEdit->setObjectName(QStringLiteral("newExpiryDateEdit"));
    dateEdit->setMinimumDate(QDate::currentDate().addDays(1));
    dateEdit->setDisplayFormat(KeyText::dateFormat());
    dateEdit->setCalendarPopup(true);
    // An expiry of today or earlier, or none, falls back to two years ahead, within the minimum.
    dateEdit->setDate(key.expires().isValid() && key.expires().date() > QDate::currentDate()
                          ? key.expires().date()
                          : QDate::currentDate().addYears(2));
    neverBox = new QCheckBox(tr("Never Expire"), this);
    neverBox->setObjectName(QStringLiteral("newNeverExpireCheckBox"));
    neverBox->setChecked(!key.expires().isValid() && !key.isExpired());
    // Set by hand, as the toggled connection is made only after setChecked().
    dateEdit->setEnabled(!neverBox->isChecked());
    connect(neverBox, &QCheckBox::toggled, dateEdit, [this](bool never) { dateEdit->setEnabled(!never); });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keyLabel);
    layout->addWidget(dateEdit);
    layout->addWidget(neverBox);
    layout->addWidget(buttons);
    WindowPlacement::fitTitle(this);
}

QDateTime ExpiryDialog::expires() const
{
    // The disabled field still holds a date, so the box decides first.
    return neverBox->isChecked() ? QDateTime() : QDateTime(dateEdit->date(), QTime(23, 59, 59));
}
