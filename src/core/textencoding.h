#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

// The encoding of a text file as the editor opens and saves it. Bytes that are valid UTF-8 are
// UTF-8, a byte order mark names UTF-8 or UTF-16, and anything else is Latin-1, which gives
// every byte a character of its own: what is opened unchanged is saved byte for byte. The
// text in between has LF line ends; a file whose lines end in CR alone (old Mac files) gets
// its CRs back when it is encoded again.
class TextEncoding
{
public:
    // UTF-8 without a byte order mark, the encoding of a new document.
    TextEncoding() = default;

    // The encoding of `bytes`, and `bytes` decoded in it into `text` (without the mark).
    static TextEncoding detect(const QByteArray &bytes, QString *text);

    QStringConverter::Encoding encoding() const { return enc; }
    bool hasByteOrderMark() const { return bom; }
    // "UTF-8", "UTF-16LE", "UTF-16BE", "ISO-8859-1".
    QString name() const;
    // Lines end in CR alone in the file.
    bool hasCrLineEnds() const { return cr; }

    // False when `text` holds a character that this encoding has no code for.
    bool canEncode(const QString &text) const;
    // `text` in this encoding, behind the byte order mark if the file had one, with the file's
    // line ends.
    QByteArray encode(const QString &text) const;

    bool operator==(const TextEncoding &other) const { return enc == other.enc && bom == other.bom && cr == other.cr; }
    bool operator!=(const TextEncoding &other) const { return !(*this == other); }

private:
    TextEncoding(QStringConverter::Encoding encoding, bool byteOrderMark) : enc(encoding), bom(byteOrderMark) {}
    static TextEncoding withLineEnds(TextEncoding encoding, QString *text);
    QByteArray encodeAsIs(const QString &text) const;

    QStringConverter::Encoding enc = QStringConverter::Utf8;
    bool bom = false;
    bool cr = false;
};
