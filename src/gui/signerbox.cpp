#include "signerbox.h"

#include "keymodel.h"
#include "keytext.h"
#include "signingpolicy.h"

SignerBox::SignerBox(KeyModel *keys, QWidget *parent) : QComboBox(parent), model(keys)
{
    setObjectName(QStringLiteral("signerBox"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    fill();
    // Every listing, full or partial, failed or not, ends with listed().
    connect(model, &KeyModel::listed, this, &SignerBox::fill);
    connect(this, &QComboBox::activated, this, [this](int index) {
        wanted = itemData(index).toString();
        emit chosen(wanted);
    });
}

QString SignerBox::fingerprint() const
{
    // Before the first listing the box holds only None: the choice it was given stands.
    return model->isLoaded() ? currentData().toString() : wanted;
}

void SignerBox::setFingerprint(const QString &fingerprint)
{
    wanted = fingerprint;
    const int index = findData(fingerprint);
    setCurrentIndex(index < 0 ? 0 : index);
}

void SignerBox::fill()
{
    const QSignalBlocker blocker(this);
    clear();
    addItem(tr("None"), QString());
    for (const QString &fingerprint : SigningPolicy::secretKeys(model)) {
        // A combo box shows its items as plain text.
        addItem(KeyText::nameAndId(model->keyByFingerprint(fingerprint)), fingerprint);
    }
    const int index = findData(wanted);
    setCurrentIndex(index < 0 ? 0 : index);
}
