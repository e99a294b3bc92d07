#pragma once

#include "key.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Asks whether, and how, to certify another person's key: it shows the key's fingerprint to
// compare with the one its owner gives, the user ids to certify (all ticked), the own key
// that certifies, whether the certification stays in this key database (local, the default)
// or goes along with the key (exportable), and an optional expiry.
class CertifyDialog : public QDialog
{
    Q_OBJECT

public:
    // `signers`: the own keys that can certify; `preferred`: the fingerprint of the one chosen first.
    CertifyDialog(const Core::Key &key, const QList<Core::Key> &signers, const QString &preferred,
                  QWidget *parent = nullptr);

    // The ticked user ids; empty when all of them are ticked.
    QStringList userIds() const;
    Core::Key signer() const;
    bool isLocal() const;
    // The end of the chosen day in local time; invalid for never.
    QDateTime expires() const;

    // The user ids a certification can name: not revoked, not invalid.
    static QStringList certifiableUserIds(const Core::Key &key);

private:
    void updateButton();

    Core::Key key;
    QList<Core::Key> signerKeys;
    QListWidget *userIdList;
    QComboBox *signerCombo;
    QRadioButton *localRadio;
    QRadioButton *exportableRadio;
    QCheckBox *expiresCheck;
    QDateEdit *expiryEdit;
    QPushButton *certifyButton;
};
