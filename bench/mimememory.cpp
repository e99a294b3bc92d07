// The peak memory of decrypting a mail with one large attachment in the main window: the
// message in the editor, Decrypt triggered, until its text and files are shown (or the
// program has said why it will not split the mail).
//
//   sealpad_mime_memory [--split] [MiB ...]        (default: 64 256 700)
//
// --split measures the split alone: the decrypted mail in memory, then what Decrypt does with it.
//
// Each size runs in a child process of its own, so that one peak does not hide the next.
#include "testsupport.h"
#include "testwindow.h"

#include "editorsession.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace TestSupport;

namespace {

long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts the high-water mark afresh at the present resident size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void spinUntil(const std::function<bool()> &done)
{
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

int child(const QString &armoredPath)
{
    MainWindow window;
    window.show();
    spinUntil([] { return waitForJobs(10); });
    QFile file(armoredPath);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    window.findChild<QPlainTextEdit *>()->setPlainText(QString::fromLatin1(file.readAll()));
    QCoreApplication::processEvents();
    resetPeak();
    const long idle = statusKiB("VmRSS:");
    ModalAnswerer answerer; // a refusal's box, answered and recorded
    QElapsedTimer timer;
    timer.start();
    window.findChild<QAction *>(QStringLiteral("decryptAction"))->trigger();
    spinUntil([&] { return waitForJobs(10) && !window.isBusy(); });
    const qint64 elapsed = timer.elapsed();
    const auto *dock = window.findChild<QWidget *>(QStringLiteral("attachmentDock"));
    const auto *view = dock ? dock->findChild<QTableView *>() : nullptr;
    const int rows = view ? view->model()->rowCount() : -1;
    QStringList boxes;
    for (const Seen &seen : answerer.seen)
        boxes << seen.title;
    std::printf("%ld %ld %d %lld %s\n", idle, statusKiB("VmHWM:"), rows, elapsed,
                boxes.isEmpty() ? "-"
                                : qPrintable(boxes.join(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('_'))));
    return 0;
}

QByteArray mailWithAttachment(qint64 bytes);

// The split alone, as Decrypt does it once GnuPG's output is in: the decrypted mail is in
// memory before the peak is taken afresh.
int splitChild(int mib)
{
    MainWindow window;
    window.show();
    spinUntil([] { return waitForJobs(10); });
    const QByteArray mail = mailWithAttachment(qint64(mib) * 1024 * 1024);
    auto *session = window.findChild<EditorSession *>();
    if (!session)
        return 1;
    QCoreApplication::processEvents();
    resetPeak();
    const long idle = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    bool shown = false;
    const bool split = session->splitMime(mail, [&shown] { shown = true; });
    spinUntil([&] { return !split || shown; });
    const qint64 elapsed = timer.elapsed();
    const auto *dock = window.findChild<QWidget *>(QStringLiteral("attachmentDock"));
    const auto *view = dock ? dock->findChild<QTableView *>() : nullptr;
    std::printf("%ld %ld %d %lld %s\n", idle, statusKiB("VmHWM:"), view ? view->model()->rowCount() : -1, elapsed,
                split ? "-" : "not_split");
    return 0;
}

QByteArray mailWithAttachment(qint64 bytes)
{
    QByteArray mail("Content-Type: multipart/mixed; boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\nThe file.\n"
                    "--b\nContent-Type: application/octet-stream; name=\"big.bin\"\n"
                    "Content-Transfer-Encoding: base64\n\n");
    QByteArray chunk(57 * 1024, Qt::Uninitialized);
    for (qint64 done = 0; done < bytes; done += chunk.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        const QByteArray base64 = chunk.toBase64();
        for (qsizetype i = 0; i < base64.size(); i += 76)
            mail += base64.mid(i, 76) + '\n';
    }
    return mail + "--b--\n";
}

void report(int mib, const QByteArray &output, int exitCode)
{
    const QList<QByteArray> out = output.trimmed().split(' ');
    if (out.size() != 5) {
        std::printf("| %d MiB | FAILED (exit %d) | | |\n", mib, exitCode);
        std::fflush(stdout);
        return;
    }
    const double idle = out.at(0).toDouble() / 1024;
    const double peak = out.at(1).toDouble() / 1024;
    const QString box = QString::fromUtf8(out.at(4)).replace(QLatin1Char('_'), QLatin1Char(' '));
    std::printf("| %d MiB | %.0f MiB (%.1fx the attachment) | %s%s | %.1f s |\n", mib, peak - idle, (peak - idle) / mib,
                out.at(2).constData(), box == QLatin1String("-") ? "" : qPrintable(QStringLiteral(", ") + box),
                out.at(3).toDouble() / 1000);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--child"))
        return child(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("--child-split"))
        return splitChild(args.at(2).toInt());
    const bool splitOnly = args.contains(QStringLiteral("--split"));
    args.removeAll(QStringLiteral("--split"));
    args.removeFirst();
    if (args.isEmpty())
        args = {QStringLiteral("64"), QStringLiteral("256"), QStringLiteral("700")};

    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    // The editor takes up to 1024 MiB: the split, not the limit, decides.
    writeConf("[mime]\nparsemime=true\n[decrypt]\nplaintextlimit=1024\n");
    QTemporaryDir work;
    if (splitOnly)
        std::printf("| split a decrypted mail with one attachment | peak memory above the mail's | files listed | "
                    "time |\n|---|---|---|---|\n");
    else
        std::printf("| decrypt a mail with one attachment | peak memory above the editor's | files listed | time |\n"
                    "|---|---|---|---|\n");
    for (const QString &size : args) {
        const int mib = size.toInt();
        if (splitOnly) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-split"), size});
            run.waitForFinished(-1);
            report(mib, run.readAllStandardOutput(), run.exitCode());
            continue;
        }
        const QString armored = work.filePath(QStringLiteral("mail.asc"));
        {
            // Random bytes: GnuPG's compression keeps the message as large as the mail.
            QFile out(armored);
            if (!out.open(QIODevice::WriteOnly) ||
                out.write(gpgEncrypt(mailWithAttachment(qint64(mib) * 1024 * 1024), {AliceId})) <= 0)
                return 1;
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), armored});
        run.waitForFinished(-1);
        QFile::remove(armored);
        report(mib, run.readAllStandardOutput(), run.exitCode());
    }
    stopAgent();
    return 0;
}
