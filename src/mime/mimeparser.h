#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// One header line of a MIME part, split into name, main value and parameters.
struct HeaderField
{
    QString name;
    QString value;
    QHash<QString, QString> params;
};

// One part of a multipart message; the body is still in its transfer encoding.
struct MessagePart
{
    QList<HeaderField> header;
    QByteArray body;
};

bool isMultipartMixed(const QByteArray &message);
QList<HeaderField> parseHeaderBlock(const QByteArray &block);
QString fieldValue(const QList<HeaderField> &header, const QString &name);
// `out` may be the same array as `in`.
void decodeQuotedPrintable(const QByteArray &in, QByteArray &out);

// Splits one multipart/mixed message with LF line ends into its parts. Only one level and
// one boundary are understood; the scan stops at the closing delimiter.
class MimeParser
{
public:
    explicit MimeParser(const QByteArray &message);

    const QList<MessagePart> &parts() const { return messageParts; }

private:
    QList<MessagePart> messageParts;
};
