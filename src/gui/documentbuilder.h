#pragma once

#include <QString>

class QTextDocument;

// Fills a new document with a text slice by slice, lines longer than TextSwap::LongLine cut
// into blocks of TextSwap::CutPiece characters marked ContinuedLine. It touches nothing but the
// document, which has no layout yet, so it may run on a worker thread; each slice also makes
// the line layouts of its blocks, which the editor would otherwise make for the whole text on
// the GUI thread when the document is set into it.
class DocumentBuilder
{
public:
    DocumentBuilder(const QString &text, QTextDocument *document);

    bool atEnd() const { return offset >= buffer.size(); }
    // Characters of the text in the document.
    qsizetype done() const { return offset; }
    qsizetype total() const { return buffer.size(); }
    bool hasCutLines() const { return cut; }
    void fillSlice();

    // The user state of a block that goes on the line of the block before it.
    static constexpr int ContinuedLine = 0x5ea1;

private:
    void startLine(qsizetype at);
    qsizetype cutAfter(qsizetype at) const;

    QString buffer;
    QTextDocument *doc;
    qsizetype offset = 0;
    // The line the fill is in: where its line end is and where the next line starts, and the
    // next cut when the line is long.
    qsizetype lineEnd = 0;
    qsizetype nextLine = 0;
    qsizetype nextCut = 0;
    bool longLine = false;
    bool cut = false;
};
