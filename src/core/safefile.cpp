#include "safefile.h"

#include <QFile>
#include <QSaveFile>

namespace SafeFile {

bool write(const QString &fileName, const QByteArray &data, QString *error, bool ownerOnly)
{
    QSaveFile file(fileName);
    // Unbuffered: commit() does not notice a failed flush of the toolkit's write buffer, and a
    // short write (a full disk, a size limit) sets no error, so write on until the rest goes
    // or the device says why not, and commit only the whole file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (ownerOnly)
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        qint64 written = 0;
        while (written < data.size()) {
            const qint64 n = file.write(data.constData() + written, data.size() - written);
            if (n <= 0)
                break;
            written += n;
        }
        if (written == data.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace SafeFile
