// Splits arbitrary bytes as a decrypted message, as the decrypt command would.
#include "mimeparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No copy: the input ends exactly where libFuzzer's buffer does, so a read past it is caught.
    const QByteArray message = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    isMultipartMixed(message);
    const MimeParser parser(message);
    qsizetype total = 0;
    for (const MessagePart &part : parser.parts()) {
        fieldValue(part.header, QStringLiteral("Content-Type"));
        QByteArray text;
        decodeQuotedPrintable(part.body, text);
        total += part.body.size();
    }
    // Bodies are disjoint pieces of the message.
    if (total > message.size())
        std::abort();
    return 0;
}
