#pragma once

#include <QDialog>
#include <QString>

#include <gpgme.h>

class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;

namespace GpgME {
class Context;
}

// Shows one key: owner, sizes, dates and algorithms of the primary key and its first
// subkey, the fingerprint, and for a key pair the export of the secret key. It runs
// modally inside its constructor.
class KeyDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    KeyDetailsDialog(GpgME::Context *ctx, gpgme_key_t key);

    static QString groupFingerprint(const QString &fingerprint);

private slots:
    void exportPrivateKey();

private:
    QString keyId;
    GpgME::Context *context;
    QGroupBox *ownerBox;
    QGroupBox *keyBox;
    QGroupBox *fingerprintBox;
    QDialogButtonBox *buttonBox;
    QVBoxLayout *mainLayout;
    QGridLayout *keyGrid;
    QGridLayout *ownerGrid;
    QVBoxLayout *fingerprintLayout;
    QLabel *nameLabel;
    QLabel *emailLabel;
    QLabel *commentLabel;
    QLabel *keySizeLabel;
    QLabel *expiresLabel;
    QLabel *createdLabel;
    QLabel *algorithmLabel;
    QLabel *fingerprintValueLabel;
    QLabel *nameValueLabel;
    QLabel *emailValueLabel;
    QLabel *commentValueLabel;
    QLabel *keySizeValueLabel;
    QLabel *expiresValueLabel;
    QLabel *createdValueLabel;
    QLabel *algorithmValueLabel;
};
