#include "mimedecoder.h"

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
        bytes = MimeDecoder::decodeBase64(data);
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

// Quoted-printable takes upper-case hex digits only: "=3d" is text, as the standard's own
// encoders never write it.
int upperHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// `out` may be `in` itself: writing never overtakes reading.
void decodeQuotedPrintableInto(const QByteArray &in, QByteArray &out)
{
    // The output is never longer than the input: decode into place, copying the runs between
    // equals signs whole.
    out.resize(in.size());
    char *const begin = out.data();
    const char *src = in.constData();
    char *dst = begin;
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        const void *sign = std::memchr(src + i, '=', size_t(n - i));
        const qsizetype run = sign ? static_cast<const char *>(sign) - (src + i) : n - i;
        if (dst != src + i)
            std::memmove(dst, src + i, size_t(run));
        dst += run;
        i += run;
        if (i >= n)
            break;
        // src[i] is an equals sign.
        if (n - i < 3) {
            // Fewer than two bytes follow: the sign goes, even before a final line feed.
            ++i;
            continue;
        }
        if (src[i + 1] == '\n') {
            i += 2;
        } else if (src[i + 1] == '\r' && src[i + 2] == '\n') {
            i += 3;
        } else {
            const int high = upperHexValue(src[i + 1]);
            const int low = upperHexValue(src[i + 2]);
            if (high >= 0 && low >= 0) {
                *dst++ = char(high << 4 | low);
                i += 3;
            } else {
                ++i;
            }
        }
    }
    out.truncate(dst - begin);
}

// The value of each byte as a base64 digit; 64 for anything else.
struct Base64Table
{
    unsigned char value[256];
    constexpr Base64Table() : value()
    {
        for (int i = 0; i < 256; ++i)
            value[i] = 64;
        const char *digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(digits[i])] = static_cast<unsigned char>(i);
    }
};

constexpr Base64Table Base64;

} // namespace

QByteArray MimeDecoder::decodeBase64(QByteArrayView text)
{
    QByteArray out(text.size() / 4 * 3 + 3, Qt::Uninitialized);
    const auto *src = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype n = text.size();
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    quint32 bits = 0;
    int digits = 0;
    qsizetype i = 0;
    while (i < n) {
        // Whole groups of four digits between the line breaks, the common case.
        if (digits == 0) {
            while (i + 4 <= n) {
                const quint32 a = Base64.value[src[i]], b = Base64.value[src[i + 1]], c = Base64.value[src[i + 2]],
                              d = Base64.value[src[i + 3]];
                if ((a | b | c | d) & 64)
                    break;
                const quint32 group = a << 18 | b << 12 | c << 6 | d;
                dst[0] = static_cast<unsigned char>(group >> 16);
                dst[1] = static_cast<unsigned char>(group >> 8);
                dst[2] = static_cast<unsigned char>(group);
                dst += 3;
                i += 4;
            }
            if (i >= n)
                break;
        }
        const unsigned char c = src[i++];
        const quint32 value = Base64.value[c];
        if (value < 64) {
            bits = bits << 6 | value;
            if (++digits == 4) {
                dst[0] = static_cast<unsigned char>(bits >> 16);
                dst[1] = static_cast<unsigned char>(bits >> 8);
                dst[2] = static_cast<unsigned char>(bits);
                dst += 3;
                bits = 0;
                digits = 0;
            }
        } else if (c == '=') {
            // Padding ends a group early: what it holds is written, and a following group
            // (base64 pieces joined together) starts afresh.
            if (digits == 2) {
                *dst++ = static_cast<unsigned char>(bits >> 4);
            } else if (digits == 3) {
                *dst++ = static_cast<unsigned char>(bits >> 10);
                *dst++ = static_cast<unsigned char>(bits >> 2);
            }
            bits = 0;
            digits = 0;
        }
        // Line breaks and any other byte outside the alphabet are skipped.
    }
    if (digits == 2) {
        *dst++ = static_cast<unsigned char>(bits >> 4);
    } else if (digits == 3) {
        *dst++ = static_cast<unsigned char>(bits >> 10);
        *dst++ = static_cast<unsigned char>(bits >> 2);
    }
    out.truncate(reinterpret_cast<char *>(dst) - out.data());
    return out;
}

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
        return decodeBase64(body);
    if (encoding == QLatin1String("binary"))
        return QByteArray(body.data(), body.size());
    const bool quotedPrintable = encoding == QLatin1String("quoted-printable");
    if (quotedPrintable && !body.contains('\r')) {
        // Mail with LF line ends, the common case here: decoded straight from the message.
        return decodeQuotedPrintable(body);
    }
    QByteArray local = crlfToLf(body);
    if (quotedPrintable)
        decodeQuotedPrintableInto(local, local);
    return local;
}

QByteArray MimeDecoder::decodeTransfer(QByteArrayView body, const QString &transferEncoding)
{
    const QString encoding = transferEncoding.trimmed().toLower();
    if (encoding == QLatin1String("base64"))
        return decodeBase64(body);
    if (encoding == QLatin1String("quoted-printable"))
        return decodeQuotedPrintable(body);
    return QByteArray(body.data(), body.size());
}

QByteArray MimeDecoder::decodeQuotedPrintable(QByteArrayView text)
{
    QByteArray decoded;
    decodeQuotedPrintableInto(QByteArray::fromRawData(text.data(), text.size()), decoded);
    return decoded;
}

namespace {

// US-ASCII text holds 8-bit bytes often enough (a program that did not say UTF-8); reading it
// as UTF-8 keeps ASCII exact and shows the rest as well as can be.
bool readsAsUtf8(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("utf-8") || name == QLatin1String("utf8") ||
           name == QLatin1String("us-ascii");
}

} // namespace

bool MimeDecoder::isKnownCharset(const QString &charset)
{
    const QString name = normalisedCharset(charset);
    if (readsAsUtf8(name))
        return true;
    return QStringDecoder(name.toLatin1().constData()).isValid();
}

QString MimeDecoder::decodeText(QByteArrayView bytes, const QString &charset, bool *known)
{
    if (known)
        *known = true;
    const QString name = normalisedCharset(charset);
    // Without a character set (or with US-ASCII) 8-bit bytes are UTF-8 when they read as
    // such, else the Latin-1 of older mail programs, as a file opened in the editor is.
    if (name.isEmpty() || name == QLatin1String("us-ascii"))
        return headerBytes(bytes);
    if (readsAsUtf8(name))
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
