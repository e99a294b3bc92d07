#pragma once

#include <QString>

class QTextStream;

namespace Core {

// What a user runs on a new machine to know the folder works there: in a temporary key
// database, one line per step on `out`, from the versions and paths of the libraries and the
// GnuPG in use to a key generated, a text encrypted, decrypted, signed and verified with it,
// the agent stopped and the database removed. A folder that carries its own GnuPG also fails
// when GnuPG or its agent is not the folder's. Returns 0 when every step passed, else 1 after
// naming the step that failed.
int selfCheck(const QString &folder, QTextStream &out);

} // namespace Core
