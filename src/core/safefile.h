#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Writes a whole file for the user: the old file is replaced only once the new content is
// completely on disk, and a failed write leaves it as it was.
namespace SafeFile {

// Whether a link in the file's place is followed. A name the user typed or chose may be a
// link on purpose; a name the program made up (an attachment saved into a folder) never is.
enum Links { FollowLinks, KeepLinks };

// False with the device's reason in `error` when the file could not be written. A secret is
// written readable by its owner only. With KeepLinks a link at `fileName` is replaced by the
// file, never written through, also when it appears while the file is written.
bool write(const QString &fileName, const QByteArray &data, QString *error, bool ownerOnly = false,
           Links links = FollowLinks);

// Opens a file for reading and checks what was opened, not what the name showed a moment
// before: a FIFO or a device never blocks the open (nor a read), and anything but a regular
// file is refused. With KeepLinks a link is refused too. `file` reads from the descriptor
// opened and closes it. False with the reason in `error`.
bool openForReading(QFile &file, const QString &fileName, QString *error, Links links = FollowLinks);

// Reads a whole file the user named, opened as openForReading() does. So is a file larger
// than `limit` bytes (0: no limit). False with the reason in `error`.
bool read(const QString &fileName, QByteArray *data, QString *error, qint64 limit = 0);

// `name` as a file name that every common file system takes, Windows' too (the folder may be
// carried there): no characters Windows refuses (<>:"/\|?* and controls), no trailing dots or
// spaces, and no device name (CON, NUL.txt, COM1...) as its first part. Empty stays empty.
QString portableName(const QString &name);

} // namespace SafeFile
