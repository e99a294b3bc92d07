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

private:
    void read(qsizetype begin, qsizetype end, int depth);
    void split(int depth);

    QByteArray message;
    MimeHeader entityHeader;
    qsizetype bodyBegin = 0;
    qsizetype bodyEnd = 0;
    bool multipart = false;
    QList<MimeEntity> parts;
};
