#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return mode_t(-1);
    return info.st_mode & 07777;
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Sets the process's file creation mask while it lives.
class Umask
{
public:
    explicit Umask(mode_t mask) : saved(::umask(mask)) {}
    ~Umask() { ::umask(saved); }

private:
    mode_t saved;
};

// Keeps the process from writing files larger than `bytes` while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved;
    void (*previousHandler)(int);
};

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void permissions_data();
    void permissions();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void TestSafeFile::permissions_data()
{
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("oldMode"); // of the file that is replaced; -1: there is none
    QTest::addColumn<int>("mode");    // of the file written

    QTest::newRow("secret, new file") << true << -1 << 0600;
    // Replacing keeps the old file's permissions unless told otherwise: a secret never does.
    QTest::newRow("secret replaces a file readable by all") << true << 0644 << 0600;
    QTest::newRow("secret replaces a file writable by all") << true << 0666 << 0600;
    QTest::newRow("public, new file") << false << -1 << 0644;
    QTest::newRow("public replaces a group file") << false << 0640 << 0640;
}

void TestSafeFile::permissions()
{
    QFETCH(bool, ownerOnly);
    QFETCH(int, oldMode);
    QFETCH(int, mode);
    Umask mask(022);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("key.asc"));
    if (oldMode >= 0) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write("old"), qint64(3));
        old.close();
        QVERIFY(setMode(path, mode_t(oldMode)));
    }
    QString error = QStringLiteral("untouched");
    const QByteArray data("-----BEGIN PGP PRIVATE KEY BLOCK-----\n");
    QVERIFY(SafeFile::write(path, data, &error, ownerOnly));
    QCOMPARE(error, QStringLiteral("untouched"));
    QCOMPARE(readFile(path), data);
    QCOMPARE(modeOf(path), mode_t(mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("key.asc")});
}

void TestSafeFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("ownerOnly");

    QTest::newRow("public") << false;
    QTest::newRow("secret") << true;
}

void TestSafeFile::failedWriteKeepsOldFile()
{
    QFETCH(bool, ownerOnly);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("letter.txt"));
    const QByteArray old("the old file\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }
    QVERIFY(setMode(path, 0644));
    QString error;
    bool written = true;
    {
        // The write stops after some bytes: the rest never reaches the disk.
        FileSizeLimit limit(16 * 1024);
        written = SafeFile::write(path, QByteArray(256 * 1024, 'x'), &error, ownerOnly);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
    QCOMPARE(readFile(path), old);
    QCOMPARE(modeOf(path), mode_t(0644));
    // No half-written temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("letter.txt")});
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
