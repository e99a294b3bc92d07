#include "signerbox.h"

#include "keymodel.h"
#include "settings.h"
#include "visibletext.h"

#include <algorithm>

namespace {

QStringList secretKeys(const KeyModel *keys)
{
    QStringList fingerprints;
    for (int row = 0; row < keys->rowCount(); ++row) {
        const QModelIndex index = keys->index(row, KeyModel::NameColumn);
        if (keys->data(index, KeyModel::SecretRole).toBool())
            fingerprints.append(keys->data(index, KeyModel::FingerprintRole).toString());
    }
    return fingerprints;
}

} // namespace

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
    for (const QString &fingerprint : secretKeys(model)) {
        const Core::Key key = model->keyByFingerprint(fingerprint);
        // A combo box shows its items as plain text; hidden characters are made visible.
        const QString name = Core::visibleText(key.name());
        const QString email = Core::visibleText(key.email());
        const QString text =
            email.isEmpty() ? tr("%1 (%2)").arg(name, key.keyId()) : tr("%1 <%2> (%3)").arg(name, email, key.keyId());
        addItem(text, fingerprint);
    }
    const int index = findData(wanted);
    setCurrentIndex(index < 0 ? 0 : index);
}

QString SignerBox::signer(const Settings &settings, const KeyModel *keys)
{
    const QStringList secret = secretKeys(keys);
    if (!settings.signingKeyChosen())
        return secret.size() == 1 ? secret.first() : QString();
    const QString chosen = settings.signingKey().toUpper();
    return secret.contains(chosen) ? chosen : QString();
}

Core::Key SignerBox::signingKey(const Settings &settings, const KeyModel *keys)
{
    const QString fingerprint = signer(settings, keys);
    return fingerprint.isEmpty() ? Core::Key() : keys->keyByFingerprint(fingerprint);
}

QList<Core::Key> SignerBox::recipients(const QList<Core::Key> &ticked, const Settings &settings, const KeyModel *keys)
{
    QList<Core::Key> all = ticked;
    if (ticked.isEmpty() || !settings.encryptToSelf())
        return all;
    const Core::Key own = signingKey(settings, keys);
    if (own.isNull() || !own.canEncrypt())
        return all;
    const bool present = std::any_of(ticked.begin(), ticked.end(),
                                     [&own](const Core::Key &key) { return key.fingerprint() == own.fingerprint(); });
    if (!present)
        all.append(own);
    return all;
}
