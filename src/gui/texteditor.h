#pragma once

#include <QPlainTextEdit>

#include <functional>

// The main window's editor. A paste or drop of a text too long to be inserted at once (it
// would hold the window while the toolkit inserts and lays it out) goes to `longText`
// instead.
class TextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextEditor(QWidget *parent = nullptr);

    void setLongTextHandler(std::function<void(const QString &)> handler);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    // A copy of lines shown cut holds them whole.
    QMimeData *createMimeDataFromSelection() const override;

private:
    std::function<void(const QString &)> longText;
};
