/*
 * Keeps the key server line in dirmngr.conf and ends the daemon when the file changes. configure()
 * reads the file, drops earlier keyserver lines, appends the new one and replaces the file only if
 * the content differs. The server text is written as it stands, so it must have passed
 * isServerAddress() first.
 */
#include "dirmngr.h"

#include "engine.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <atomic>
#include <mutex>

namespace Core {

namespace {

std::atomic<bool> used{false};
std::mutex fileMutex;

bool ownedLine(const QByteArray &line)
{
    const QByteArray option = line.trimmed().split(' ').value(0).split('\t').value(0);
    return option == "keyserver";
}

} // namespace

bool Dirmngr::isServerAddress(const QString &server)
{
    if (server.isEmpty() || server.contains(QLatin1Char('\n')) || server.contains(QLatin1Char('\r')) ||
        server.contains(QLatin1Char(' ')))
        return false;
    const QUrl url(server, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("hkp") || scheme == QLatin1String("hkps") || scheme == QLatin1String("http") ||
            scheme == QLatin1String("https"));
}

bool Dirmngr::configure(const Engine &engine, const QString &server, QString *problem)
{
    // Set before anything can fail: wasUsed() is true even after a failed write.
    used = true;
    std::lock_guard<std::mutex> lock(fileMutex);
    engine.prepareHome();
    const QString path = engine.homeDir + QStringLiteral("/dirmngr.conf");
    QByteArray before;
    QFile current(path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            *problem = current.errorString();
            return false;
        }
        before = current.read(1024 * 1024);
        current.close();
    }
    QByteArray after;
    // A file ending in a line break yields an empty last piece; kept, it would add a blank line on
    // every change.
    QList<QByteArray> lines = before.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray &line : lines) {
        if (!ownedLine(line))
            after += line + '\n';
    }
    after += "keyserver " + server.toUtf8() + '\n';
    if (after == before)
        return true;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(after) != after.size() || !file.commit()) {
        *problem = file.errorString();
        return false;
    }
    // Only after the commit, so that the next daemon reads the new file.
    stop(engine);
    return true;
}

void Dirmngr::stop(const Engine &engine)
{
    engine.stopDirmngr();
}

bool Dirmngr::wasUsed()
{
    return used.load();
}

} // namespace Core
