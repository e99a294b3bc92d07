#include "textswap.h"

#include "documentbuilder.h"
#include "job.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

constexpr int ContinuedLine = DocumentBuilder::ContinuedLine;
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

struct TextSwap::Build
{
    explicit Build(quint64 number) : id(number) {}
    const quint64 id;
    std::atomic<bool> stop{false};
    bool laidOut = false;
    // Set by the worker once the document is whole and on the GUI thread.
    std::atomic<QTextDocument *> doc{nullptr};
};

TextSwap::TextSwap(QPlainTextEdit *editor) : QObject(editor), edit(editor) {}

namespace {

// Whether `text` has more than `bound` line ends; stops counting there.
bool hasMoreLines(QStringView text, qsizetype bound)
{
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i]) && ++lines > bound)
            return true;
    }
    return false;
}

} // namespace

TextSwap::~TextSwap()
{
    if (holds > 0)
        Core::Job::endPendingWork();
    // The workers use this object to tell their slices: each is stopped and waited for, which
    // takes one slice at most.
    for (const auto &[worker, build] : std::as_const(builders))
        build->stop = true;
    for (const auto &[worker, build] : std::as_const(builders)) {
        worker->wait();
        delete worker;
        if (QTextDocument *doc = build->doc.exchange(nullptr))
            dispose(doc);
    }
    builders.clear();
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
    // A replacement not yet in gives way to this one.
    cancel();
    if (text.size() <= SliceSize && findLongLine(text) < 0) {
        auto *doc = new QTextDocument(edit);
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
        doc->setDefaultFont(edit->document()->defaultFont());
        doc->setPlainText(text);
        install(doc);
        edit->setReadOnly(isBusy());
        done();
        return;
    }
    begin();
    writeDone = std::move(done);
    writeCancelled = std::move(cancelled);
    if (!hasMoreLines(text, OneStepLines)) {
        startBuild(text);
        return;
    }
    QTextDocument *old = edit->document();
    auto *doc = new QTextDocument(edit);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    doc->setDefaultFont(old->defaultFont());
    disposePrior();
    prior = previous;
    previous = old;
    old->setParent(this);
    // The new document fills slice by slice in the editor: only the blocks of each slice are
    // laid out, never the whole text at a time.
    doc->setUndoRedoEnabled(false);
    edit->setDocument(doc);
    target = doc;
    writer = std::make_unique<DocumentBuilder>(text, doc, DocumentBuilder::Target::Editor);
    QTimer::singleShot(0, this, &TextSwap::writeSlice);
}

void TextSwap::writeSlice()
{
    // Cancelled: cancel() has ended the swap.
    if (!target)
        return;
    if (target != edit->document()) {
        target = nullptr;
        writer.reset();
        end();
        return;
    }
    writer->fillSlice();
    if (writer->hasCutLines())
        target->setProperty(CutProperty, true);
    emit progress(writer->done(), writer->total());
    // A cancel may come from the progress shown.
    if (!target)
        return;
    if (!writer->atEnd()) {
        QTimer::singleShot(0, this, &TextSwap::writeSlice);
        return;
    }
    finishWrite();
}

void TextSwap::finishWrite()
{
    writer.reset();
    target->setUndoRedoEnabled(true);
    target = nullptr;
    disposePrior();
    edit->moveCursor(QTextCursor::Start);
    end();
    writeCancelled = nullptr;
    auto done = std::move(writeDone);
    done();
}

void TextSwap::disposePrior()
{
    if (prior)
        dispose(prior);
    prior = nullptr;
}

void TextSwap::startBuild(const QString &text)
{
    static quint64 builds = 0;
    auto build = std::make_shared<Build>(++builds);
    const QFont font = edit->document()->defaultFont();
    // The editor's wrap mode already: setting the document does not go over every block again.
    const QTextOption option = edit->document()->defaultTextOption();
    QThread *gui = thread();
    QThread *worker = QThread::create([this, build, text, font, option, gui] {
        // No layout while the text goes in: a layout would lay out lines, which takes the
        // fonts, and that is the GUI thread's.
        auto *doc = new QTextDocument;
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(font);
        doc->setDefaultTextOption(option);
        DocumentBuilder builder(text, doc, DocumentBuilder::Target::Worker);
        while (!builder.atEnd()) {
            if (build->stop) {
                delete doc;
                return;
            }
            builder.fillSlice();
            QMetaObject::invokeMethod(
                this, [this, id = build->id, at = builder.done(), of = builder.total()] { sliceBuilt(id, at, of); },
                Qt::QueuedConnection);
        }
        // Attaching the layout goes over every block; with more than one block, it lays out
        // none of them.
        if (doc->blockCount() > 1) {
            doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
            build->laidOut = true;
        }
        doc->setUndoRedoEnabled(true);
        if (builder.hasCutLines())
            doc->setProperty(CutProperty, true);
        if (build->stop) {
            delete doc;
            return;
        }
        doc->moveToThread(gui);
        build->doc = doc;
    });
    building = build;
    builders.append({worker, build});
    connect(worker, &QThread::finished, this, [this, worker] { buildEnded(worker); });
    worker->start();
}

void TextSwap::sliceBuilt(quint64 id, qint64 done, qint64 total)
{
    if (building && building->id == id)
        emit progress(done, total);
}

void TextSwap::buildEnded(QThread *worker)
{
    std::shared_ptr<Build> build;
    for (qsizetype i = 0; i < builders.size(); ++i) {
        if (builders.at(i).first == worker) {
            build = builders.takeAt(i).second;
            break;
        }
    }
    worker->wait();
    delete worker;
    if (!build)
        return;
    QTextDocument *doc = build->doc.exchange(nullptr);
    if (build != building) {
        if (doc)
            dispose(doc);
        return;
    }
    if (!doc) {
        // The worker did not end its work: the text before stays.
        cancel();
        return;
    }
    building = nullptr;
    if (!build->laidOut)
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    install(doc);
    edit->moveCursor(QTextCursor::Start);
    end();
    writeCancelled = nullptr;
    auto done = std::move(writeDone);
    done();
}

// The new document goes into the editor; the one before stays to come back.
void TextSwap::install(QTextDocument *doc)
{
    QTextDocument *old = edit->document();
    if (previous)
        dispose(previous);
    previous = old;
    old->setParent(this);
    doc->setParent(edit);
    // A scroll bar that appears narrows the viewport, and the editor then goes over every
    // block of the new document a second time: it is there before.
    QScrollBar *bar = edit->verticalScrollBar();
    const int lineSpacing = qMax(1, edit->fontMetrics().lineSpacing());
    const bool barFirst = edit->isVisible() && !bar->isVisible() &&
                          edit->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                          doc->blockCount() > edit->viewport()->height() / lineSpacing + 1;
    if (barFirst)
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setDocument(doc);
    if (barFirst)
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TextSwap::cancel()
{
    if (target) {
        QTextDocument *discarded = target;
        target = nullptr;
        writer.reset();
        QTextDocument *back = previous;
        previous = prior;
        prior = nullptr;
        discarded->setParent(nullptr);
        back->setParent(edit);
        edit->setDocument(back);
        dispose(discarded);
    } else if (building) {
        building->stop = true;
        building = nullptr;
    } else {
        return;
    }
    end();
    auto cancelledCallback = std::move(writeCancelled);
    writeDone = nullptr;
    if (cancelledCallback)
        cancelledCallback();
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
