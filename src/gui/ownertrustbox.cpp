/*
 * Shows a key's owner trust in a combo box and lets the user set another level. The level last
 * known from the key model lives in `key`, the level picked in the combo's current item, and the
 * button is enabled only while the two differ. Pressing it starts a command and leaves `key` as it
 * is: the new level arrives when the model emits listed.
 */
#include "ownertrustbox.h"

#include "appservices.h"
#include "keymodel.h"
#include "ownertrustcommand.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Undefined has no row in the combo, so it counts as Unknown both when a row is picked and when
// the choice is compared. A key with Undefined thus shows Unknown with the button disabled.
Core::Validity shownLevel(Core::Validity trust)
{
    return trust == Core::Validity::Undefined ? Core::Validity::Unknown : trust;
}

} // namespace

OwnerTrustBox::OwnerTrustBox(AppServices &services, const Core::Key &shownKey, QWidget *parent)
    : QWidget(parent), shared(services), key(shownKey)
{
    setObjectName(QStringLiteral("ownerTrustBox"));
    levelCombo = new QComboBox;
    levelCombo->setObjectName(QStringLiteral("ownerTrustCombo"));
    levelCombo->setToolTip(tr("How carefully the owner of this key checks other people's keys before certifying them"));
    // Ultimate trust makes every key it certifies valid: for the user's own keys only.
    QList<Core::Validity> levels{Core::Validity::Unknown, Core::Validity::Never, Core::Validity::Marginal,
                                 Core::Validity::Full};
    // A key that already has Ultimate gets the row even without a secret key, or its current level
    // could not be shown.
    if (key.hasSecret() || key.ownerTrust() == Core::Validity::Ultimate)
        levels.append(Core::Validity::Ultimate);
    // What each level means, in a line of its own beside it in the list; the details have no
    // room for a paragraph more.
    for (Core::Validity level : levels) {
        // The level travels as the item's data, so lookups go by value and the order of rows is
        // free.
        levelCombo->addItem(OwnerTrustCommand::name(level), int(level));
        levelCombo->setItemData(levelCombo->count() - 1, OwnerTrustCommand::meaning(level), Qt::ToolTipRole);
    }
    setButton = new QPushButton(tr("&Set Owner Trust"));
    setButton->setObjectName(QStringLiteral("setOwnerTrustButton"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(levelCombo);
    layout->addWidget(setButton);
    layout->addStretch(1);

    connect(levelCombo, &QComboBox::currentIndexChanged, this, &OwnerTrustBox::updateMeaning);
    connect(setButton, &QPushButton::clicked, this, &OwnerTrustBox::apply);
    connect(shared.keys(), &KeyModel::listed, this, [this] {
        const Core::Key fresh = shared.keys()->keyByFingerprint(key.fingerprint());
        // A listing that leaves the trust unchanged must not reset the combo, or it would discard
        // a level the user has picked but not set yet.
        if (!fresh.isNull() && fresh.ownerTrust() != key.ownerTrust()) {
            showKey(fresh);
            emit trustChanged(fresh.ownerTrust());
        }
    });
    showKey(key);
}

Core::Validity OwnerTrustBox::shownTrust() const
{
    return Core::Validity(levelCombo->currentData().toInt());
}

void OwnerTrustBox::showKey(const Core::Key &fresh)
{
    key = fresh;
    const int index = levelCombo->findData(int(shownLevel(key.ownerTrust())));
    levelCombo->setCurrentIndex(index >= 0 ? index : 0);
    // Needed although the combo's signal is connected: setCurrentIndex emits nothing when the row
    // stays the same. After Full is set, the combo stands on Full already, and only this call
    // disables the button.
    updateMeaning();
}

void OwnerTrustBox::updateMeaning()
{
    levelCombo->setToolTip(
        tr("How carefully the owner of this key checks other people's keys before certifying them:\n%1")
            .arg(OwnerTrustCommand::meaning(shownTrust())));
    setButton->setEnabled(shownTrust() != shownLevel(key.ownerTrust()));
}

void OwnerTrustBox::apply()
{
    auto *command = new OwnerTrustCommand(key, shownTrust(), shared, this);
    setButton->setEnabled(false);
    // Connected before start, so that an early finish is not missed. If the trust is still the old
    // one by then, the button is enabled again for another try.
    connect(command, &Command::finished, this, &OwnerTrustBox::updateMeaning);
    command->start();
}
