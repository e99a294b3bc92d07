/*
 * Keeps a marked block with the cache times at the top of the engine home's gpg-agent.conf,
 * followed by the other lines in their order. setCacheTime reads the old text, has withCacheTime
 * rebuild it and writes only a changed result; after a successful write the engine is told to
 * forget its passphrases.
 */
#include "agentconf.h"

#include "engine.h"
#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace Core {

namespace AgentConf {

namespace {

const QByteArray Begin("# sealpad: the passphrase cache, as set in the program's settings");
const QByteArray End("# sealpad: end");

} // namespace

QByteArray withCacheTime(const QByteArray &conf, int minutes)
{
    QList<QByteArray> kept;
    bool inside = false;
    for (const QByteArray &line : conf.split('\n')) {
        if (line.trimmed() == Begin)
            inside = true;
        else if (line.trimmed() == End && inside)
            inside = false;
        else if (!inside)
            kept.append(line);
    }
    // Splitting text that ends in a newline yields an empty last piece; kept, it would add a blank
    // line on every save.
    while (!kept.isEmpty() && kept.last().isEmpty())
        kept.removeLast();
    // 5 minutes become 300 seconds; a negative value counts as 0.
    const QByteArray seconds = QByteArray::number(qMax(0, minutes) * 60);
    QByteArray result = Begin + "\ndefault-cache-ttl " + seconds + "\nmax-cache-ttl " + seconds + '\n' + End + '\n';
    for (const QByteArray &line : std::as_const(kept))
        result += line + '\n';
    return result;
}

bool setCacheTime(const Engine &engine, int minutes, QString *error)
{
    // This failure leaves error untouched.
    if (engine.homeState() != Engine::HomeUsable)
        return false;
    const QString fileName = engine.homeDir + QStringLiteral("/gpg-agent.conf");
    QByteArray old;
    QString readError;
    if (QFileInfo::exists(fileName) && !SafeFile::read(fileName, &old, &readError, 1024 * 1024)) {
        if (error)
            *error = readError;
        return false;
    }
    const QByteArray conf = withCacheTime(old, minutes);
    if (conf == old)
        return true;
    if (!SafeFile::write(fileName, conf, error, true))
        return false;
    engine.forgetPassphrases();
    return true;
}

} // namespace AgentConf

} // namespace Core
