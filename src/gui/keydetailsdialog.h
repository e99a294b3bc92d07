#pragma once

#include "appservices.h"
#include "key.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Command;
class QAction;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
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

    // The edits of an own key: a menu beside the secret key's export, and the context menus
    // of the user ids and the subkeys.
    static QList<QStringList> userIdRows(const Core::Key &shown);
    static QList<QStringList> subkeyRows(const Core::Key &shown);
    QAction *editAction(const QString &text, const char *name, std::function<Command *()> command);
    void createEditActions();
    void addKeyPairActions(QHBoxLayout *row);
    QString selectedUserId() const;
    QString selectedSubkey() const;
    void updateEditActions();
    void keyListed();

    QTableWidget *uidTable = nullptr;
    QTableWidget *subkeyTable = nullptr;
    QList<QAction *> editActions;
    QAction *addUserIdAction = nullptr;
    QAction *revokeUserIdAction = nullptr;
    QAction *primaryUserIdAction = nullptr;
    QAction *addSubkeyAction = nullptr;
    QAction *subkeyExpiryAction = nullptr;
    QAction *changePasswordAction = nullptr;
    QAction *revokeKeyAction = nullptr;
    QAction *exportRevocationAction = nullptr;
    QLabel *revocationLabel = nullptr;

private:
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
