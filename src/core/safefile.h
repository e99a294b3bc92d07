#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file for the user: the old file is replaced only once the new content is
// completely on disk, and a failed write leaves it as it was.
namespace SafeFile {

// False with the device's reason in `error` when the file could not be written. A secret is
// written readable by its owner only.
bool write(const QString &fileName, const QByteArray &data, QString *error, bool ownerOnly = false);

// Reads a whole file the user named. Anything but a regular file is refused: a FIFO blocks in
// open() until a writer comes, a device such as /dev/zero never ends. So is a file larger than
// `limit` bytes (0: no limit). False with the reason in `error`.
bool read(const QString &fileName, QByteArray *data, QString *error, qint64 limit = 0);

} // namespace SafeFile
