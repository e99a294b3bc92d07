/*
 * Shows the outcome of a signature check as tinted lines of text, with buttons for what the user
 * can do next. showSignatures() rebuilds the bar from a list: describe() words each signature,
 * level() rates it, and addLine() stores label and rating in two parallel lists that
 * applyColours() walks to paint them. The buttons do no work on keys themselves but emit signals
 * with the key ids or fingerprints collected from the last check. The bar starts hidden,
 * showSignatures() brings it up and dismiss() hides it; addNote() extends what is there, so it
 * belongs after showSignatures().
 */
#include "signaturebar.h"

#include "heightforwidth.h"
#include "keydetailsdialog.h"
#include "keytext.h"
#include "themecolors.h"
#include "visibletext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The user id comes from the key: hidden characters (a right-to-left override) made visible.
QString signerName(const Core::Signature &signature)
{
    const QString userId = KeyText::userId(signature.name, signature.email);
    return userId.isEmpty() ? SignatureBar::tr("a key without a user id") : userId;
}

// A missing or invalid creation time is replaced by words, so that the sentences in describe()
// stay complete.
QString signedAt(const Core::Signature &signature)
{
    return signature.created.isValid() ? KeyText::dateTime(signature.created) : SignatureBar::tr("at an unknown time");
}

// The palette's window colour with a little of the hue that carries the meaning: the tint
// follows a dark or a light theme, and the text keeps the palette's colour.
QColor tint(const QPalette &palette, SignatureBar::Level level)
{
    const QColor window = palette.color(QPalette::Window);
    // Every level but Neutral sets the hue, and Neutral returns before the blend. A new level
    // needs a case of its own, or an invalid colour would be blended in.
    QColor hue;
    switch (level) {
    case SignatureBar::Positive:
        hue = QColor::fromHsv(120, 200, 200);
        break;
    case SignatureBar::Warning:
        hue = QColor::fromHsv(45, 220, 230);
        break;
    case SignatureBar::Negative:
        hue = QColor::fromHsv(0, 220, 220);
        break;
    case SignatureBar::Neutral:
        return window;
    }
    return ThemeColors::blend(window, hue, 0.35);
}

} // namespace

SignatureBar::SignatureBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("signatureBar"));
    setFrameShape(QFrame::StyledPanel);
    lineLayout = new QVBoxLayout;
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->setSpacing(2);

    // The buttons sit in a widget of their own, so the whole row can be hidden at once when there
    // is nothing to offer.
    importRow = new QWidget;
    QHBoxLayout *importLayout = new QHBoxLayout(importRow);
    importLayout->setContentsMargins(0, 0, 0, 0);
    fromClipboard = new QPushButton(tr("Import Key From Clipboard"));
    fromClipboard->setObjectName(QStringLiteral("importFromClipboardButton"));
    fromFile = new QPushButton(tr("Import Key From File..."));
    fromFile->setObjectName(QStringLiteral("importFromFileButton"));
    fromKeyServer = new QPushButton(tr("Look Up on Key Server"));
    fromKeyServer->setObjectName(QStringLiteral("lookUpKeyServerButton"));
    fromKeyServer->hide();
    importLayout->addWidget(fromClipboard);
    importLayout->addWidget(fromFile);
    certifyButton = new QPushButton(tr("Certify..."));
    certifyButton->setObjectName(QStringLiteral("certifySignerButton"));
    certifyButton->setToolTip(tr("Compare the key's fingerprint with its owner and certify the key"));
    importLayout->addWidget(certifyButton);
    importLayout->addWidget(fromKeyServer);
    importLayout->addStretch(1);
    // Reads the signatures at the time of the click, so it works on the latest check. The
    // condition is the one by which showSignatures() shows the button; keep the two alike, or a
    // visible button could send an empty list. Two such signatures by one key give its id once.
    connect(certifyButton, &QPushButton::clicked, this, [this] {
        QStringList keyIds;
        for (const Core::Signature &signature : std::as_const(current)) {
            if (signature.status == Core::Signature::Good && !signature.certified && !keyIds.contains(signature.keyId))
                keyIds.append(signature.keyId);
        }
        emit certifyRequested(keyIds);
    });
    connect(fromClipboard, &QPushButton::clicked, this, &SignatureBar::importFromClipboardRequested);
    connect(fromFile, &QPushButton::clicked, this, &SignatureBar::importFromFileRequested);
    // A lambda, because the signal needs the list as it stands at the click, not as it was when
    // connected.
    connect(fromKeyServer, &QPushButton::clicked, this, [this] { emit lookUpRequested(missingSigners); });

    QToolButton *close = new QToolButton;
    close->setObjectName(QStringLiteral("closeSignatureBarButton"));
    close->setText(tr("Close"));
    close->setToolTip(tr("Hide the signature check"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &SignatureBar::dismiss);

    QVBoxLayout *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(lineLayout);
    column->addWidget(importRow);
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(column, 1);
    // Aligned to the top, so the button stays beside the first line when long lines wrap and the
    // bar grows.
    layout->addWidget(close, 0, Qt::AlignTop);
    HeightForWidth::keep(this);
    hide();
}

// A signature has to pass three tests to be Positive: it is good, its key is certified and its
// hash is not weak. A good signature by a certified key made with SHA-1 and flagged as weak is
// therefore a Warning. Where nothing was verified, for lack of the key or another reason, the
// answer is Warning too, not Negative.
SignatureBar::Level SignatureBar::level(const Core::Signature &signature)
{
    switch (signature.status) {
    case Core::Signature::Good:
        return signature.certified && !signature.weakHash ? Positive : Warning;
    case Core::Signature::KeyMissing:
    case Core::Signature::SignatureExpired:
    case Core::Signature::Unchecked:
        return Warning;
    case Core::Signature::Bad:
    case Core::Signature::KeyExpired:
    case Core::Signature::KeyRevoked:
        return Negative;
    }
    // Catches a status that none of the cases names, and rates it with caution.
    return Warning;
}

// Each text with several placeholders is filled by one arg() call with all its values. Qt then
// replaces them in a single pass, so a user id that contains "%2" is shown as it is; chained calls
// would put the key id into it.
QString SignatureBar::describe(const Core::Signature &signature, Source source)
{
    const QString who = signerName(signature);
    const QString when = signedAt(signature);
    switch (signature.status) {
    // A certified key gets the short sentence. Otherwise the fingerprint is added: the primary
    // key's, or the signing key's own if the primary one is empty.
    case Core::Signature::Good:
        if (signature.certified)
            return tr("Good signature from %1, key ID %2, signed %3").arg(who, signature.keyId, when);
        // No user id of the key is valid: the name is only what the key claims, and the
        // fingerprint is what the user can check with the signer.
        return tr("Good signature from %1, key ID %2, signed %3; the key is not certified: no user id of it is "
                  "confirmed, and nothing says that it belongs to this person. Fingerprint: %4")
            .arg(who, signature.keyId, when,
                 KeyDetailsDialog::groupFingerprint(
                     signature.primaryFingerprint.isEmpty() ? signature.fingerprint : signature.primaryFingerprint));
    // The only status for which the source matters: it decides whether the text or the file is
    // said to have changed.
    case Core::Signature::Bad:
        return source == Text ? tr("Bad signature from %1, key ID %2: the text was changed after it was signed")
                                    .arg(who, signature.keyId)
                              : tr("Bad signature from %1, key ID %2: the file was changed after it was signed")
                                    .arg(who, signature.keyId);
    case Core::Signature::KeyMissing:
        return tr("Signed by a key that is not in the key database, key ID %1, signed %2: import the key to "
                  "check the signature")
            .arg(signature.keyId, when);
    case Core::Signature::KeyExpired:
        return tr("Signature from %1, key ID %2, signed %3, by a key that has expired").arg(who, signature.keyId, when);
    case Core::Signature::KeyRevoked:
        return tr("Signature from %1, key ID %2, signed %3, by a key that has been revoked")
            .arg(who, signature.keyId, when);
    case Core::Signature::SignatureExpired:
        return tr("Expired signature from %1, key ID %2, signed %3").arg(who, signature.keyId, when);
    // Leaves the switch, because the wording depends on the hash algorithm and not on the status
    // alone.
    case Core::Signature::Unchecked:
        break;
    }
    // GnuPG refuses MD5 and only says "General error".
    if (signature.hashAlgorithm == QLatin1String("MD5"))
        return tr("The signature of key ID %1 could not be checked: it was made with MD5, a broken hash algorithm "
                  "whose signatures GnuPG rejects")
            .arg(signature.keyId);
    return tr("The signature of key ID %1 could not be checked: %2").arg(signature.keyId, signature.reason);
}

QString SignatureBar::weakHashNote(const Core::Signature &signature)
{
    return tr("The signature uses %1, a weak hash algorithm: a forger may have made a text with the same "
              "signature.")
        .arg(signature.hashAlgorithm);
}

QString SignatureBar::notSigned(Source source)
{
    return source == Text ? tr("The message is not signed.") : tr("The file is not signed.");
}

// Replaces all that the bar showed before, lines from addNote() included. It can be called again
// at any time, also after dismiss().
void SignatureBar::showSignatures(const QList<Core::Signature> &signatures, Source source)
{
    // Deleting a label also takes it out of the layout. The pointers left in the list are dropped
    // right after the loop.
    for (QLabel *label : std::as_const(labels))
        delete label;
    // Both lists are emptied together: entry i of one belongs to entry i of the other.
    labels.clear();
    shown.clear();
    current = signatures;
    bool missing = false;
    bool uncertified = false;
    missingSigners.clear();
    for (const Core::Signature &signature : signatures) {
        addLine(describe(signature, source), level(signature));
        // The note on the hash is added only where the signature was checked and did not fail; for
        // the other three the first line already says that nothing is proved. A good SHA-1
        // signature flagged as weak thus gives two lines, so lines() can be longer than the list
        // of signatures.
        if (signature.weakHash && signature.status != Core::Signature::Unchecked &&
            signature.status != Core::Signature::KeyMissing && signature.status != Core::Signature::Bad)
            addLine(weakHashNote(signature), Warning);
        missing = missing || signature.status == Core::Signature::KeyMissing;
        uncertified = uncertified || (signature.status == Core::Signature::Good && !signature.certified);
        // Without a fingerprint there is nothing to search for. Such a signature still counts as
        // missing, so the import buttons appear even if the look-up button does not.
        if (signature.status == Core::Signature::KeyMissing && !signature.fingerprint.isEmpty())
            missingSigners.append(signature.fingerprint);
    }
    if (signatures.isEmpty())
        addLine(notSigned(source), Neutral);
    fromClipboard->setVisible(missing);
    fromFile->setVisible(missing);
    certifyButton->setVisible(uncertified);
    fromKeyServer->setVisible(lookUpOffered && !missingSigners.isEmpty());
    // The row is shared, so either reason is enough to show it; the buttons in it are switched one
    // by one above.
    importRow->setVisible(missing || uncertified);
    // Comes after the last addLine(), which records the level but does not paint.
    applyColours();
    show();
}

// Only hides the bar: signatures(), lines() and levels() go on answering for the last check.
void SignatureBar::dismiss()
{
    hide();
}

// Does not show a hidden bar, and the next showSignatures() removes the note.
void SignatureBar::addNote(const QString &text, Level noteLevel)
{
    addLine(text, noteLevel);
    applyColours();
}

// Appends to both lists in step. The caller must run applyColours() afterwards, or the new line
// has no tint.
void SignatureBar::addLine(const QString &text, Level lineLevel)
{
    // User ids come from keys anybody can make: never markup.
    QLabel *label = new QLabel(text);
    label->setObjectName(QStringLiteral("signatureLine"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without this a label does not paint its own window colour, and the tint would stay
    // invisible.
    label->setAutoFillBackground(true);
    label->setMargin(3);
    lineLayout->addWidget(label);
    labels.append(label);
    shown.append(lineLevel);
}

void SignatureBar::applyColours()
{
    for (int i = 0; i < labels.size(); ++i) {
        // Starts from the bar's palette each time, not the label's, so repeated calls do not tint
        // a tint.
        QPalette p = palette();
        p.setColor(QPalette::Window, tint(palette(), shown.at(i)));
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        labels.at(i)->setPalette(p);
    }
}

// The labels carry a window colour of their own and would keep the old theme's tint. Setting their
// palettes sends the event to them and not to the bar, so this does not call itself.
void SignatureBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

QStringList SignatureBar::lines() const
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

// Takes effect at the next showSignatures(), which reads the flag; a bar already filled does not
// change.
void SignatureBar::offerKeyServerLookUp(bool offer)
{
    lookUpOffered = offer;
}

bool SignatureBar::offersImport() const
{
    // isHidden() and not isVisible(): the latter is also false when the window around the bar is
    // not shown. The button is asked too, since the row may be there just for certifying.
    return !importRow->isHidden() && !fromFile->isHidden();
}

bool SignatureBar::offersCertify() const
{
    return !importRow->isHidden() && !certifyButton->isHidden();
}
