/*
 * Builds the settings form, fills it from the store and writes it back when the user presses OK.
 * The constructor creates every widget first and calls loadSettings() last, because loading checks
 * buttons and looks up the stored language in the map from listLanguages(). After that the store
 * stays untouched until applySettings() runs. That method checks the key server address before its
 * first write, so a refused address leaves the dialog open and all settings as they were. The ids
 * of the two button groups link each radio button to the value stored for it.
 */
#include "settingsdialog.h"

#include "dirmngr.h"
#include "keymodel.h"
#include "mnemonics.h"
#include "plainbox.h"
#include "settings.h"
#include "signerbox.h"
#include "signingpolicy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSize>
#include <QSpinBox>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

// The store is held by reference and must outlive the dialog. With a null key model no SignerBox
// is made, and loadSettings() and applySettings() both test signerBox before using it.
SettingsDialog::SettingsDialog(Settings &store, KeyModel *keys, QWidget *parent)
    : QDialog(parent), settings(store), keyModel(keys)
{
    setWindowTitle(tr("Settings"));
    resize(500, 200);
    setModal(true);

    iconSizeBox = new QGroupBox(tr("Icon Size"));
    // A button group is no widget and no layout adopts it, so it needs the dialog as its parent.
    // The radio buttons get theirs once their box is laid out.
    iconSizeGroup = new QButtonGroup(this);
    iconSizeSmall = new QRadioButton(tr("small"));
    iconSizeMedium = new QRadioButton(tr("medium"));
    iconSizeLarge = new QRadioButton(tr("large"));
    // applySettings() switches on these ids: 1 is stored as 12x12, 2 as 24x24 and 3 as 32x32.
    // loadSettings() maps the heights back, so a new size needs a change in all three places.
    iconSizeGroup->addButton(iconSizeSmall, 1);
    iconSizeGroup->addButton(iconSizeMedium, 2);
    iconSizeGroup->addButton(iconSizeLarge, 3);
    iconSizeLayout = new QHBoxLayout();
    iconSizeLayout->addWidget(iconSizeSmall);
    iconSizeLayout->addWidget(iconSizeMedium);
    iconSizeLayout->addWidget(iconSizeLarge);
    iconSizeBox->setLayout(iconSizeLayout);

    iconStyleBox = new QGroupBox(tr("Icon Style"));
    iconStyleGroup = new QButtonGroup(this);
    iconTextButton = new QRadioButton(tr("just text"));
    iconIconsButton = new QRadioButton(tr("just icons"));
    iconAllButton = new QRadioButton(tr("text and icons"));
    // These ids are private to the dialog and are not the Qt::ToolButtonStyle numbers;
    // applySettings() and loadSettings() translate between the two.
    iconStyleGroup->addButton(iconTextButton, 1);
    iconStyleGroup->addButton(iconIconsButton, 2);
    iconStyleGroup->addButton(iconAllButton, 3);
    iconStyleLayout = new QHBoxLayout();
    iconStyleLayout->addWidget(iconTextButton);
    iconStyleLayout->addWidget(iconIconsButton);
    iconStyleLayout->addWidget(iconAllButton);
    iconStyleBox->setLayout(iconStyleLayout);

    windowSizeBox = new QGroupBox(tr("Window State"));
    windowSaveCheck = new QCheckBox(tr("Save window size and position on exit."));
    windowSaveCheck->setObjectName(QStringLiteral("windowSaveCheck"));
    windowSizeLayout = new QHBoxLayout();
    windowSizeLayout->addWidget(windowSaveCheck);
    windowSizeBox->setLayout(windowSizeLayout);

    saveCheckedKeysBox = new QGroupBox(tr("Save Checked Keys"));
    keySaveCheck = new QCheckBox(tr("Save the checked keys on exit and check them again at the next start."));
    keySaveCheck->setObjectName(QStringLiteral("keySaveCheck"));
    saveCheckedKeysLayout = new QHBoxLayout();
    saveCheckedKeysLayout->addWidget(keySaveCheck);
    saveCheckedKeysBox->setLayout(saveCheckedKeysLayout);

    QGroupBox *languageBox = new QGroupBox(tr("Language"));
    QVBoxLayout *languageLayout = new QVBoxLayout();
    languageCombo = new QComboBox();
    languageCombo->setObjectName(QStringLiteral("languageCombo"));
    // Kept as a member: the sort below takes the names from it, and loadSettings() asks it whether
    // the stored code has an entry.
    languages = listLanguages();
    // The map has no order of its own: the system default first, then the languages by name.
    QStringList codes = languages.keys();
    QCollator collator;
    std::sort(codes.begin(), codes.end(), [this, &collator](const QString &a, const QString &b) {
        // The empty code is the system default and goes before any other: ("", "de") gives true,
        // ("de", "") gives false. Two empty codes give false as well, because std::sort needs a
        // strict ordering.
        if (a.isEmpty() || b.isEmpty())
            return a.isEmpty() && !b.isEmpty();
        // Compares the names the user reads, not the codes, by the rules of the locale.
        return collator.compare(languages.value(a), languages.value(b)) < 0;
    });
    // Each item carries its code, so two catalogues showing the same name are still told apart.
    for (const QString &code : codes)
        languageCombo->addItem(languages.value(code), code);
    languageLayout->addWidget(languageCombo);
    languageLayout->addWidget(new QLabel(tr("A change of language takes effect at the next start of the program.")));
    languageBox->setLayout(languageLayout);

    mimeParsingBox = new QGroupBox(tr("PGP/MIME Messages"));
    parseMimeCheck = new QCheckBox(tr("Try to split attachments from PGP/MIME encrypted messages."));
    parseMimeCheck->setObjectName(QStringLiteral("parseMimeCheck"));
    mimeParsingLayout = new QHBoxLayout();
    mimeParsingLayout->addWidget(parseMimeCheck);
    mimeParsingBox->setLayout(mimeParsingLayout);

    QGroupBox *signingBox = new QGroupBox(tr("Signing"));
    QFormLayout *signingLayout = new QFormLayout();
    if (keyModel) {
        signerBox = new SignerBox(keyModel);
        signingLayout->addRow(tr("Sign with:"), signerBox);
    }
    encryptToSelfCheck = new QCheckBox(tr("Also encrypt to my own key, so that I can read my messages again."));
    encryptToSelfCheck->setObjectName(QStringLiteral("encryptToSelfCheck"));
    signingLayout->addRow(encryptToSelfCheck);
    passphraseCacheSpin = new QSpinBox();
    passphraseCacheSpin->setObjectName(QStringLiteral("passphraseCacheSpin"));
    // In minutes, from 0 up to 1440, one day.
    passphraseCacheSpin->setRange(0, 24 * 60);
    passphraseCacheSpin->setSuffix(tr(" min"));
    // A spin box shows this text in place of its minimum, so 0 reads as words and not as "0 min".
    passphraseCacheSpin->setSpecialValueText(tr("Never keep them"));
    signingLayout->addRow(tr("Forget passphrases after:"), passphraseCacheSpin);
    warnUncertifiedCheck = new QCheckBox(tr("Warn before encrypting to a key that is not certified."));
    warnUncertifiedCheck->setObjectName(QStringLiteral("warnUncertifiedCheck"));
    signingLayout->addRow(warnUncertifiedCheck);
    signingBox->setLayout(signingLayout);

    QGroupBox *keyServerBox = new QGroupBox(tr("Key Server"));
    keyServerEdit = new QLineEdit;
    keyServerEdit->setObjectName(QStringLiteral("keyServerEdit"));
    keyServerEdit->setPlaceholderText(settings.keyServer());
    QLabel *keyServerNote = new QLabel(tr("Contacted only by the key server commands, never by itself."));
    QVBoxLayout *keyServerLayout = new QVBoxLayout();
    keyServerLayout->addWidget(keyServerEdit);
    keyServerLayout->addWidget(keyServerNote);
    keyServerBox->setLayout(keyServerLayout);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK leads to applySettings() and not straight to accept(), so the dialog can stay open when
    // the input is refused. Cancel goes to reject() and writes nothing.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SettingsDialog::applySettings);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);

    vbox = new QVBoxLayout();
    vbox->addWidget(iconSizeBox);
    vbox->addWidget(iconStyleBox);
    vbox->addWidget(windowSizeBox);
    vbox->addWidget(saveCheckedKeysBox);
    vbox->addWidget(mimeParsingBox);
    vbox->addWidget(signingBox);
    // Side by side: the dialog fits a small screen.
    QHBoxLayout *lastRow = new QHBoxLayout();
    lastRow->addWidget(languageBox);
    lastRow->addWidget(keyServerBox, 1);
    vbox->addLayout(lastRow);
    vbox->addWidget(buttonBox);
    setLayout(vbox);
    // Has to follow setLayout(): only then are the boxes and their buttons children of the dialog
    // passed here.
    Mnemonics::makeLatinReachable(this);

    loadSettings();
}

void SettingsDialog::applySettings()
{
    // An address dirmngr cannot use would only fail later, when the user needs the server.
    const QString server = keyServerEdit->text().trimmed();
    // An empty field passes the check, since it asks for the stored address to be dropped. This
    // test stands before every write, so that returning here cannot leave half of the settings
    // changed.
    if (!server.isEmpty() && !Core::Dirmngr::isServerAddress(server)) {
        PlainBox::warning(this, tr("Key Server"),
                          tr("\"%1\" is no key server address. Enter one such as hkps://keys.openpgp.org, or "
                             "leave the field empty for that one.")
                              .arg(server));
        keyServerEdit->setFocus();
        return;
    }
    // Emptying the field removes the entry; an empty address is not stored.
    if (server.isEmpty())
        settings.remove(Settings::KeyServer);
    else
        settings.setValue(Settings::KeyServer, server);

    switch (iconSizeGroup->checkedId()) {
    case 1:
        settings.setValue(Settings::IconSize, QSize(12, 12));
        break;
    case 2:
        settings.setValue(Settings::IconSize, QSize(24, 24));
        break;
    case 3:
        settings.setValue(Settings::IconSize, QSize(32, 32));
        break;
    // checkedId() is -1 when no button is checked, as after loading a stored size of 16x16.
    // Nothing is written then, and that size survives OK.
    default:
        break;
    }

    // Stored as the tool-button style number the main window hands to its tool bars.
    switch (iconStyleGroup->checkedId()) {
    case 1:
        settings.setValue(Settings::IconStyle, int(Qt::ToolButtonTextOnly));
        break;
    case 2:
        settings.setValue(Settings::IconStyle, int(Qt::ToolButtonIconOnly));
        break;
    case 3:
        settings.setValue(Settings::IconStyle, int(Qt::ToolButtonTextUnderIcon));
        break;
    // As with the size: a stored style without a button here, such as
    // Qt::ToolButtonTextBesideIcon, checks none and is kept.
    default:
        break;
    }

    settings.setValue(Settings::WindowSave, windowSaveCheck->isChecked());
    settings.setValue(Settings::KeySave, keySaveCheck->isChecked());
    settings.setValue(Settings::ParseMime, parseMimeCheck->isChecked());
    // Before the first listing the box knows no key: a choice never made stays unmade.
    if (signerBox && (keyModel->isLoaded() || settings.signingKeyChosen()))
        settings.setValue(Settings::SigningKey, signerBox->fingerprint());
    settings.setValue(Settings::EncryptToSelf, encryptToSelfCheck->isChecked());
    settings.setValue(Settings::PassphraseCache, passphraseCacheSpin->value());
    settings.setValue(Settings::WarnUncertified, warnUncertifiedCheck->isChecked());
    // No current item (a stored code without catalogue) stores the empty code: the system language.
    settings.setValue(Settings::Language, languageCombo->currentData().toString());
    // Comes before accept(), so whoever waits for the dialog to be accepted goes on after the
    // sync.
    settings.sync();

    accept();
}

// Maps language codes to the names shown for them. The entries put in first need no catalogue;
// insert() replaces an equal key, so a catalogue with the code "en" would supply the name for
// English.
QHash<QString, QString> SettingsDialog::listLanguages()
{
    QHash<QString, QString> languageMap;
    // The empty code is also what applySettings() stores for the system language.
    languageMap.insert(QString(), tr("System Default"));
    // The language of the program's own texts, also on a desktop in another language.
    languageMap.insert(QStringLiteral("en"), QStringLiteral("English"));

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/ts/");
    const QStringList files = QDir(folder).entryList({QStringLiteral("sealpad_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Takes what lies between the first underscore and the suffix: "sealpad_pt_BR.qm" has it
        // at index 7, mid(8) leaves "pt_BR.qm", and chopping 3 characters gives "pt_BR".
        QString code = file.mid(file.indexOf(QLatin1Char('_')) + 1);
        code.chop(3);
        // A translator of its own for each file, asked directly and not installed in the
        // application, so reading the name leaves the language of the running program alone. If
        // loading fails, the name stays empty.
        QTranslator translator;
        QString name;
        // Each catalogue carries its language's own name as the translation of "English".
        static const char *const english = QT_TRANSLATE_NOOP("SettingsDialog", "English");
        if (translator.load(file, folder))
            name = translator.translate("SettingsDialog", english);
        languageMap.insert(code, name);
    }
    return languageMap;
}

// The reverse of applySettings(). A stored value that matches no button leaves its group without a
// checked one, which applySettings() takes as "do not change".
void SettingsDialog::loadSettings()
{

    // The stored value as it is: a size the dialog does not offer stays unless one is chosen.
    const QSize size = settings.value(Settings::IconSize).toSize();
    // Only the height decides. An invalid size has the height -1 and checks nothing.
    switch (size.height()) {
    case 12:
        iconSizeSmall->setChecked(true);
        break;
    case 24:
        iconSizeMedium->setChecked(true);
        break;
    case 32:
        iconSizeLarge->setChecked(true);
        break;
    default:
        break;
    }

    // toInt() turns a value that is no number into 0, which is Qt::ToolButtonIconOnly, so the
    // icons button would be checked for it.
    switch (settings.value(Settings::IconStyle).toInt()) {
    case Qt::ToolButtonTextOnly:
        iconTextButton->setChecked(true);
        break;
    case Qt::ToolButtonIconOnly:
        iconIconsButton->setChecked(true);
        break;
    case Qt::ToolButtonTextUnderIcon:
        iconAllButton->setChecked(true);
        break;
    default:
        break;
    }

    windowSaveCheck->setChecked(settings.windowSave());
    keySaveCheck->setChecked(settings.keySave());
    parseMimeCheck->setChecked(settings.parseMime());
    // Shows the signer that SigningPolicy determines, not the raw entry. The box remembers the
    // fingerprint even while it has no item for it.
    if (signerBox)
        signerBox->setFingerprint(SigningPolicy(settings, keyModel).signer());
    encryptToSelfCheck->setChecked(settings.encryptToSelf());
    passphraseCacheSpin->setValue(settings.passphraseCacheMinutes());
    warnUncertifiedCheck->setChecked(settings.warnUncertified());
    keyServerEdit->setText(settings.keyServer());

    const QString code = settings.language();
    // An index of -1 selects nothing, so a stored code without a catalogue is not shown as if it
    // were the first language in the list. The empty code is in the map and finds the system
    // default.
    languageCombo->setCurrentIndex(languages.contains(code) ? languageCombo->findData(code) : -1);
}
