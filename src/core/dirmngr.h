#pragma once

#include <QString>

namespace Core {

struct Engine;

// GnuPG's network daemon for the key database: gpg starts it on the first key server
// operation. The program owns one line of keydb/dirmngr.conf, the key server; the user's
// other lines (a proxy, timeouts) stay as they are.
class Dirmngr
{
public:
    // hkp://, hkps://, http:// or https:// with a host, and nothing that could end the line.
    static bool isServerAddress(const QString &server);
    // Writes `server` into dirmngr.conf. A dirmngr already running is stopped when the line
    // changes, so that the next operation starts one that reads it. False, with the reason,
    // when the file cannot be written.
    static bool configure(const Engine &engine, const QString &server, QString *problem);
    // Ends a dirmngr serving the key database; it has no state worth keeping, and a host it
    // once found dead it would refuse for an hour.
    static void stop(const Engine &engine);
    // A key server operation ran in this process (and may have left a dirmngr running).
    static bool wasUsed();
};

} // namespace Core
