#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Lets a widget take files dropped on it: local files dragged from a file manager are
// accepted, and their paths handed to a function; a drag of text is left to the widget.
// Installed as an event filter, so a view keeps its own drag and drop untouched.
class FileDrop : public QObject
{
    Q_OBJECT

public:
    enum Kind {
        KeyFile,     // an armored key block
        MessageFile, // an armored message, signed message or signature
        TextFile,    // any other text
        OtherFile,   // binary data, or a text too large for the editor
        Unreadable
    };

    // `target` takes drops from now on (for a scroll area: its viewport).
    FileDrop(QWidget *target, std::function<void(const QStringList &)> handler);

    // What a dropped file is, from its first bytes.
    static Kind kindOf(const QString &path);
    // The bytes have no zero byte and few control characters (a byte order mark allows zero
    // bytes).
    static bool looksLikeText(const QByteArray &bytes);
    // The bytes start with an encrypted OpenPGP message in binary form.
    static bool startsEncryptedMessage(const QByteArray &head);
    // The file starts with an encrypted OpenPGP message, binary, or holds an armored one.
    static bool holdsEncryptedMessage(const QString &path);
    // The bytes of dropped key files, armored or binary, joined for one import; a file that
    // cannot be read is named in a box over `parent`.
    static QByteArray readKeyFiles(const QStringList &paths, QWidget *parent);

    // Files dropped on a main window: the key files to import, and the first message or text
    // to open, or else the first other file for the file dialog.
    struct Sorted
    {
        QStringList keyFiles;
        QString document;
        QString otherFile;
    };
    // A file that cannot be read is named in a box over `parent`.
    static Sorted sort(const QStringList &paths, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QStringList &)> handler;
};
