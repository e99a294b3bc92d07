#pragma once

#include "key.h"

#include <QComboBox>
#include <QList>
#include <QString>

class KeyModel;
class Settings;

// The drop-down of the user's secret keys, and "None", from which the signing key is chosen:
// in the key dock of the main window and in the settings dialog. It follows the key model.
class SignerBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SignerBox(KeyModel *keys, QWidget *parent = nullptr);

    // The chosen key's fingerprint; empty for None.
    QString fingerprint() const;
    void setFingerprint(const QString &fingerprint);

    // The key that signs as the settings say: the chosen one while it is a secret key of the
    // database, or, never chosen, the only secret key. Empty for none.
    static QString signer(const Settings &settings, const KeyModel *keys);
    static Core::Key signingKey(const Settings &settings, const KeyModel *keys);
    // The ticked keys, and the signing key as well when the settings encrypt to it: its
    // holder can read the message again. A signing key that cannot encrypt is left out.
    static QList<Core::Key> recipients(const QList<Core::Key> &ticked, const Settings &settings, const KeyModel *keys);

signals:
    // The user picked an entry.
    void chosen(const QString &fingerprint);

private:
    void fill();

    KeyModel *model;
    QString wanted; // kept across listings, also while the key is not listed yet
};
