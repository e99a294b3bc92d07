/*
 * Lays out the form that settles how one key is to be certified, and turns its widgets back into
 * plain values. The constructor fills everything from the key and the signer list; after an
 * accepted exec() the caller reads the answers while the dialog still exists, because the getters
 * look straight into the widgets. Two pairings must hold: the rows of the signer box follow
 * signerKeys index by index, and each user id row carries the id's own text beside the one
 * displayed. The Certify button stays off while no id is ticked or there is no signer.
 */
#include "certifydialog.h"

#include "keydetailsdialog.h"
#include "keytext.h"
#include "visibletext.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CertifyDialog::CertifyDialog(const Core::Key &certified, const QList<Core::Key> &signers, const QString &preferred,
                             QWidget *parent)
    : QDialog(parent), key(certified), signerKeys(signers)
{
    setWindowTitle(tr("Certify Key"));

    auto *intro = new QLabel(tr("Compare this fingerprint with the one the key's owner gives you in person, on the "
                                "phone or on a card. Certify the key only when both are the same: the "
                                "certification says that the key belongs to this person."));
    intro->setWordWrap(true);
    auto *owner = new QLabel(KeyText::nameAndId(key));
    owner->setObjectName(QStringLiteral("certifyOwnerLabel"));
    // The name comes from the key itself, so markup in it must show as text.
    owner->setTextFormat(Qt::PlainText);
    owner->setWordWrap(true);
    auto *fingerprint = new QLabel(KeyDetailsDialog::groupFingerprint(key.fingerprint()));
    fingerprint->setObjectName(QStringLiteral("certifyFingerprintLabel"));
    fingerprint->setTextFormat(Qt::PlainText);
    fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(fixed.pointSizeF() * 1.25);
    fixed.setBold(true);
    fingerprint->setFont(fixed);
    QGroupBox *fingerprintBox = new QGroupBox(tr("Fingerprint"));
    auto *fingerprintLayout = new QVBoxLayout(fingerprintBox);
    fingerprintLayout->addWidget(owner);
    fingerprintLayout->addWidget(fingerprint);

    userIdList = new QListWidget;
    userIdList->setObjectName(QStringLiteral("certifyUserIdList"));
    for (const QString &uid : certifiableUserIds(key)) {
        auto *item = new QListWidgetItem(Core::visibleText(uid));
        // The row displays visibleText(), but userIds() returns this untouched text, so the
        // display form never reaches the certification.
        item->setData(Qt::UserRole, uid);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        userIdList->addItem(item);
    }
    userIdList->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // At most five rows show before the list scrolls: rows of 20 pixels and a frame of 1 give 5 *
    // 20 + 2 * 1 = 102. The sum needs a first row to measure; CertifyCommand::next() turns away a
    // key without certifiable ids before it opens the dialog.
    userIdList->setMaximumHeight(userIdList->sizeHintForRow(0) * 5 + 2 * userIdList->frameWidth());
    // updateButton() uses certifyButton, which is created further down, so no row may change
    // between here and there.
    connect(userIdList, &QListWidget::itemChanged, this, &CertifyDialog::updateButton);
    QGroupBox *userIdBox = new QGroupBox(tr("User IDs to certify"));
    auto *userIdLayout = new QVBoxLayout(userIdBox);
    userIdLayout->addWidget(userIdList);

    signerCombo = new QComboBox;
    signerCombo->setObjectName(QStringLiteral("certifySignerCombo"));
    for (const Core::Key &signer : signerKeys)
        signerCombo->addItem(KeyText::nameAndId(signer), signer.fingerprint());
    // findData() gives -1 when the preferred key is not among the signers; the first row is taken
    // then.
    const int chosen = signerCombo->findData(preferred);
    signerCombo->setCurrentIndex(chosen >= 0 ? chosen : 0);

    localRadio = new QRadioButton(tr("&Local: for me only, never exported with the key"));
    localRadio->setObjectName(QStringLiteral("certifyLocalRadio"));
    localRadio->setChecked(true);
    exportableRadio = new QRadioButton(tr("E&xportable: goes along when the key is exported or published"));
    exportableRadio->setObjectName(QStringLiteral("certifyExportableRadio"));

    expiresCheck = new QCheckBox(tr("Ex&pires on:"));
    expiresCheck->setObjectName(QStringLiteral("certifyExpiresCheck"));
    expiryEdit = new QDateEdit;
    expiryEdit->setObjectName(QStringLiteral("certifyExpiryEdit"));
    // An expiry lies at least one day ahead: on 10 March the earliest choice is 11 March.
    expiryEdit->setMinimumDate(QDate::currentDate().addDays(1));
    expiryEdit->setDisplayFormat(KeyText::dateFormat());
    expiryEdit->setCalendarPopup(true);
    expiryEdit->setDate(QDate::currentDate().addYears(1));
    // toggled() comes only on a change, so the state that goes with the unticked box is set by
    // hand.
    expiryEdit->setEnabled(false);
    connect(expiresCheck, &QCheckBox::toggled, expiryEdit, &QWidget::setEnabled);
    auto *expiryRow = new QHBoxLayout;
    expiryRow->addWidget(expiresCheck);
    expiryRow->addWidget(expiryEdit);
    expiryRow->addStretch(1);

    QGroupBox *howBox = new QGroupBox(tr("Certification"));
    auto *howLayout = new QFormLayout(howBox);
    howLayout->addRow(tr("Certify &with:"), signerCombo);
    // Both radio buttons become children of howBox, and sharing a parent is what makes them
    // exclude each other; there is no button group.
    howLayout->addRow(localRadio);
    howLayout->addRow(exportableRadio);
    howLayout->addRow(expiryRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    certifyButton = buttons->addButton(tr("&Certify"), QDialogButtonBox::AcceptRole);
    certifyButton->setObjectName(QStringLiteral("certifyButton"));
    certifyButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(fingerprintBox);
    layout->addWidget(userIdBox);
    layout->addWidget(howBox);
    layout->addWidget(buttons);
    updateButton();
    WindowPlacement::fitTitle(this);
}

// CertifyDialog lists these ids and CertifyCommand refuses a key that has none, so both go by the
// same filter.
QStringList CertifyDialog::certifiableUserIds(const Core::Key &key)
{
    QStringList ids;
    for (const Core::UserId &uid : key.userIds()) {
        if (!uid.revoked && !uid.invalid)
            ids.append(uid.text);
    }
    return ids;
}

QStringList CertifyDialog::userIds() const
{
    QStringList ticked;
    for (int row = 0; row < userIdList->count(); ++row) {
        if (userIdList->item(row)->checkState() == Qt::Checked)
            ticked.append(userIdList->item(row)->data(Qt::UserRole).toString());
    }
    // Of three rows, two ticked give those two and three ticked give an empty list. No tick at all
    // would give an empty list too, which the caller could not tell from "all"; the disabled
    // Certify button rules that case out.
    return ticked.size() == userIdList->count() ? QStringList() : ticked;
}

Core::Key CertifyDialog::signer() const
{
    // This holds only while the box keeps the order of signerKeys: sorting or filtering its rows
    // would return another key. With no signers the index is -1 and value() gives a default Key.
    return signerKeys.value(signerCombo->currentIndex());
}

bool CertifyDialog::isLocal() const
{
    return localRadio->isChecked();
}

QDateTime CertifyDialog::expires() const
{
    // The chosen day counts to its last second: 11 March becomes 11 March, 23:59:59. The date left
    // in the edit is ignored while the box is unticked.
    return expiresCheck->isChecked() ? QDateTime(expiryEdit->date(), QTime(23, 59, 59)) : QDateTime();
}

void CertifyDialog::updateButton()
{
    bool any = false;
    for (int row = 0; row < userIdList->count() && !any; ++row)
        any = userIdList->item(row)->checkState() == Qt::Checked;
    certifyButton->setEnabled(any && !signerKeys.isEmpty());
}
