#include "documentbuilder.h"

#include "textswap.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

bool isLineBreak(QChar c)
{
    // What QTextCursor::insertText makes a new block of.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

} // namespace

DocumentBuilder::DocumentBuilder(const QString &text, QTextDocument *document, Target target)
    : buffer(text), doc(document), onWorker(target == Target::Worker)
{
    if (onWorker) {
        cursor = QTextCursor(document);
        cursor.beginEditBlock();
    }
}

// Where the next cut of a long line goes: CutPiece on, never inside a surrogate pair.
qsizetype DocumentBuilder::cutAfter(qsizetype at) const
{
    qsizetype next = at + TextSwap::CutPiece;
    if (next < buffer.size() && buffer.at(next - 1).isHighSurrogate())
        --next;
    return next;
}

void DocumentBuilder::startLine(qsizetype at)
{
    qsizetype i = at;
    while (i < buffer.size() && !isLineBreak(buffer.at(i)))
        ++i;
    lineEnd = i;
    if (i == buffer.size())
        nextLine = buffer.size() + 1;
    else if (buffer.at(i) == QLatin1Char('\r') && i + 1 < buffer.size() && buffer.at(i + 1) == QLatin1Char('\n'))
        nextLine = i + 2;
    else
        nextLine = i + 1;
    longLine = lineEnd - at > TextSwap::LongLine;
    nextCut = cutAfter(at);
}

void DocumentBuilder::fillSlice()
{
    qsizetype stop = qMin(offset + TextSwap::WriteSliceSize, buffer.size());
    // Never between the two halves of a surrogate pair, nor of a CR LF line end.
    if (stop < buffer.size() && (buffer.at(stop - 1).isHighSurrogate() || buffer.at(stop - 1) == QLatin1Char('\r')))
        --stop;
    QString chunk;
    chunk.reserve(stop - offset + (stop - offset) / TextSwap::CutPiece + 1);
    QList<qsizetype> cuts;
    while (offset < stop) {
        if (offset == nextLine)
            startLine(offset);
        qsizetype runEnd;
        if (!longLine) {
            // Short lines go in together.
            runEnd = qMin(stop, nextLine);
            while (runEnd == nextLine && runEnd < stop) {
                startLine(runEnd);
                if (longLine)
                    break;
                runEnd = qMin(stop, nextLine);
            }
        } else {
            if (offset == nextCut && nextCut < lineEnd) {
                chunk += QLatin1Char('\n');
                cuts.append(chunk.size());
                nextCut = cutAfter(offset);
            }
            runEnd = qMin(stop, nextCut < lineEnd ? nextCut : nextLine);
        }
        if (runEnd > offset) {
            // One document character per line end, so that the cuts' offsets are positions.
            const qsizetype from = chunk.size();
            chunk += QStringView(buffer).sliced(offset, runEnd - offset);
            if (QStringView(chunk).sliced(from).contains(QLatin1String("\r\n")))
                chunk.replace(from, chunk.size() - from,
                              chunk.mid(from).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
        offset = runEnd;
    }
    if (!onWorker) {
        cursor = QTextCursor(doc);
        cursor.movePosition(QTextCursor::End);
    }
    const int start = cursor.position();
    cursor.insertText(chunk);
    for (const qsizetype at : std::as_const(cuts))
        doc->findBlock(start + int(at)).setUserState(ContinuedLine);
    cut = cut || !cuts.isEmpty();
    if (!onWorker) {
        cursor = QTextCursor();
        return;
    }
    // Only makes the objects; nothing is laid out until the editor shows the block.
    for (QTextBlock block = doc->findBlock(start); block.isValid(); block = block.next())
        block.layout();
    if (atEnd()) {
        cursor.endEditBlock();
        cursor = QTextCursor();
    }
}
