/*
 * Routes long pastes and drops to a handler and copies cut lines whole, leaving the other cases to
 * the base class.
 */
#include "texteditor.h"

#include "textswap.h"

#include <QMimeData>
#include <QTextCursor>

TextEditor::TextEditor(QWidget *parent) : QPlainTextEdit(parent) {}

void TextEditor::setLongTextHandler(std::function<void(const QString &)> handler)
{
    longText = std::move(handler);
}

void TextEditor::insertFromMimeData(const QMimeData *source)
{
    if (longText && !isReadOnly() && source->hasText()) {
        const QString text = source->text();
        // The cheap size test spares scanning a big text. A long line may start at index 0, hence
        // >= 0.
        if (text.size() > TextSwap::SliceSize || TextSwap::findLongLine(text) >= 0) {
            longText(text);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

QMimeData *TextEditor::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    // The base class would copy each cut as a line break.
    if (!TextSwap::isCut(document()) || !cursor.hasSelection())
        return QPlainTextEdit::createMimeDataFromSelection();
    auto *mime = new QMimeData;
    mime->setText(TextSwap::textBetween(document(), cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}
