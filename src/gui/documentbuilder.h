#pragma once

#include <QString>
#include <QTextCursor>

class QTextDocument;

// Fills a new document with a text slice by slice, lines longer than TextSwap::LongLine cut
// into blocks of TextSwap::CutPiece characters marked ContinuedLine. It touches nothing but the
// document, which has no layout yet, so it may run on a worker thread; each slice also makes
// the line layouts of its blocks, which the editor would otherwise make for the whole text on
// the GUI thread when the document is set into it. The fill is one edit of the document, so
// that the cursor it writes with never asks a line layout where it stands.
class DocumentBuilder
{
public:
    // On a worker, the fill is one edit and makes the layouts; in the editor, each slice is an
    // edit of its own that the editor's layout takes in, and the editor makes the layouts.
    enum class Target { Worker, Editor };
    DocumentBuilder(const QString &text, QTextDocument *document, Target target);

    bool atEnd() const { return offset >= buffer.size(); }
    // Characters of the text in the document.
    qsizetype done() const { return offset; }
    qsizetype total() const { return buffer.size(); }
    bool hasCutLines() const { return cut; }
    // The last slice also ends the edit: the document may go to another thread then.
    void fillSlice();

    // The user state of a block that goes on the line of the block before it.
    static constexpr int ContinuedLine = 0x5ea1;

private:
    void startLine(qsizetype at);
    qsizetype cutAfter(qsizetype at) const;

    QString buffer;
    QTextDocument *doc;
    QTextCursor cursor;
    bool onWorker;
    qsizetype offset = 0;
    // The line the fill is in: where its line end is and where the next line starts, and the
    // next cut when the line is long.
    qsizetype lineEnd = 0;
    qsizetype nextLine = 0;
    qsizetype nextCut = 0;
    bool longLine = false;
    bool cut = false;
};
