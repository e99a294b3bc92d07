#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

bool read(const QString &fileName, QByteArray *data, QString *error, qint64 limit)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        *error = QFile::tr("Not a regular file");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (limit > 0 && file.size() > limit) {
        *error = QCoreApplication::translate("SafeFile", "The file is larger than %1 MiB.").arg(limit / (1024 * 1024));
        return false;
    }
    *data = file.readAll();
    if (file.error() != QFile::NoError) {
        *error = file.errorString();
        data->clear();
        return false;
    }
    return true;
}

} // namespace SafeFile
