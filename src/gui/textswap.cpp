#include "textswap.h"

#include "job.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

TextSwap::TextSwap(QPlainTextEdit *editor) : QObject(editor), edit(editor) {}

TextSwap::~TextSwap()
{
    if (busy)
        Core::Job::endPendingWork();
}

void TextSwap::begin()
{
    busy = true;
    Core::Job::beginPendingWork();
    wasReadOnly = edit->isReadOnly();
    edit->setReadOnly(true);
    emit busyChanged(true);
}

void TextSwap::end()
{
    busy = false;
    edit->setReadOnly(wasReadOnly);
    emit busyChanged(false);
    Core::Job::endPendingWork();
}

void TextSwap::read(std::function<void(const QString &)> done)
{
    QTextDocument *doc = edit->document();
    if (doc->characterCount() <= SliceSize) {
        done(edit->toPlainText());
        return;
    }
    begin();
    readDone = std::move(done);
    buffer.clear();
    buffer.reserve(doc->characterCount());
    nextBlock = 0;
    QTimer::singleShot(0, this, &TextSwap::readSlice);
}

void TextSwap::readSlice()
{
    QTextDocument *doc = edit->document();
    QTextBlock block = doc->findBlockByNumber(nextBlock);
    const qsizetype stop = buffer.size() + SliceSize;
    while (block.isValid() && buffer.size() < stop) {
        if (block.blockNumber() > 0)
            buffer += QLatin1Char('\n');
        buffer += block.text();
        block = block.next();
        ++nextBlock;
    }
    if (block.isValid()) {
        QTimer::singleShot(0, this, &TextSwap::readSlice);
        return;
    }
    // As toPlainText(): no-break spaces become spaces, line separators line breaks.
    buffer.replace(QChar::Nbsp, QLatin1Char(' '));
    buffer.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QString text = std::move(buffer);
    buffer = QString();
    end();
    auto done = std::move(readDone);
    done(text);
}

void TextSwap::replace(const QString &text, std::function<void()> done)
{
    QTextDocument *old = edit->document();
    auto *doc = new QTextDocument(edit);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(old->defaultFont());
    if (previous)
        dispose(previous);
    previous = old;
    old->setParent(this);
    if (text.size() <= SliceSize) {
        doc->setPlainText(text);
        edit->setDocument(doc);
        done();
        return;
    }
    begin();
    writeDone = std::move(done);
    buffer = text;
    offset = 0;
    // The new document fills slice by slice in the editor: only the blocks of each slice are
    // laid out, never the whole text at a time.
    doc->setUndoRedoEnabled(false);
    edit->setDocument(doc);
    target = doc;
    QTimer::singleShot(0, this, &TextSwap::writeSlice);
}

bool TextSwap::canRestore() const
{
    return previous && !busy;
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
    dispose(current);
}

// Freeing a document of millions of blocks takes a while: on a thread of its own.
void TextSwap::dispose(QTextDocument *doc)
{
    doc->setParent(nullptr);
    QThread *reaper = QThread::create([doc] { delete doc; });
    doc->moveToThread(reaper);
    connect(reaper, &QThread::finished, reaper, &QObject::deleteLater);
    reaper->start();
}

void TextSwap::writeSlice()
{
    if (!target || target != edit->document()) {
        buffer.clear();
        end();
        return;
    }
    qsizetype length = qMin(WriteSliceSize, buffer.size() - offset);
    // Never between the two halves of a surrogate pair, nor of a CR LF line end.
    if (offset + length < buffer.size() &&
        (buffer.at(offset + length - 1).isHighSurrogate() || buffer.at(offset + length - 1) == QLatin1Char('\r')))
        --length;
    QTextCursor cursor(target);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(buffer).sliced(offset, length).toString());
    offset += length;
    if (offset < buffer.size()) {
        QTimer::singleShot(0, this, &TextSwap::writeSlice);
        return;
    }
    buffer = QString();
    target->setUndoRedoEnabled(true);
    edit->moveCursor(QTextCursor::Start);
    end();
    auto done = std::move(writeDone);
    done();
}
