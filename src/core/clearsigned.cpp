/*
 * Finds the clear-signed block whose content is what GnuPG checked. locateSigned cuts the text
 * into lines, reads a block from each BEGIN line in turn and compares its content with GnuPG's
 * output, both normalised the same way. The first match gives the offsets and the unsigned lines;
 * without one, the default layout with `located` false is returned.
 */
#include "clearsigned.h"

#include <QList>
#include <QRegularExpression>

namespace Core {

namespace {

// Views into the text, which outlives them: a long text is not copied line by line.
struct Line
{
    qsizetype from;   // in the text
    // With CRLF line ends the '\r' still lies before this offset, though `text` leaves it out.
    qsizetype to;     // before its line end
    QStringView text; // without trailing blanks
};

QStringView withoutTrailingBlanks(QStringView line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == QLatin1Char(' ') || line[end - 1] == QLatin1Char('\t') ||
                       line[end - 1] == QLatin1Char('\r')))
        --end;
    return line.first(end);
}

QList<Line> splitLines(const QString &text)
{
    QList<Line> lines;
    qsizetype from = 0;
    // With <=, a text that ends in '\n' yields a last empty line: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    while (from <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        lines.append(Line{from, end, withoutTrailingBlanks(QStringView(text).mid(from, end - from))});
        from = end + 1;
    }
    return lines;
}

// GnuPG ignores trailing blanks of the signed lines and ends its output with a line end.
QString normalised(const QList<QStringView> &lines)
{
    qsizetype count = lines.size();
    // Empty lines at the end are dropped on both sides of the comparison, so "a\n\n" equals "a";
    // those at the start or in the middle count.
    while (count > 0 && lines.at(count - 1).isEmpty())
        --count;
    QString joined;
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            joined += QLatin1Char('\n');
        joined += lines.at(i);
    }
    return joined;
}

QString normalised(const QString &content)
{
    QList<QStringView> views;
    for (const Line &line : splitLines(content))
        views.append(line.text);
    return normalised(views);
}

bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

SignedLayout locateSigned(const QString &text, const QString &signedContent)
{
    static const QString begin = QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----");
    static const QString signatureBegin = QStringLiteral("-----BEGIN PGP SIGNATURE-----");
    static const QString signatureEnd = QStringLiteral("-----END PGP SIGNATURE-----");
    static const QRegularExpression header(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*: "));
    static const QRegularExpression radix64(QStringLiteral("^=?[A-Za-z0-9+/]*={0,2}$"));

    const QString wanted = normalised(signedContent);
    const QList<Line> lines = splitLines(text);
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (lines[i].text != begin)
            continue;
        SignedLayout layout;
        qsizetype j = i + 1;
        bool dashEscaped = true;
        // The cleartext's headers: only the hash names are checked by GnuPG.
        for (; j < n && !lines[j].text.isEmpty(); ++j) {
            if (lines[j].text.startsWith(QLatin1String("NotDashEscaped:")))
                dashEscaped = false;
            if (!lines[j].text.startsWith(QLatin1String("Hash: ")))
                layout.unsignedLines.append(lines[j].text.toString());
        }
        // Line j is the empty one that ends the headers. If the text ran out first, this is past n
        // and the check of k below drops the block.
        const qsizetype contentStart = j + 1;
        qsizetype k = contentStart;
        while (k < n && lines[k].text != signatureBegin)
            ++k;
        if (k >= n)
            continue;
        QList<QStringView> content;
        for (qsizetype c = contentStart; c < k; ++c) {
            const QStringView line = lines[c].text;
            // One escape is taken off, so "- -----BEGIN" is compared as "-----BEGIN".
            content.append(dashEscaped && line.startsWith(QLatin1String("- ")) ? line.mid(2) : line);
        }
        qsizetype m = k + 1;
        for (; m < n && header.match(lines[m].text).hasMatch(); ++m)
            layout.unsignedLines.append(lines[m].text.toString());
        for (; m < n && lines[m].text != signatureEnd; ++m) {
            // Empty lines and a checksum such as "=AbCd" match; a line with a space inside does
            // not and is reported.
            if (!radix64.match(lines[m].text).hasMatch())
                layout.unsignedLines.append(lines[m].text.toString());
        }
        // The layout is local to this pass, so the lines collected from a rejected block go with
        // it.
        if (m >= n || normalised(content) != wanted)
            continue;
        layout.located = true;
        if (contentStart < k) {
            layout.contentFrom = lines[contentStart].from;
            layout.contentTo = lines[k - 1].to;
        } else {
            // Nothing is signed: an empty range where the signature's BEGIN line starts.
            layout.contentFrom = layout.contentTo = lines[k].from;
        }
        const qsizetype blockFrom = lines[i].from;
        const qsizetype blockTo = lines[m].to;
        layout.textOutside = !isBlank(QStringView(text).first(blockFrom)) || !isBlank(QStringView(text).mid(blockTo));
        return layout;
    }
    return SignedLayout();
}

} // namespace Core
