#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    void linkNeverWrittenThrough_data();
    void linkNeverWrittenThrough();
    void readChecksWhatWasOpened_data();
    void readChecksWhatWasOpened();
    void portableNames_data();
    void portableNames();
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

void TestSafeFile::linkNeverWrittenThrough_data()
{
    QTest::addColumn<bool>("dangling"); // the link points to nothing yet
    QTest::addColumn<bool>("ownerOnly");
    QTest::newRow("dangling link, secret") << true << true;
    QTest::newRow("dangling link, public") << true << false;
    QTest::newRow("link to a file outside") << false << true;
}

// A name the program chose (an attachment's) may already be a link into another folder: the
// file takes the link's place, and what it points to is neither made nor changed.
void TestSafeFile::linkNeverWrittenThrough()
{
    QFETCH(bool, dangling);
    QFETCH(bool, ownerOnly);
    Umask mask(022);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("chosen")));
    const QString victim = root.filePath(QStringLiteral("victim-outside.txt"));
    if (!dangling) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    const QString path = root.filePath(QStringLiteral("chosen/report.pdf"));
    QVERIFY(QFile::link(QStringLiteral("../victim-outside.txt"), path));
    QString error;
    QVERIFY2(SafeFile::write(path, "attachment", &error, ownerOnly, SafeFile::KeepLinks), qPrintable(error));
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readFile(path), QByteArray("attachment"));
    QCOMPARE(modeOf(path), mode_t(ownerOnly ? 0600 : 0644));
    if (dangling)
        QVERIFY(!QFileInfo::exists(victim));
    else
        QCOMPARE(readFile(victim), QByteArray("precious"));
    QCOMPARE(QDir(root.filePath(QStringLiteral("chosen"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("report.pdf")});
}

void TestSafeFile::readChecksWhatWasOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("links"); // SafeFile::Links
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("reason");
    QTest::newRow("regular file") << "file" << int(SafeFile::FollowLinks) << true << QString();
    // Without a writer a FIFO would block the open forever.
    QTest::newRow("FIFO without a writer") << "fifo" << int(SafeFile::FollowLinks) << false << "Not a regular file";
    QTest::newRow("link to a FIFO") << "fifolink" << int(SafeFile::FollowLinks) << false << "Not a regular file";
    QTest::newRow("device") << "/dev/zero" << int(SafeFile::FollowLinks) << false << "Not a regular file";
    QTest::newRow("folder") << "folder" << int(SafeFile::FollowLinks) << false << "Not a regular file";
    QTest::newRow("link the user named") << "link" << int(SafeFile::FollowLinks) << true << QString();
    QTest::newRow("link where none is taken") << "link" << int(SafeFile::KeepLinks) << false << "The file is a link";
}

void TestSafeFile::readChecksWhatWasOpened()
{
    QFETCH(QString, kind);
    QFETCH(int, links);
    QFETCH(bool, read);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("letter.txt"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello\n");
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = kind;
    if (kind == QLatin1String("file"))
        path = file;
    else if (kind == QLatin1String("fifo"))
        path = fifo;
    else if (kind == QLatin1String("folder"))
        path = dir.path();
    else if (kind == QLatin1String("link") || kind == QLatin1String("fifolink")) {
        path = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(kind == QLatin1String("link") ? file : fifo, path));
    }
    QFile opened;
    QString error;
    QCOMPARE(SafeFile::openForReading(opened, path, &error, SafeFile::Links(links)), read);
    QCOMPARE(error, reason);
    QCOMPARE(opened.isOpen(), read);
    if (read)
        QCOMPARE(opened.readAll(), QByteArray("hello\n"));
    if (links == SafeFile::FollowLinks) {
        QByteArray data;
        QString readError;
        QCOMPARE(SafeFile::read(path, &data, &readError), read);
        QCOMPARE(readError, reason);
        QCOMPARE(data, read ? QByteArray("hello\n") : QByteArray());
    }
}

void TestSafeFile::portableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("portable");
    QTest::newRow("plain") << "report.pdf"
                           << "report.pdf";
    QTest::newRow("letters of any script")
        << QString::fromUtf8("Grüße 報告.txt") << QString::fromUtf8("Grüße 報告.txt");
    QTest::newRow("device name") << "CON"
                                 << "_CON";
    QTest::newRow("device name with an extension") << "NUL.txt"
                                                   << "_NUL.txt";
    QTest::newRow("device name in lower case") << "com1.log"
                                               << "_com1.log";
    QTest::newRow("printer port") << "LPT9.tar.gz"
                                  << "_LPT9.tar.gz";
    QTest::newRow("device name and spaces") << "aux .txt"
                                            << "_aux .txt";
    QTest::newRow("longer than a device name") << "CONSOLE.txt"
                                               << "CONSOLE.txt";
    QTest::newRow("port number of two digits") << "COM10"
                                               << "COM10";
    QTest::newRow("trailing dots and spaces") << "invoice.pdf. . "
                                              << "invoice.pdf";
    QTest::newRow("colon (a stream on NTFS)") << "a.txt:hidden"
                                              << "a.txt_hidden";
    QTest::newRow("characters Windows refuses") << "a<b>c\"d|e?f*g"
                                                << "a_b_c_d_e_f_g";
    QTest::newRow("control character") << QStringLiteral("a\tb") << "a_b";
    QTest::newRow("nothing but dots") << "..."
                                      << "_";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSafeFile::portableNames()
{
    QFETCH(QString, name);
    QFETCH(QString, portable);
    QCOMPARE(SafeFile::portableName(name), portable);
    QCOMPARE(SafeFile::portableName(portable), portable);
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
