#pragma once

#include "engine.h"
#include "signingpolicy.h"

#include <QObject>
#include <QSet>
#include <QString>

class KeyModel;
class PassphrasePrompt;
class Settings;

// What the windows of one run share: the engine on the key database, the passphrase prompt,
// the one key model, the one settings instance and the folder of the icons. main() builds it
// before the first window and it outlives every window; a test builds one on its folder.
class AppServices : public QObject
{
    Q_OBJECT

public:
    // The engine, key database, settings file and icons of the portable folder `folder`.
    explicit AppServices(const QString &folder, QObject *parent = nullptr);
    ~AppServices() override;

    const Core::Engine &engine() const { return gpg; }
    PassphrasePrompt *prompt() const { return passphrasePrompt; }
    KeyModel *keys() const { return keyModel; }
    Settings &settings() const { return *store; }
    const QString &iconPath() const { return icons; }
    // Which key signs and who else is a recipient, as the settings say now.
    SigningPolicy signing() const { return SigningPolicy(*store, keyModel); }

    // No agent, and no passphrase it caches, outlives the program: the agent is stopped when
    // the application quits.
    void stopAgentAtQuit();

    // The keys the user has been told are not certified, before encrypting to them, in this run.
    QSet<QString> &uncertifiedTold() { return toldUncertified; }

private:
    Core::Engine gpg;
    QString icons;
    Settings *store;
    PassphrasePrompt *passphrasePrompt;
    KeyModel *keyModel;
    QSet<QString> toldUncertified;
};
