#include "subkeychoice.h"

namespace Core {

namespace SubkeyChoice {

namespace {

bool usable(const Subkey &part, Use use)
{
    const bool can = use == Encryption ? part.canEncrypt : part.canSign;
    return can && !part.revoked && !part.expired && !part.disabled && !part.invalid;
}

} // namespace

int chosen(const QList<Subkey> &subkeys, Use use)
{
    int best = -1;
    for (int i = 1; i < subkeys.size(); ++i) {
        // Of two made at the same second, GnuPG keeps the one it met first.
        if (usable(subkeys.at(i), use) && (best < 0 || subkeys.at(i).created > subkeys.at(best).created))
            best = i;
    }
    if (best < 0 && !subkeys.isEmpty() && usable(subkeys.at(0), use))
        best = 0;
    return best;
}

} // namespace SubkeyChoice

} // namespace Core
