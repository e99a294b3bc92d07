#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

// Reads and replaces the text of a plain-text editor in slices, one per turn of the event
// loop, so that the window keeps working with texts of many megabytes. A small text goes in
// one step. The editor is read-only while a swap runs. A replaced text goes into a new
// document; the one before is kept, with its own undo history, until the next replacement, so
// that Undo can bring it back.
//
// The toolkit lays out a line as a whole, and the time it takes grows faster than the line:
// a line of a million characters would hold the window for minutes. A line longer than
// LongLine is therefore shown cut into lines of CutPiece characters. Reading joins the pieces
// again, so the text is exactly the one that went in; such a document stays read-only, since
// an edit at a cut could not tell whether it meant a line break.
class TextSwap : public QObject
{
    Q_OBJECT

public:
    explicit TextSwap(QPlainTextEdit *edit);
    ~TextSwap() override;

    bool isBusy() const { return holds > 0; }
    // The editor's text, character for character: no-break spaces and line separators stay,
    // blocks end in LF, cut lines are whole again.
    void read(std::function<void(const QString &)> done);
    // Replaces the text by `text` in a new document. `cancelled` runs instead of `done` when
    // cancel() stops it; the document before is back in the editor then.
    void replace(const QString &text, std::function<void()> done, std::function<void()> cancelled = {});
    void cancel();
    // Work that ends in a replacement (a file read on a worker): the editor is busy meanwhile.
    void hold();
    void release();
    // The document before the latest replacement is there to come back.
    bool canRestore() const;
    // Puts the document before the latest replacement back into the editor; the replacing one
    // goes.
    void restore();
    // The editor's document shows lines cut at CutPiece.
    bool hasCutLines() const;
    static bool isCut(const QTextDocument *doc);
    // The block goes on the line of the block before it: a cut, not a line break, lies between them.
    static bool continuesLine(const QTextBlock &block);
    // The text between two positions of an editor's document, cut lines whole (a copy of a
    // selection).
    static QString textBetween(const QTextDocument *doc, int from, int to);
    // The first line of `text` longer than LongLine starts at the returned index, or -1.
    static qsizetype findLongLine(QStringView text);

    // Texts up to this many characters are handled at once.
    static constexpr qsizetype SliceSize = 256 * 1024;
    // Inserting costs more than reading, and each insertion may also have the document copy
    // its whole buffer as it grows: smaller slices keep the sum of both short.
    static constexpr qsizetype WriteSliceSize = 96 * 1024;
    // Laying out a line of 10,000 characters without spaces takes about 20 ms, one of 30,000
    // about 220 ms and one of 100,000 about 1.8 s.
    static constexpr qsizetype LongLine = 10000;
    static constexpr qsizetype CutPiece = 4096;

signals:
    void busyChanged(bool busy);
    // Characters in the editor of those of a replacement.
    void progress(qint64 done, qint64 total);

private:
    void readSlice();
    void writeSlice();
    void startLine(qsizetype at);
    qsizetype cutAfter(qsizetype at) const;
    void finishWrite();
    void disposePrior();
    void begin();
    void end();
    void appendBlocks(qsizetype stop);
    static void dispose(QTextDocument *doc);

    QPlainTextEdit *edit;
    int holds = 0;
    QString buffer;
    qsizetype offset = 0;
    // The line the write is in: where its line end is and where the next line starts, and the
    // next cut when the line is long.
    qsizetype lineEnd = 0;
    qsizetype nextLine = 0;
    qsizetype nextCut = 0;
    bool longLine = false;
    int nextBlock = 0;
    QPointer<QTextDocument> target;
    QPointer<QTextDocument> previous;
    // The document before `previous`, while a replacement may still be cancelled.
    QPointer<QTextDocument> prior;
    std::function<void(const QString &)> readDone;
    std::function<void()> writeDone;
    std::function<void()> writeCancelled;
};
