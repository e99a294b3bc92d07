// Decodes arbitrary bytes with every transfer encoding, several character sets, as RFC 2047
// encoded words, RFC 2231 percent escapes and as HTML.
#include "htmltext.h"
#include "mimedecoder.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QStringList encodings{QStringLiteral("base64"), QStringLiteral("quoted-printable"),
                                       QStringLiteral("7bit"),   QStringLiteral("8bit"),
                                       QStringLiteral("binary"), QString()};
    for (const QString &encoding : encodings) {
        const QByteArray out = MimeDecoder::decodeBody(in, encoding);
        // Every decoder only drops or merges bytes; binary keeps them all.
        if (out.size() > in.size() || (encoding == QLatin1String("binary") && out != in))
            std::abort();
    }
    // Without padding, the fast base64 decoder reads exactly what the toolkit's lenient one does.
    if (!in.contains('=') &&
        MimeDecoder::decodeBase64(in) != QByteArray::fromBase64(QByteArray::fromRawData(in.data(), in.size())))
        std::abort();
    if (MimeDecoder::percentDecode(in).size() > in.size() || MimeDecoder::crlfToLf(in).size() > in.size())
        std::abort();
    static const QStringList charsets{QStringLiteral("utf-8"), QStringLiteral("iso-8859-1"),
                                      QStringLiteral("windows-1252"), QStringLiteral("koi8-r"),
                                      QStringLiteral("x-unknown")};
    for (const QString &charset : charsets)
        MimeDecoder::decodeText(in, charset);
    MimeDecoder::decodeWords(in);
    // A charset name from the input too.
    MimeDecoder::isKnownCharset(QString::fromLatin1(in.first(qMin<qsizetype>(in.size(), 40))));
    HtmlText::toPlainText(QString::fromUtf8(in));
    return 0;
}
