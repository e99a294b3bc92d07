#pragma once

#include "key.h"

#include <QWidget>

class AppServices;
class QComboBox;
class QPushButton;

// The key details' part where the user says how far they trust the key's owner to check
// other people's keys before certifying them: the level and Set, with a line on what each
// level means as its tool tip. It follows the key model, so the level shown is GnuPG's.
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
    QPushButton *setButton;
};
