#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

mode_t currentUmask()
{
    // umask() cannot be read without setting it, which races with other threads.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:"))
                return mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

// A temporary file beside the target, renamed over it: rename() replaces a link at the
// target's name and never follows it.
bool writeBeside(const QString &fileName, const QByteArray &data, QString *error, bool ownerOnly)
{
    const QFileInfo target(fileName);
    QByteArray pattern =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    int failure = 0;
    if (!ownerOnly && ::fchmod(fd, 0666 & ~currentUmask()) != 0)
        failure = errno;
    qint64 written = 0;
    while (failure == 0 && written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failure = n < 0 ? errno : ENOSPC;
        else
            written += n;
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    const QByteArray finalName = QFile::encodeName(target.absoluteFilePath());
    if (failure == 0 && ::rename(pattern.constData(), finalName.constData()) != 0)
        failure = errno;
    if (failure == 0)
        return true;
    ::unlink(pattern.constData());
    if (error)
        *error = systemError(failure);
    return false;
}

} // namespace

bool write(const QString &fileName, const QByteArray &data, QString *error, bool ownerOnly, Links links)
{
    if (links == KeepLinks)
        return writeBeside(fileName, data, error, ownerOnly);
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

bool openForReading(QFile &file, const QString &fileName, QString *error, Links links)
{
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == KeepLinks ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(fileName).constData(), flags);
    if (fd < 0) {
        if (error)
            *error = errno == ELOOP && links == KeepLinks
                         ? QCoreApplication::translate("SafeFile", "The file is a link")
                         : systemError(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = QFile::tr("Not a regular file");
        return false;
    }
    // A regular file never blocks; reads should not see EAGAIN as an end.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool read(const QString &fileName, QByteArray *data, QString *error, qint64 limit)
{
    QFile file;
    if (!openForReading(file, fileName, error))
        return false;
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

QString portableName(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c))
            result.append(QLatin1Char('_'));
        else
            result.append(c);
    }
    // Windows drops trailing dots and spaces, so "a.txt." would become another file's name.
    while (!result.isEmpty() && (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' '))))
        result.chop(1);
    if (result.isEmpty())
        return name.isEmpty() ? QString() : QStringLiteral("_");
    // The device names hold with any extension ("NUL.txt") and any case.
    const QString stem = result.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"),    QStringLiteral("AUX"),
                                        QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    bool device = devices.contains(stem);
    if (!device && stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        device = stem.at(3).isDigit() || QStringView(u"\u00b9\u00b2\u00b3").contains(stem.at(3));
    if (device)
        result.prepend(QLatin1Char('_'));
    return result;
}

} // namespace SafeFile
