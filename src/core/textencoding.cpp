#include "textencoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Decodes all of `bytes`, or fails: a byte sequence the encoding does not allow would come
// back as U+FFFD and be lost on saving.
bool decodesCleanly(QStringConverter::Encoding encoding, QByteArrayView bytes, QString *text)
{
    if (encoding != QStringConverter::Utf8 && bytes.size() % 2 != 0)
        return false;
    // A second mark after the first is a character of the text (a zero-width no-break space).
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    *text = std::move(decoded);
    return true;
}

} // namespace

TextEncoding TextEncoding::detect(const QByteArray &bytes, QString *text)
{
    struct Mark
    {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    static const Mark marks[] = {
        {QByteArrayView("\xef\xbb\xbf", 3), QStringConverter::Utf8},
        {QByteArrayView("\xff\xfe", 2), QStringConverter::Utf16LE},
        {QByteArrayView("\xfe\xff", 2), QStringConverter::Utf16BE},
    };
    for (const Mark &mark : marks) {
        if (bytes.startsWith(mark.bytes)) {
            if (decodesCleanly(mark.encoding, QByteArrayView(bytes).sliced(mark.bytes.size()), text))
                return withLineEnds(TextEncoding(mark.encoding, true), text);
            break;
        }
    }
    if (decodesCleanly(QStringConverter::Utf8, bytes, text))
        return withLineEnds(TextEncoding(), text);
    *text = QString::fromLatin1(bytes);
    return withLineEnds(TextEncoding(QStringConverter::Latin1, false), text);
}

// CR LF and a CR alone both end a line. Only a file with no LF at all keeps CR as its line
// end: a stray CR in a file of LF lines is saved as LF, as a CR LF is.
TextEncoding TextEncoding::withLineEnds(TextEncoding encoding, QString *text)
{
    const qsizetype firstCr = text->indexOf(QLatin1Char('\r'));
    if (firstCr < 0)
        return encoding;
    if (!text->contains(QLatin1Char('\n'))) {
        encoding.cr = true;
        text->replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return encoding;
    }
    QChar *out = text->data() + firstCr;
    const QChar *end = text->constData() + text->size();
    for (const QChar *in = out; in != end; ++in) {
        if (*in == QLatin1Char('\r')) {
            if (in + 1 != end && in[1] == QLatin1Char('\n'))
                continue;
            *out++ = QLatin1Char('\n');
        } else {
            *out++ = *in;
        }
    }
    text->truncate(out - text->constData());
    return encoding;
}

QString TextEncoding::name() const
{
    return QString::fromLatin1(QStringConverter::nameForEncoding(enc));
}

bool TextEncoding::canEncode(const QString &text) const
{
    if (enc != QStringConverter::Latin1)
        return true;
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() <= 0xff; });
}

QByteArray TextEncoding::encode(const QString &text) const
{
    if (cr) {
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return encodeAsIs(lines);
    }
    return encodeAsIs(text);
}

QByteArray TextEncoding::encodeAsIs(const QString &text) const
{
    if (enc == QStringConverter::Latin1)
        return text.toLatin1();
    QStringEncoder encoder(enc, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}
