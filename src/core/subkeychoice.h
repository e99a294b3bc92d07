#pragma once

#include "key.h"

#include <QList>

namespace Core {

// Which part of a key GnuPG 2.2 takes for a kind of work: the newest subkey that can do it
// and is usable (not revoked, expired, disabled or invalid), the primary key only when no
// subkey can. -1 when no part can.
namespace SubkeyChoice {

enum Use { Encryption, Signing };

int chosen(const QList<Subkey> &subkeys, Use use);

} // namespace SubkeyChoice

} // namespace Core
