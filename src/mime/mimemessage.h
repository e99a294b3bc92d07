#pragma once

#include "mimeattachment.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

class MimeEntity;

// A decrypted PGP/MIME message as the editor and the attachment list show it: the text is
// the first text/plain part in reading order (from a multipart/alternative the plain
// alternative, HTML as plain text only when there is none) with any further inline text
// parts after it; every other part, and every text part sent as an attachment, is a file.
class MimeMessage
{
public:
    // Whether the text starts with a MIME header block: header fields up to a blank line,
    // a Content-Type among them, and a multipart type or a MIME-Version field.
    static bool isMime(QByteArrayView text);

    explicit MimeMessage(const QByteArray &message);

    // False when nothing could be split off (a multipart without parts): the message is best
    // shown as it is, or the decrypted text would be lost.
    bool isSplit() const { return split; }
    const QString &text() const { return messageText; }
    const QList<MimeAttachment> &attachments() const { return files; }
    // Character sets of text parts that are not known here; those parts are read as UTF-8.
    const QStringList &unknownCharsets() const { return unknown; }

    // The sender chooses the name: only a plain file name is ever proposed, never a path, no
    // control or direction characters, no leading dots, at most 255 bytes.
    static QString safeFileName(const QString &name);
    // A name for a part that has none, from its place and its type: "attachment-2.pdf".
    static QString nameForType(const QString &type, int number);
    // The file a part stands for, named as saving proposes it; `number` counts the parts.
    static MimeAttachment attachmentOf(const MimeEntity &part, int number);

private:
    static QString fitName(const QString &name);
    void walk(const MimeEntity &entity);
    void leaf(const MimeEntity &entity);
    void appendText(const MimeEntity &entity, bool html);

    bool split = false;
    int leaves = 0;
    QString messageText;
    QList<MimeAttachment> files;
    QStringList unknown;
};
