#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QPlainTextEdit;
class QTextDocument;

// Reads and replaces the text of a plain-text editor in slices of a quarter of a million characters, one per
// turn of the event loop, so that the window keeps working with texts of many megabytes. A
// small text goes in one step. The editor is read-only while a swap runs. A replaced text goes
// into a new document; the one before is kept, with its own undo history, until the next
// replacement, so that Undo can bring it back.
class TextSwap : public QObject
{
    Q_OBJECT

public:
    explicit TextSwap(QPlainTextEdit *edit);
    ~TextSwap() override;

    bool isBusy() const { return busy; }
    // The editor's text as toPlainText() gives it.
    void read(std::function<void(const QString &)> done);
    // Replaces the text by `text` in a new document.
    void replace(const QString &text, std::function<void()> done);
    // The document before the latest replacement is there to come back.
    bool canRestore() const;
    // Puts the document before the latest replacement back into the editor; the replacing one
    // goes.
    void restore();

    // Texts up to this many characters are handled at once.
    static constexpr qsizetype SliceSize = 256 * 1024;
    // Inserting costs more than reading, and each insertion may also have the document copy
    // its whole buffer as it grows: smaller slices keep the sum of both short.
    static constexpr qsizetype WriteSliceSize = 96 * 1024;

signals:
    void busyChanged(bool busy);

private:
    void readSlice();
    void writeSlice();
    void begin();
    void end();
    static void dispose(QTextDocument *doc);

    QPlainTextEdit *edit;
    bool busy = false;
    bool wasReadOnly = false;
    QString buffer;
    qsizetype offset = 0;
    int nextBlock = 0;
    QPointer<QTextDocument> target;
    QPointer<QTextDocument> previous;
    std::function<void(const QString &)> readDone;
    std::function<void()> writeDone;
};
