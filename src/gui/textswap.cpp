#include "textswap.h"

#include "job.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

namespace {

// The user state of a block that goes on the line of the block before it.
constexpr int ContinuedLine = 0x5ea1;
const char CutProperty[] = "cutLines";

bool isLineBreak(QChar c)
{
    // What QTextCursor::insertText makes a new block of.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
}

// The threads deleting documents that are no longer shown; each deletes itself once done.
QList<QPointer<QThread>> &reapers()
{
    static QList<QPointer<QThread>> running;
    return running;
}

} // namespace

TextSwap::TextSwap(QPlainTextEdit *editor) : QObject(editor), edit(editor) {}

TextSwap::~TextSwap()
{
    if (holds > 0)
        Core::Job::endPendingWork();
    // A document still being deleted is waited for: the program may be ending, and the event
    // loop that would delete its thread may not turn again.
    for (const QPointer<QThread> &reaper : std::as_const(reapers())) {
        if (reaper) {
            reaper->wait();
            delete reaper.data();
        }
    }
    reapers().clear();
}

void TextSwap::begin()
{
    if (holds++ > 0)
        return;
    Core::Job::beginPendingWork();
    edit->setReadOnly(true);
    emit busyChanged(true);
}

void TextSwap::end()
{
    if (--holds > 0)
        return;
    edit->setReadOnly(isCut(edit->document()));
    emit busyChanged(false);
    Core::Job::endPendingWork();
}

void TextSwap::hold()
{
    begin();
}

void TextSwap::release()
{
    end();
}

bool TextSwap::isCut(const QTextDocument *doc)
{
    return doc->property(CutProperty).toBool();
}

bool TextSwap::continuesLine(const QTextBlock &block)
{
    return block.userState() == ContinuedLine;
}

bool TextSwap::hasCutLines() const
{
    return isCut(edit->document());
}

qsizetype TextSwap::findLongLine(QStringView text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i]))
            start = i + 1;
        else if (i - start >= LongLine)
            return start;
    }
    return -1;
}

QString TextSwap::textBetween(const QTextDocument *doc, int from, int to)
{
    QString text;
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (block.position() > from && block.userState() != ContinuedLine)
            text += QLatin1Char('\n');
        const int start = qMax(from - block.position(), 0);
        const int end = qMin(to - block.position(), block.length() - 1);
        if (end > start)
            text += block.text().mid(start, end - start);
    }
    return text;
}

void TextSwap::appendBlocks(qsizetype stop)
{
    QTextBlock block = edit->document()->findBlockByNumber(nextBlock);
    while (block.isValid() && buffer.size() < stop) {
        if (block.blockNumber() > 0 && block.userState() != ContinuedLine)
            buffer += QLatin1Char('\n');
        buffer += block.text();
        block = block.next();
        ++nextBlock;
    }
}

void TextSwap::read(std::function<void(const QString &)> done)
{
    QTextDocument *doc = edit->document();
    buffer.clear();
    buffer.reserve(doc->characterCount());
    nextBlock = 0;
    if (doc->characterCount() <= SliceSize) {
        appendBlocks(doc->characterCount() + 1);
        QString text = std::move(buffer);
        buffer = QString();
        done(text);
        return;
    }
    begin();
    readDone = std::move(done);
    QTimer::singleShot(0, this, &TextSwap::readSlice);
}

void TextSwap::readSlice()
{
    appendBlocks(buffer.size() + SliceSize);
    if (edit->document()->findBlockByNumber(nextBlock).isValid()) {
        QTimer::singleShot(0, this, &TextSwap::readSlice);
        return;
    }
    QString text = std::move(buffer);
    buffer = QString();
    end();
    auto done = std::move(readDone);
    done(text);
}

void TextSwap::replace(const QString &text, std::function<void()> done, std::function<void()> cancelled)
{
    QTextDocument *old = edit->document();
    auto *doc = new QTextDocument(edit);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(old->defaultFont());
    disposePrior();
    prior = previous;
    previous = old;
    old->setParent(this);
    if (text.size() <= SliceSize && findLongLine(text) < 0) {
        disposePrior();
        doc->setPlainText(text);
        edit->setDocument(doc);
        edit->setReadOnly(isBusy());
        done();
        return;
    }
    begin();
    writeDone = std::move(done);
    writeCancelled = std::move(cancelled);
    buffer = text;
    offset = 0;
    nextLine = 0;
    // The new document fills slice by slice in the editor: only the blocks of each slice are
    // laid out, never the whole text at a time.
    doc->setUndoRedoEnabled(false);
    edit->setDocument(doc);
    target = doc;
    QTimer::singleShot(0, this, &TextSwap::writeSlice);
}

void TextSwap::cancel()
{
    if (!target)
        return;
    QTextDocument *discarded = target;
    target = nullptr;
    buffer = QString();
    QTextDocument *back = previous;
    previous = prior;
    prior = nullptr;
    discarded->setParent(nullptr);
    back->setParent(edit);
    edit->setDocument(back);
    dispose(discarded);
    end();
    auto cancelledCallback = std::move(writeCancelled);
    writeDone = nullptr;
    if (cancelledCallback)
        cancelledCallback();
}

void TextSwap::disposePrior()
{
    if (prior)
        dispose(prior);
    prior = nullptr;
}

bool TextSwap::canRestore() const
{
    return previous && !isBusy();
}

void TextSwap::restore()
{
    if (!canRestore())
        return;
    QTextDocument *current = edit->document();
    QTextDocument *back = previous;
    previous = nullptr;
    current->setParent(nullptr);
    back->setParent(edit);
    edit->setDocument(back);
    edit->setReadOnly(isCut(back));
    dispose(current);
}

// Freeing a document of millions of blocks takes a while: on a thread of its own.
void TextSwap::dispose(QTextDocument *doc)
{
    doc->setParent(nullptr);
    QThread *reaper = QThread::create([doc] { delete doc; });
    doc->moveToThread(reaper);
    connect(reaper, &QThread::finished, reaper, &QObject::deleteLater);
    reapers().removeAll(nullptr);
    reapers().append(reaper);
    reaper->start();
}

// Where the next cut of a long line goes: CutPiece on, never inside a surrogate pair.
qsizetype TextSwap::cutAfter(qsizetype at) const
{
    qsizetype cut = at + CutPiece;
    if (cut < buffer.size() && buffer.at(cut - 1).isHighSurrogate())
        --cut;
    return cut;
}

void TextSwap::startLine(qsizetype at)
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
    longLine = lineEnd - at > LongLine;
    nextCut = cutAfter(at);
}

void TextSwap::writeSlice()
{
    // Cancelled: cancel() has ended the swap.
    if (!target)
        return;
    if (target != edit->document()) {
        target = nullptr;
        buffer = QString();
        end();
        return;
    }
    qsizetype stop = qMin(offset + WriteSliceSize, buffer.size());
    // Never between the two halves of a surrogate pair, nor of a CR LF line end.
    if (stop < buffer.size() && (buffer.at(stop - 1).isHighSurrogate() || buffer.at(stop - 1) == QLatin1Char('\r')))
        --stop;
    // The slice goes in with one insertion: the layout lays out a block at once when an
    // insertion stays within it, and a long line's pieces would each be laid out so.
    QString chunk;
    chunk.reserve(stop - offset + (stop - offset) / CutPiece + 1);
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
    QTextCursor cursor(target);
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    cursor.insertText(chunk);
    for (const qsizetype cut : std::as_const(cuts))
        target->findBlock(start + int(cut)).setUserState(ContinuedLine);
    if (!cuts.isEmpty())
        target->setProperty(CutProperty, true);
    emit progress(offset, buffer.size());
    // A cancel may come from the progress shown.
    if (!target)
        return;
    if (offset < buffer.size()) {
        QTimer::singleShot(0, this, &TextSwap::writeSlice);
        return;
    }
    finishWrite();
}

void TextSwap::finishWrite()
{
    buffer = QString();
    target->setUndoRedoEnabled(true);
    target = nullptr;
    disposePrior();
    edit->moveCursor(QTextCursor::Start);
    end();
    writeCancelled = nullptr;
    auto done = std::move(writeDone);
    done();
}
