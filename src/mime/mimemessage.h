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
    // Whether the text starts with a MIME header block up to a blank line: Content-Type as its
    // first field, or mail and MIME header fields only, a Content-Type or MIME-Version among
    // them. Mail programs write a single text part inside the encryption that way.
    static bool isMime(QByteArrayView text);

    // A multipart/signed part: the signed entity in the canonical form the signature covers
    // (CRLF line ends), and the detached signature.
    struct SignedPart
    {
        QByteArray content;
        QByteArray signature;
    };

    // A header field of the protected headers, name as mail writes it ("Subject").
    struct HeaderField
    {
        QString name;
        QString value;
    };

    // The largest message split in memory: the split holds every decoded file beside the
    // decrypted mail (about the mail's size again), on top of what decrypting a message that
    // large has taken already.
    static constexpr qint64 MaxSplitBytes = 256 * 1024 * 1024;

    explicit MimeMessage(const QByteArray &message);

    // False when nothing could be split off (a multipart without parts): the message is best
    // shown as it is, or the decrypted text would be lost.
    bool isSplit() const { return split; }
    const QString &text() const { return messageText; }
    const QList<MimeAttachment> &attachments() const { return files; }
    // Character sets of text parts that are not known here; those parts are read as UTF-8.
    const QStringList &unknownCharsets() const { return unknown; }
    // At most MaxSignedParts, each a run of GnuPG: a sender could nest thousands.
    static constexpr int MaxSignedParts = 16;
    const QList<SignedPart> &signedParts() const { return signatures; }
    int signedPartsLeftOut() const { return signaturesLeftOut; }
    // Subject, From, To, Cc and Date of the protected headers, in that order.
    const QList<HeaderField> &protectedHeaders() const { return headers; }
    // Text parts that hold a zero byte: listed as files, so that no text is cut off.
    int textPartsWithZeroBytes() const { return zeroByteTexts; }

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
    // False when the part is not text an editor can show.
    bool appendText(const MimeEntity &entity, bool html);
    void readProtectedHeaders(const MimeEntity &entity);

    bool split = false;
    int leaves = 0;
    QString messageText;
    QList<MimeAttachment> files;
    QStringList unknown;
    QList<SignedPart> signatures;
    QList<HeaderField> headers;
    int zeroByteTexts = 0;
    int signaturesLeftOut = 0;
};
