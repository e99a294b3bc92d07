/*
 * Offers the user's secret keys in a combo box and keeps the choice across rebuilds. The member
 * wanted holds the chosen fingerprint apart from the items; fill() runs after each listing and
 * selects it again. followSigningKey() ties the box to the stored signing key in both directions.
 */
#include "signerbox.h"

#include "appservices.h"
#include "keymodel.h"
#include "keytext.h"
#include "settings.h"
#include "signingpolicy.h"

SignerBox::SignerBox(KeyModel *keys, QWidget *parent) : QComboBox(parent), model(keys)
{
    setObjectName(QStringLiteral("signerBox"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    fill();
    // Every listing, full or partial, failed or not, ends with listed().
    connect(model, &KeyModel::listed, this, &SignerBox::fill);
    // activated() comes from the user's choice, not from setCurrentIndex(), so selecting in code
    // neither changes wanted nor emits chosen().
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

// A fingerprint without an item shows None but stays wanted, so a later fill() can still select
// it.
void SignerBox::setFingerprint(const QString &fingerprint)
{
    wanted = fingerprint;
    const int index = findData(fingerprint);
    setCurrentIndex(index < 0 ? 0 : index);
}

void SignerBox::fill()
{
    // Clearing and refilling would otherwise report selections nobody made.
    const QSignalBlocker blocker(this);
    const QStringList fingerprints = SigningPolicy::secretKeys(model);
    QStringList texts;
    texts.reserve(fingerprints.size());
    for (const QString &fingerprint : fingerprints) {
        // A combo box shows its items as plain text.
        texts.append(KeyText::nameAndId(model->keyByFingerprint(fingerprint)));
    }
    // An unchanged list is not rebuilt. The test for count() lets the first run add None even when
    // there are no keys.
    if (count() == 0 || fingerprints != shownFingerprints || texts != shownTexts) {
        clear();
        addItem(tr("None"), QString());
        for (qsizetype i = 0; i < fingerprints.size(); ++i)
            addItem(texts.at(i), fingerprints.at(i));
        shownFingerprints = fingerprints;
        shownTexts = texts;
    }
    const int index = findData(wanted);
    setCurrentIndex(index < 0 ? 0 : index);
}

// The services are captured by reference and must outlive the box.
void SignerBox::followSigningKey(AppServices &services)
{
    Settings &settings = services.settings();
    const auto showSigner = [this, &services] { setFingerprint(services.signing().signer()); };
    showSigner();
    // Until the first listing, the stored choice waits in the box.
    if (settings.signingKeyChosen())
        setFingerprint(settings.signingKey().toUpper());
    connect(services.keys(), &KeyModel::listed, this, showSigner);
    connect(&settings, &Settings::changed, this, [showSigner](Settings::Entry entry) {
        if (entry == Settings::SigningKey)
            showSigner();
    });
    // The write may come back through Settings::changed, but showSigner() emits no chosen(), so
    // there is no loop.
    connect(this, &SignerBox::chosen, this, [&settings](const QString &fingerprint) {
        settings.setValue(Settings::SigningKey, fingerprint);
        settings.sync();
    });
}
