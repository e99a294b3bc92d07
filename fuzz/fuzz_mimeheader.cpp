// Reads arbitrary bytes as the header block of a MIME entity, with every structured value
// the message split asks of it.
#include "mimedecoder.h"
#include "mimeheader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView block(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype bodyStart = 0;
    const qsizetype end = MimeHeader::blockEnd(block, &bodyStart);
    if (end < 0 || end > bodyStart || bodyStart > block.size())
        std::abort();
    const MimeHeader header = MimeHeader::parse(block);
    for (const MimeHeader::Field &field : header.fields()) {
        // Names are lower case and never empty; a zero byte ends every value.
        if (field.name.isEmpty() || field.name != field.name.toLower() || field.value.contains('\0'))
            std::abort();
        MimeHeader::mainValue(field.value);
        for (const MimeHeader::Parameter &parameter : MimeHeader::parameters(field.value)) {
            if (parameter.name.isEmpty())
                std::abort();
            MimeHeader::parameterText(parameter);
        }
        MimeDecoder::decodeWords(field.value);
    }
    // Types are compared in ASCII lower case.
    for (const QChar c : header.mimeType()) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            std::abort();
    }
    header.transferEncoding();
    header.disposition();
    header.charset();
    header.boundary();
    header.fileName();
    return 0;
}
