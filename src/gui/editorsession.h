#pragma once

#include "textencoding.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Attachments;
class MimeMessage;
class QPlainTextEdit;
class QWidget;
class Settings;
class SignatureBar;
class TextSwap;

// The document the main window edits: the editor with its text swap, the signature bar over
// it, the attachments split off the last message, and the file the text belongs to with the
// encoding it is saved in. The window owns it and hands it to the text commands; the file
// commands (open, save, print, undo) are its own.
class EditorSession : public QObject
{
    Q_OBJECT

public:
    // `window`: the parent of every box the session shows.
    EditorSession(QPlainTextEdit *edit, SignatureBar *bar, Attachments *attachments, Settings &settings,
                  QWidget *window);

    QPlainTextEdit *editor() const { return edit; }
    TextSwap *textSwap() const { return swap; }
    SignatureBar *signatureBar() const { return bar; }
    Attachments *attachments() const { return files; }
    Settings &settings() const { return store; }
    QWidget *window() const { return owner; }

    // The editor's text, read in slices: `done` comes on a later turn of the event loop for a long text.
    void read(std::function<void(const QString &)> done);
    // Replaces the text; the new one is saved nowhere yet, so closing still asks about it.
    // `after` runs once the text is in the editor.
    void replaceText(const QString &text, const std::function<void()> &after = {});
    // Splits a decrypted PGP/MIME message into the editor and the attachment list; false
    // when it is none, or nothing could be split off.
    bool splitMime(const QByteArray &message, const std::function<void()> &after = {});
    // A message already split: its text into the editor, its files into the list, its
    // protected headers shown.
    void showMime(const MimeMessage &mime, const std::function<void()> &after = {});
    // The text is a new document that belongs to no file: Save asks for a name.
    void makeUntitled();
    // With splitting switched off, a decrypted text that is a MIME message: the window offers
    // the split until the text changes.
    void offerSplit();
    bool splitOffered() const { return offered; }
    void acceptSplit();

    // The message the signature bar speaks of, as it was checked, and whether by decryption.
    void setCheckedMessage(const QString &message, bool byDecryption);
    QString checkedMessage() const { return checked; }
    // Tints the characters [from, to) of the text: the part a signature covers, among text it
    // does not. Any change of the text takes the mark away.
    void markSigned(qsizetype from, qsizetype to);
    void clearSignedMark();
    bool checkedByDecryption() const { return checkedDecrypted; }

    QString fileName() const { return curFile; }
    // The file's name without its folder, "untitled.txt" for none.
    QString shownName() const;
    // The encoding that gives the bytes the text came from: the file's while the text is as
    // it was opened or saved, UTF-8 otherwise.
    TextEncoding sourceEncoding() const;
    // Reads, decodes and puts the file into the editor off the GUI thread; a cancel keeps the
    // text before. `after` runs once the file is in.
    void load(const QString &fileName, const std::function<void()> &after = {});
    // Saving a long text encodes and writes it on a worker; `done` says whether it was written
    // (at once for a short text).
    void save(const std::function<void(bool)> &done = {});
    void saveAs(const std::function<void(bool)> &done = {});
    // Asks whether to save a modified text; `proceed` runs unless the user cancels or the
    // save fails.
    void maybeSave(const std::function<void()> &proceed);
    // A text too long to be inserted at once (a paste, a drop) goes in through the text swap:
    // the document is replaced by one that holds it, and Undo brings the one before back.
    void insertLongText(const QString &text);
    void print();
    // Undoes the latest edit, or the latest replacement of the text.
    void undo();

signals:
    // The text belongs to another file now, or to none.
    void fileNameChanged();
    void statusMessage(const QString &text, int timeout);
    void attachmentsAdded();
    void splitOfferChanged(bool offered);
    // The protected headers of the decrypted mail in the editor, one "Name: value" line
    // each; empty once the text is another.
    void protectedHeaders(const QStringList &lines);
    // A file that is not text: the window offers the file dialog for it.
    void notText(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCurrentFile(const QString &fileName);
    void writeToFile(const QString &fileName, const std::function<void(bool)> &done);
    void writeEncoded(const QString &fileName, const QString &text, const TextEncoding &encoding,
                      const std::function<void(bool)> &done);
    void tellCutLines();
    QString encodingName(const TextEncoding &encoding) const;
    void withdrawSplit();
    static QString headerLine(const QString &field, const QString &value);

    QPlainTextEdit *edit;
    SignatureBar *bar;
    Attachments *files;
    Settings &store;
    QWidget *owner;
    TextSwap *swap;
    QString curFile;
    // The encoding the document was read in, and is saved in.
    TextEncoding fileEncoding;
    QString checked;
    bool checkedDecrypted = false;
    bool holdsDecrypted = false; // some of the text came from a decryption since the last open
    bool offered = false;
};
