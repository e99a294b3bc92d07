// Decodes arbitrary bytes as a quoted-printable body.
#include "mimedecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView in(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray out = MimeDecoder::decodeQuotedPrintable(in);
    // Decoding only ever drops or merges bytes; without an "=" nothing changes.
    if (out.size() > in.size() || (!in.contains('=') && out != in))
        std::abort();
    // A body with CRLF line ends is decoded in place; that gives what decoding into a copy does.
    if (MimeDecoder::decodeBody(in, QStringLiteral("quoted-printable")) !=
        MimeDecoder::decodeQuotedPrintable(MimeDecoder::crlfToLf(in)))
        std::abort();
    return 0;
}
