#pragma once

#include "appservices.h"
#include "key.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Shows one key: its owner and owner trust, every user id with its validity, sizes, dates
// and algorithms of the primary key and its first subkey, every subkey with its usage, the
// fingerprint, and for a key pair the export of the secret key.
class KeyDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    KeyDetailsDialog(AppServices &services, const Core::Key &key, QWidget *parent = nullptr);

    static QString groupFingerprint(const QString &fingerprint);

private slots:
    void exportPrivateKey();

private:
    // The owner trust: shown in the owner's box, and set there.
    void addOwnerTrustPart(QLabel *trustValueLabel);

    AppServices &shared;
    Core::Key key;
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
    QPushButton *exportButton = nullptr;
};
