/*
 * Turns HTML into plain text in one loop over the input, with the position, the output and a
 * pending-space flag as its state. At a "<" the loop skips a comment, a tag or a whole element
 * such as a script, and some tags leave a line break or a space behind. White space only sets the
 * flag, and the space is written when the next visible character arrives. An "&" goes to
 * readReference(), which appends the character itself or leaves the text to be copied as it
 * stands.
 */
#include "htmltext.h"

#include <QStringView>

namespace {

// A non-breaking space is not in this set, so it is copied as text and never collapsed.
bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\f');
}

// The comparison is exact, so the caller passes the name in lower case.
bool isBlockTag(QStringView name)
{
    static const char *const blocks[] = {"p",          "div", "tr", "li",    "h1",  "h2", "h3", "h4", "h5",     "h6",
                                         "blockquote", "ul",  "ol", "table", "pre", "hr", "dd", "dt", "address"};
    for (const char *block : blocks) {
        if (name == QLatin1String(block))
            return true;
    }
    return false;
}

// Ends the current line at most once: trailing spaces go first, and nothing is added to empty
// output or after an existing break. "</p><p>" therefore gives one line break, not two.
void lineBreak(QString &out)
{
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
        out.append(QLatin1Char('\n'));
}

// A character reference at `at` ("&"); appends what it stands for and returns its length, or
// 0 when it is none. Names longer than a few letters are not looked for.
qsizetype readReference(QStringView html, qsizetype at, QString &out)
{
    // The search window is 12 characters with the "&" included, which keeps the cost of a stray
    // "&" constant. An index below 2 covers both a missing semicolon (-1) and the empty "&;" (1).
    const qsizetype semicolon = html.sliced(at).first(qMin<qsizetype>(12, html.size() - at)).indexOf(QLatin1Char(';'));
    if (semicolon < 2)
        return 0;
    const QStringView name = html.sliced(at + 1, semicolon - 1);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // For "&#x41;" the name is "#x41": two characters are dropped, "41" is read in base 16 as
        // 65, "A" is appended and 6 is returned. "&#65;" drops one character and is read in base
        // 10.
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Without valid digits, as in "&#;", nothing is appended and the text stays literal.
        if (!ok)
            return 0;
        // A reference to a control character, a surrogate or beyond Unicode stands for U+FFFD.
        const bool valid =
            code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && (code >= 0x20 || code == '\n' || code == '\t');
        const char32_t ch = valid ? char32_t(code) : char32_t(0xFFFD);
        out.append(QString::fromUcs4(&ch, 1));
        return semicolon + 1;
    }
    static const struct
    {
        const char *name;
        char16_t ch;
    } entities[] = {{"amp", u'&'},       {"lt", u'<'},          {"gt", u'>'},         {"quot", u'"'},
                    {"apos", u'\''},     {"nbsp", u'\u00a0'},   {"copy", u'\u00a9'},  {"reg", u'\u00ae'},
                    {"euro", u'\u20ac'}, {"hellip", u'\u2026'}, {"ndash", u'\u2013'}, {"mdash", u'\u2014'}};
    for (const auto &entity : entities) {
        // Names are case-sensitive and must match whole.
        if (name == QLatin1String(entity.name)) {
            out.append(QChar(entity.ch));
            return semicolon + 1;
        }
    }
    return 0;
}

} // namespace

QString HtmlText::toPlainText(const QString &html)
{
    const QStringView text(html);
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    bool pendingSpace = false;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char('<')) {
            if (text.sliced(i).startsWith(QLatin1String("<!--"))) {
                const qsizetype close = text.indexOf(QLatin1String("-->"), i + 4);
                if (close < 0)
                    break;
                // Continues after the three characters of "-->".
                i = close + 3;
                continue;
            }
            const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0)
                break;
            QStringView tag = text.sliced(i + 1, close - i - 1);
            const bool closing = tag.startsWith(QLatin1Char('/'));
            if (closing)
                tag = tag.sliced(1);
            qsizetype nameLength = 0;
            while (nameLength < tag.size() && tag[nameLength].isLetterOrNumber())
                ++nameLength;
            const QString name = tag.first(nameLength).toString().toLower();
            // Moves past the tag before it is handled, so every branch below can simply continue.
            i = close + 1;
            if (!closing && (name == QLatin1String("script") || name == QLatin1String("style") ||
                             name == QLatin1String("head") || name == QLatin1String("title"))) {
                // The content is skipped unparsed up to the end tag, so a "<" inside a script does
                // not count as a tag. The name is in lower case by now, hence the search that
                // ignores case. If no end tag follows, the rest of the text is dropped.
                const qsizetype end = text.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
                if (end < 0)
                    break;
                const qsizetype endClose = text.indexOf(QLatin1Char('>'), end);
                if (endClose < 0)
                    break;
                i = endClose + 1;
                continue;
            }
            // Unlike lineBreak(), this adds a break each time, so two in a row leave a blank line.
            if (name == QLatin1String("br")) {
                while (out.endsWith(QLatin1Char(' ')))
                    out.chop(1);
                out.append(QLatin1Char('\n'));
                pendingSpace = false;
            } else if (isBlockTag(name)) {
                lineBreak(out);
                pendingSpace = false;
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                // Only asks for a space, so "<td>a</td><td>b</td>" becomes "a b" although several
                // tags ask for one.
                pendingSpace = true;
            }
            continue;
        }
        if (isHtmlSpace(c)) {
            pendingSpace = true;
            ++i;
            continue;
        }
        // Writes one space for a whole run of white space, and none at the start of the text or of
        // a line.
        if (pendingSpace && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out.append(QLatin1Char(' '));
        pendingSpace = false;
        if (c == QLatin1Char('&')) {
            // On 0 nothing has been appended, and the "&" falls through to be copied like any
            // other character.
            const qsizetype length = readReference(text, i, out);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        out.append(c);
        ++i;
    }
    // Also reached by the breaks above, so text that was cut short ends in the same way:
    // "<p>a</p><p>b" gives "a", a break, "b" and a final break.
    lineBreak(out);
    return out;
}
