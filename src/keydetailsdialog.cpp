/*
 * Builds and runs a modal window for one GPGME key. The constructor reads what it needs from the
 * key into strings and labels, assembles three group boxes, adds a fourth with an export button
 * when the key has a secret part, and then blocks in exec() until the window is closed. During
 * that loop the button leads to exportPrivateKey(), which works from the stored key id and context
 * pointer, not from the key structure. The context therefore has to stay alive for as long as the
 * constructor runs.
 */
#include "keydetailsdialog.h"

#include "busycursor.h"
#include "context.h"
#include "safefile.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// OpenPGP user ids are UTF-8.
QString fromGpg(const char *text)
{
    // A null pointer gives an empty string, and bytes that are not valid UTF-8 become replacement
    // characters.
    return QString::fromUtf8(text);
}

// Qt 6's QDateTime::toString uses the C locale; the month abbreviation is the system's.
QString dateText(long timestamp)
{
    // The timestamp counts seconds since 1970 and is shown in local time: 86400 reads "02. Jan.
    // 1970" on an English system set to UTC, while a zone west of it shows the day before.
    return QLocale::system().toString(QDateTime::fromSecsSinceEpoch(timestamp), QStringLiteral("dd. MMM. yyyy"));
}

QString expiryText(gpgme_subkey_t subkey)
{
    // GPGME reports a key without an expiry date as 0, which as a date would read 1970.
    return subkey->expires == 0 ? KeyDetailsDialog::tr("Never") : dateText(subkey->expires);
}

QString algorithmName(gpgme_subkey_t subkey)
{
    return QString::fromLatin1(gpgme_pubkey_algo_name(subkey->pubkey_algo));
}

} // namespace

KeyDetailsDialog::KeyDetailsDialog(GpgME::Context *ctx, gpgme_key_t key) : QDialog(nullptr), context(ctx)
{
    // GPGME keeps subkeys in a linked list whose first entry is the primary key. Only that entry
    // and the next one are shown; further subkeys are ignored. Either pointer may be null, and the
    // code below then leaves the matching text out.
    const gpgme_subkey_t primary = key->subkeys;
    const gpgme_subkey_t second = primary ? primary->next : nullptr;
    // Only the first user id is shown. A key without one leaves the three owner values empty.
    const gpgme_user_id_t uid = key->uids;
    // Copied into a string because the dialog keeps no reference to the key; exportPrivateKey()
    // needs the id later.
    keyId = primary ? QString::fromLatin1(primary->keyid) : QString();

    // Boxes and labels start without a parent. The setLayout() calls below make them children of
    // their box or of the dialog, which then deletes them.
    ownerBox = new QGroupBox(tr("Owner details"));
    keyBox = new QGroupBox(tr("Key details"));
    fingerprintBox = new QGroupBox(tr("Fingerprint"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal);
    // The Close button has the reject role, so pressing it emits rejected() rather than
    // accepted().
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);

    nameLabel = new QLabel(tr("Name:"));
    emailLabel = new QLabel(tr("E-Mailaddress:"));
    commentLabel = new QLabel(tr("Comment:"));
    keySizeLabel = new QLabel(tr("Key size:"));
    expiresLabel = new QLabel(tr("Expires on: "));
    createdLabel = new QLabel(tr("Created on: "));
    algorithmLabel = new QLabel(tr("Algorithm: "));

    QString keySizeValue;
    QString expiresValue;
    QString createdValue;
    QString algorithmValue;
    QString fingerprint;
    if (primary) {
        keySizeValue = QString::number(primary->length);
        expiresValue = expiryText(primary);
        createdValue = dateText(primary->timestamp);
        algorithmValue = algorithmName(primary);
        fingerprint = QString::fromLatin1(primary->fpr);
    }
    // A second entry exists only behind a primary one, so each string already holds its first
    // half: lengths of 4096 and 2048 read "4096 / 2048".
    if (second) {
        keySizeValue += QStringLiteral(" / ") + QString::number(second->length);
        expiresValue += QStringLiteral(" / ") + expiryText(second);
        createdValue += QStringLiteral(" / ") + dateText(second->timestamp);
        algorithmValue += QStringLiteral(" / ") + algorithmName(second);
    }

    nameValueLabel = new QLabel(uid ? fromGpg(uid->name) : QString());
    nameValueLabel->setObjectName(QStringLiteral("nameValueLabel"));
    emailValueLabel = new QLabel(uid ? fromGpg(uid->email) : QString());
    emailValueLabel->setObjectName(QStringLiteral("emailValueLabel"));
    commentValueLabel = new QLabel(uid ? fromGpg(uid->comment) : QString());
    commentValueLabel->setObjectName(QStringLiteral("commentValueLabel"));
    keySizeValueLabel = new QLabel(keySizeValue);
    keySizeValueLabel->setObjectName(QStringLiteral("keySizeValueLabel"));
    expiresValueLabel = new QLabel(expiresValue);
    expiresValueLabel->setObjectName(QStringLiteral("expiresValueLabel"));
    createdValueLabel = new QLabel(createdValue);
    createdValueLabel->setObjectName(QStringLiteral("createdValueLabel"));
    algorithmValueLabel = new QLabel(algorithmValue);
    algorithmValueLabel->setObjectName(QStringLiteral("algorithmValueLabel"));
    fingerprintValueLabel = new QLabel(groupFingerprint(fingerprint));
    fingerprintValueLabel->setObjectName(QStringLiteral("fingerprintValueLabel"));

    ownerGrid = new QGridLayout;
    ownerGrid->addWidget(nameLabel, 0, 0);
    ownerGrid->addWidget(nameValueLabel, 0, 1);
    ownerGrid->addWidget(emailLabel, 1, 0);
    ownerGrid->addWidget(emailValueLabel, 1, 1);
    ownerGrid->addWidget(commentLabel, 2, 0);
    ownerGrid->addWidget(commentValueLabel, 2, 1);
    ownerBox->setLayout(ownerGrid);

    keyGrid = new QGridLayout;
    keyGrid->addWidget(keySizeLabel, 0, 0);
    keyGrid->addWidget(keySizeValueLabel, 0, 1);
    keyGrid->addWidget(expiresLabel, 1, 0);
    keyGrid->addWidget(expiresValueLabel, 1, 1);
    keyGrid->addWidget(algorithmLabel, 3, 0);
    keyGrid->addWidget(algorithmValueLabel, 3, 1);
    keyGrid->addWidget(createdLabel, 4, 0);
    keyGrid->addWidget(createdValueLabel, 4, 1);
    keyBox->setLayout(keyGrid);

    // Lets the user mark the fingerprint with the mouse and copy it, including the spaces put in
    // by groupFingerprint().
    fingerprintValueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fingerprintLayout = new QVBoxLayout;
    fingerprintLayout->addWidget(fingerprintValueLabel);
    fingerprintBox->setLayout(fingerprintLayout);

    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(ownerBox);
    mainLayout->addWidget(keyBox);
    mainLayout->addWidget(fingerprintBox);
    // Without a secret part neither the box nor its button is created, so exportPrivateKey()
    // cannot be reached from the window.
    if (key->secret) {
        QGroupBox *privKeyBox = new QGroupBox(tr("Private Key"));
        privKeyBox->setObjectName(QStringLiteral("privKeyBox"));
        QVBoxLayout *privKeyLayout = new QVBoxLayout;
        QPushButton *exportButton = new QPushButton(tr("Export Private Key"));
        exportButton->setObjectName(QStringLiteral("exportButton"));
        privKeyLayout->addWidget(exportButton);
        privKeyBox->setLayout(privKeyLayout);
        connect(exportButton, &QPushButton::clicked, this, &KeyDetailsDialog::exportPrivateKey);
        mainLayout->addWidget(privKeyBox);
    }
    // Added after the optional box so that the Close button stays at the bottom in both cases.
    mainLayout->addWidget(buttonBox);
    setLayout(mainLayout);

    setWindowTitle(tr("Keydetails"));
    // exec() makes no window modal that is already visible.
    setModal(true);
    show();
    // Blocks until the dialog is closed, so whatever the window needs must be set up above. The
    // caller gets the object back only after the user has finished with it.
    exec();
}

// Puts a space between groups of four characters: "ABCD1234" becomes "ABCD 1234", and 40 digits
// become ten groups in 49 characters.
QString KeyDetailsDialog::groupFingerprint(const QString &fingerprint)
{
    const qsizetype n = fingerprint.size();
    // A text of up to four characters, the empty one included, needs no space; one that does not
    // divide into whole groups is returned unchanged rather than with a short last group.
    if (n <= 4 || n % 4 != 0)
        return fingerprint;
    QString grouped;
    grouped.reserve(n + n / 4);
    for (qsizetype i = 0; i < n; i += 4) {
        if (i > 0)
            grouped += QLatin1Char(' ');
        grouped += fingerprint.mid(i, 4);
    }
    return grouped;
}

// Runs in a fixed order: confirmation, export into memory, check for an empty result, choice of
// file, writing. Each step that is refused or fails returns at once, so no file is written before
// there are key bytes to put in it.
void KeyDetailsDialog::exportPrivateKey()
{
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, tr("Exporting private Key"),
        tr("You are about to export your private key.\nThis is NOT your public key, so don't give it away.\nMake "
           "sure you keep it save."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok)
        return;

    QByteArray keyArray;
    {
        // The inner block ends the life of this object before the next message box or file dialog
        // opens.
        BusyCursor busy;
        context->exportSecretKey(keyId, &keyArray);
    }
    // An empty file would pass for a backup of the key.
    if (keyArray.isEmpty()) {
        QMessageBox::warning(this, tr("Exporting private Key"),
                             tr("The private key could not be exported.\nNo file has been written."));
        return;
    }

    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Export Key To File"), QString(), tr("Key Files ") + QStringLiteral(" (*.asc *.txt);;All Files (*)"));
    // An empty name means that the file dialog was cancelled, which needs no message.
    if (fileName.isEmpty())
        return;
    QString reason;
    // The two-argument arg() fills both places in one pass, so a file name that itself contains
    // "%2" is not mistaken for a placeholder.
    if (!SafeFile::write(fileName, keyArray, &reason))
        QMessageBox::warning(this, tr("File"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
}
