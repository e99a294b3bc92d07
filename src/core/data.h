#pragma once

#include <QByteArray>
#include <QString>

#include <gpgme.h>

#include <atomic>

namespace Core {

// A GPGME data object, owned and move-only. Core-internal: windows hand bytes or file names
// to jobs, never data objects.
class Data
{
public:
    Data() = default;
    Data(Data &&other) noexcept;
    Data &operator=(Data &&other) noexcept;
    ~Data();
    Data(const Data &) = delete;
    Data &operator=(const Data &) = delete;

    // Reads `bytes` in place: they must outlive the data object.
    static Data fromBytes(const QByteArray &bytes);
    // Reads `text` as Latin-1 (a character beyond it as '?'), converted piece by piece as GnuPG
    // reads, with a line break put in before character `breakAt` (-1: none). An editor's
    // text of some hundred MiB is not copied whole once more. `text` must outlive the data object.
    static Data fromLatin1(const QString &text, qsizetype breakAt = -1);
    // GnuPG's output goes straight into `sink`: holding it in a GPGME buffer first and copying
    // it over would keep two copies of a whole message in memory.
    static Data intoBytes(QByteArray *sink);
    // Reads or writes the open file descriptor; GnuPG's data never passes through memory.
    static Data onFd(int fd);
    // Writes into the open file descriptor and keeps the reason of a failed write, which GPGME
    // reports only as the operation's error, so that it can be told from GnuPG's own.
    static Data intoFd(int fd);
    int writeErrno() const { return writeErr; }
    void setWriteErrno(int e) { writeErr = e; }

    // The data holds plain text: GPGME wipes its buffers of it when they are released.
    void markSensitive();
    bool isSensitive() const { return sensitive; }

    bool isValid() const { return data != nullptr; }
    gpgme_error_t error() const { return err; }
    gpgme_data_t get() const { return data; }
    void setSizeHint(qint64 size);
    bool rewind();
    // When set, the byte sink refuses further output: GnuPG's operation ends with an error.
    void setCancelFlag(const std::atomic<bool> *flag) { cancelFlag = flag; }
    // The byte sink refuses output beyond `bytes` (a message that inflates without end),
    // which ends GnuPG's operation; 0 for no limit.
    void setLimit(qint64 bytes) { limit = bytes; }
    bool limitReached() const { return overLimit; }

    // For a run of gpg that the program drives itself (Context): a descriptor gpg reads
    // (onFd) or writes (intoFd) itself, or -1 for data in memory.
    int descriptor() const { return fd >= 0 ? fd : inFd; }
    // Input in memory (fromBytes, fromLatin1): the next at most `size` bytes, from the start
    // after rewind(); 0 at the end, -1 for data that is none of these.
    qsizetype readInto(char *buffer, qsizetype size);
    qint64 inputSize() const;
    qint64 sizeHint() const { return hint; }
    const QByteArray *byteSource() const { return sourceBytes; }
    // Output in memory (intoBytes), with its limit and cancel flag.
    QByteArray *byteSink() const { return sink; }
    qint64 outputLimit() const { return limit; }
    void markLimitReached() { overLimit = true; }
    bool cancelled() const { return cancelFlag && *cancelFlag; }

private:
    static ssize_t readLatin1(void *handle, void *buffer, size_t size);
    static off_t seekLatin1(void *handle, off_t offset, int whence);
    static ssize_t appendToByteArray(void *handle, const void *buffer, size_t size);
    static ssize_t writeToFd(void *handle, const void *buffer, size_t size);
    static off_t seekFd(void *handle, off_t offset, int whence);
    void tune();

    gpgme_data_t data = nullptr;
    gpgme_error_t err = 0;
    QByteArray *sink = nullptr;
    const QString *source = nullptr;
    const QByteArray *sourceBytes = nullptr;
    qint64 bytesPos = 0;
    int inFd = -1;
    qint64 hint = 0;
    qsizetype sourceBreak = -1;
    qint64 sourcePos = 0;
    int fd = -1;
    int writeErr = 0;
    qint64 limit = 0;
    bool overLimit = false;
    bool sensitive = false;
    const std::atomic<bool> *cancelFlag = nullptr;
    gpgme_data_cbs callbacks = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace Core
