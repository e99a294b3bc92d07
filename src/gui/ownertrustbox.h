#pragma once

#include "key.h"

#include <QWidget>

class AppServices;
class QComboBox;
class QLabel;
class QPushButton;

// The key details' part where the user says how far they trust the key's owner to check
// other people's keys before certifying them: the level, Set, and one line on what the level
// means. It follows the key model, so the level shown is the one GnuPG has.
class OwnerTrustBox : public QWidget
{
    Q_OBJECT

public:
    OwnerTrustBox(AppServices &services, const Core::Key &key, QWidget *parent = nullptr);

    Core::Validity shownTrust() const;

signals:
    // GnuPG's owner trust of the key, as listed anew.
    void trustChanged(Core::Validity trust);

private:
    void showKey(const Core::Key &key);
    void updateMeaning();
    void apply();

    AppServices &shared;
    Core::Key key;
    QComboBox *levelCombo;
    QLabel *meaningLabel;
    QPushButton *setButton;
};
