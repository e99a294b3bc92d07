#pragma once

#include <QString>

namespace Core {

struct Engine;

// The key database's gpg-agent.conf: how long the agent keeps a passphrase. The agent outlives
// a program that was killed, and with it every passphrase it caches: a short cache time bounds
// that. The program's lines stand between its own comment lines at the top of the file; every
// other line is the user's and stays as it is (a line of theirs for the same option comes
// later and wins).
namespace AgentConf {

// Writes `minutes` (0: the agent keeps no passphrase) and, when the file changed, has a running
// agent read it again. False with the reason in `error` when the file cannot be written.
bool setCacheTime(const Engine &engine, int minutes, QString *error = nullptr);

// The file's text with the program's lines for `minutes` in place of any it held before.
QByteArray withCacheTime(const QByteArray &conf, int minutes);

} // namespace AgentConf

} // namespace Core
