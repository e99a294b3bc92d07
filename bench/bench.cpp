// Measures the program's own paths against the gpg command line (and Python's email parser)
// on the same keyring and bytes, and how long the window stands still during user actions;
// prints a table.
//
//   sealpad_bench [--quick] [--only crypto|mime|cancel|memory|keys|keygen|stall|delete[,...]]
//                 [--keys 2000,10000,30000] [--sizes BYTES,...] [--profile] [--markdown FILE]
//
// A new part is a function and one entry in the table of parts in main().
//
// --profile prints, below each stall row, the call chain the GUI thread was in during the
// longest stall.
#include "appservices.h"
#include "compressionprobe.h"
#include "context.h"
#include "decryptjob.h"
#include "encryptjob.h"
#include "fileencryptiondialog.h"
#include "gpgwin.h"
#include "importjob.h"
#include "job.h"
#include "keydetailsdialog.h"
#include "keylist.h"
#include "keymgmt.h"
#include "keymodel.h"
#include "mimemessage.h"
#include "passphraseprompt.h"
#include "startup.h"
#include "testsupport.h"
#if __has_include("uncertifiedwarning.h")
#include "uncertifiedwarning.h"
#endif

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <functional>
#include <pthread.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

#include <gpgme.h>

using namespace TestSupport;

namespace {

// The 64-bit type matters to the callers that multiply an int by it: mib * MiB is then computed in
// qint64, so 4096 MiB gives 4294967296 instead of overflowing an int.
constexpr qint64 MiB = 1024 * 1024;

// One printed line of the table, kept so that main() can write the same lines once more as
// Markdown. The fields are finished text rather than numbers, which lets words such as FAILED or
// NOT SHOWN stand in the column where a time would be.
struct Row
{
    QString what;
    QString ours;
    QString theirs;
    QString ratio;
    QString gaps; // stall rows: the time the GUI thread spent in gaps over 16 ms
};
// Grows in the order addRow() is called and is read once, at the end of main(). Text passed to
// note() goes to standard output alone, so the call chains of --profile do not reach the Markdown
// file.
QList<Row> rows;

// The list is taken by value because sorting reorders it. With an even count the upper of the two
// middle values is returned: 1, 2, 3, 4 gives index 2 and so 3. An empty list gives 0, which still
// formats as a time.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The work runs on the calling thread, and work that waits in spinUntil() is timed together with
// the events handled during the wait.
double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

QString ms(double seconds)
{
    return QString::number(seconds * 1000, 'f', 1) + QStringLiteral(" ms");
}

// Below 1.00 means that a was faster: 0.7 s against 1.4 s prints 0.50. A zero or negative b prints
// a dash, which covers a reference that was not measured as well as a division by zero.
QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-");
}

// The locale is fixed to English so that 10000 prints as 10,000 whatever the machine's own
// settings are, and tables from different machines can be compared.
QString count(int n)
{
    return QLocale(QLocale::English).toString(n);
}

// Stores the row and prints it at once. The widths match the heading printed in main(); they pad
// short text but do not cut long text, so a label of more than 56 characters pushes its line to
// the right.
void addRow(const QString &what, const QString &ours, const QString &theirs, const QString &r,
            const QString &gaps = QString())
{
    rows.append({what, ours, theirs, r, gaps});
    std::printf("%-56s %16s %20s %10s %10s\n", qPrintable(what), qPrintable(ours), qPrintable(theirs), qPrintable(r),
                qPrintable(gaps));
    // Standard output into a pipe or file is buffered in blocks; without the flush a finished row
    // would stay hidden while later parts run for minutes.
    std::fflush(stdout);
}

void note(const QString &text)
{
    std::printf("  (%s)\n", qPrintable(text));
    std::fflush(stdout);
}

QString iconDir()
{
    return appDir() + QStringLiteral("/icons/");
}

// The seed is fixed, so repeated runs work on the same bytes. The generator fills whole 32-bit
// words: 1024 bytes are 256 words, and the size is expected to be a multiple of four.
QByteArray randomBytes(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    return data;
}

// Lines of text, as compressible as a letter.
QByteArray textLines(qint64 size)
{
    QByteArray text;
    // A line has 71 bytes, so the loop overshoots the size by less than one line and the spare 128
    // bytes avoid a reallocation at the end.
    text.reserve(size + 128);
    for (int i = 0; text.size() < size; ++i)
        text += "line " + QByteArray::number(i).rightJustified(8, '0') +
                ": the quick brown fox jumps over the lazy dog, 0123456789\n";
    // Cuts the overshoot: for 1024 bytes the loop writes 15 lines, 1065 bytes, and the last line
    // loses its tail. The text is plain ASCII, which is why it survives the trip through a QString
    // and back in the stall part.
    text.truncate(size);
    return text;
}

// An existing file is replaced, and a short write counts as failure. The file closes when the
// function returns, so a process started afterwards finds the data on disk.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Random bytes written in slices: a file of 256 MiB never sits in memory whole.
bool writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The same seed as in randomBytes(), so the file has the same content in repeated runs.
    QRandomGenerator generator(42);
    QByteArray slice(4 * MiB, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += slice.size()) {
        generator.fillRange(reinterpret_cast<quint32 *>(slice.data()), slice.size() / 4);
        // The last slice is cut to what is missing. For 10 MiB the writes are 4, 4 and 2 MiB; the
        // loop counter still advances by a full slice to 12 MiB, which ends the loop.
        const qint64 n = qMin<qint64>(slice.size(), size - written);
        if (file.write(slice.constData(), n) != n)
            return false;
    }
    return true;
}

// The gpg command line on the same keydb, standard input and output going to files.
double timeGpg(const QStringList &args, const QString &inFile, const QString &outFile)
{
    QProcess gpg;
    gpg.setStandardInputFile(inFile);
    gpg.setStandardOutputFile(outFile);
    // The clock covers starting the process, its work and its exit, which is what a user of the
    // command line waits for. The result is a time and nothing else: it does not tell whether gpg
    // succeeded.
    return secondsOf([&] {
        gpg.start(
            appDir() + QStringLiteral("/bin/gpg"),
            QStringList{QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--batch"), QStringLiteral("--yes")} +
                args);
        gpg.waitForFinished(-1);
    });
}

// gpg on any home, for as long as it takes (generating thousands of keys takes minutes).
QByteArray gpgIn(const QString &home, const QStringList &args, int *exitCode = nullptr)
{
    QProcess gpg;
    // With the null device as input, a gpg that tries to read gets the end of the file at once
    // instead of waiting for input that nobody will type.
    gpg.setStandardInputFile(QProcess::nullDevice());
    gpg.start(appDir() + QStringLiteral("/bin/gpg"),
              QStringList{QStringLiteral("--homedir"), home, QStringLiteral("--batch"), QStringLiteral("--yes")} +
                  args);
    gpg.waitForFinished(-1);
    // A crash or a gpg that never started must not look like success, so anything but a normal
    // exit is reported as -1. Callers that pass no pointer get the output alone and cannot tell a
    // failure from an empty answer.
    if (exitCode)
        *exitCode = gpg.exitStatus() == QProcess::NormalExit ? gpg.exitCode() : -1;
    return gpg.readAllStandardOutput();
}

// Runs each of `work` (each returns its time in seconds) in turn, so that a change of the
// machine's load touches all alike, after one run of each that is not counted; returns the
// medians.
QList<double> mediansInTurn(int runs, const QList<std::function<double()>> &work)
{
    // One list of times for each work, at the same index, so the medians come back in the order
    // the works were given.
    QList<QList<double>> times(work.size());
    // Round -1 is the uncounted one. With 5 runs and two works there are 6 rounds and 12 calls,
    // and each median is taken over 5 times. The side effects of the uncounted round stay, so a
    // work that fills a list of its own gets 6 entries.
    for (int i = -1; i < runs; ++i) {
        for (qsizetype w = 0; w < work.size(); ++w) {
            const double t = work.at(w)();
            if (i >= 0)
                times[w].append(t);
        }
    }
    QList<double> medians;
    for (const QList<double> &t : times)
        medians.append(median(t));
    return medians;
}

// ---- The event loop ---------------------------------------------------------------------------

// Runs the event loop until `done` holds; false when `msecs` passed first.
bool spinUntil(const std::function<bool()> &done, int msecs = 600000)
{
    // Work that is already finished returns without starting an event loop, so measuring a purely
    // synchronous action adds no wait for the first poll.
    if (done())
        return true;
    QEventLoop loop;
    bool timedOut = false;
    QTimer poll;
    // The condition is asked about every millisecond, so a result is noticed up to about that much
    // late. The condition runs on the GUI thread and should be cheap, as it would otherwise add to
    // the stalls being measured.
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The loop is the context object of the timeout: when the loop is destroyed on return, a
    // timeout still waiting is dropped with it. Without that it would fire later and write into
    // local variables that no longer exist.
    QTimer::singleShot(msecs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    poll.start();
    loop.exec();
    return !timedOut;
}

// The condition is false for good, so the time limit is the normal way out and the return value
// says nothing here.
void spinFor(int msecs)
{
    spinUntil([] { return false; }, msecs);
}

// No job pending, also after the events their results posted have run.
bool jobsDone()
{
    if (Core::Job::pendingJobs() != 0)
        return false;
    // A result handler may start the next job, so the count is asked again after pending events
    // have run. This makes the function more than a question: calling it runs handlers, timers and
    // paints, also when it serves as the condition of spinUntil().
    QCoreApplication::processEvents();
    return Core::Job::pendingJobs() == 0;
}

// Walks the list from the front and returns a default-constructed key when the id is missing, so
// callers have to know that the keydb holds the key.
Core::Key keyOf(const QList<Core::Key> &keys, const QString &keyId)
{
    for (const Core::Key &key : keys) {
        if (key.keyId() == keyId)
            return key;
    }
    return Core::Key();
}

// The same search over the rows of the model. It sees what the model holds at this moment, so it
// belongs after a finished listing; before that it returns a default-constructed key.
Core::Key modelKey(const KeyModel *model, const QString &keyId)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->key(row).keyId() == keyId)
            return model->key(row);
    }
    return Core::Key();
}

// Calls `seen` when a row of `keyId` arrives in the list's view.
QMetaObject::Connection watchRow(const KeyList *list, const QString &keyId, const std::function<void()> &seen)
{
    // The watched model is the one the view shows, not the KeyModel behind it, so a key counts as
    // arrived when the list itself has a row for it.
    const QAbstractItemModel *view = list->view()->model();
    // There is no context object, so the connection lives until the caller disconnects it. The
    // callers do so before their local variables go away, because the function they pass refers to
    // those by reference.
    return QObject::connect(view, &QAbstractItemModel::rowsInserted,
                            [view, keyId, seen](const QModelIndex &, int first, int last) {
                                // One signal can announce a whole block of rows, so the key is
                                // looked for in the full range from first to last.
                                for (int row = first; row <= last; ++row) {
                                    if (view->index(row, 0).data(KeyModel::KeyIdRole).toString() == keyId)
                                        seen();
                                }
                            });
}

// Removes a key the benchmark imported, so that the next run imports it anew.
void deleteKey(KeyModel *model, const QString &keyId)
{
    // Works through a context of its own and blocks until the deletion is over; callers keep it
    // outside the times they measure.
    Core::Context context(engine());
    const QList<Core::Key> keys = context.lookUp({keyId});
    const Core::DeleteResult deleted = context.deleteKeys(keys);
    // The rows to drop come from the result of the deletion, so a key that was not reported as
    // deleted keeps its row. A null model is for keys that were imported by gpg behind the model's
    // back.
    if (model)
        model->removeKeys(deleted.deleted);
}

// Reads 64 bytes, enough for the 27 characters of the header, so that checking a file of 256 MiB
// costs nothing. It recognizes the armor and does not prove that the content can be decrypted.
bool looksEncrypted(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(64).startsWith("-----BEGIN PGP MESSAGE-----");
}

// ---- Text and byte encryption ---------------------------------------------------------------

// One job from its start to its result; `ok` is cleared when the result is not.
template <typename JobType, typename ResultType>
double timeJob(const std::function<void(JobType &)> &start, bool *ok, ResultType *kept = nullptr)
{
    // The job is built and connected before the clock starts, so the time covers start() up to the
    // result. Each call uses a new job, and connecting first means that a result arriving early is
    // not missed.
    JobType job(engine());
    bool done = false;
    QObject::connect(&job, &JobType::result, [&](const ResultType &result) {
        done = true;
        *ok = *ok && result.ok();
        if (kept)
            *kept = result;
    });
    return secondsOf([&] {
        start(job);
        // The wait polls about every millisecond, which is part of the time returned. That matters
        // for the rows of 1 KiB and disappears in those of many mebibytes.
        spinUntil([&] { return done; });
    });
}

// Reads the whole file into memory for the comparison, so it is called after the timing. A file
// that cannot be opened counts as different.
bool sameFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Integer division drops the remainder: 16777216 prints as 16 MiB, 1572864 as 1 MiB, and sizes
// below 1024 bytes as 0 KiB.
QString sizeName(qint64 bytes)
{
    return bytes >= MiB ? QStringLiteral("%1 MiB").arg(bytes / MiB) : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

// Text and byte encryption and decryption, in memory and of whole files, each against gpg
// reading and writing files by name (with -z0 where the program leaves the data uncompressed).
void benchCrypto(const QList<qint64> &sizes, const QString &work)
{
    Core::Context context(engine());
    // The main window's key list has listed the keys before the user ticks one.
    const QList<Core::Key> alice{keyOf(context.listKeys().keys, AliceId)};
    const QString plainFile = work + QStringLiteral("/plain");
    const QString cipherFile = work + QStringLiteral("/cipher.asc");
    const QString ourCipher = work + QStringLiteral("/ours.asc");
    const QString ourBack = work + QStringLiteral("/ours.back");
    const QString gpgOut = work + QStringLiteral("/gpg.out");
    // Input and output are named on the command line, so both standard streams go to the null
    // device. The arguments are taken by value since two more are appended, and the --yes added by
    // timeGpg() lets gpg overwrite the output of the run before.
    auto gpgFiles = [&](QStringList args, const QString &in) {
        args << QStringLiteral("--output") << gpgOut << in;
        return timeGpg(args, QProcess::nullDevice(), QProcess::nullDevice());
    };
    // Text and random bytes are the two extremes for compression, which is done for one and
    // skipped for the other.
    for (const bool text : {true, false}) {
        const QString kind = text ? QStringLiteral("text") : QStringLiteral("random");
        for (const qint64 size : sizes) {
            const QByteArray plain = text ? textLines(size) : randomBytes(size);
            // Small sizes get more runs because noise weighs more in short times: 64 MiB gets 5,
            // 16 MiB 7, 1 MiB 15 and 1 KiB 21. The counts are odd, so each median is a true middle
            // value.
            const int runs = size >= 64 * MiB ? 5 : size >= 16 * MiB ? 7 : size >= MiB ? 15 : 21;
            writeFile(plainFile, plain);
            // What the program does with such data: random bytes are not compressed.
            const bool compress = !CompressionProbe::looksCompressed(
                QByteArrayView(plain).first(qMin<qsizetype>(plain.size(), CompressionProbe::SampleSize)));
            // In batch mode gpg cannot ask about a key that nobody certified, so the trust model
            // is set to accept it.
            QStringList encryptArgs{QStringLiteral("--armor"), QStringLiteral("--trust-model"),
                                    QStringLiteral("always"), QStringLiteral("--recipient"), AliceId};
            // Both sides have to do the same work: when the probe finds the data not worth
            // compressing, gpg is told not to compress either.
            if (!compress)
                encryptArgs << QStringLiteral("-z0");
            encryptArgs << QStringLiteral("--encrypt");
            const QString reference = compress ? QStringLiteral("gpg") : QStringLiteral("gpg -z0");

            // Collects the outcome of all runs of one row: a single failed run turns the row into
            // FAILED. It is set back to true before the next row is measured.
            bool ok = true;
            Core::EncryptResult encrypted;
            QList<double> m =
                mediansInTurn(runs, {[&] {
                                         return timeJob<Core::EncryptJob, Core::EncryptResult>(
                                             [&](Core::EncryptJob &job) { job.start(alice, plain); }, &ok, &encrypted);
                                     },
                                     [&] { return gpgFiles(encryptArgs, plainFile); }});
            addRow(QStringLiteral("encrypt %1 %2 in memory vs %3 on files (median of %4)")
                       .arg(sizeName(size), kind, reference)
                       .arg(runs),
                   ok ? ms(m.at(0)) : QStringLiteral("FAILED"), ms(m.at(1)), ratio(m.at(0), m.at(1)));
            // The program's own ciphertext becomes the input of both decryptions, so the two sides
            // decrypt the same bytes and gpg also gets to read what the program wrote.
            writeFile(cipherFile, encrypted.output);

            ok = true;
            Core::DecryptResult decrypted;
            m = mediansInTurn(runs, {[&] {
                                         return timeJob<Core::DecryptJob, Core::DecryptResult>(
                                             [&](Core::DecryptJob &job) { job.start(encrypted.output); }, &ok,
                                             &decrypted);
                                     },
                                     [&] { return gpgFiles({QStringLiteral("--decrypt")}, cipherFile); }});
            // Compared once, after the timing, with the plaintext of the last run. A job that
            // reports success but returns other bytes is shown as WRONG RESULT.
            ok = ok && decrypted.output == plain;
            addRow(QStringLiteral("decrypt %1 %2 in memory vs gpg on files (median of %3)")
                       .arg(sizeName(size), kind)
                       .arg(runs),
                   ok ? ms(m.at(0)) : QStringLiteral("WRONG RESULT"), ms(m.at(1)), ratio(m.at(0), m.at(1)));

            ok = true;
            m = mediansInTurn(runs, {[&] {
                                         // The old output is removed before timeJob() starts its
                                         // clock, so the job writes a new file in each run and the
                                         // removal is not charged to it.
                                         QFile::remove(ourCipher);
                                         return timeJob<Core::EncryptJob, Core::EncryptResult>(
                                             [&](Core::EncryptJob &job) { job.startFile(alice, plainFile, ourCipher); },
                                             &ok);
                                     },
                                     [&] { return gpgFiles(encryptArgs, plainFile); }});
            // Checks the file left by the last run; reading it here keeps the check out of the
            // measured time.
            ok = ok && looksEncrypted(ourCipher);
            addRow(QStringLiteral("encrypt %1 %2 file vs %3 (median of %4)")
                       .arg(sizeName(size), kind, reference)
                       .arg(runs),
                   ok ? ms(m.at(0)) : QStringLiteral("FAILED"), ms(m.at(1)), ratio(m.at(0), m.at(1)));

            ok = true;
            m = mediansInTurn(runs, {[&] {
                                         QFile::remove(ourBack);
                                         return timeJob<Core::DecryptJob, Core::DecryptResult>(
                                             [&](Core::DecryptJob &job) { job.startFile(cipherFile, ourBack); }, &ok);
                                     },
                                     [&] { return gpgFiles({QStringLiteral("--decrypt")}, cipherFile); }});
            // The decrypted file is compared with the plaintext still held in memory, again for
            // the last run and outside the clock.
            ok = ok && sameFile(ourBack, plain);
            addRow(QStringLiteral("decrypt %1 %2 file vs gpg (median of %3)").arg(sizeName(size), kind).arg(runs),
                   ok ? ms(m.at(0)) : QStringLiteral("WRONG RESULT"), ms(m.at(1)), ratio(m.at(0), m.at(1)));
        }
    }
    for (const QString &path : {plainFile, cipherFile, ourCipher, ourBack, gpgOut})
        QFile::remove(path);
}

// ---- Whole files ------------------------------------------------------------------------------

// ---- Cancel -----------------------------------------------------------------------------------

// gpg processes working on this benchmark's keydb (GPGME starts them detached from this
// process, so their parent is not always this one); gpg-agent is not one of them.
QList<int> gpgProcesses()
{
    QList<int> found;
    // Arguments in /proc are raw bytes, so the path is converted once and compared as bytes.
    const QByteArray home = keydbDir().toLocal8Bit();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        // Directories in /proc with a number for a name are processes; the others, such as sys or
        // net, are skipped.
        const int pid = entry.toInt(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process can end between the directory listing and this open. It is passed over then,
        // which is right because it no longer runs.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // The arguments are separated by zero bytes. The name test that follows accepts gpg itself
        // or a path ending in /gpg, and so leaves out gpg-agent.
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.isEmpty() || !(args.first() == "gpg" || args.first().endsWith("/gpg")))
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        int parent = -1;
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            // The command name stands in parentheses and may itself contain spaces or parentheses,
            // so reading starts two characters after the last one. From "123 (gpg) S 77 ..." this
            // leaves "S 77 ...", whose second word, 77, is the parent.
            parent = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toInt();
        }
        if (parent == getpid() || args.contains(home))
            found.append(pid);
    }
    return found;
}

// Ended, or a zombie nobody has collected yet.
bool processGone(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A missing stat file means the process is gone and was collected by its parent.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    // The state letter follows the closing parenthesis and a space: "123 (gpg) Z 77" yields Z. A
    // zombie does no more work, so it counts as gone even if nobody has collected it.
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

// Starts one file encryption, cancels it at the first sign of progress and takes two times from
// that moment: until the job reports its result, and until the gpg processes seen before the
// cancel have gone. It also checks that no partial output stays in the folder.
void benchCancel(int mib, const QString &work)
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    Core::Context context(engine());
    const QList<Core::Key> alice{keyOf(context.listKeys().keys, AliceId)};
    const QString folder = work + QStringLiteral("/cancel");
    // A folder of its own, emptied first, makes the check for leftovers simple: whatever is there
    // at the end besides the input was left by the job.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString in = folder + QStringLiteral("/big.bin");
    writeRandomFile(in, mib * MiB);

    Core::EncryptJob job(engine());
    QElapsedTimer clock;
    // The three marks are nanoseconds on the same clock, and -1 means that the event has not
    // happened yet.
    qint64 cancelAt = -1;
    qint64 resultAt = -1;
    qint64 goneAt = -1;
    bool cancelled = false;
    bool progressSeen = false;
    QList<int> gpg;
    // Can be reached from the progress signal and from the fallback timer; the first call wins.
    // The processes are collected before cancel(), since afterwards some might already be gone,
    // and the time is taken after the search through /proc so that the search is not charged to
    // the program.
    auto cancel = [&] {
        if (cancelAt >= 0)
            return;
        gpg = gpgProcesses();
        cancelAt = clock.nsecsElapsed();
        job.cancel();
    };
    QObject::connect(&job, &Core::Job::progress, [&] {
        progressSeen = true;
        cancel();
    });
    QObject::connect(&job, &Core::EncryptJob::result, [&](const Core::EncryptResult &result) {
        resultAt = clock.nsecsElapsed();
        cancelled = result.cancelled;
    });
    // No progress within a few seconds: cancel all the same.
    QTimer::singleShot(3000, &job, cancel);
    clock.start();
    job.startFile(alice, in, folder + QStringLiteral("/big.bin.asc"));
    spinUntil(
        [&] {
            // The end of gpg is noted once, by polling. If no gpg was seen the list is empty,
            // all_of is true and the mark is set right after the cancel, so the wait does not run
            // into its limit of 60 seconds.
            if (cancelAt >= 0 && goneAt < 0 && std::all_of(gpg.begin(), gpg.end(), processGone))
                goneAt = clock.nsecsElapsed();
            return resultAt >= 0 && goneAt >= 0;
        },
        60000);

    // Hidden files are included, so a temporary output under a name starting with a dot is found
    // as well.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeOne(QStringLiteral("big.bin"));
    const QString what = QStringLiteral("cancel encrypting a %1 MiB file at the first progress").arg(mib);
    // A result that does not say cancelled can mean that the encryption finished before the cancel
    // took effect; the time would then be meaningless, so the row carries words instead.
    if (resultAt < 0 || !cancelled) {
        addRow(what, resultAt < 0 ? QStringLiteral("NO RESULT") : QStringLiteral("NOT CANCELLED"), QString(),
               QString());
    } else {
        addRow(what + QStringLiteral(": cancel() to result"), ms(double(resultAt - cancelAt) / 1e9),
               left.isEmpty() ? QStringLiteral("no file left")
                              : QStringLiteral("FILE LEFT: ") + left.join(QStringLiteral(", ")),
               progressSeen ? QString() : QStringLiteral("no progress"));
    }
    // The empty list is tested first because goneAt has a value in that case too, one that
    // measures nothing.
    addRow(QStringLiteral("  cancel() to the gpg process gone (goal <= 1 s)"),
           gpg.isEmpty() ? QStringLiteral("no gpg seen")
           : goneAt < 0  ? QStringLiteral("STILL RUNNING")
                         : ms(double(goneAt - cancelAt) / 1e9),
           QStringLiteral("%1 gpg process(es)").arg(gpg.size()), QString());
    QDir(folder).removeRecursively();
}

// ---- MIME -------------------------------------------------------------------------------------

// A multipart message of about `size` bytes: a quoted-printable text part and a base64 attachment.
QByteArray mimeMessage(qint64 size)
{
    QByteArray text;
    // The trailing equals sign is a soft line break, so the decoder has both escaped bytes to
    // translate and lines to join.
    QByteArray line("Gr=C3=BC=C3=9Fe aus M=C3=BCnchen, a line of quoted-printable text with a soft break =\n");
    while (text.size() < size / 2)
        text += line;
    // Base64 makes four characters of three bytes, hence the factor 3/4. For 1 MiB the half is
    // 524288 characters, which come from 393216 random bytes; the line breaks come on top.
    const QByteArray binary = randomBytes(size / 2 * 3 / 4);
    QByteArray base64;
    const QByteArray encoded = binary.toBase64();
    // MIME limits encoded lines to 76 characters, so the encoded data is cut into lines of that
    // length and the last one may be shorter.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        base64 += encoded.mid(i, 76) + '\n';
    return QByteArray("Content-Type: multipart/mixed; boundary=\"=-=bench-boundary=-=\"\n\n"
                      "This is a multi-part message in MIME format.\n--=-=bench-boundary=-=\n"
                      "Content-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n\n") +
           text +
           "\n--=-=bench-boundary=-=\nContent-Type: application/octet-stream; name=\"data.bin\"\n"
           "Content-Transfer-Encoding: base64\n\n" +
           base64 + "--=-=bench-boundary=-=--\n";
}

// The script reads the file before it starts its own clock and prints the seconds itself, so the
// start of the interpreter and the reading are left out, as they are in mimeChild(). It walks the
// parts and decodes text and files, the same work the program is timed for.
double pythonParse(const QString &file)
{
    const QString script = QStringLiteral("import email, email.policy, sys, time\n"
                                          "data = open(sys.argv[1], 'rb').read()\n"
                                          "t = time.perf_counter()\n"
                                          "m = email.message_from_bytes(data, policy=email.policy.compat32)\n"
                                          "text, files = '', 0\n"
                                          "for p in m.walk():\n"
                                          "    if p.is_multipart():\n"
                                          "        continue\n"
                                          "    body = p.get_payload(decode=True)\n"
                                          "    if p.get_content_type() == 'text/plain' and p.get_filename() is None:\n"
                                          "        text += body.decode(p.get_content_charset() or 'utf-8', 'replace')\n"
                                          "    else:\n"
                                          "        files += len(body)\n"
                                          "print(time.perf_counter() - t)\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
    // Covers a python3 that is not installed as well as a script that failed. The -1 is turned
    // into "no python3" in the table.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        return -1;
    return python.readAllStandardOutput().trimmed().toDouble();
}

// One split and decoding of the message in `file`, in a process of its own, as the program
// does it once after a decryption: prints its time in seconds, or -1 for a wrong result.
int mimeChild(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray message = in.readAll();
    qsizetype textLength = 0;
    qsizetype fileBytes = 0;
    // What the decrypt command does: the split, the text decoded to a string, the file decoded.
    const double seconds = secondsOf([&] {
        // The message object lives inside the measured block, so the time includes tearing it
        // down.
        const MimeMessage mime(message);
        textLength = mime.text().size();
        for (const MimeAttachment &attachment : mime.attachments())
            fileBytes += attachment.data.size();
    });
    // Empty text or an empty attachment means the split went wrong, and -1 tells the parent so.
    // The parent also reads unusable output as 0 and treats anything not above 0 as wrong.
    std::printf("%.6f\n", textLength > 0 && fileBytes > 0 ? seconds : -1.0);
    return 0;
}

void benchMime(const QList<int> &sizes, const QString &work)
{
    // Each run is a fresh process, for the program and for Python alike: a message is split
    // once, and repeated runs in one process would find the memory of the run before.
    QHash<int, double> times;
    const QString file = work + QStringLiteral("/message.eml");
    for (int mib : sizes) {
        const QByteArray message = mimeMessage(mib * MiB);
        writeFile(file, message);
        bool wrong = false;
        const QList<double> medians = mediansInTurn(
            9, {[&] {
                    QProcess child;
                    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-mime"), file});
                    child.waitForFinished(-1);
                    // If the child printed nothing the conversion gives 0, and the next line
                    // counts this as a wrong result.
                    const double t = child.readAllStandardOutput().trimmed().toDouble();
                    wrong = wrong || t <= 0;
                    return t;
                },
                [&] { return pythonParse(file); }});
        const double ours = medians.at(0);
        const double python = medians.at(1);
        times.insert(mib, ours);
        // The rate uses megabytes of 1000000 bytes and the true length of the message, while the
        // label gives the nominal size in MiB.
        addRow(QStringLiteral("MIME split + decode (QP text, base64 file) %1 MiB (%2 MB/s)")
                   .arg(mib)
                   .arg(double(message.size()) / 1e6 / ours, 0, 'f', 0),
               ms(ours), python < 0 ? QStringLiteral("no python3") : ms(python),
               python < 0 ? QStringLiteral("-") : ratio(ours, python));
        if (wrong)
            addRow(QStringLiteral("MIME split"), QStringLiteral("WRONG RESULT"), QString(), QString());
    }
    QFile::remove(file);
    // Four times the data should take about four times as long. A splitter whose cost grows with
    // the square of the length would show about 16 here.
    if (times.contains(16) && times.contains(64))
        addRow(QStringLiteral("MIME growth: time 64 MiB / time 16 MiB"), ratio(times.value(64), times.value(16)),
               QStringLiteral("linear: 4"), QString());
    // The same comparison for the sizes of --quick, where 16 MiB is not measured.
    if (times.contains(1) && times.contains(4) && !times.contains(16))
        addRow(QStringLiteral("MIME growth: time 4 MiB / time 1 MiB"), ratio(times.value(4), times.value(1)),
               QStringLiteral("linear: 4"), QString());
}

// ---- Key databases of many keys ---------------------------------------------------------------

QStringList fingerprintsIn(const QString &home)
{
    QStringList fingerprints;
    // In the colon format a subkey has a fingerprint line too. The flag is set by a pub line and
    // cleared by the first fpr line after it, so the list holds primary keys and no subkeys. The
    // fingerprint is the tenth field, index 9.
    bool wantFpr = false;
    // In the database's order: the keys generated there, with their secret parts, come first.
    const QByteArray listing = gpgIn(home, {QStringLiteral("--with-colons"), QStringLiteral("--list-keys")});
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith("pub:")) {
            wantFpr = true;
        } else if (wantFpr && line.startsWith("fpr:")) {
            fingerprints.append(QString::fromLatin1(line.split(':').value(9)));
            wantFpr = false;
        }
    }
    return fingerprints;
}

// An agent serves one home directory and keeps running after gpg has ended, so each home that was
// used to generate or export keys has its agent stopped by name.
void stopAgentOf(const QString &home)
{
    QProcess::execute(appDir() + QStringLiteral("/bin/gpgconf"),
                      {QStringLiteral("--homedir"), home, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
}

// The largest database this run asks for: generated once, the smaller ones take its first keys.
int keysToGenerate = 0;

// A home in which at least `total` key pairs were generated, kept beside the benchmark.
QString generatedHome(int total)
{
    const QStringList homes = QDir(appDir()).entryList({QStringLiteral("keygen-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : homes) {
        const QString home = appDir() + QLatin1Char('/') + name;
        // The number follows the seven characters of "keygen-". A home of 30000 keys also serves a
        // request for 2000, since the caller takes the first keys it needs. Without the file named
        // complete the generation was interrupted and the home is not used.
        if (name.mid(7).toInt() >= total && QFileInfo::exists(home + QStringLiteral("/complete")))
            return home;
    }
    const QString home = appDir() + QStringLiteral("/keygen-%1").arg(total);
    // What an interrupted generation left behind is thrown away, so the new home starts empty.
    QDir(home).removeRecursively();
    QDir().mkpath(home);
    // GnuPG warns about a home directory that other users can enter, so access is limited to the
    // owner.
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(home + QStringLiteral("/gpg-agent.conf"), "allow-loopback-pinentry\ndisable-scdaemon\n");
    // Without a trust database the generation does not slow down with every key it adds.
    writeFile(home + QStringLiteral("/gpg.conf"), "trust-model always\n");
    // One parameter block for each key, all handed to a single gpg run. There is no passphrase to
    // ask for, and the number is padded to five digits: key 42 is Bench Key 00042, so names sort
    // by number and a shared prefix selects a block of them.
    QByteArray params;
    for (int i = 0; i < total; ++i) {
        params += QStringLiteral("Key-Type: EDDSA\nKey-Curve: ed25519\nSubkey-Type: ECDH\nSubkey-Curve: cv25519\n"
                                 "Name-Real: Bench Key %1\nName-Email: bench%1@example.org\nExpire-Date: 0\n"
                                 "%no-protection\n%commit\n")
                      .arg(i, 5, 10, QLatin1Char('0'))
                      .toLatin1();
    }
    const QString paramFile = home + QStringLiteral("/params");
    writeFile(paramFile, params);
    std::printf("generating %d keys once (cached in %s; 10,000 take several minutes)...\n", total, qPrintable(home));
    std::fflush(stdout);
    int code = -1;
    gpgIn(home, {QStringLiteral("--gen-key"), paramFile}, &code);
    // Stopped before the exit code is looked at, so a failed generation leaves no agent behind
    // either.
    stopAgentOf(home);
    if (code != 0)
        return QString();
    // Written last: its presence says that the steps before it went through.
    writeFile(home + QStringLiteral("/complete"), QByteArray());
    return home;
}

// Replaces the keydb by a copy of a database of `total` keys, `secret` of them with their
// secret part, and the fixture keys of Alice and Bob. GnuPG lists keys generated in place
// far slower than imported ones, so the keys are generated elsewhere and imported; the
// database is made once and kept beside the benchmark.
bool useKeyDb(int total, int secret)
{
    // Both counts are in the name, so databases with the same number of keys but a different share
    // of secret ones do not get mixed up.
    const QString cache = appDir() + QStringLiteral("/keydb-import-%1-%2").arg(total).arg(secret);
    if (!QFileInfo::exists(cache + QStringLiteral("/complete"))) {
        const QString generated = generatedHome(qMax(total, keysToGenerate));
        if (generated.isEmpty())
            return false;
        // With the order of the database kept, a smaller database holds the first keys of a larger
        // one.
        const QStringList fingerprints = fingerprintsIn(generated).mid(0, total);
        std::printf("importing %d keys (%d secret) once (cached in %s)...\n", int(fingerprints.size()), secret,
                    qPrintable(cache));
        std::fflush(stdout);
        const QString pub = generated + QStringLiteral("/export-pub.gpg");
        const QString sec = generated + QStringLiteral("/export-sec.gpg");
        int code = -1;
        gpgIn(generated, QStringList{QStringLiteral("--output"), pub, QStringLiteral("--export")} + fingerprints,
              &code);
        if (code != 0)
            return false;
        // The secret parts are taken from the front of the same list, so those keys are also among
        // the public ones exported above.
        gpgIn(generated,
              QStringList{QStringLiteral("--output"), sec, QStringLiteral("--export-secret-keys")} +
                  fingerprints.mid(0, secret),
              &code);
        stopAgentOf(generated);
        if (code != 0)
            return false;
        resetPortableFolder({QStringLiteral("alice.sec.asc"), QStringLiteral("bob.sec.asc")});
        // The public keys go in first and the secret parts of some of them second. The export
        // files are deleted as soon as they have been read, even when the import failed.
        for (const QString &file : {pub, sec}) {
            gpgIn(keydbDir(), {QStringLiteral("--import"), file}, &code);
            QFile::remove(file);
            if (code != 0)
                return false;
        }
        // The agent works in this directory, so it has to end before the directory is moved away.
        stopAgent();
        QDir(cache).removeRecursively();
        if (!QDir().rename(keydbDir(), cache))
            return false;
        writeFile(cache + QStringLiteral("/complete"), QByteArray());
    }
    // What follows runs on a cached database as well as on a new one: the parts get a copy, so
    // keys they add or delete do not change the cache for the next caller. The agent of the old
    // keydb is stopped before its directory disappears.
    stopAgent();
    QDir(keydbDir()).removeRecursively();
    // Settings saved by an earlier part, such as window states or choices, would otherwise carry
    // over into the next measurement.
    QDir(appDir() + QStringLiteral("/conf")).removeRecursively();
    // The -a option keeps permissions and times as they are in the cache.
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cache, keydbDir()}) == 0;
}

// ---- Key listings -----------------------------------------------------------------------------

// A full listing through the key model, from reload() to its listed signal.
double timeModelReload(KeyModel &model)
{
    bool listed = false;
    // Connected before reload() so that the signal cannot be missed, and disconnected at the end
    // because the handler writes to a local variable while the model lives on.
    const QMetaObject::Connection connection = QObject::connect(&model, &KeyModel::listed, [&] { listed = true; });
    const double seconds = secondsOf([&] {
        model.reload();
        spinUntil([&] { return listed; });
    });
    QObject::disconnect(connection);
    return seconds;
}

// Compares a full listing by the context and by the model with gpg, and then measures how fast a
// single new key reaches a list that is already long.
void benchKeyListing(int total, int secret)
{
    if (!useKeyDb(total, secret)) {
        addRow(QStringLiteral("listKeys"), QStringLiteral("key database failed"), QString(), QString());
        return;
    }
    Core::Context context(engine());
    KeyModel model(engine(), iconDir());
    // The model has a visible list attached, so its reload time includes what the view does with
    // the rows.
    KeyList list(&model);
    list.resize(800, 400);
    list.show();
    // Filled by the listing itself, so the label shows the numbers that were found and not those
    // that were asked for. With the fixture keys they are larger than the arguments.
    int listed = 0;
    int secrets = 0;
    QList<double> medians =
        mediansInTurn(5, {[&] {
                              return secondsOf([&] {
                                  const Core::KeyListResult result = context.listKeys();
                                  listed = int(result.keys.size());
                                  secrets = int(std::count_if(result.keys.begin(), result.keys.end(),
                                                              [](const Core::Key &k) { return k.hasSecret(); }));
                              });
                          },
                          [&] { return timeModelReload(model); },
                          [&] {
                              // The program's listing knows for each key whether it has a secret
                              // part; gpg needs two runs to tell the same, and their times are
                              // added.
                              return timeGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")},
                                             QString(), QStringLiteral("/dev/null")) +
                                     timeGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")},
                                             QString(), QStringLiteral("/dev/null"));
                          }});
    addRow(QStringLiteral("listKeys, %1 keys (%2 secret; goal <= 0.70)").arg(count(listed), count(secrets)),
           ms(medians.at(0)), ms(medians.at(2)), ratio(medians.at(0), medians.at(2)));
    addRow(QStringLiteral("KeyModel reload until listed, %1 rows (goal <= 0.70)")
               .arg(count(int(list.view()->model()->rowCount()))),
           ms(medians.at(1)), ms(medians.at(2)), ratio(medians.at(1), medians.at(2)));

    // One new key into the list of many: the import's result names it, the model lists only
    // it and the list shows its row.
    const QByteArray carol = readData(QStringLiteral("carol.pub.asc"));
    QList<double> shown;
    bool allShown = true;
    medians = mediansInTurn(
        5, {[&] {
                Core::ImportJob job(engine());
                QElapsedTimer clock;
                qint64 resultAt = -1;
                qint64 shownAt = -1;
                // The watch is set before the import starts. Its time is taken when the row is
                // inserted, not when the wait below notices it, so polling does not add to the
                // figure.
                const QMetaObject::Connection watch = watchRow(&list, CarolId, [&] { shownAt = clock.nsecsElapsed(); });
                // The result's fingerprints tell the model which keys to read again. The time from
                // here to the row is the figure of interest; the import before it is reported on a
                // line of its own.
                QObject::connect(&job, &Core::ImportJob::result, [&](const Core::ImportResult &result) {
                    resultAt = clock.nsecsElapsed();
                    model.refresh(result.fingerprints);
                });
                clock.start();
                job.start(carol);
                // The wait stands before the && so that it also happens after an earlier run has
                // failed; otherwise the key would be deleted while the import is still going on.
                allShown = spinUntil([&] { return shownAt >= 0; }, 60000) && allShown;
                QObject::disconnect(watch);
                shown.append(double(shownAt - resultAt) / 1e9);
                // Puts the database and the list back to the state before the import; without it
                // the next run would find the key present and no row would be inserted.
                deleteKey(&model, CarolId);
                return double(resultAt) / 1e9;
            },
            [&] {
                const double seconds = timeGpg({QStringLiteral("--import"), dataPath(QStringLiteral("carol.pub.asc"))},
                                               QString(), QStringLiteral("/dev/null"));
                // This import was done by gpg and the model was not told of it, so there is no row
                // to remove.
                deleteKey(nullptr, CarolId);
                return seconds;
            }});
    shown.removeFirst(); // the run that is not counted
    addRow(QStringLiteral("one key imported into %1 keys: result to its row in a KeyList").arg(count(total)),
           allShown ? ms(median(shown)) : QStringLiteral("NOT SHOWN"), QStringLiteral("goal <= 50 ms"), QString());
    addRow(QStringLiteral("  the import itself: ImportJob start to result"), ms(medians.at(0)), ms(medians.at(1)),
           ratio(medians.at(0), medians.at(1)));
    stopAgent();
}

// ---- Memory -----------------------------------------------------------------------------------

// The high-water mark of this process's resident memory. (getrusage's ru_maxrss would
// start at the parent's size: it is kept across fork and exec.)
long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmHWM:   123456 kB": the label's six characters are cut off, the
        // blanks trimmed, and the first word is the number in KiB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Finds the action by its object name. The callers use the result without testing it, so renaming
// an action in a window means changing the name here too.
QAction *actionOf(const QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}

// Ticks a key as a click on its row does: without a walk through thousands of rows on the GUI
// thread, which the measured action would be charged with.
bool tick(KeyList *list, const QString &fingerprint)
{
    // The list shows its keys through a proxy model that sorts and filters, so rows of the view
    // and rows of the KeyModel have different numbers.
    auto *proxy = qobject_cast<QAbstractProxyModel *>(list->view()->model());
    // Row numbers of the KeyModel come from its own lookup by fingerprint; -1 stands for a key it
    // does not hold, and nothing is ticked then.
    const int row = list->keyModel()->rowOf(fingerprint);
    if (!proxy || row < 0)
        return false;
    // Mapped from the model's row to the view's row and from there to the column of the check box.
    // Setting the value through the proxy takes the same way as a click.
    const QModelIndex index =
        proxy->mapFromSource(list->keyModel()->index(row, 0)).siblingAtColumn(KeyModel::CheckColumn);
    return proxy->setData(index, Qt::Checked, Qt::CheckStateRole);
}

// Fills the file dialog in for encrypting `in` for the key, and answers its "Done".
void answerFileEncryption(ModalAnswerer &answerer, const QString &in, const QString &out, const QString &fingerprint)
{
    // The step runs later, when the dialog is open, so it holds copies of its arguments. The mode
    // is chosen before the files and the key are filled in, and Ok comes last because it starts
    // the work.
    answerer.queue([in, out, fingerprint](QWidget *w) {
        w->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
        w->findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(in);
        w->findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->setText(out);
        tick(w->findChild<KeyList *>(), fingerprint);
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    answerer.queueButton(QMessageBox::Ok); // "Done"
}

// Two modal windows are expected, the file dialog and the closing report. A question or an error
// box in between makes the count differ, so a run that went another way is not taken for a
// success.
bool answeredDone(const ModalAnswerer &answerer)
{
    return answerer.seen.size() == 2 && answerer.seen.last().title == QLatin1String("Done");
}

// Child mode: the main window shown with its keys listed, then one file encrypted for Alice
// through the file dialog; prints the peak resident memory of both.
int fileEncryptChild(const QString &in, const QString &out)
{
    AppServices services(appDir());
    GpgWin window(services);
    window.show();
    spinUntil([&] { return services.keys()->isLoaded(); });
    // Lets the first layouts and paints finish, so that their memory belongs to the idle figure
    // and not to the encryption.
    spinFor(500);
    // The mark can only rise, so it has to be read before the encryption starts; the difference to
    // the second reading is what the encryption added.
    const long idle = peakRssKiB();
    ModalAnswerer answerer;
    answerFileEncryption(answerer, in, out, modelKey(services.keys(), AliceId).fingerprint());
    actionOf(&window, "fileEncryptionAction")->trigger();
    spinUntil(jobsDone);
    // Idle mark, final mark and success as 1 or 0, separated by blanks. benchFileMemory() splits
    // the line at the blanks and expects these three words.
    std::printf("%ld %ld %d\n", idle, peakRssKiB(), answeredDone(answerer));
    return 0;
}

void benchFileMemory(int mib, const QString &work)
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    const QString in = work + QStringLiteral("/big.bin");
    writeRandomFile(in, mib * MiB);
    // The high-water mark of a process does not go down again, so a fresh process is needed: in
    // this one the memory of earlier parts would hide what the encryption takes.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child-file-encrypt"), in, work + QStringLiteral("/big.bin.asc")});
    child.waitForFinished(-1);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    QFile::remove(in);
    QFile::remove(work + QStringLiteral("/big.bin.asc"));
    stopAgent();
    // A child that crashed prints fewer words, and one whose dialogs went another way ends with 0;
    // both are reported as failed.
    if (out.size() != 3 || out.at(2) != "1") {
        addRow(QStringLiteral("file encryption %1 MiB").arg(mib), QStringLiteral("FAILED"), QString(), QString());
        return;
    }
    const double idle = out.at(0).toDouble() / 1024;
    const double peak = out.at(1).toDouble() / 1024;
    // The last column sets the extra memory in relation to the file: 64 MiB above idle for a file
    // of 256 MiB prints 0.25x, while a program that held the file in memory would come out near 1
    // or above.
    addRow(QStringLiteral("file dialog encrypt %1 MiB: peak memory above idle (goal <= 64 MiB)").arg(mib),
           QString::number(peak - idle, 'f', 0) + QStringLiteral(" MiB"),
           QStringLiteral("idle: ") + QString::number(idle, 'f', 0) + QStringLiteral(" MiB"),
           QString::number((peak - idle) / mib, 'f', 2) + QStringLiteral("x"));
}

// ---- Key generation ---------------------------------------------------------------------------

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Fills the generation dialog in, confirms a key without a password, leaves the busy dialog
// up until GnuPG is done and confirms the report of the new key (twice queued: the busy
// dialog may be gone before it is seen).
void answerKeyGeneration(ModalAnswerer &answerer)
{
    answerer.queue([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Bench Generated"));
        w->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("gen@example.org"));
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // "Generate the key without a password?"
    answerer.queue([](QWidget *w) {
        // The button is looked for before it is clicked, so a box of another kind is left alone
        // instead of crashing the run.
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
    });
    for (int i = 0; i < 2; ++i) {
        answerer.queue([](QWidget *w) {
            // A box without an Ok button is not touched and uses up this entry; the second one
            // then meets the report. If the busy dialog was not seen, the first entry answers the
            // report and the second stays unused.
            if (auto *box = qobject_cast<QMessageBox *>(w); box && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
        });
    }
}

void benchKeyGeneration()
{
    // No key is put into the folder, so one row in the model is proof enough that the new key has
    // arrived.
    resetPortableFolder();
    AppServices services(appDir());
    KeyModel &model = *services.keys();
    model.reload();
    spinUntil([&] { return model.isLoaded(); });
    KeyMgmt window(services);
    window.show();
    ModalAnswerer answerer;
    answerKeyGeneration(answerer);
    // Read right before the wall clock starts. The share printed at the end shows whether the GUI
    // thread merely waits for GnuPG or keeps itself busy: 0.1 s of CPU in 5 s is 2.0 %.
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    window.generateKeyDialog();
    const bool generated = spinUntil([&] { return jobsDone() && model.rowCount() == 1; });
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    addRow(QStringLiteral("key generation: GUI thread CPU / wall time"),
           generated ? QString::number(cpu, 'f', 2) + QStringLiteral(" s CPU") : QStringLiteral("FAILED"),
           QString::number(seconds, 'f', 1) + QStringLiteral(" s wall"),
           QString::number(100 * cpu / seconds, 'f', 1) + QStringLiteral(" %"));
    stopAgent();
}

// ---- How long the window stands still ----------------------------------------------------------

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// With --profile: where the GUI thread is while it stalls. A watchdog thread signals the GUI
// thread while its timer is late, and the handler takes a backtrace; the frames found in most
// samples of the longest stall make its call chain.
namespace Profile {

// Deeper stacks lose their outermost frames, because a backtrace begins at the innermost one.
constexpr int MaxFrames = 48;
// The samples lie in a fixed array since the signal handler must not allocate memory. The count
// restarts with each measurement, so the limit applies to a single action.
constexpr int MaxSamples = 8192;
// 15 ms, three periods of the meter's timer and just under the 16 ms from which a gap is counted,
// so sampling has begun by the time a gap is long enough to matter.
constexpr qint64 LateNs = 15'000'000;

// One backtrace. gapStart is the time of the last tick before it, which is the same for all
// samples of one stall and tells them from those of other stalls.
struct Sample
{
    qint64 gapStart;
    int depth;
    void *frames[MaxFrames];
};

bool enabled = false;
// The thread that receives the signals: the one that called enable().
pthread_t guiThread;
std::atomic<qint64> lastTick{-1}; // steadyNs() of the meter's last tick; -1 while no meter runs
// The number of finished samples. The handler raises it and chainOf() reads it;
// StallMeter::start() sets it back to 0 and thereby discards the old samples.
std::atomic<int> taken{0};
Sample samples[MaxSamples];

// Runs on the GUI thread, in the middle of whatever stalls it, so it restricts itself to the fixed
// array, atomics and backtrace().
void onSignal(int)
{
    const int i = taken.load(std::memory_order_relaxed);
    // When the array is full, further samples are dropped; the ones from the beginning remain.
    if (i >= MaxSamples)
        return;
    samples[i].gapStart = lastTick.load(std::memory_order_relaxed);
    samples[i].depth = backtrace(samples[i].frames, MaxFrames);
    // Raised after the slot has been filled, so a reader that sees the new count also sees the
    // complete sample.
    taken.store(i + 1, std::memory_order_release);
}

// Has to be called on the GUI thread, since the calling thread is the one that gets sampled. The
// handler is installed before the watchdog starts, because the default action of SIGPROF ends the
// process.
void enable()
{
    enabled = true;
    guiThread = pthread_self();
    void *warmUp[4];
    backtrace(warmUp, 4); // loads the unwinder outside the signal handler
    struct sigaction action = {};
    action.sa_handler = onSignal;
    // System calls that a signal interrupts are resumed instead of failing with EINTR, so
    // profiling does not disturb the code it observes.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    std::thread([] {
        for (;;) {
            // A stall is sampled about every 3 ms once it is 15 ms old: one of 100 ms gives at
            // most about 28 samples.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            const qint64 tick = lastTick.load();
            // A negative tick means that no meter runs, and the GUI thread is left in peace. The
            // thread has no end of its own; it is detached and goes away with the process.
            if (tick >= 0 && steadyNs() - tick > LateNs)
                pthread_kill(guiThread, SIGPROF);
        }
    }).detach();
}

// Function names through addr2line, which also knows the functions a module does not export.
QHash<quintptr, QString> symbolize(const QSet<void *> &addresses)
{
    QHash<QString, QList<QPair<quintptr, quintptr>>> byModule; // module: (address, offset)
    QHash<quintptr, QString> exported;                         // what dladdr knows, for stripped modules
    for (void *address : addresses) {
        Dl_info info{};
        // An address outside any loaded module gets no entry, and chainOf() then prints it as two
        // question marks.
        if (!dladdr(address, &info) || !info.dli_fname)
            continue;
        const auto a = reinterpret_cast<quintptr>(address);
        if (info.dli_sname) {
            int status = -1;
            char *demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            // Names that are not mangled, such as those of C functions, make the demangler fail
            // and are used as they are.
            exported.insert(a, QString::fromLatin1(status == 0 ? demangled : info.dli_sname));
            // The demangler allocates its result with malloc. On failure the pointer is null,
            // which free() accepts.
            std::free(demangled);
        }
        // A frame holds the address after the call, which can already belong to the next function;
        // one less lies inside the call. The load address is subtracted because addr2line expects
        // offsets in the file.
        byModule[QString::fromLocal8Bit(info.dli_fname)].append(
            {a, a - 1 - reinterpret_cast<quintptr>(info.dli_fbase)});
    }
    QHash<quintptr, QString> names;
    for (auto it = byModule.cbegin(); it != byModule.cend(); ++it) {
        // One run of addr2line takes all addresses of a module, so a chain through five libraries
        // costs five processes and not one for each frame.
        QStringList args{QStringLiteral("-f"), QStringLiteral("-C"), QStringLiteral("-e"), it.key()};
        for (const auto &entry : it.value())
            args.append(QStringLiteral("0x") + QString::number(entry.second, 16));
        QProcess addr2line;
        addr2line.start(QStringLiteral("addr2line"), args);
        addr2line.waitForFinished(-1);
        const QStringList lines = QString::fromLocal8Bit(addr2line.readAllStandardOutput()).split(QLatin1Char('\n'));
        const QString module = QFileInfo(it.key()).fileName();
        for (qsizetype i = 0; i < it.value().size(); ++i) {
            QString name = lines.value(2 * i);
            if (name.isEmpty() || name == QLatin1String("??"))
                name = exported.value(it.value().at(i).first, QStringLiteral("?? in ") + module);
            // Template arguments and parameter lists make a chain unreadable.
            if (name.size() > 110)
                name = name.left(107) + QStringLiteral("...");
            // Stored under the address as it was sampled, not under the offset, since that is what
            // chainOf() looks up.
            names.insert(it.value().at(i).first, name);
        }
    }
    return names;
}

// The call chain of the samples taken during the gap that began at `gapStart`.
QString chainOf(qint64 gapStart)
{
    QList<const Sample *> gap;
    for (int i = 0; i < taken.load(std::memory_order_acquire); ++i) {
        if (samples[i].gapStart == gapStart)
            gap.append(&samples[i]);
    }
    // No samples are a normal case: without a gap of at least 15 ms the watchdog has nothing to
    // do.
    if (gap.isEmpty())
        return QString();
    QSet<void *> addresses;
    for (const Sample *sample : gap) {
        for (int f = 2; f < sample->depth; ++f) // the handler and the signal trampoline
            addresses.insert(sample->frames[f]);
    }
    const QHash<quintptr, QString> names = symbolize(addresses);
    auto nameOf = [&names](void *frame) {
        return names.value(reinterpret_cast<quintptr>(frame), QStringLiteral("??"));
    };
    // In how many samples a function appears. The names of a sample pass through a set first, so a
    // recursive function counts once per sample.
    QHash<QString, int> samplesWith;
    for (const Sample *sample : gap) {
        QSet<QString> seen;
        for (int f = 2; f < sample->depth; ++f)
            seen.insert(nameOf(sample->frames[f]));
        for (const QString &name : seen)
            ++samplesWith[name];
    }
    // Outermost first, the frames at least half the samples share, from the measured action
    // on and without the event loop's own; then where the innermost of them spent its time.
    static const char *const plumbing[] = {"QEventLoop::",
                                           "QEventDispatcherGlib::",
                                           "g_main_context_",
                                           "QCoreApplication::notifyInternal2",
                                           "QApplicationPrivate::notify_helper",
                                           "QCoreApplicationPrivate::sendPostedEvents",
                                           "(anonymous namespace)::spin"};
    // The chain follows the sample that shares the most of the common frames.
    auto shared = [&](const Sample *sample) {
        // Counts the frames whose function is in at least half the samples; each comparison adds 1
        // or 0.
        int n = 0;
        for (int f = 2; f < sample->depth; ++f)
            n += 2 * samplesWith.value(nameOf(sample->frames[f])) >= gap.size();
        return n;
    };
    const Sample *typical = *std::max_element(gap.begin(), gap.end(),
                                              [&](const Sample *a, const Sample *b) { return shared(a) < shared(b); });
    QStringList chain;
    QString previous;
    // Frames are stored from the innermost outwards, so going down from the end gives the callers
    // first.
    for (int f = typical->depth - 1; f >= 2; --f) {
        const QString name = nameOf(typical->frames[f]);
        // Everything collected so far lies outside the measured action and is dropped. The test
        // goes by the function's name, so renaming measureStall() means changing this string.
        if (name.contains(QLatin1String("measureStall"))) {
            chain.clear();
            continue;
        }
        const int n = samplesWith.value(name);
        const bool generic = std::any_of(std::begin(plumbing), std::end(plumbing),
                                         [&name](const char *p) { return name.startsWith(QLatin1String(p)); });
        // Of 10 samples, a function in 5 stays and one in 4 is left out. A repeated name is shown
        // once, and frames of the event loop are skipped because they say nothing about the cause.
        if (2 * n < gap.size() || name == previous || generic)
            continue;
        previous = name;
        // A function found in all samples appears without a number, the others with their share: 7
        // of 10 gives 70%.
        chain.append(n == gap.size() ? name : QStringLiteral("%1 (%2%)").arg(name).arg(100 * n / int(gap.size())));
    }
    // Counts pairs of the innermost function and its caller. The depth has to exceed 3 for both
    // frames to exist after the two that belong to the signal.
    QHash<QString, int> leaves;
    for (const Sample *sample : gap) {
        // A leaf in the C library says little without its caller.
        if (sample->depth > 3)
            ++leaves[nameOf(sample->frames[2]) + QStringLiteral(" < ") + nameOf(sample->frames[3])];
    }
    QList<QPair<int, QString>> sortedLeaves;
    for (auto it = leaves.cbegin(); it != leaves.cend(); ++it)
        sortedLeaves.append({it.value(), it.key()});
    std::sort(sortedLeaves.begin(), sortedLeaves.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList leafText;
    // The four most frequent pairs are printed, or fewer if there are not as many. Percentages are
    // rounded down: 3 of 7 samples give 42%.
    for (qsizetype i = 0; i < qMin<qsizetype>(4, sortedLeaves.size()); ++i)
        leafText.append(QStringLiteral("%1% %2")
                            .arg(100 * sortedLeaves.at(i).first / int(gap.size()))
                            .arg(sortedLeaves.at(i).second));
    return QStringLiteral("%1 samples: ").arg(gap.size()) + chain.join(QStringLiteral(" > ")) +
           QStringLiteral("; innermost: ") + leafText.join(QStringLiteral(", "));
}

} // namespace Profile

// The longest time the GUI thread went without serving a 5 ms timer.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        // Qt's default timers may fire somewhat early or late to save wake-ups; the precise type
        // keeps to the millisecond, so the interval itself does not look like a stall.
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &StallMeter::tick);
    }
    // Begins a new measurement. The samples are discarded while lastTick is still negative and the
    // watchdog idle; setting lastTick then lets it watch again.
    void start()
    {
        worst = 0;
        gaps = 0;
        last = steadyNs();
        worstStart = last;
        Profile::taken = 0;
        Profile::lastTick = last;
        timer.start();
    }
    // In seconds.
    double stop()
    {
        // The thread may have been busy until just now, so the time since the last tick is counted
        // as a gap too. Without this call a stall at the very end would go unnoticed.
        tick();
        timer.stop();
        Profile::lastTick = -1;
        return double(worst) / 1e9;
    }
    // In seconds: how long the thread was in gaps of more than 16 ms (a frame at 60 Hz).
    double inGaps() const { return double(gaps) / 1e9; }
    qint64 worstGapStart() const { return worstStart; }

private:
    // Takes the time since the previous tick as one gap. After a block of 120 ms the whole 120 ms
    // are added to the sum and may become the new maximum; a gap of 10 ms can become the maximum
    // but is not added to the sum.
    void tick()
    {
        const qint64 now = steadyNs();
        if (now - last > 16000000)
            gaps += now - last;
        if (now - last > worst) {
            worst = now - last;
            // The start of the gap is the tick before it, the same number the samples carry as
            // gapStart, which is how chainOf() finds those of the longest stall.
            worstStart = last;
        }
        last = now;
        // Has to get the same value as last in each place where last is set; chainOf() compares
        // the two for equality.
        Profile::lastTick = now;
    }

    QTimer timer;
    qint64 last = 0;
    qint64 worst = 0;
    qint64 gaps = 0;
    qint64 worstStart = 0;
};

// The outcome of one measured action. The fields start out so that combined() can add steps to an
// empty one.
struct Stall
{
    double worst = 0; // seconds
    double gaps = 0;  // seconds in gaps over 16 ms
    double took = 0;  // seconds, the whole action
    bool ok = true;
    QString profile; // with --profile: where the longest stall was spent
};

// Runs `action` and then the event loop until `done` holds and a moment longer (for the
// layouts and paints the action left for later).
Stall measureStall(const std::function<void()> &action, const std::function<bool()> &done)
{
    StallMeter meter;
    Stall stall;
    QElapsedTimer clock;
    clock.start();
    meter.start();
    // Runs on this thread, and the meter's timer gets its turn only while an event loop is
    // running. An action that opens a modal dialog runs one itself, so ticks go on inside the
    // action.
    action();
    stall.ok = spinUntil(done);
    // Taken before the extra 100 ms, which belong to the search for stalls and not to the duration
    // of the action.
    stall.took = double(clock.nsecsElapsed()) / 1e9;
    spinFor(100);
    stall.worst = meter.stop();
    stall.gaps = meter.inGaps();
    // The meter has stopped by now, so the time spent on looking up symbols is not mistaken for a
    // stall.
    if (Profile::enabled)
        stall.profile = Profile::chainOf(meter.worstGapStart());
    return stall;
}

// The stalls of one action over several runs.
struct StallSeries
{
    // The first text names the action in the row; the second is printed as it is in the reference
    // column, where benchStall() puts the goal.
    StallSeries(const QString &action, const QString &old) : what(action), before(old) {}

    QString what;
    QString before; // as measured on the synchronous program
    QList<Stall> runs;

    void add(const Stall &stall) { runs.append(stall); }
    // Prints one row of medians. Longest stall, gaps and duration each get a median of their own,
    // so the three figures need not come from the same run. A series without runs, or with one
    // failed run, is shown as FAILED.
    void report(int keys) const
    {
        QList<double> worst;
        QList<double> gaps;
        QList<double> took;
        bool ok = !runs.isEmpty();
        const Stall *longest = nullptr;
        for (const Stall &s : runs) {
            worst.append(s.worst);
            gaps.append(s.gaps);
            took.append(s.took);
            ok = ok && s.ok;
            if (!longest || s.worst > longest->worst)
                longest = &s;
        }
        const QString label =
            QStringLiteral("stall: %1, %2 keys%3")
                .arg(what, count(keys),
                     runs.size() > 1 ? QStringLiteral(" (median of %1)").arg(runs.size()) : QString());
        addRow(label, ok ? ms(median(worst)) : QStringLiteral("FAILED"), before,
               QStringLiteral("in ") + (median(took) < 1
                                            ? QString::number(median(took) * 1000, 'f', 0) + QStringLiteral(" ms")
                                            : QString::number(median(took), 'f', 1) + QStringLiteral(" s")),
               ms(median(gaps)));
        // The profile printed is that of the worst run, not of the median one. Up to 25 ms there
        // is no note, since such a stall holds few samples.
        if (longest && longest->worst > 0.025 && !longest->profile.isEmpty())
            note(QStringLiteral("longest stall %1: %2").arg(ms(longest->worst), longest->profile));
    }
    // Used for the line that compares a start without an agent to one with it. Failed runs are
    // included.
    double medianTook() const
    {
        QList<double> took;
        for (const Stall &s : runs)
            took.append(s.took);
        return median(took);
    }
};

// Several steps of one action (keystrokes, clicks) as one: the longest stall of any, the
// gaps and times of all.
Stall combined(const QList<Stall> &steps)
{
    Stall all;
    for (const Stall &step : steps) {
        // With >= the first step is taken over even if its stall is 0. Steps with stalls of 8, 30
        // and 12 ms give 30 ms and the profile of the second step, while their gaps and durations
        // are added up.
        if (step.worst >= all.worst) {
            all.worst = step.worst;
            all.profile = step.profile;
        }
        all.gaps += step.gaps;
        all.took += step.took;
        all.ok = all.ok && step.ok;
    }
    return all;
}

// Goes through the top-level windows and returns the first visible one of this type, or null. That
// makes it usable both as the condition for the window being open and for getting hold of it.
KeyMgmt *keyMgmtWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<KeyMgmt *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Rejects the file dialog once its key list shows every key of the model.
void rejectWhenListed(QWidget *dialog)
{
    // The dialog can be closed and deleted before the timer below fires; the guarded pointer is
    // null then and nothing is touched.
    QPointer<QWidget> target(dialog);
    const auto *list = dialog->findChild<KeyList *>();
    // The listing being finished is not enough: the view's model must also have all the rows, so
    // the time to fill the dialog's list is part of what is measured.
    if (list->keyModel()->isLoaded() && list->view()->model()->rowCount() == list->keyModel()->rowCount()) {
        static_cast<QDialog *>(dialog)->reject();
        return;
    }
    QTimer::singleShot(5, dialog, [target] {
        if (target)
            rejectWhenListed(target);
    });
}

// What distinguishes the stall runs of different databases. runs is the number of rounds for the
// light actions and of repetitions for the heavy ones.
struct StallParams
{
    int total;
    int secret;
    int runs;
    bool heavy; // files and big texts in the window, the secret key export, key generation
    QList<int> fileSizes;
    int textMiB;
};

// Puts the keydb into the state it has when another program has already used the keys, which is
// what the warm start is about.
void launchAgent()
{
    QProcess::execute(
        appDir() + QStringLiteral("/bin/gpgconf"),
        {QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--launch"), QStringLiteral("gpg-agent")});
}

// The fingerprints of `n` bench keys the model holds (not the fixture's), in the model's order.
QStringList benchFingerprints(const KeyModel *model, int n)
{
    QStringList fingerprints;
    for (int row = 0; row < model->rowCount() && fingerprints.size() < n; ++row) {
        const Core::Key key = model->key(row);
        // The generated keys are recognized by their name, so Alice and Bob are not touched. With
        // fewer than n such keys the list is shorter, and it is empty if there are none.
        if (key.name().startsWith(QLatin1String("Bench Key")))
            fingerprints.append(key.fingerprint());
    }
    return fingerprints;
}

// A start of the program: its services (with the key model) and its main window.
struct Started
{
    std::unique_ptr<AppServices> services;
    std::unique_ptr<GpgWin> window;
};

Started startWindow(StallSeries &series)
{
    Started started;
    series.add(measureStall(
        [&] {
            // Building the services, the main window and showing it are all part of the measured
            // action, in this order because the window takes the services by reference.
            started.services = std::make_unique<AppServices>(appDir());
            started.window = std::make_unique<GpgWin>(*started.services);
            started.window->show();
        },
        [&] { return started.services->keys()->isLoaded(); }));
    return started;
}

// Goes through a session as a user would have it, in several rounds, and collects the stalls of
// each action in a series of its own. The order matters: each action leaves the lists and the
// database as the next one expects them.
void benchStall(const StallParams &p, const QString &work)
{
    if (!useKeyDb(p.total, p.secret)) {
        addRow(QStringLiteral("stall"), QStringLiteral("key database failed"), QString(), QString());
        return;
    }
    const QString goal = QStringLiteral("goal <= 50 ms");
    StallSeries coldStart{QStringLiteral("start until the keys are listed, no agent running"), goal};
    StallSeries warmStart{QStringLiteral("start until the keys are listed, agent running"), goal};
    StallSeries openKeyMgmt{QStringLiteral("open key management"), goal};
    StallSeries openFileDialog{QStringLiteral("open the file dialog"), goal};
    StallSeries importKey{QStringLiteral("import one key, key management open"), goal};
    StallSeries search{QStringLiteral("search, each keystroke of \"bench key 200\""), goal};
    StallSeries clearSearch{QStringLiteral("clear the search"), goal};
    StallSeries sort{QStringLiteral("sort key management by each column"), goal};
    StallSeries removeRows{QStringLiteral("remove the rows of 1,000 deleted keys"), goal};
    StallSeries addRows{QStringLiteral("1,000 keys listed again into the lists"), goal};
    const QString carol = QString::fromLatin1(readData(QStringLiteral("carol.pub.asc")));
    // Things that did not go as planned are collected and printed as one note at the end instead
    // of stopping the run, as they may make individual figures doubtful.
    QStringList unexpected;
    // A different number of answered dialogs means that an expected one did not come or that
    // another, such as an error, did.
    auto checkSeen = [&unexpected](const ModalAnswerer &answerer, int expected, const QString &what) {
        if (answerer.seen.size() != expected)
            unexpected.append(what);
    };

    for (int run = 0; run < p.runs; ++run) {
        // A start after a quit finds no agent; one beside another program on the same keys finds one.
        stopAgent();
        // The returned window is not kept, so it is destroyed at the end of this statement and
        // does not share the keydb with the next start.
        startWindow(coldStart);
        spinFor(100);
        launchAgent();
        Started started = startWindow(warmStart);
        GpgWin *window = started.window.get();
        KeyModel *model = started.services->keys();
        // The fixture keys come on top of the generated ones, so the count may be larger than
        // asked for but not smaller.
        if (model->rowCount() < p.total)
            unexpected.append(QStringLiteral("start: %1 rows").arg(model->rowCount()));

        openKeyMgmt.add(measureStall([&] { actionOf(window, "openKeyManagementAction")->trigger(); },
                                     [] { return keyMgmtWindow() != nullptr; }));
        KeyMgmt *keyMgmt = keyMgmtWindow();
        auto *mgmtList = keyMgmt->findChild<KeyList *>();
        auto *mainList = window->findChild<KeyList *>();

        {
            ModalAnswerer answerer;
            answerer.queue(rejectWhenListed);
            openFileDialog.add(
                measureStall([&] { actionOf(window, "fileEncryptionAction")->trigger(); }, [] { return true; }));
            checkSeen(answerer, 1, QStringLiteral("file dialog"));
        }

        {
            ModalAnswerer answerer;
            answerer.queueButton(QMessageBox::Ok); // the report of the import
            // Set before the measurement, so filling the clipboard is not charged to the import.
            QApplication::clipboard()->setText(carol);
            bool shown = false;
            const QMetaObject::Connection watch = watchRow(mgmtList, CarolId, [&] { shown = true; });
            // Both conditions are needed: the row alone could appear while a job is still at work,
            // and finished jobs alone do not show that the list was updated.
            importKey.add(measureStall([&] { actionOf(keyMgmt, "importFromClipboardAction")->trigger(); },
                                       [&] { return shown && jobsDone(); }));
            QObject::disconnect(watch);
            checkSeen(answerer, 1, QStringLiteral("import"));
            // Removes the key from the database and the model, so that the next round imports a
            // new key again.
            deleteKey(model, CarolId);
        }

        {
            QList<Stall> keystrokes;
            // The first hundred keys of the database's first thousand: "bench key 200" finds
            // Bench Key 20000 to 20099.
            const QString typed =
                benchFingerprints(model, 1).isEmpty()
                    ? QStringLiteral("bench key")
                    : model->keyByFingerprint(benchFingerprints(model, 1).first()).name().toLower().chopped(2);
            // Typed one character at a time, each measured by itself, since the filter runs after
            // each of them. The last two characters of the name are left off: Bench Key 00042
            // becomes "bench key 000", which matches a hundred names.
            for (const QChar c : typed) {
                keystrokes.append(
                    measureStall([&] { mainList->searchField()->insert(QString(c)); }, [] { return true; }));
            }
            search.add(combined(keystrokes));
            if (mainList->view()->model()->rowCount() == 0)
                unexpected.append(QStringLiteral("search found nothing"));
            clearSearch.add(measureStall([&] { mainList->searchField()->clear(); }, [] { return true; }));
            // An emptied search field has to bring back a row for each key of the model.
            if (mainList->view()->model()->rowCount() != model->rowCount())
                unexpected.append(QStringLiteral("cleared search: %1 rows").arg(mainList->view()->model()->rowCount()));
        }

        {
            QList<Stall> clicks;
            // The name column comes last, so the list is left sorted by name for the actions that
            // follow.
            for (int column : {KeyModel::EmailColumn, KeyModel::IdColumn, KeyModel::ValidityColumn,
                               KeyModel::ExpiryColumn, KeyModel::NameColumn}) {
                clicks.append(measureStall([&] { mgmtList->view()->sortByColumn(column, Qt::AscendingOrder); },
                                           [] { return true; }));
            }
            sort.add(combined(clicks));
        }

        {
            const QStringList gone = benchFingerprints(model, 1000);
            const int before = model->rowCount();
            // Takes the rows out of the model without deleting the keys from the database, as if
            // the deletion had just been reported.
            removeRows.add(measureStall([&] { model->removeKeys(gone); }, [] { return true; }));
            if (model->rowCount() != before - int(gone.size()))
                unexpected.append(QStringLiteral("removed: %1 rows left").arg(model->rowCount()));
            // The keys are still in the database: listing them again brings their rows back.
            addRows.add(measureStall([&] { model->refresh(gone); },
                                     [&] { return !model->isListing() && model->rowCount() == before; }));
        }

        // The heavy actions run once for a database, after the last round and in the window that
        // round leaves open. In the other rounds the window is closed here, and events get a
        // moment to run before the next start.
        if (run + 1 < p.runs || !p.heavy) {
            started = Started();
            spinFor(100);
            continue;
        }

        // The heavier actions, in the last window.
        const QString aliceFingerprint = modelKey(model, AliceId).fingerprint();
        // The ticked key is the recipient for the text encryption in the main window further down.
        tick(mainList, aliceFingerprint);

        for (int mib : p.fileSizes) {
            StallSeries series{QStringLiteral("encrypt a %1 MiB file in the file dialog").arg(mib), goal};
            const QString in = work + QStringLiteral("/stall.bin");
            const QString out = work + QStringLiteral("/stall.bin.asc");
            writeRandomFile(in, mib * MiB);
            for (int i = 0; i < p.runs; ++i) {
                // Without the old output the dialog has no existing file to deal with, and a file
                // found afterwards was written by this run.
                QFile::remove(out);
                ModalAnswerer answerer;
                answerFileEncryption(answerer, in, out, aliceFingerprint);
                Stall stall = measureStall([&] { actionOf(window, "fileEncryptionAction")->trigger(); }, jobsDone);
                // Success needs finished jobs, the two expected dialogs and an encrypted file. The
                // file is opened only if the tests before it passed.
                stall.ok = stall.ok && answeredDone(answerer) && looksEncrypted(out);
                series.add(stall);
            }
            series.report(p.total);
            QFile::remove(in);
            QFile::remove(out);
        }

        {
            StallSeries encrypt{QStringLiteral("Encrypt of a %1 MiB text in the main window").arg(p.textMiB), goal};
            StallSeries decrypt{QStringLiteral("Decrypt of a %1 MiB text in the main window").arg(p.textMiB), goal};
            auto *edit = window->findChild<QPlainTextEdit *>();
            const QString text = QString::fromLatin1(textLines(p.textMiB * MiB));
            for (int i = 0; i < p.runs; ++i) {
                edit->setPlainText(text);
                // Setting a text of many mebibytes causes layout work of its own; it is given time
                // to finish so that it is not charged to the encryption.
                spinFor(300);
                // Nothing is queued because no dialog should appear. It stays in place for
                // encryption and decryption, and the check at the end of the round expects a count
                // of 0.
                ModalAnswerer answerer;
                Stall stall = measureStall([&] { actionOf(window, "encryptAction")->trigger(); }, jobsDone);
                stall.ok = stall.ok && edit->toPlainText().startsWith(QStringLiteral("-----BEGIN PGP MESSAGE-----"));
                encrypt.add(stall);
                spinFor(300);
                // Decrypts what the encryption has just put into the editor, so the text has to be
                // back to its original content afterwards.
                stall = measureStall([&] { actionOf(window, "decryptAction")->trigger(); }, jobsDone);
                stall.ok = stall.ok && edit->toPlainText() == text;
                decrypt.add(stall);
                checkSeen(answerer, 0, QStringLiteral("text encryption"));
            }
            edit->clear();
            encrypt.report(p.total);
            decrypt.report(p.total);
        }

        {
            // The prompt stays open for two seconds, as a user types; the window keeps working.
            StallSeries exportSecret{QStringLiteral("export of a secret key with a passphrase"), goal};
            const Core::Key bob = modelKey(model, BobId);
            const QString target = work + QStringLiteral("/bob-secret.asc");
            for (int i = 0; i < p.runs; ++i) {
                QFile::remove(target);
                // A remembered passphrase would skip the prompt, and the run would lack one of the
                // three expected dialogs.
                started.services->prompt()->forgetAll();
                KeyDetailsDialog dialog(*started.services, bob, window);
                // Shown as the user opened it: not one of the boxes to answer.
                dialog.setProperty("sealpadTestAnswered", true);
                dialog.show();
                spinFor(100);
                // The answers are queued in the order the windows come up: a box confirmed with
                // Ok, the passphrase prompt, and the choice of the file.
                ModalAnswerer answerer;
                answerer.queueButton(QMessageBox::Ok);
                answerer.queue([](QWidget *w) {
                    // Returns at once and answers later through the timer, so the event loop keeps
                    // running while the prompt is open. The guarded pointer covers a prompt that
                    // has been closed by then.
                    QPointer<QWidget> prompt(w);
                    QTimer::singleShot(2000, [prompt] {
                        if (auto *input = qobject_cast<QInputDialog *>(prompt.data())) {
                            input->setTextValue(BobPassphrase);
                            input->accept();
                        }
                    });
                });
                answerer.queueFile(target);
                auto *button = dialog.findChild<QPushButton *>(QStringLiteral("exportButton"));
                Stall stall =
                    measureStall([&] { button->click(); }, [&] { return answerer.seen.size() >= 3 && jobsDone(); });
                QFile file(target);
                // The second window must be the prompt for the passphrase; an export that went
                // through without asking is not counted as a success. The file must also contain a
                // secret key.
                stall.ok = stall.ok && answerer.seen.size() == 3 &&
                           answerer.seen.at(1).className == QLatin1String("QInputDialog") &&
                           file.open(QIODevice::ReadOnly) && file.readAll().contains("PRIVATE KEY BLOCK");
                exportSecret.add(stall);
                dialog.close();
            }
            exportSecret.report(p.total);
            QFile::remove(target);
        }
        started = Started();
        spinFor(100);
    }
    // Key generation in a window of its own, after the others: the new key stays.
    {
        StallSeries keyGeneration{QStringLiteral("key generation until its row is listed"), goal};
        // startWindow() wants a series to add to, but this start is just preparation; the series
        // is not reported.
        StallSeries uncounted{QString(), QString()};
        Started started = startWindow(uncounted);
        actionOf(started.window.get(), "openKeyManagementAction")->trigger();
        spinUntil([] { return keyMgmtWindow() != nullptr; });
        KeyMgmt *keyMgmt = keyMgmtWindow();
        KeyModel *model = started.services->keys();
        const int rowsBefore = model->rowCount();
        ModalAnswerer answerer;
        answerKeyGeneration(answerer);
        // Any inserted row counts here, as the fingerprint of the new key is not known beforehand.
        // The row count in the condition below makes sure that exactly one key was added.
        bool shown = false;
        const QMetaObject::Connection watch = QObject::connect(
            keyMgmt->findChild<KeyList *>()->view()->model(), &QAbstractItemModel::rowsInserted, [&] { shown = true; });
        keyGeneration.add(measureStall([&] { keyMgmt->generateKeyDialog(); },
                                       [&] { return shown && jobsDone() && model->rowCount() == rowsBefore + 1; }));
        QObject::disconnect(watch);
        started = Started();
        spinFor(100);
        keyGeneration.report(p.total);
    }
    coldStart.report(p.total);
    warmStart.report(p.total);
    // Compares the duration of the two kinds of start, not their stalls: 1.2 s without an agent
    // against 1.0 s with one gives 1.20.
    addRow(
        QStringLiteral("start until listed: no agent over agent running, %1 keys (goal <= 1.20)").arg(count(p.total)),
        ms(coldStart.medianTook()), ms(warmStart.medianTook()), ratio(coldStart.medianTook(), warmStart.medianTook()));
    openKeyMgmt.report(p.total);
    openFileDialog.report(p.total);
    importKey.report(p.total);
    search.report(p.total);
    clearSearch.report(p.total);
    sort.report(p.total);
    removeRows.report(p.total);
    addRows.report(p.total);
    if (!unexpected.isEmpty())
        note(QStringLiteral("unexpected: ") + unexpected.join(QStringLiteral("; ")));
    stopAgent();
}

// Deleting 50 keys (a quarter of them with their secret part) through the program's context and
// through one gpg run, each on a fresh copy of the database.
void benchDelete(int total, int secret)
{
    const int runs = 3;
    QList<double> ours;
    QList<double> theirs;
    bool ok = true;
    for (int i = 0; i < runs; ++i) {
        // Program and gpg take turns within each round, so a change in the machine's load touches
        // both. Each gets a new copy of the database because the keys are gone afterwards.
        for (const bool program : {true, false}) {
            if (!useKeyDb(total, secret)) {
                ok = false;
                continue;
            }
            Core::Context context(engine());
            const QList<Core::Key> listed = context.listKeys().keys;
            QList<Core::Key> doomed;
            QStringList fingerprints;
            // Every sixth key from the start: the first quarter of the database has secret parts.
            for (qsizetype k = 2; k < listed.size() && doomed.size() < 50; k += 6) {
                // Both lists describe the same keys: the program deletes by key object and gpg by
                // fingerprint. As the copies come from one cache, both sides are given the same
                // selection rule on the same data.
                doomed.append(listed.at(k));
                fingerprints.append(listed.at(k).fingerprint());
            }
            if (program) {
                Core::DeleteResult deleted;
                // Listing and selecting are done before the clock starts, so the time is that of
                // the deletion alone.
                ours.append(secondsOf([&] { deleted = context.deleteKeys(doomed); }));
                ok = ok && deleted.ok() && deleted.deleted.size() == doomed.size();
            } else {
                theirs.append(secondsOf([&] {
                    gpgIn(keydbDir(), QStringList{QStringLiteral("--delete-secret-and-public-keys")} + fingerprints);
                }));
            }
            // The next round replaces the keydb, so the agent that works in it is stopped here.
            stopAgent();
        }
    }
    addRow(QStringLiteral("delete 50 keys of %1 (median of %2)").arg(count(total)).arg(runs),
           ok ? ms(median(ours)) : QStringLiteral("FAILED"), ms(median(theirs)), ratio(median(ours), median(theirs)));
}

// The parts of the benchmark, by the name --only takes, in the order they run.
struct Part
{
    const char *name;
    std::function<void(const QString &work)> run;
};

} // namespace

// Sets up the application, branches off into a child mode if this process was started by one of
// the parts, reads the options, runs the wanted parts and finally writes the Markdown file. The
// exit code is 0 also when rows say FAILED, so a caller has to read the table.
int main(int argc, char *argv[])
{
    // Has to be set before the application object exists, because Qt chooses its platform plugin
    // in the constructor. The windows are then drawn in memory and no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Startup::setIdentityAndSettingsPath();
    // The benchmark's keys are certified by nobody: the question before encrypting to them is
    // not what is measured.
#if __has_include("uncertifiedwarning.h")
    UncertifiedWarning::setAskedInThisProcess(false);
#endif
    // Qt's own warnings would otherwise be printed between the rows of the table.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const QStringList args = app.arguments();
    // The child modes come before the options and before the heading is printed, because the
    // parent reads the child's standard output as bare numbers.
    if (args.size() == 3 && args.at(1) == QLatin1String("--child-mime"))
        return mimeChild(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("--child-file-encrypt"))
        return fileEncryptChild(args.at(2), args.at(3));
    const bool quick = args.contains(QStringLiteral("--quick"));
    if (args.contains(QStringLiteral("--profile")))
        Profile::enable();
    // --only crypto,stall runs those parts.
    const int onlyAt = int(args.indexOf(QStringLiteral("--only")));
    // A missing option has index -1 and index 0 is the program itself, so a valid position is
    // above 0. If the value after it is missing, the list stays empty and all parts run.
    const QStringList only =
        onlyAt > 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1).split(QLatin1Char(',')) : QStringList();
    auto wanted = [&only](const char *part) { return only.isEmpty() || only.contains(QLatin1String(part)); };
    const int markdownAt = int(args.indexOf(QStringLiteral("--markdown")));

    // --keys 2000,10000 sets the sizes of the key databases.
    const int keysAt = int(args.indexOf(QStringLiteral("--keys")));
    QList<int> manyKeys = quick ? QList<int>{200} : QList<int>{2000, 10000, 30000};
    if (keysAt > 0 && keysAt + 1 < args.size()) {
        manyKeys.clear();
        for (const QString &n : args.at(keysAt + 1).split(QLatin1Char(',')))
            manyKeys.append(n.toInt());
    }
    // The largest size decides what is generated: for 2000, 10000 and 30000 one home of 30000 keys
    // serves all three. The list has at least one entry, since splitting a text gives at least one
    // piece.
    keysToGenerate = *std::max_element(manyKeys.begin(), manyKeys.end());

    // --sizes 16384,67108864 sets the crypto rows' sizes in bytes.
    const int sizesAt = int(args.indexOf(QStringLiteral("--sizes")));
    QList<qint64> cryptoSizes = quick ? QList<qint64>{1024, MiB} : QList<qint64>{1024, MiB, 16 * MiB, 64 * MiB};
    if (sizesAt > 0 && sizesAt + 1 < args.size()) {
        cryptoSizes.clear();
        for (const QString &n : args.at(sizesAt + 1).split(QLatin1Char(',')))
            cryptoSizes.append(n.toLongLong());
    }

    // The functions refer to the local variables of main() by reference, which is fine because
    // they run before it returns.
    const QList<Part> parts{
        {"crypto",
         [&](const QString &work) {
             // The part starts with a fresh folder holding Alice's key and stops the agent when it
             // is done, so the next part can replace the keydb.
             resetPortableFolder({QStringLiteral("alice.sec.asc")});
             benchCrypto(cryptoSizes, work);
             stopAgent();
         }},
        {"mime",
         [&](const QString &work) {
             benchMime(quick ? QList<int>{1, 4} : QList<int>{1, 16, 64}, work);
         }},
        {"cancel", [&](const QString &work) { benchCancel(quick ? 64 : 256, work); }},
        {"memory", [&](const QString &work) { benchFileMemory(quick ? 16 : 256, work); }},
        {"keys",
         [&](const QString &) {
             // A quarter of the keys get their secret part: 2000 keys include 500 secret ones.
             for (int total : manyKeys)
                 benchKeyListing(total, total / 4);
         }},
        {"keygen", [&](const QString &) { benchKeyGeneration(); }},
        {"stall",
         [&](const QString &work) {
             for (int total : manyKeys) {
                 // The heavy actions are limited to the first size given, since their cost lies in
                 // the data and they would otherwise be repeated for each database.
                 benchStall({total, total / 4, quick ? 1 : 3, total == manyKeys.first(),
                             quick ? QList<int>{16} : QList<int>{64, 256}, quick ? 4 : 64},
                            work);
             }
         }},
        {"delete",
         [&](const QString &) {
             for (int total : manyKeys)
                 benchDelete(total, total / 4);
         }},
    };

    // Files of several hundred mebibytes are written here, so the temporary directory needs the
    // room. It is removed with its content when main() returns.
    QTemporaryDir work;
    std::printf("%-56s %16s %20s %10s %10s\n", "what", "sealpad", "reference", "ratio", "gaps>16ms");
    // The order is that of the list above, whatever order the names have after --only; a name that
    // matches no part is ignored.
    for (const Part &part : parts) {
        if (wanted(part.name))
            part.run(work.path());
    }
    // A last stop for an agent that a part may have left running on the keydb.
    stopAgent();

    // The file is opened after the measurements, so it does not exist or keeps its old content
    // until then, and a run that is broken off does not change it.
    if (markdownAt > 0 && markdownAt + 1 < args.size()) {
        QFile file(args.at(markdownAt + 1));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream out(&file);
            out << "| measurement | sealpad | reference | ratio or time | in gaps over 16 ms "
                   "|\n|---|---|---|---|---|\n";
            for (const Row &row : rows)
                out << "| " << row.what << " | " << row.ours << " | " << row.theirs << " | " << row.ratio << " | "
                    << row.gaps << " |\n";
        }
    }
    return 0;
}
