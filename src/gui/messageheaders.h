#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;

// The protected headers of a decrypted mail (its real Subject, From, To, Date) above the
// editor: read-only, never part of the text the user edits or encrypts again.
class MessageHeaders : public QFrame
{
    Q_OBJECT

public:
    explicit MessageHeaders(QWidget *parent = nullptr);

    // One "Name: value" line each; none hides the view.
    void showLines(const QStringList &lines);
    QStringList lines() const { return shown; }

private:
    QLabel *label;
    QStringList shown;
};
