/*
 * Recognises a multipart/mixed message by its very first bytes, in this exact letter case, and
 * looks up header fields.
 */
#include "mimeparser.h"

// Placeholder until the parser lands.
bool isMultipartMixed(const QByteArray &message)
{
    return message.startsWith("Content-Type: multipart/mixed;");
}

QList<HeaderField> parseHeaderBlock(const QByteArray &)
{
    return {};
}

// The first field with exactly this spelling wins; a null string means none matched.
QString fieldValue(const QList<HeaderField> &header, const QString &name)
{
    for (const HeaderField &field : header) {
        if (field.name == name)
            return field.value;
    }
    return QString();
}

void decodeQuotedPrintable(const QByteArray &in, QByteArray &out)
{
    out = in;
}

MimeParser::MimeParser(const QByteArray &) {}
