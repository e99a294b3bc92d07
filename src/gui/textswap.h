#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class DocumentBuilder;
class QPlainTextEdit;
class QTextBlock;
class QTextDocument;
class QThread;

// Reads and replaces the text of a plain-text editor in slices, so that the window keeps
// working with texts of many megabytes. A small text goes in at once. A replacing text of up
// to OneStepLines lines is put into a new document on a worker thread, and the editor takes
// the document in one step once it is whole, showing the text before meanwhile; a longer one
// goes into the new document in the editor slice by slice, one per turn of the event loop,
// since the editor's one step goes over every line. The editor is read-only while a swap runs.
// The document before is kept, with its own undo history, until the next replacement, so that
// Undo can bring it back.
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
    // cancel() stops it, or a replacement that starts before this one is in; the document
    // before stays in the editor then.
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
    // A replacing text goes into its document in slices of this size: the worker sees a
    // cancel within one, and progress is told after each.
    static constexpr qsizetype WriteSliceSize = 96 * 1024;
    // Setting a document into the editor goes over every line (some 0.2 us each): up to this
    // many the window stands still for less than 50 ms.
    static constexpr qsizetype OneStepLines = 150000;
    // Laying out a line of 10,000 characters without spaces takes about 20 ms, one of 30,000
    // about 220 ms and one of 100,000 about 1.8 s.
    static constexpr qsizetype LongLine = 10000;
    static constexpr qsizetype CutPiece = 4096;

signals:
    void busyChanged(bool busy);
    // Characters in the new document of those of a replacement.
    void progress(qint64 done, qint64 total);

private:
    struct Build;

    void readSlice();
    void writeSlice();
    void finishWrite();
    void disposePrior();
    void startBuild(const QString &text);
    void sliceBuilt(quint64 id, qint64 done, qint64 total);
    void buildEnded(QThread *thread);
    void install(QTextDocument *doc);
    void begin();
    void end();
    void appendBlocks(qsizetype stop);
    static void dispose(QTextDocument *doc);

    QPlainTextEdit *edit;
    int holds = 0;
    QString buffer;
    int nextBlock = 0;
    // The replacement being built; ended ones run on until they see their stop.
    std::shared_ptr<Build> building;
    QList<std::pair<QThread *, std::shared_ptr<Build>>> builders;
    // The document being filled in the editor, slice by slice.
    QPointer<QTextDocument> target;
    std::unique_ptr<DocumentBuilder> writer;
    QPointer<QTextDocument> previous;
    // The document before `previous`, while a replacement in the editor may still be cancelled.
    QPointer<QTextDocument> prior;
    std::function<void(const QString &)> readDone;
    std::function<void()> writeDone;
    std::function<void()> writeCancelled;
};
