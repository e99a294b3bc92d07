/*
 * Builds the form for a new key pair, checks the entries when OK is pressed and hands them out
 * afterwards through parameters() and passphrase(). Field signals keep the form consistent while
 * the user types: updateInputs() enables what applies, roundKeySize() settles the size, recheck()
 * refreshes a shown error. accept() closes the dialog only when problemsText() is empty, so
 * callers read the values after the dialog was accepted and before it is destroyed, when the
 * passphrase fields are wiped.
 */
#include "keygendialog.h"
#include "keytext.h"

#include "secrets.h"
#include "themecolors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

using Core::KeyParameters;

KeyGenDialog::KeyGenDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Generate Key"));
    setModal(true);

    auto *nameLabel = new QLabel(tr("Name:"));
    auto *emailLabel = new QLabel(tr("E-Mail Address:"));
    auto *commentLabel = new QLabel(tr("Comment:"));
    keySizeLabel = new QLabel(tr("Key Size (in Bits):"));
    auto *passwordLabel = new QLabel(tr("Password:"));
    auto *repeatPasswordLabel = new QLabel(tr("Repeat Password:"));
    errorLabel = new QLabel(QString());
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    auto *expiryLabel = new QLabel(tr("Expiration Date:"));
    auto *neverExpireLabel = new QLabel(tr("Never Expire"));
    auto *strengthLabel = new QLabel(tr("Password Strength:\nWeak -> Strong"));

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    commentEdit = new QLineEdit(this);
    commentEdit->setObjectName(QStringLiteral("commentEdit"));

    keySizeSpinBox = new QSpinBox(this);
    keySizeSpinBox->setObjectName(QStringLiteral("keySizeSpinBox"));
    // The range is set before the value: a new spin box spans 0 to 99 and would clamp a larger
    // default to 99.
    keySizeSpinBox->setRange(KeyParameters::MinKeySize, KeyParameters::MaxKeySize);
    keySizeSpinBox->setValue(KeyParameters::DefaultKeySize);
    keySizeSpinBox->setSingleStep(256);

    auto *algorithmLabel = new QLabel(tr("Algorithm:"));
    algorithmComboBox = new QComboBox(this);
    algorithmComboBox->setObjectName(QStringLiteral("algorithmComboBox"));
    // The enum value is kept as item data, so updateInputs() and parameters() depend neither on
    // the translated text nor on the order of the entries.
    algorithmComboBox->addItem(tr("Curve 25519 (recommended)"), int(KeyParameters::Curve25519));
    algorithmComboBox->addItem(tr("RSA"), int(KeyParameters::Rsa));
    algorithmComboBox->addItem(tr("DSA and ElGamal (old)"), int(KeyParameters::DsaElGamal));

    // A key that outlives its owner's care expires on its own; the date can be moved later.
    expiryDateEdit = new QDateEdit(this);
    expiryDateEdit->setObjectName(QStringLiteral("expiryDateEdit"));
    expiryDateEdit->setMinimumDate(QDate::currentDate().addDays(1));
    expiryDateEdit->setDate(QDate::currentDate().addYears(2));
    expiryDateEdit->setDisplayFormat(KeyText::dateFormat());
    expiryDateEdit->setCalendarPopup(true);

    neverExpireCheckBox = new QCheckBox(this);
    neverExpireCheckBox->setObjectName(QStringLiteral("neverExpireCheckBox"));

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    repeatPasswordEdit = new QLineEdit(this);
    repeatPasswordEdit->setObjectName(QStringLiteral("repeatPasswordEdit"));
    repeatPasswordEdit->setEchoMode(QLineEdit::Password);

    strengthSlider = new QSlider(this);
    strengthSlider->setObjectName(QStringLiteral("strengthSlider"));
    strengthSlider->setOrientation(Qt::Horizontal);
    // Must match the top of passwordStrength(): 2 for length plus 1 for each of 4 patterns makes
    // 6.
    strengthSlider->setRange(0, 6);
    strengthSlider->setEnabled(false);
    strengthSlider->setToolTip(tr("Password Strength"));
    strengthSlider->setTickPosition(QSlider::TicksBelow);

    auto *grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(emailLabel, 1, 0);
    grid->addWidget(commentLabel, 2, 0);
    grid->addWidget(expiryLabel, 3, 0);
    grid->addWidget(neverExpireLabel, 3, 3);
    grid->addWidget(keySizeLabel, 4, 0);
    grid->addWidget(passwordLabel, 5, 0);
    grid->addWidget(repeatPasswordLabel, 6, 0);
    grid->addWidget(algorithmLabel, 7, 0);
    grid->addWidget(algorithmComboBox, 7, 1);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(emailEdit, 1, 1);
    grid->addWidget(commentEdit, 2, 1);
    grid->addWidget(expiryDateEdit, 3, 1);
    grid->addWidget(neverExpireCheckBox, 3, 2);
    grid->addWidget(keySizeSpinBox, 4, 1);
    grid->addWidget(passwordEdit, 5, 1);
    grid->addWidget(repeatPasswordEdit, 6, 1);
    grid->addWidget(strengthLabel, 5, 3);
    grid->addWidget(strengthSlider, 6, 3);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->addLayout(grid);
    dialogLayout->addWidget(errorLabel);
    dialogLayout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &KeyGenDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(algorithmComboBox, &QComboBox::currentIndexChanged, this, &KeyGenDialog::updateInputs);
    connect(neverExpireCheckBox, &QCheckBox::toggled, this, &KeyGenDialog::updateInputs);
    connect(passwordEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { strengthSlider->setValue(passwordStrength(text)); });
    // Rounding waits for editingFinished: done on every value change, it would alter a number
    // while it is still being typed.
    connect(keySizeSpinBox, &QSpinBox::editingFinished, this, &KeyGenDialog::roundKeySize);

    for (QLineEdit *field : {nameEdit, emailEdit, commentEdit, passwordEdit, repeatPasswordEdit})
        connect(field, &QLineEdit::textChanged, this, &KeyGenDialog::recheck);
    // In the order the rows are read; the size, off for Curve 25519, is passed over then.
    QWidget *order[] = {nameEdit,       emailEdit,    commentEdit,        expiryDateEdit,   neverExpireCheckBox,
                        keySizeSpinBox, passwordEdit, repeatPasswordEdit, algorithmComboBox};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The algorithm entries were added before the signals were connected, so the first state has
    // to be set by hand.
    updateInputs();
    // The button box would otherwise take the focus first: typing would go nowhere and a
    // space would press OK.
    nameEdit->setFocus();
}

KeyGenDialog::~KeyGenDialog()
{
    // Has to happen in this body: the fields are child widgets, still alive here and deleted later
    // by the base class destructor.
    wipePassphrase();
}

void KeyGenDialog::updateInputs()
{
    // Curve 25519 has one size.
    const bool sized = algorithmComboBox->currentData().toInt() != KeyParameters::Curve25519;
    // A disabled spin box keeps its value, so parameters() still reports a size for Curve 25519.
    keySizeSpinBox->setEnabled(sized);
    keySizeLabel->setEnabled(sized);
    expiryDateEdit->setEnabled(!neverExpireCheckBox->isChecked());
}

void KeyGenDialog::roundKeySize()
{
    // Typed text that is incomplete or out of range is settled into a valid value before value()
    // is read.
    keySizeSpinBox->interpretText();
    const int size = KeyParameters::roundedKeySize(keySizeSpinBox->value());
    if (size != keySizeSpinBox->value())
        keySizeSpinBox->setValue(size);
}

// Copies the entries as they stand, valid or not; problemsText() does its checking on this same
// result, so what is checked is what the caller gets.
Core::KeyParameters KeyGenDialog::parameters() const
{
    KeyParameters parameters;
    parameters.algorithm = KeyParameters::Algorithm(algorithmComboBox->currentData().toInt());
    parameters.keySize = keySizeSpinBox->value();
    parameters.name = nameEdit->text();
    parameters.email = emailEdit->text();
    parameters.comment = commentEdit->text();
    if (!neverExpireCheckBox->isChecked())
        parameters.expires = expiryDateEdit->date();
    // Only the fact that there is a passphrase is recorded here; the text itself is fetched
    // through passphrase().
    parameters.passphraseProtected = !passwordEdit->text().isEmpty();
    return parameters;
}

QString KeyGenDialog::passphrase() const
{
    return passwordEdit->text();
}

// Adds 2 for at least 8 characters and 1 for each kind of character found: abc gives 1, Password1
// gives 2 + 3 = 5, and Password1! reaches 6. The result only moves the slider; accept() does not
// look at it.
int KeyGenDialog::passwordStrength(const QString &password)
{
    int strength = 0;
    if (password.length() >= 8)
        strength += 2;
    // Unicode semantics: a digit, letter or mark of any script counts as a word character;
    // PCRE's own \W would also count combining marks as non-word characters.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\\d"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[a-z]"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[A-Z]"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}\\p{M}_]"), QRegularExpression::UseUnicodePropertiesOption),
    };
    for (const QRegularExpression &pattern : patterns) {
        if (password.contains(pattern))
            ++strength;
    }
    return strength;
}

// Joins the problems of the entries with those of the two passphrase fields into one set before
// describing them. Both callers take an empty text to mean that nothing is wrong.
QString KeyGenDialog::problemsText() const
{
    return KeyParameters::describe(parameters().problems() |
                                   KeyParameters::passphraseProblems(passwordEdit->text(), repeatPasswordEdit->text()));
}

void KeyGenDialog::recheck()
{
    // An empty label means OK has not yet failed, so a half-filled form draws no complaints. Once
    // the last problem is solved the label is empty again, and this stays quiet until the next
    // refused OK.
    if (errorLabel->text().isEmpty())
        return;
    const QString errors = problemsText();
    errorLabel->setText(errors);
    ThemeColors::markError(errorLabel, !errors.isEmpty());
}

// Rounds, checks, confirms a missing password and only then closes. Each early return leaves the
// dialog open with the entries kept.
void KeyGenDialog::accept()
{
    roundKeySize();
    const QString errors = problemsText();
    if (!errors.isEmpty()) {
        ThemeColors::markError(errorLabel, true);
        errorLabel->setText(errors);
        return;
    }
    if (passwordEdit->text().isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("Generate Key"),
                        tr("You have entered no password. The secret key will be stored without protection: "
                           "anyone who gets a copy of it can use it.\n\nGenerate the key without a password?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        // Enter alone must not choose an unprotected key.
        box.setDefaultButton(QMessageBox::No);
        // Closing the box with Escape counts as No too, and returns to the form.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    QDialog::accept();
}

void KeyGenDialog::wipePassphrase()
{
    // Overwritten where the fields stored it.
    for (QLineEdit *field : {passwordEdit, repeatPasswordEdit}) {
        QString typed = field->text();
        Secrets::wipe(typed);
        // clear() emits textChanged, so the strength slider and recheck() still run; the dialog
        // must therefore be whole when this is called.
        field->clear();
    }
}
