#include "mimeparser.h"

#include "boundaryfinder.h"

#include <QByteArrayView>

#include <cstring>
#include <vector>

namespace {

bool isTrimmable(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A piece of a header line as a string: cut at its first zero byte, then trimmed of the six
// ASCII white-space bytes only (the toolkit's trimming would also take Latin-1 NBSP and NEL).
QString headerString(QByteArrayView piece)
{
    const qsizetype nul = piece.indexOf('\0');
    if (nul >= 0)
        piece = piece.first(nul);
    qsizetype begin = 0;
    qsizetype end = piece.size();
    while (begin < end && isTrimmable(piece[begin]))
        ++begin;
    while (end > begin && isTrimmable(piece[end - 1]))
        --end;
    return QString::fromLatin1(piece.sliced(begin, end - begin));
}

// The first piece of `text` split at `sep`, and the second one; the second is empty when
// `sep` does not occur.
void firstTwoPieces(QByteArrayView text, char sep, QByteArrayView &first, QByteArrayView &second)
{
    const qsizetype at = text.indexOf(sep);
    if (at < 0) {
        first = text;
        second = QByteArrayView();
        return;
    }
    first = text.first(at);
    const QByteArrayView rest = text.sliced(at + 1);
    const qsizetype next = rest.indexOf(sep);
    second = next < 0 ? rest : rest.first(next);
}

HeaderField parseHeaderLine(QByteArrayView line)
{
    HeaderField field;
    QByteArrayView name;
    QByteArrayView content;
    firstTwoPieces(line, ':', name, content);
    field.name = headerString(name);
    qsizetype semicolon = content.indexOf(';');
    if (semicolon < 0) {
        field.value = headerString(content);
        return field;
    }
    field.value = headerString(content.first(semicolon));
    while (semicolon >= 0) {
        const QByteArrayView rest = content.sliced(semicolon + 1);
        const qsizetype next = rest.indexOf(';');
        const QByteArrayView param = next < 0 ? rest : rest.first(next);
        QByteArrayView key;
        QByteArrayView value;
        firstTwoPieces(param, '=', key, value);
        field.params.insert(headerString(key), headerString(value));
        semicolon = next < 0 ? -1 : semicolon + 1 + next;
    }
    return field;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool isMultipartMixed(const QByteArray &message)
{
    return message.startsWith("Content-Type: multipart/mixed;");
}

QList<HeaderField> parseHeaderBlock(const QByteArray &block)
{
    // A line feed followed by a space continues the previous line; a tab does not.
    QByteArray unfolded;
    unfolded.reserve(block.size());
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (block[i] == '\n' && i + 1 < block.size() && block[i + 1] == ' ') {
            unfolded.append(' ');
            ++i;
        } else {
            unfolded.append(block[i]);
        }
    }

    QList<HeaderField> header;
    const QByteArrayView text(unfolded);
    qsizetype start = 0;
    while (true) {
        const qsizetype lf = text.indexOf('\n', start);
        header.append(parseHeaderLine(lf < 0 ? text.sliced(start) : text.sliced(start, lf - start)));
        if (lf < 0)
            break;
        start = lf + 1;
    }
    return header;
}

QString fieldValue(const QList<HeaderField> &header, const QString &name)
{
    for (const HeaderField &field : header) {
        if (field.name == name)
            return field.value;
    }
    return QString();
}

void decodeQuotedPrintable(const QByteArray &in, QByteArray &out)
{
    // The output is never longer than the input: decode into place, copying the runs between
    // equals signs whole. `out` may be `in` itself: writing never overtakes reading.
    out.resize(in.size());
    char *const begin = out.data();
    const char *src = in.constData();
    char *dst = begin;
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        const void *sign = std::memchr(src + i, '=', size_t(n - i));
        const qsizetype run = sign ? static_cast<const char *>(sign) - (src + i) : n - i;
        if (dst != src + i)
            std::memmove(dst, src + i, size_t(run));
        dst += run;
        i += run;
        if (i >= n)
            break;
        // src[i] is an equals sign.
        if (n - i < 3) {
            // Fewer than two bytes follow: the sign goes, even before a final line feed.
            ++i;
            continue;
        }
        if (src[i + 1] == '\n') {
            i += 2;
        } else if (src[i + 1] == '\r' && src[i + 2] == '\n') {
            i += 3;
        } else {
            const int high = hexDigit(src[i + 1]);
            const int low = hexDigit(src[i + 2]);
            if (high >= 0 && low >= 0) {
                *dst++ = char(high << 4 | low);
                i += 3;
            } else {
                ++i;
            }
        }
    }
    out.truncate(dst - begin);
}

MimeParser::MimeParser(const QByteArray &message)
{
    const QByteArrayView text(message);
    static const QByteArrayView BoundaryParam("boundary=\"");
    const qsizetype param = text.indexOf(BoundaryParam);
    if (param < 0)
        return;
    const qsizetype boundaryStart = param + BoundaryParam.size();
    const qsizetype closingQuote = text.indexOf(QByteArrayView("\"\n"), boundaryStart);
    if (closingQuote <= boundaryStart)
        return;
    const QByteArrayView boundary = text.sliced(boundaryStart, closingQuote - boundaryStart);
    const BoundaryFinder finder(boundary);

    // Each occurrence is searched for once: the one that ends a body starts the next part.
    qsizetype occurrence = finder.indexIn(text, closingQuote);
    while (occurrence >= 0) {
        const qsizetype afterBoundary = occurrence + boundary.size();
        if (text.sliced(afterBoundary).startsWith("--"))
            break;
        const qsizetype headerStart = afterBoundary + 1;
        if (headerStart >= text.size())
            break;
        const qsizetype blank = text.indexOf(QByteArrayView("\n\n"), headerStart);
        if (blank < 0)
            break;

        MessagePart part;
        part.header = parseHeaderBlock(message.sliced(headerStart, blank - headerStart));
        const qsizetype bodyStart = blank + 2;
        const qsizetype next = finder.indexIn(text, blank);
        if (next < 0) {
            part.body = message.sliced(bodyStart);
        } else if (next > bodyStart) {
            // Searching back from the boundary stops at the blank line's second line feed at the latest.
            const qsizetype lastLf = text.lastIndexOf('\n', next - 1);
            if (lastLf > bodyStart - 1)
                part.body = message.sliced(bodyStart, lastLf - bodyStart);
        }
        messageParts.append(part);
        occurrence = next;
    }
}
