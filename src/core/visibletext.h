#pragma once

#include <QString>

namespace Core {

// A text from a key or a message as it may be shown: control characters (C0 with ESC, BEL
// and line breaks, DEL, C1), the bidirectional controls that reorder what follows and the
// Unicode line and paragraph separators are replaced by their \uXXXX escape, so that a user
// id cannot hide, reorder or break what the user reads. Every view of a user id goes through
// it; the texts are still to be shown as plain text.
QString visibleText(const QString &text);

// True when visibleText would change the text.
bool hasHiddenCharacters(const QString &text);

} // namespace Core
