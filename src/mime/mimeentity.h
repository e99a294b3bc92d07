#pragma once

#include "mimeheader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One MIME entity of a message: its header, its body still in its transfer encoding, and
// for a multipart body the entities between its delimiter lines, split recursively down to
// MaxDepth levels (a deeper multipart stays one entity). Bodies are pieces of the message,
// never copies, and the split reads every byte a bounded number of times.
class MimeEntity
{
public:
    static constexpr int MaxDepth = 32;

    MimeEntity() = default;
    static MimeEntity parse(const QByteArray &message);

    const MimeHeader &header() const { return entityHeader; }
    QByteArrayView body() const;
    const QList<MimeEntity> &children() const { return parts; }
    // A multipart type with a boundary, split here (it may still have no children).
    bool isMultipart() const { return multipart; }
    QByteArray decodedBody() const;
    // The body with its transfer encoding undone only. Line ends stay, unless the entity is in
    // the CRLF form of mail on the wire (its header lines end in CRLF): then the sender's
    // file had LF, and gets it back.
    QByteArray sentBytes() const;
    // The entity as it stands in the message, header and body, as a signature covers it.
    QByteArrayView raw() const;

private:
    void read(qsizetype begin, qsizetype end, int depth);
    void split(int depth);

    QByteArray message;
    MimeHeader entityHeader;
    qsizetype entityBegin = 0;
    qsizetype bodyBegin = 0;
    qsizetype bodyEnd = 0;
    bool multipart = false;
    bool wireForm = false;
    QList<MimeEntity> parts;
};
