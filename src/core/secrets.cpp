#include "secrets.h"

#include <algorithm>

namespace Secrets {

void wipe(QString &text)
{
    // Text in read-only memory (a literal) holds no secret and cannot be written.
    if (!text.isEmpty() && text.data_ptr().isMutable()) {
        auto *chars = const_cast<QChar *>(text.constData());
        std::fill(chars, chars + text.size(), QChar());
    }
    text.clear();
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty() && bytes.data_ptr().isMutable()) {
        auto *data = const_cast<char *>(bytes.constData());
        std::fill(data, data + bytes.size(), '\0');
    }
    bytes.clear();
}

} // namespace Secrets
