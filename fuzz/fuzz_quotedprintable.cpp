// Decodes arbitrary bytes as a quoted-printable body.
#include "mimeparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray out("not yet cleared");
    decodeQuotedPrintable(in, out);
    // Decoding only ever drops or merges bytes; without an "=" nothing changes.
    if (out.size() > in.size() || (!in.contains('=') && out != in))
        std::abort();
    return 0;
}
