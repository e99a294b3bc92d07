#pragma once

#include <QByteArray>
#include <QString>

// Passphrases are overwritten where they are stored before their memory is given back. A
// fill() would detach a shared copy and overwrite only the new one: these write into the one
// buffer every copy shares (a line edit's text and the QString it hands out, say), then let go.
namespace Secrets {

void wipe(QString &text);
void wipe(QByteArray &bytes);

} // namespace Secrets
