// Splits arbitrary bytes as one part's header block.
#include "mimeparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray block = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<HeaderField> header = parseHeaderBlock(block);
    // One field per line, at least one.
    if (header.isEmpty() || header.size() > block.count('\n') + 1)
        std::abort();
    fieldValue(header, QStringLiteral("Content-Transfer-Encoding"));
    return 0;
}
