#include "texteditor.h"

#include "textswap.h"

#include <QMimeData>

TextEditor::TextEditor(QWidget *parent) : QPlainTextEdit(parent) {}

void TextEditor::setLongTextHandler(std::function<void(const QString &)> handler)
{
    longText = std::move(handler);
}

void TextEditor::insertFromMimeData(const QMimeData *source)
{
    if (longText && !isReadOnly() && source->hasText()) {
        const QString text = source->text();
        if (text.size() > TextSwap::SliceSize || TextSwap::findLongLine(text) >= 0) {
            longText(text);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
