#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QTextEdit;
class QToolButton;

// The bar under an editor or the guide's browser that finds a text in it: Enter or F3 finds
// the next place, Shift+Enter or Shift+F3 the one before, Escape closes the bar and goes back
// to the text.
// A text that is not found marks the entry in the palette's error colour.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    explicit FindBar(QPlainTextEdit *editor, QWidget *parent = nullptr);
    explicit FindBar(QTextEdit *editor, QWidget *parent = nullptr);

    QLineEdit *entry() const { return findEdit; }

public slots:
    // Shows the bar with the editor's selection as the text to find.
    void open();
    bool findNext();
    bool findPrevious();
    // F3 and Shift+F3: the next or previous place, or the bar opened when there is no text to find.
    void findAgain(bool backward);
    void closeBar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FindBar(QWidget *editor, QWidget *parent);
    bool find(bool backward);
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &cursor);
    bool findInEditor(const QString &text, bool backward);
    bool findInCutLines(const QString &text, bool backward);

    QWidget *editor;
    // One of the two is set: the editor's own find and cursor are not shared by a base class.
    QPlainTextEdit *plainEditor = nullptr;
    QTextEdit *richEditor = nullptr;
    QLineEdit *findEdit;
    QToolButton *nextButton;
    QToolButton *previousButton;
};
