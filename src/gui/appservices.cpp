#include "appservices.h"

#include "agentconf.h"
#include "dirmngr.h"
#include "icons.h"
#include "keymodel.h"
#include "passphraseprompt.h"
#include "settings.h"

#include <QApplication>

AppServices::AppServices(const QString &folder, QObject *parent)
    : QObject(parent), gpg(Core::Engine::inFolder(folder)), icons(folder + QStringLiteral("/icons/")),
      store(new Settings(folder + QStringLiteral("/conf/sealpad.ini"), this)),
      passphrasePrompt(new PassphrasePrompt(this)), keyModel(new KeyModel(gpg, icons, this))
{
    gpg.prepareHome();
    // Every window and dialog of the run shows the program's icon.
    QApplication::setWindowIcon(Icons::application(icons));
    // The agent outlives a program that was killed: its passphrases do not outlive the cache time.
    // The prompt keeps a passphrase no longer than the agent.
    Core::AgentConf::setCacheTime(gpg, store->passphraseCacheMinutes());
    passphrasePrompt->setKeepTime(std::chrono::minutes(store->passphraseCacheMinutes()));
    connect(store, &Settings::changed, this, [this](Settings::Entry entry) {
        if (entry == Settings::PassphraseCache) {
            Core::AgentConf::setCacheTime(gpg, store->passphraseCacheMinutes());
            passphrasePrompt->setKeepTime(std::chrono::minutes(store->passphraseCacheMinutes()));
        }
    });
}

AppServices::~AppServices() = default;

void AppServices::stopAgentAtQuit()
{
    const Core::Engine engine = gpg;
    connect(qApp, &QCoreApplication::aboutToQuit, this, [engine] { engine.stopAgent(); });
    // The key server commands leave a dirmngr running; nothing else starts one.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [engine] {
        if (Core::Dirmngr::wasUsed())
            Core::Dirmngr::stop(engine);
    });
}
