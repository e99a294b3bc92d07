/*
 * Cuts a message into a tree of entities by recording offsets instead of copying text. parse
 * starts read on the whole message; read finds the header and the body range and hands a multipart
 * to split, which calls read on each part one level deeper. Each entity holds the same message
 * bytes, and its offsets count from the start of that message, not of its parent. Views cut from
 * these offsets must not outlive the message bytes.
 */
#include "mimeentity.h"

#include "boundaryfinder.h"
#include "mimedecoder.h"

namespace {

// The standard allows 70 characters; a little more is tolerated, a boundary of megabytes not.
constexpr qsizetype MaxBoundary = 200;

// The end of the text counts as a line end, so a delimiter on a last line without a line break is
// still found.
bool onlyPaddingToLineEnd(QByteArrayView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            return true;
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    }
    return true;
}

} // namespace

MimeEntity MimeEntity::parse(const QByteArray &message)
{
    MimeEntity entity;
    entity.message = message;
    entity.read(0, message.size(), 0);
    return entity;
}

QByteArrayView MimeEntity::body() const
{
    return QByteArrayView(message).sliced(bodyBegin, bodyEnd - bodyBegin);
}

QByteArray MimeEntity::decodedBody() const
{
    return MimeDecoder::decodeBody(body(), entityHeader.transferEncoding());
}

QByteArray MimeEntity::sentBytes() const
{
    if (wireForm)
        return decodedBody();
    return MimeDecoder::decodeTransfer(body(), entityHeader.transferEncoding());
}

QByteArrayView MimeEntity::raw() const
{
    return QByteArrayView(message).sliced(entityBegin, bodyEnd - entityBegin);
}

void MimeEntity::read(qsizetype begin, qsizetype end, int depth)
{
    const QByteArrayView text = QByteArrayView(message).sliced(begin, end - begin);
    entityBegin = begin;
    const qsizetype firstLf = text.indexOf('\n');
    // The first line decides for the whole entity; firstLf > 0 also keeps the index from reaching
    // -1.
    wireForm = firstLf > 0 && text[firstLf - 1] == '\r';
    qsizetype bodyStart = 0;
    const qsizetype headerEnd = MimeHeader::blockEnd(text, &bodyStart);
    entityHeader = MimeHeader::parse(text.first(headerEnd));
    bodyBegin = begin + bodyStart;
    bodyEnd = end;
    // The root has depth 0, so a multipart at depth 31 is still split and one at depth 32 stays
    // whole.
    if (entityHeader.mimeType().startsWith(QLatin1String("multipart/")) && depth < MaxDepth)
        split(depth);
}

void MimeEntity::split(int depth)
{
    const QByteArray boundary = entityHeader.boundary();
    if (boundary.isEmpty() || boundary.size() > MaxBoundary)
        return;
    multipart = true;
    const QByteArray delimiter = "--" + boundary;
    const BoundaryFinder finder(delimiter);
    // Cut at this entity's end but not at its start: positions found here stay message offsets,
    // and a nested multipart cannot match a delimiter beyond its own range.
    const QByteArrayView text = QByteArrayView(message).first(bodyEnd);

    // A delimiter line starts a line and has nothing after the boundary but "--" (the closing
    // one) or white space; the line break before it belongs to it.
    const auto findDelimiter = [&](qsizetype from) {
        while (from < bodyEnd) {
            const qsizetype at = finder.indexIn(text, from);
            if (at < 0)
                return qsizetype(-1);
            const qsizetype after = at + delimiter.size();
            if ((at == bodyBegin || text[at - 1] == '\n') &&
                (text.sliced(after).startsWith("--") || onlyPaddingToLineEnd(text, after)))
                return at;
            // A match in mid-line or in a longer word is passed over: with boundary "b", the line
            // "--bc" is content.
            from = at + 1;
        }
        return qsizetype(-1);
    };

    qsizetype at = findDelimiter(bodyBegin);
    while (at >= 0) {
        const qsizetype after = at + delimiter.size();
        if (text.sliced(after).startsWith("--"))
            break;
        const qsizetype lineEnd = text.indexOf('\n', after);
        if (lineEnd < 0)
            break;
        const qsizetype partStart = lineEnd + 1;
        const qsizetype next = findDelimiter(partStart);
        qsizetype partEnd = bodyEnd;
        if (next >= 0) {
            // For "hi", CRLF, "--b" the LF goes here and the CR below, leaving "hi". With two
            // delimiter lines in a row, next equals partStart and this lands one before it; qMax
            // then makes the part empty instead of negative in length.
            partEnd = next - 1;
            if (partEnd > partStart && text[partEnd - 1] == '\r')
                --partEnd;
            partEnd = qMax(partEnd, partStart);
        }
        MimeEntity child;
        child.message = message;
        child.read(partStart, partEnd, depth + 1);
        parts.append(std::move(child));
        at = next;
    }
}
