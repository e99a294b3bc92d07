/*
 * Swaps characters that are invisible or reorder text for printable escapes. One predicate serves
 * both the test and the rewrite, so the two cannot disagree.
 */
#include "visibletext.h"

namespace Core {

namespace {

bool hidden(char16_t c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    switch (c) {
    case 0x061c: // Arabic letter mark
    case 0x200e: // left-to-right mark
    case 0x200f: // right-to-left mark
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        break;
    }
    // Embeddings and overrides (U+202A..U+202E), isolates (U+2066..U+2069).
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool hasHiddenCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (hidden(c.unicode()))
            return true;
    }
    return false;
}

QString visibleText(const QString &text)
{
    if (!hasHiddenCharacters(text))
        return text;
    QString shown;
    shown.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (hidden(c.unicode()))
            shown +=
                QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace Core
