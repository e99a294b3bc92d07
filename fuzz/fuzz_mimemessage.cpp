// Splits arbitrary bytes as a decrypted PGP/MIME message, as the decrypt command would, down
// to the text and the files with their names.
#include "mimemessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // No copy: the input ends exactly where libFuzzer's buffer does, so a read past it is caught.
    const QByteArray message = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    MimeMessage::isMime(message);
    const MimeMessage mime(message);
    qsizetype total = 0;
    for (const MimeAttachment &file : mime.attachments()) {
        // Every file has a plain name that a file system takes.
        if (file.name.isEmpty() || file.name.contains(QLatin1Char('/')) || file.name.contains(QLatin1Char('\\')) ||
            file.name.startsWith(QLatin1Char('.')) || file.name.toUtf8().size() > 255)
            std::abort();
        total += file.data.size();
    }
    // Files are decoded from disjoint pieces of the message, and decoding never grows them.
    if (total > message.size())
        std::abort();
    return 0;
}
