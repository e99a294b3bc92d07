#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

class AppServices;
class KeyModel;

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
    // Shows the signing key the settings name as they change, and stores a pick at once.
    void followSigningKey(AppServices &services);

signals:
    // The user picked an entry.
    void chosen(const QString &fingerprint);

private:
    void fill();

    KeyModel *model;
    QString wanted; // kept across listings, also while the key is not listed yet
    // What the box lists after None: thousands of secret keys are not added anew after every
    // listing that left them as they were.
    QStringList shownFingerprints;
    QStringList shownTexts;
};
