#pragma once

#include <QString>
#include <QStringList>

namespace Core {

// Where the part GnuPG checked stands in a clear-signed text. GnuPG says what it checked (the
// signed content it writes out), not where that stood: the text is read here strictly, as a
// clear-signed block must look, and a block counts only when its content is what GnuPG
// checked. Whatever else the text holds is not covered by the signature.
struct SignedLayout
{
    bool located = false;      // a block of the text holds exactly the content GnuPG checked
    qsizetype contentFrom = 0; // the signed lines of that block, in characters of the text
    qsizetype contentTo = 0;
    bool textOutside = false; // more than blanks before or after the block
    // Lines of the block that the signature does not cover: armour headers (but the hash
    // names GnuPG checks) and anything that is not the signature's radix-64.
    QStringList unsignedLines;

    bool unsignedParts() const { return !located || textOutside || !unsignedLines.isEmpty(); }
};

// `signedContent`: GnuPG's output of the verification of `text`.
SignedLayout locateSigned(const QString &text, const QString &signedContent);

} // namespace Core
