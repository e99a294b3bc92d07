#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The decoders a MIME entity needs: transfer encodings for bodies, character sets for text,
// RFC 2047 encoded words and RFC 2231 extended values for names. All run in linear time and
// accept any bytes: what cannot be decoded is kept as it is.
class MimeDecoder
{
public:
    // The body as the sender's bytes. base64 and binary keep every byte; for 7bit, 8bit and
    // quoted-printable (and an unknown or missing encoding) the CRLF line ends of the mail
    // form become the LF of the local form before decoding.
    static QByteArray decodeBody(QByteArrayView body, const QString &transferEncoding);
    // The transfer encoding undone and nothing else: every line end stays as it came.
    static QByteArray decodeTransfer(QByteArrayView body, const QString &transferEncoding);

    // `bytes` in the named character set. Without a name (or US-ASCII) the text is UTF-8 when
    // it is valid UTF-8, else Latin-1; an unknown name is read as UTF-8 and `known` (when
    // given) is set to false.
    static QString decodeText(QByteArrayView bytes, const QString &charset, bool *known = nullptr);
    static bool isKnownCharset(const QString &charset);

    // A header text that may hold encoded words (=?charset?B?...?= or =?charset?Q?...?=);
    // the white space between two adjacent encoded words goes, as the standard says.
    static QString decodeWords(QByteArrayView text);

    // The %XX escapes of an RFC 2231 extended value; a stray "%" stays.
    static QByteArray percentDecode(QByteArrayView text);

    // Bytes of a header without a character set: UTF-8 when they are valid UTF-8, else Latin-1.
    static QString headerBytes(QByteArrayView bytes);

    // base64 that skips line breaks and any other byte outside the alphabet; "=" ends a group,
    // so pieces joined together decode as they were.
    static QByteArray decodeBase64(QByteArrayView text);
    // "=" before LF or CRLF (a soft line break) goes with it, =XX with upper-case hex digits
    // is that byte; any other "=" goes alone, as does one among the last two bytes.
    static QByteArray decodeQuotedPrintable(QByteArrayView text);
    static QByteArray crlfToLf(QByteArrayView text);
};
