/*
 * Wraps GPGME data objects around byte arrays, strings and file descriptors, so that input and
 * output stream without extra copies. The factories pick a backing store and, where GPGME has none
 * that fits, register static callbacks whose handle is the Data object itself. That ties the
 * handle to the object's address, so a move has to build the GPGME object again. Strings, arrays
 * and descriptors are borrowed: they must outlive the Data.
 */
#include "data.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace Core {

Data::Data(Data &&other) noexcept
{
    *this = std::move(other);
}

Data &Data::operator=(Data &&other) noexcept
{
    // Moving an object onto itself would otherwise release the handle it is meant to keep.
    if (this != &other) {
        if (data)
            gpgme_data_release(data);
        // Leaves the source without a handle, so its destructor does not release the one taken
        // over here.
        data = std::exchange(other.data, nullptr);
        err = other.err;
        sink = other.sink;
        source = other.source;
        sourceBytes = other.sourceBytes;
        bytesPos = other.bytesPos;
        inFd = other.inFd;
        hint = other.hint;
        sourceBreak = other.sourceBreak;
        sourcePos = other.sourcePos;
        fd = other.fd;
        writeErr = other.writeErr;
        limit = other.limit;
        overLimit = other.overLimit;
        sensitive = other.sensitive;
        cancelFlag = other.cancelFlag;
        callbacks = other.callbacks;
        // The callbacks' handle is this object: a moved sink must be made again.
        if ((sink || source || fd >= 0) && data) {
            // All fields must be copied by now: the new handle uses this object's callbacks, and
            // tune() reads its `sensitive`. Memory and plain descriptor inputs skip this, as their
            // handles do not point back to a Data.
            gpgme_data_release(data);
            data = nullptr;
            err = gpgme_data_new_from_cbs(&data, &callbacks, this);
            tune();
        }
    }
    return *this;
}

// GPGME moves data between GnuPG's pipes and the data object in pieces of 4 KiB, one per
// turn of the loop, unless the object asks for more: with the pipes enlarged to match
// (Context's loop), a turn moves up to 1 MiB.
void Data::tune()
{
    if (!data)
        return;
    // 1048576 bytes is the 1 MiB named above.
    gpgme_data_set_flag(data, "io-buffer-size", "1048576");
    if (sensitive)
        gpgme_data_set_flag(data, "sensitive", "1");
}

void Data::markSensitive()
{
    // Kept as well as set, so that tune() can apply it again when a move makes a new handle.
    sensitive = true;
    if (data)
        gpgme_data_set_flag(data, "sensitive", "1");
}

Data::~Data()
{
    if (data)
        gpgme_data_release(data);
}

Data Data::fromBytes(const QByteArray &bytes)
{
    Data d;
    d.sourceBytes = &bytes;
    // The final 0 tells GPGME not to copy, so `bytes` must stay alive and unchanged as long as
    // this object is in use.
    d.err = gpgme_data_new_from_mem(&d.data, bytes.constData(), static_cast<size_t>(bytes.size()), 0);
    d.tune();
    return d;
}

Data Data::fromLatin1(const QString &text, qsizetype breakAt)
{
    Data d;
    d.source = &text;
    // A break at text.size() is allowed and adds a newline at the end; positions out of range
    // become -1, meaning no break.
    d.sourceBreak = breakAt >= 0 && breakAt <= text.size() ? breakAt : -1;
    d.callbacks.read = &Data::readLatin1;
    d.callbacks.seek = &Data::seekLatin1;
    d.err = gpgme_data_new_from_cbs(&d.data, &d.callbacks, &d);
    d.tune();
    return d;
}

Data Data::intoBytes(QByteArray *sink)
{
    Data d;
    d.sink = sink;
    // No seek callback is set, which is why rewind() handles a sink by itself.
    d.callbacks.write = &Data::appendToByteArray;
    d.err = gpgme_data_new_from_cbs(&d.data, &d.callbacks, &d);
    d.tune();
    return d;
}

Data Data::onFd(int fd)
{
    Data d;
    d.inFd = fd;
    d.err = gpgme_data_new_from_fd(&d.data, fd);
    d.tune();
    return d;
}

Data Data::intoFd(int fd)
{
    Data d;
    d.fd = fd;
    d.callbacks.write = &Data::writeToFd;
    d.callbacks.seek = &Data::seekFd;
    d.err = gpgme_data_new_from_cbs(&d.data, &d.callbacks, &d);
    d.tune();
    return d;
}

void Data::setSizeHint(qint64 size)
{
    // Sizes of 0 or less count as unknown and leave an earlier hint in place.
    if (size > 0)
        hint = size;
    if (data && size > 0)
        gpgme_data_set_flag(data, "size-hint", QByteArray::number(size).constData());
}

bool Data::rewind()
{
    // Emptying the array is all a sink needs, and it also gives back the room counted against the
    // limit.
    if (sink) {
        sink->clear();
        overLimit = false;
        return true;
    }
    // Two positions go back to the start: this one for readInto(), and GPGME's own through the
    // seek.
    bytesPos = 0;
    if (!data || gpgme_data_seek(data, 0, SEEK_SET) != 0)
        return false;
    // A file written again from its start must not keep the tail of the first run's output.
    return fd < 0 || ::ftruncate(fd, 0) == 0;
}

// Reads in-memory input directly, without GPGME. It returns 0 at the end and -1 if the object has
// neither bytes nor a string to read from.
qsizetype Data::readInto(char *buffer, qsizetype size)
{
    if (sourceBytes) {
        const qsizetype n = qMin(size, sourceBytes->size() - qsizetype(bytesPos));
        if (n > 0)
            memcpy(buffer, sourceBytes->constData() + bytesPos, size_t(n));
        bytesPos += n;
        return qMax<qsizetype>(n, 0);
    }
    // Uses the same sourcePos as GPGME's reads, so the two must not be mixed without a rewind().
    if (source)
        return qsizetype(readLatin1(this, buffer, size_t(size)));
    return -1;
}

qint64 Data::inputSize() const
{
    if (sourceBytes)
        return sourceBytes->size();
    // Each UTF-16 unit becomes exactly one byte, so the string's length is its byte count, plus
    // one for an inserted newline.
    if (source)
        return source->size() + (sourceBreak >= 0 ? 1 : 0);
    return hint;
}

ssize_t Data::readLatin1(void *handle, void *buffer, size_t size)
{
    Data *self = static_cast<Data *>(handle);
    const QString &text = *self->source;
    const qint64 length = text.size() + (self->sourceBreak >= 0 ? 1 : 0);
    char *out = static_cast<char *>(buffer);
    size_t n = 0;
    for (qint64 &pos = self->sourcePos; n < size && pos < length; ++pos) {
        // The newline exists only in the stream, so later positions lie one ahead of the string:
        // "abcd" with a break at 2 reads as "ab\ncd", and position 3 takes index 2.
        if (self->sourceBreak >= 0 && pos == self->sourceBreak) {
            out[n++] = '\n';
            continue;
        }
        const qsizetype i = self->sourceBreak >= 0 && pos > self->sourceBreak ? qsizetype(pos - 1) : qsizetype(pos);
        const char16_t c = text.at(i).unicode();
        // Characters above 0xFF have no Latin-1 byte and become '?', which keeps the length right.
        out[n++] = c < 0x100 ? char(c) : '?';
    }
    return static_cast<ssize_t>(n);
}

off_t Data::seekLatin1(void *handle, off_t offset, int whence)
{
    Data *self = static_cast<Data *>(handle);
    const qint64 length = self->source->size() + (self->sourceBreak >= 0 ? 1 : 0);
    qint64 to = offset;
    if (whence == SEEK_CUR)
        to += self->sourcePos;
    else if (whence == SEEK_END)
        to += length;
    else if (whence != SEEK_SET)
        to = -1;
    // The end itself is a valid position, from which the next read returns 0. A failed seek leaves
    // the position as it was.
    if (to < 0 || to > length) {
        errno = EINVAL;
        return -1;
    }
    self->sourcePos = to;
    return static_cast<off_t>(to);
}

ssize_t Data::appendToByteArray(void *handle, const void *buffer, size_t size)
{
    Data *self = static_cast<Data *>(handle);
    // Returning -1 makes GPGME stop the operation, so a cancel takes effect at the next piece of
    // output.
    if (self->cancelFlag && *self->cancelFlag) {
        errno = ECANCELED;
        return -1;
    }
    // Checked before appending, so the sink does not grow past the limit: at 90 of 100 bytes a
    // piece of 10 fits and one of 11 is refused whole. A limit of 0 means none.
    if (self->limit > 0 && self->sink->size() + qint64(size) > self->limit) {
        self->overLimit = true;
        errno = EFBIG;
        return -1;
    }
    self->sink->append(static_cast<const char *>(buffer), static_cast<qsizetype>(size));
    return static_cast<ssize_t>(size);
}

ssize_t Data::writeToFd(void *handle, const void *buffer, size_t size)
{
    Data *self = static_cast<Data *>(handle);
    if (self->cancelFlag && *self->cancelFlag) {
        errno = ECANCELED;
        return -1;
    }
    ssize_t written;
    do {
        // A signal can interrupt the call before anything is written, so it is tried again. A
        // short write is not repeated here; its count goes back to the caller.
        written = ::write(self->fd, buffer, size);
    } while (written < 0 && errno == EINTR);
    if (written < 0)
        self->writeErr = errno;
    return written;
}

off_t Data::seekFd(void *handle, off_t offset, int whence)
{
    // Lets rewind() move the descriptor back to its start before it cuts the file.
    return ::lseek(static_cast<Data *>(handle)->fd, offset, whence);
}

} // namespace Core
