#include "mimedecoder.h"

#include "mimeparser.h"

#include <QStringDecoder>

#include <cstring>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QString normalisedCharset(const QString &charset)
{
    QString name = charset.trimmed().toLower();
    // RFC 2231 allows a language after an asterisk in encoded words.
    const qsizetype star = name.indexOf(QLatin1Char('*'));
    if (star >= 0)
        name.truncate(star);
    return name;
}

enum class Word { Decoded, NotAWord, NoneLater };

// One RFC 2047 encoded word starting at `at` ("=?"). The charset is looked for in a short
// window only, and a word whose end is missing means no later word can end either, so a
// name made of nothing but "=?" is still read in linear time.
Word readEncodedWord(QByteArrayView text, qsizetype at, qsizetype *end, QString *decoded)
{
    constexpr qsizetype CharsetWindow = 64;
    const QByteArrayView window = text.sliced(at + 2).first(qMin(CharsetWindow, text.size() - at - 2));
    const qsizetype charsetLength = window.indexOf('?');
    if (charsetLength <= 0)
        return Word::NotAWord;
    const qsizetype charsetEnd = at + 2 + charsetLength;
    if (charsetEnd + 3 >= text.size() || text[charsetEnd + 2] != '?')
        return Word::NotAWord;
    const QByteArrayView charset = text.sliced(at + 2, charsetLength);
    for (char c : charset) {
        if (isSpace(c) || c == '=')
            return Word::NotAWord;
    }
    const char encoding = char(text[charsetEnd + 1] | 0x20);
    if (encoding != 'b' && encoding != 'q')
        return Word::NotAWord;
    const qsizetype dataStart = charsetEnd + 3;
    const qsizetype close = text.indexOf(QByteArrayView("?="), dataStart);
    if (close < 0)
        return Word::NoneLater;
    const QByteArrayView data = text.sliced(dataStart, close - dataStart);
    QByteArray bytes;
    if (encoding == 'b') {
        bytes = QByteArray::fromBase64(QByteArray(data.data(), data.size()));
    } else {
        bytes.reserve(data.size());
        for (qsizetype i = 0; i < data.size(); ++i) {
            const char c = data[i];
            if (c == '_') {
                bytes.append(' ');
            } else if (c == '=' && i + 2 < data.size() && hexValue(data[i + 1]) >= 0 && hexValue(data[i + 2]) >= 0) {
                bytes.append(char(hexValue(data[i + 1]) << 4 | hexValue(data[i + 2])));
                i += 2;
            } else {
                bytes.append(c);
            }
        }
    }
    *decoded = MimeDecoder::decodeText(bytes, QString::fromLatin1(charset));
    *end = close + 2;
    return Word::Decoded;
}

} // namespace

QByteArray MimeDecoder::crlfToLf(QByteArrayView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    const char *src = text.data();
    char *dst = out.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const void *cr = std::memchr(src + i, '\r', size_t(n - i));
        const qsizetype run = cr ? static_cast<const char *>(cr) - (src + i) : n - i;
        std::memcpy(dst, src + i, size_t(run));
        dst += run;
        i += run;
        if (i >= n)
            break;
        // src[i] is a carriage return: it goes only before a line feed.
        if (i + 1 >= n || src[i + 1] != '\n')
            *dst++ = '\r';
        ++i;
    }
    out.truncate(dst - out.data());
    return out;
}

QByteArray MimeDecoder::decodeBody(QByteArrayView body, const QString &transferEncoding)
{
    const QString encoding = transferEncoding.trimmed().toLower();
    if (encoding == QLatin1String("base64"))
        return QByteArray::fromBase64(QByteArray::fromRawData(body.data(), body.size()));
    if (encoding == QLatin1String("binary"))
        return QByteArray(body.data(), body.size());
    const QByteArray local = crlfToLf(body);
    if (encoding == QLatin1String("quoted-printable")) {
        QByteArray decoded;
        decodeQuotedPrintable(local, decoded);
        return decoded;
    }
    return local;
}

bool MimeDecoder::isKnownCharset(const QString &charset)
{
    const QString name = normalisedCharset(charset);
    if (name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("us-ascii") ||
        name == QLatin1String("utf8"))
        return true;
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

QString MimeDecoder::decodeText(QByteArrayView bytes, const QString &charset, bool *known)
{
    if (known)
        *known = true;
    const QString name = normalisedCharset(charset);
    // US-ASCII text holds 8-bit bytes often enough (a program that did not say UTF-8); reading
    // it as UTF-8 keeps ASCII exact and shows the rest as well as can be.
    if (name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("utf8") ||
        name == QLatin1String("us-ascii"))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(name.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        if (known)
            *known = false;
        return QString::fromUtf8(bytes);
    }
    return decoder.decode(bytes);
}

QString MimeDecoder::decodeWords(QByteArrayView text)
{
    if (text.indexOf(QByteArrayView("=?")) < 0)
        return headerBytes(text);
    QString out;
    qsizetype plainStart = 0;
    qsizetype i = 0;
    bool lastWasWord = false;
    while (i < text.size()) {
        const qsizetype at = text.indexOf(QByteArrayView("=?"), i);
        if (at < 0)
            break;
        qsizetype end = 0;
        QString word;
        const Word read = readEncodedWord(text, at, &end, &word);
        if (read == Word::NoneLater)
            break;
        if (read == Word::NotAWord) {
            i = at + 2;
            continue;
        }
        const QByteArrayView between = text.sliced(plainStart, at - plainStart);
        bool onlySpace = true;
        for (char c : between)
            onlySpace = onlySpace && isSpace(c);
        if (!(lastWasWord && onlySpace))
            out += headerBytes(between);
        out += word;
        lastWasWord = true;
        plainStart = end;
        i = end;
    }
    out += headerBytes(text.sliced(plainStart));
    return out;
}

QByteArray MimeDecoder::percentDecode(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.append(char(hexValue(text[i + 1]) << 4 | hexValue(text[i + 2])));
            i += 2;
        } else {
            out.append(text[i]);
        }
    }
    return out;
}

QString MimeDecoder::headerBytes(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}
