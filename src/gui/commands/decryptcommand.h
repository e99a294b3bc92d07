#pragma once

#include "result.h"
#include "textcommand.h"

#include <QByteArray>
#include <QString>

#include <memory>

class MimeMessage;

// Decrypts the editor's message into the editor: the plain text (or the text of a PGP/MIME
// message, its files in the attachment list) becomes a new untitled document, and the
// signature bar shows who signed it. What the editor cannot show goes to the window.
class DecryptCommand : public TextCommand
{
    Q_OBJECT

public:
    DecryptCommand(EditorSession &session, AppServices &services);

signals:
    // A plain text beyond `limit` bytes, the most the editor takes: `message` can still be
    // decrypted into a file. Both come after finished(), the window's slot free again: connect
    // them queued, the command goes once the signal has returned.
    void tooLarge(const QString &message, qint64 limit);
    // Binary data, which the editor cannot show.
    void binaryData(const QByteArray &data);
    // A decrypted MIME mail beyond MimeMessage::MaxSplitBytes, which is not split in memory.
    void mailTooLarge(const QByteArray &data);

protected:
    void doStart() override;

private:
    void report();
    // The decrypted text is in the editor: it is a new document.
    void showDecrypted();
    void showBar();
    void noteEncoding(const QString &encoding);
    void checkSignedParts(const std::shared_ptr<MimeMessage> &mime);
    void showMime(const std::shared_ptr<MimeMessage> &mime);

    bool splitMime = false;
    QString message; // as it was read, also for a plain text too large for the editor
    Core::DecryptResult outcome;
};
