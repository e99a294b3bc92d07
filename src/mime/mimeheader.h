#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The header block of one MIME entity: fields in any order, folded lines (space or tab),
// CRLF or LF, with the structured values MIME reads from it (type, parameters quoted or not,
// RFC 2231 continuations and character sets, RFC 2047 encoded words in names).
class MimeHeader
{
public:
    struct Field
    {
        QByteArray name;  // lower case
        QByteArray value; // unfolded, trimmed, cut at a zero byte
    };

    struct Parameter
    {
        QByteArray name;  // lower case, without the RFC 2231 section and asterisk
        QByteArray bytes; // unquoted, percent escapes decoded
        QString charset;  // of an RFC 2231 extended value; empty for a plain one
        bool extended = false;
    };

    MimeHeader() = default;
    static MimeHeader parse(QByteArrayView block);

    // Where the header block at the start of `text` ends: the offset of its blank line, with
    // `bodyStart` just after that line. Without a blank line the whole text is header.
    static qsizetype blockEnd(QByteArrayView text, qsizetype *bodyStart);
    // Whether `line` (without its line end) is a header field: a name of printable ASCII
    // without spaces, then a colon.
    static bool isFieldLine(QByteArrayView line);

    const QList<Field> &fields() const { return headerFields; }
    bool contains(QByteArrayView name) const;
    QByteArray value(QByteArrayView name) const;

    // "type/subtype" in lower case; empty when the header has no Content-Type.
    QString mimeType() const;
    QString transferEncoding() const;
    QString disposition() const;
    QString charset() const;
    QByteArray boundary() const;
    // Content-Disposition filename first, then Content-Type name, decoded; not yet made safe.
    QString fileName() const;
    // One parameter of a field, decoded as text.
    QString parameter(QByteArrayView field, QByteArrayView name) const;

    static QByteArray mainValue(QByteArrayView value);
    // The parameters of a structured value, RFC 2231 sections joined, in the order first seen.
    static QList<Parameter> parameters(QByteArrayView value);
    static QString parameterText(const Parameter &parameter);

private:
    QList<Field> headerFields;
};
