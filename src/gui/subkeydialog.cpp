/*
 * Builds a form for a new subkey and turns what the user set into values for the caller. The
 * widgets hold all the state: the getters read them when called, so they are meant for after the
 * dialog is accepted. The usage entry also decides which algorithm name the curve entry yields.
 */
#include "subkeydialog.h"

#include "keytext.h"
#include "visibletext.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

SubkeyDialog::SubkeyDialog(const Core::Key &key, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Add Subkey"));
    auto *keyLabel =
        new QLabel(tr("Key: %1\nKey ID: %2").arg(Core::visibleText(key.userIds().value(0).text), key.keyId()), this);
    // A user id is free text; left to detect the format, the label could render markup in it.
    keyLabel->setTextFormat(Qt::PlainText);
    usageBox = new QComboBox(this);
    usageBox->setObjectName(QStringLiteral("subkeyUsageBox"));
    // The item data, true for encryption, is what encrypting() returns, so the translated text can
    // change freely.
    usageBox->addItem(tr("Encryption"), true);
    usageBox->addItem(tr("Signing"), false);
    algorithmBox = new QComboBox(this);
    algorithmBox->setObjectName(QStringLiteral("subkeyAlgorithmBox"));
    // Not yet an algorithm name: algorithm() completes it by the usage.
    algorithmBox->addItem(tr("Curve 25519 (recommended)"), QStringLiteral("25519"));
    algorithmBox->addItem(tr("RSA 3072"), QStringLiteral("rsa3072"));
    dateEdit = new QDateEdit(this);
    dateEdit->setObjectName(QStringLiteral("subkeyExpiryDateEdit"));
    // From tomorrow on, so that a subkey does not expire on the day it is made.
    dateEdit->setMinimumDate(QDate::currentDate().addDays(1));
    dateEdit->setDisplayFormat(KeyText::dateFormat());
    dateEdit->setCalendarPopup(true);
    dateEdit->setDate(QDate::currentDate().addYears(2));
    neverBox = new QCheckBox(tr("Never Expire"), this);
    neverBox->setObjectName(QStringLiteral("subkeyNeverExpireCheckBox"));
    connect(neverBox, &QCheckBox::toggled, dateEdit, [this](bool never) { dateEdit->setEnabled(!never); });

    auto *form = new QFormLayout;
    form->addRow(tr("Used for:"), usageBox);
    form->addRow(tr("Algorithm:"), algorithmBox);
    form->addRow(tr("Expiration Date:"), dateEdit);
    form->addRow(QString(), neverBox);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(keyLabel);
    layout->addLayout(form);
    layout->addWidget(buttons);
    WindowPlacement::fitTitle(this);
}

bool SubkeyDialog::encrypting() const
{
    return usageBox->currentData().toBool();
}

QString SubkeyDialog::algorithm() const
{
    const QString chosen = algorithmBox->currentData().toString();
    // "rsa3072" serves both usages and passes through; "25519" becomes "cv25519" for Encryption
    // and "ed25519" for Signing.
    if (chosen != QLatin1String("25519"))
        return chosen;
    return encrypting() ? QStringLiteral("cv25519") : QStringLiteral("ed25519");
}

QDateTime SubkeyDialog::expires() const
{
    // The disabled date field keeps its date, so the box has to be asked first.
    return neverBox->isChecked() ? QDateTime() : QDateTime(dateEdit->date(), QTime(23, 59, 59));
}
