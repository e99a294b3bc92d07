/*
 * Selects the next or previous place of a text in an editor, starting from the editor's own
 * cursor. The buttons and keys lead to find(), which searches once from the cursor and, if that
 * fails, once more from the far end before it marks the entry. No other record of the search is
 * kept, so moving the cursor moves the start of the next search. A plain editor whose document is
 * cut is searched by findInCutLines(), anything else by the editor's own find.
 */
#include "findbar.h"

#include "textswap.h"
#include "themecolors.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

// The private constructor runs first, with both typed pointers still null, and only then is this
// one set. Code in the private constructor must therefore not call textCursor().
FindBar::FindBar(QPlainTextEdit *textEdit, QWidget *parent) : FindBar(static_cast<QWidget *>(textEdit), parent)
{
    plainEditor = textEdit;
}

FindBar::FindBar(QTextEdit *textEdit, QWidget *parent) : FindBar(static_cast<QWidget *>(textEdit), parent)
{
    richEditor = textEdit;
}

FindBar::FindBar(QWidget *textEdit, QWidget *parent) : QWidget(parent), editor(textEdit)
{
    setObjectName(QStringLiteral("findBar"));
    QLabel *label = new QLabel(tr("Find:"));
    findEdit = new QLineEdit;
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setClearButtonEnabled(true);
    label->setBuddy(findEdit);
    previousButton = new QToolButton;
    previousButton->setObjectName(QStringLiteral("findPreviousButton"));
    previousButton->setText(tr("Previous"));
    previousButton->setToolTip(tr("Find the previous place (Shift+F3)"));
    nextButton = new QToolButton;
    nextButton->setObjectName(QStringLiteral("findNextButton"));
    nextButton->setText(tr("Next"));
    nextButton->setToolTip(tr("Find the next place (F3)"));
    QToolButton *closeButton = new QToolButton;
    closeButton->setObjectName(QStringLiteral("findCloseButton"));
    closeButton->setText(tr("Close"));
    closeButton->setToolTip(tr("Close the find bar (Escape)"));

    // The widgets above were made without a parent; adding them to this layout makes the bar their
    // owner.
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(findEdit, 1);
    layout->addWidget(previousButton);
    layout->addWidget(nextButton);
    layout->addWidget(closeButton);

    connect(findEdit, &QLineEdit::returnPressed, this, &FindBar::findNext);
    connect(findEdit, &QLineEdit::textChanged, this, [this] { ThemeColors::markError(findEdit, false); });
    connect(nextButton, &QToolButton::clicked, this, &FindBar::findNext);
    connect(previousButton, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::closeBar);
    // Lets eventFilter() see Escape and Shift+Enter before the line edit handles them.
    findEdit->installEventFilter(this);
    hide();
}

void FindBar::open()
{
    const QString selected = textCursor().selectedText();
    // A selection over several lines is not a text to find.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findEdit->setText(selected);
    show();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
}

void FindBar::closeBar()
{
    hide();
    editor->setFocus(Qt::OtherFocusReason);
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

// With a text to find, F3 finds it again also when the bar is closed.
void FindBar::findAgain(bool backward)
{
    if (findEdit->text().isEmpty())
        open();
    else
        find(backward);
}

bool FindBar::find(bool backward)
{
    const QString text = findEdit->text();
    if (text.isEmpty())
        return false;
    bool found = findInEditor(text, backward);
    if (!found) {
        // Once past the end, the search goes round from the other end.
        const QTextCursor kept = textCursor();
        // The editor searches from its cursor, so the cursor itself has to move for the second
        // try. With the last "one" of "one two one" selected, the search forward fails, starts
        // again at 0 and selects the first "one". If this fails too, the kept cursor brings the
        // old selection back.
        QTextCursor from = kept;
        from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        setTextCursor(from);
        found = findInEditor(text, backward);
        if (!found)
            setTextCursor(kept);
    }
    ThemeColors::markError(findEdit, !found);
    return found;
}

QTextCursor FindBar::textCursor() const
{
    return plainEditor ? plainEditor->textCursor() : richEditor->textCursor();
}

void FindBar::setTextCursor(const QTextCursor &cursor)
{
    if (plainEditor)
        plainEditor->setTextCursor(cursor);
    else
        richEditor->setTextCursor(cursor);
}

bool FindBar::findInEditor(const QString &text, bool backward)
{
    if (plainEditor && TextSwap::isCut(plainEditor->document()))
        return findInCutLines(text, backward);
    // Without a case flag Qt's find ignores case, in step with Qt::CaseInsensitive in
    // findInCutLines().
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    return plainEditor ? plainEditor->find(text, flags) : richEditor->find(text, flags);
}

// A long line is shown cut into blocks, and the editor's own find sees each block alone: a
// place that runs over a cut is found in the line as a whole.
bool FindBar::findInCutLines(const QString &text, bool backward)
{
    const QTextCursor cursor = plainEditor->textCursor();
    // Starting outside the selection keeps the place just found from being found again.
    const int from = backward ? cursor.selectionStart() : cursor.selectionEnd();
    QTextBlock first = plainEditor->document()->findBlock(from);
    while (first.isValid() && TextSwap::continuesLine(first))
        first = first.previous();
    while (first.isValid()) {
        // The line's text, and where each of its blocks starts in it and in the document.
        QString line;
        // A line cut into pieces of 10 and 5 characters at the start of the document has offsets 0
        // and 10 but positions 0 and 11: the break between blocks takes a position in the document
        // and none in the line.
        QList<int> offsets;
        QList<int> positions;
        QTextBlock block = first;
        do {
            offsets.append(int(line.size()));
            positions.append(block.position());
            line += block.text();
            block = block.next();
        } while (block.isValid() && TextSwap::continuesLine(block));
        const auto offsetOf = [&](int position) {
            qsizetype i = positions.size() - 1;
            while (i > 0 && positions.at(i) > position)
                --i;
            return qBound(0, offsets.at(i) + position - positions.at(i), int(line.size()));
        };
        // An offset on a cut belongs to two blocks. With pieces of 10 and 5 characters, offset 10
        // gives position 11 as the start of a match and position 10 as its end, so the selection
        // takes in no break it does not need.
        const auto positionOf = [&](int offset, bool end) {
            qsizetype i = offsets.size() - 1;
            while (i > 0 && (offsets.at(i) > offset || (end && offsets.at(i) == offset)))
                --i;
            return positions.at(i) + offset - offsets.at(i);
        };
        // Only the line with the cursor is searched from the cursor; the lines after it in the
        // search are searched whole.
        const bool holdsStart = from >= first.position() && (!block.isValid() || from < block.position());
        qsizetype found = -1;
        if (backward) {
            // A match must begin before the cursor. At offset 0 this gives -1, which lastIndexOf()
            // would read as the last character, so the next line handles it apart.
            const qsizetype before = holdsStart ? offsetOf(from) - 1 : line.size() - 1;
            found = before < 0 ? -1 : line.lastIndexOf(text, before, Qt::CaseInsensitive);
        } else {
            found = line.indexOf(text, holdsStart ? offsetOf(from) : 0, Qt::CaseInsensitive);
        }
        if (found >= 0) {
            QTextCursor match(plainEditor->document());
            match.setPosition(positionOf(int(found), false));
            match.setPosition(positionOf(int(found + text.size()), true), QTextCursor::KeepAnchor);
            plainEditor->setTextCursor(match);
            plainEditor->ensureCursorVisible();
            return true;
        }
        if (backward) {
            first = first.previous();
            while (first.isValid() && TextSwap::continuesLine(first))
                first = first.previous();
        } else {
            first = block;
        }
    }
    return false;
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
        // Plain Enter passes on to the line edit, whose returnPressed runs findNext(). Shift+Enter
        // is swallowed here, or it would search forward as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ShiftModifier)) {
            findPrevious();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
