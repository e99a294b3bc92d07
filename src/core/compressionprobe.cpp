#include "compressionprobe.h"

#include <array>
#include <cmath>

namespace CompressionProbe {

namespace {

bool startsWith(QByteArrayView data, QByteArrayView magic, qsizetype offset = 0)
{
    return data.size() >= offset + magic.size() && data.sliced(offset, magic.size()) == magic;
}

// Bits per byte of the sample's byte distribution: compressed and encrypted data come close
// to 8, text stays below 5, and uncompressed binaries in between.
double entropy(QByteArrayView data)
{
    std::array<qsizetype, 256> counts{};
    for (const char c : data)
        ++counts[static_cast<unsigned char>(c)];
    double bits = 0;
    const double n = double(data.size());
    for (const qsizetype count : counts) {
        if (count > 0) {
            const double p = double(count) / n;
            bits -= p * std::log2(p);
        }
    }
    return bits;
}

} // namespace

bool looksCompressed(QByteArrayView sample)
{
    static const QByteArrayView magics[] = {
        QByteArrayView("\x1f\x8b", 2),   // gzip
        QByteArrayView("PK\x03\x04", 4), // zip, docx, odt, jar, apk, epub
        QByteArrayView("BZh", 3),        // bzip2
        QByteArrayView("\xfd"
                       "7zXZ\x00",
                       6),                       // xz
        QByteArrayView("\x28\xb5\x2f\xfd", 4),   // zstd
        QByteArrayView("7z\xbc\xaf\x27\x1c", 6), // 7-zip
        QByteArrayView("Rar!\x1a\x07", 6),       // rar
        QByteArrayView("\x89PNG\r\n\x1a\n", 8),  // png
        QByteArrayView("\xff\xd8\xff", 3),       // jpeg
        QByteArrayView("GIF8", 4),               // gif
        QByteArrayView("\x1a\x45\xdf\xa3", 4),   // matroska, webm
        QByteArrayView("OggS", 4),               // ogg, opus
        QByteArrayView("fLaC", 4),               // flac
        QByteArrayView("ID3", 3),                // mp3
    };
    for (const QByteArrayView magic : magics) {
        if (startsWith(sample, magic))
            return true;
    }
    // ISO media (mp4, mov, heic, m4a): a box of type "ftyp" first.
    if (startsWith(sample, "ftyp", 4))
        return true;
    // RIFF containers holding compressed data (webp).
    if (startsWith(sample, "RIFF") && startsWith(sample, "WEBP", 8))
        return true;
    // Too little to judge: compressing a few bytes costs nothing.
    if (sample.size() < 4096)
        return false;
    return entropy(sample) > 7.5;
}

} // namespace CompressionProbe
