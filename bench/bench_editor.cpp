// How long the window stands still while the editor takes in, gives out and keeps big texts:
// single lines of 1, 4 and 30 MB opened and decrypted, texts of 16 and 64 MiB opened, saved,
// encrypted and decrypted, 100 MB pasted, and a GnuPG operation with a big text open against
// the same with an empty editor. Prints a table.
//
//   sealpad_bench_editor [--cap SECONDS] [--only CASE[,CASE...]] [--markdown FILE]
//
// Each case runs in a process of its own (the program started again with --case NAME), so
// that one that never ends can be stopped at the cap without touching the next. The window's
// stall is the longest gap of a 5 ms timer on the GUI thread; "in gaps" sums the gaps over
// 16 ms; the peak memory is the process's resident high-water mark, reset before the case.
#include "editorsession.h"
#include "gpgwin.h"
#include "job.h"
#include "keylist.h"
#include "startup.h"
#include "testsupport.h"
#if __has_include("uncertifiedwarning.h")
#include "uncertifiedwarning.h"
#endif
#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace TestSupport;

namespace {

constexpr qint64 MiB = 1024 * 1024;

struct Outcome
{
    double worst = 0;  // ms
    double inGaps = 0; // ms
    double wall = 0;   // ms
    double peakMiB = 0;
    bool ok = false;
};

double peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void spin(const std::function<bool()> &done, int capMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < capMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The editor lays out a text set into it on the next turns of the event loop: that is the
// set-up's cost, not the measured action's.
void settle()
{
    spin([] { return false; }, 1000);
}

// Runs `action`, then the event loop until `done`, with the stall meter on.
Outcome measure(const std::function<void()> &action, const std::function<bool()> &done)
{
    Outcome outcome;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double gap = double(sinceTick.nsecsElapsed()) / 1e6;
        outcome.worst = std::max(outcome.worst, gap);
        if (gap > 16)
            outcome.inGaps += gap;
        sinceTick.restart();
    });
    resetPeak();
    timer.start();
    clock.start();
    sinceTick.start();
    action();
    spin([&] { return Core::Job::pendingJobs() == 0 && done(); }, 3600 * 1000);
    const double gap = double(sinceTick.nsecsElapsed()) / 1e6;
    outcome.worst = std::max(outcome.worst, gap);
    if (gap > 16)
        outcome.inGaps += gap;
    outcome.wall = double(clock.nsecsElapsed()) / 1e6;
    outcome.peakMiB = peakResidentMiB();
    outcome.ok = done();
    return outcome;
}

// Lines of about 70 characters, as a long letter has them.
QByteArray textOf(qint64 size)
{
    const QByteArray line("Grüße aus Köln, a line of a long letter that goes on and on: %1\n");
    QByteArray text;
    text.reserve(size + line.size());
    for (int n = 0; text.size() < size; ++n)
        text += QByteArray(line).replace("%1", QByteArray::number(n));
    text.truncate(size);
    return text;
}

// One line without a space, as a minified or base64 file has it.
QByteArray lineOf(qint64 size)
{
    QByteArray line = QByteArray("QmlnIHRleHRzIGluIHRoZSBlZGl0b3I").repeated(int(size / 31 + 1));
    line.truncate(size);
    return line + '\n';
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QAction *actionOf(QWidget *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

// The case, in a child process: prints "RESULT worst inGaps wall peak ok".
int runCase(const QString &name)
{
    resetPortableFolder({QStringLiteral("alice.sec.asc")});
    // Room for a decrypted text of 64 MiB.
    writeConf("[decrypt]\nplaintextlimit=128\n");
    // A box nobody expects is turned down, so that no case waits for ever.
    ModalAnswerer answerer;
    QTemporaryDir dir;
    MainWindow window;
    window.resize(900, 700);
    window.show();
    spin([] { return Core::Job::pendingJobs() == 0; }, 60000);
    auto *edit = window.findChild<QPlainTextEdit *>();
    auto *session = window.findChild<EditorSession *>();
    auto *list = window.findChild<KeyList *>();
    if (!edit || !session || !list || !setTicked(list, AliceId))
        return 2;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    const QStringList parts = name.split(QLatin1Char(' '));
    const QString what = parts.value(0);
    const qint64 size = qint64(parts.value(1).toDouble() * (parts.value(2) == QLatin1String("MiB") ? MiB : 1000000));
    Outcome outcome;
    if (what == QLatin1String("open-line") || what == QLatin1String("open")) {
        const QByteArray bytes = what == QLatin1String("open") ? textOf(size) : lineOf(size);
        writeFile(path, bytes);
        outcome = measure([&] { session->load(path); }, [&] { return session->fileName() == path; });
    } else if (what == QLatin1String("decrypt-line")) {
        const QString message = QString::fromLatin1(gpgEncrypt(lineOf(size), {AliceId}));
        edit->setPlainText(message);
        outcome =
            measure([&] { actionOf(&window, "decryptAction")->trigger(); },
                    [&] { return !edit->document()->firstBlock().text().startsWith(QStringLiteral("-----BEGIN")); });
    } else if (what == QLatin1String("save")) {
        writeFile(path, textOf(size));
        session->load(path);
        spin([&] { return Core::Job::pendingJobs() == 0 && session->fileName() == path; }, 600000);
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText(QStringLiteral("!"));
        settle();
        outcome = measure([&] { session->save(); }, [&] { return !edit->document()->isModified(); });
        outcome.ok = outcome.ok && QFileInfo(path).size() == size + 1;
    } else if (what == QLatin1String("encrypt") || what == QLatin1String("decrypt")) {
        const QString text = QString::fromUtf8(textOf(size));
        if (what == QLatin1String("encrypt"))
            edit->setPlainText(text);
        else
            edit->setPlainText(QString::fromLatin1(gpgEncrypt(text.toUtf8(), {AliceId})));
        settle();
        const char *action = what == QLatin1String("encrypt") ? "encryptAction" : "decryptAction";
        outcome = measure([&] { actionOf(&window, action)->trigger(); },
                          [&] {
                              const bool armored = edit->document()->firstBlock().text().startsWith(
                                  QStringLiteral("-----BEGIN PGP MESSAGE-----"));
                              return what == QLatin1String("encrypt") ? armored : !armored;
                          });
    } else if (what == QLatin1String("paste")) {
        QApplication::clipboard()->setText(QString::fromUtf8(textOf(size)));
        settle();
        outcome = measure([&] { actionOf(&window, "pasteAction")->trigger(); },
                          [&] { return edit->document()->characterCount() > size / 2; });
    } else if (what == QLatin1String("operation")) {
        // An encryption of a short text in a second window, the big text open in the first:
        // GnuPG runs from a fork of the whole process. Median of 7.
        if (size > 0) {
            edit->setPlainText(QString::fromUtf8(textOf(size)));
            settle();
        }
        MainWindow second;
        second.show();
        spin([] { return Core::Job::pendingJobs() == 0; }, 60000);
        auto *secondEdit = second.findChild<QPlainTextEdit *>();
        auto *secondList = second.findChild<KeyList *>();
        if (!secondEdit || !secondList || !setTicked(secondList, AliceId))
            return 2;
        QList<double> walls;
        for (int i = 0; i < 8; ++i) {
            secondEdit->setPlainText(QStringLiteral("a short letter"));
            const Outcome one =
                measure([&] { actionOf(&second, "encryptAction")->trigger(); },
                        [&] { return secondEdit->toPlainText().startsWith(QStringLiteral("-----BEGIN")); });
            if (i > 0)
                walls.append(one.wall);
            outcome = one;
        }
        std::sort(walls.begin(), walls.end());
        outcome.wall = walls.at(walls.size() / 2);
    } else {
        return 2;
    }
    stopAgent();
    std::printf("RESULT %.1f %.1f %.1f %.0f %d\n", outcome.worst, outcome.inGaps, outcome.wall, outcome.peakMiB,
                outcome.ok ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

QString ms(double value)
{
    return value >= 10000 ? QStringLiteral("%1 s").arg(value / 1000, 0, 'f', 1)
                          : QStringLiteral("%1 ms").arg(value, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    Startup::setIdentityAndSettingsPath();
    QApplication app(argc, argv);
#if __has_include("uncertifiedwarning.h")
    // Nobody certified the benchmark's key: the question before encrypting to it is not measured.
    UncertifiedWarning::setAskedInThisProcess(false);
#endif
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--case")));
    if (at > 0)
        return runCase(args.value(at + 1));

    int capSeconds = 300;
    if (const int c = int(args.indexOf(QStringLiteral("--cap"))); c > 0)
        capSeconds = args.value(c + 1).toInt();
    QString markdown;
    if (const int m = int(args.indexOf(QStringLiteral("--markdown"))); m > 0)
        markdown = args.value(m + 1);
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("open-line 1 MB"), QStringLiteral("open a file of one 1 MB line")},
        {QStringLiteral("open-line 4 MB"), QStringLiteral("open a file of one 4 MB line")},
        {QStringLiteral("open-line 30 MB"), QStringLiteral("open a file of one 30 MB line")},
        {QStringLiteral("decrypt-line 1 MB"), QStringLiteral("Decrypt a message whose plain text is one 1 MB line")},
        {QStringLiteral("decrypt-line 4 MB"), QStringLiteral("Decrypt a message whose plain text is one 4 MB line")},
        {QStringLiteral("decrypt-line 30 MB"), QStringLiteral("Decrypt a message whose plain text is one 30 MB line")},
        {QStringLiteral("open 16 MiB"), QStringLiteral("open a text file of 16 MiB")},
        {QStringLiteral("open 64 MiB"), QStringLiteral("open a text file of 64 MiB")},
        {QStringLiteral("save 16 MiB"), QStringLiteral("save a text of 16 MiB")},
        {QStringLiteral("save 64 MiB"), QStringLiteral("save a text of 64 MiB")},
        {QStringLiteral("encrypt 64 MiB"), QStringLiteral("Encrypt of a 64 MiB text in the editor")},
        {QStringLiteral("decrypt 64 MiB"), QStringLiteral("Decrypt of a 64 MiB text in the editor")},
        {QStringLiteral("paste 100 MB"), QStringLiteral("paste 100 MB of text")},
        {QStringLiteral("operation 0 MiB"),
         QStringLiteral("Encrypt of a short text, empty editor beside (median of 7)")},
        {QStringLiteral("operation 64 MiB"), QStringLiteral("the same with a 64 MiB text open (median of 7)")},
    };
    QStringList only;
    if (const int o = int(args.indexOf(QStringLiteral("--only"))); o > 0)
        only = args.value(o + 1).split(QLatin1Char(','));
    QStringList table{QStringLiteral("| case | longest stall | time in gaps over 16 ms | wall | peak RSS |"),
                      QStringLiteral("|---|---|---|---|---|")};
    for (const auto &[name, title] : cases) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--case"), name});
        QString row;
        if (!child.waitForFinished(capSeconds * 1000)) {
            child.kill();
            child.waitForFinished();
            row = QStringLiteral("| %1 | not done in %2 s | | | |").arg(title).arg(capSeconds);
        } else {
            const QByteArray out = child.readAllStandardOutput();
            const qsizetype r = out.indexOf("RESULT ");
            const QList<QByteArray> f = r < 0 ? QList<QByteArray>() : out.mid(r + 7).trimmed().split(' ');
            if (f.size() < 5)
                row = QStringLiteral("| %1 | failed (exit %2) | | | |").arg(title).arg(child.exitCode());
            else
                row = QStringLiteral("| %1 | %2 | %3 | %4 | %5 MiB%6 |")
                          .arg(title, ms(f[0].toDouble()), ms(f[1].toDouble()), ms(f[2].toDouble()),
                               QString::fromLatin1(f[3]), f[4] == "1" ? QString() : QStringLiteral(" (wrong result)"));
        }
        std::printf("%s\n", qPrintable(row));
        std::fflush(stdout);
        table.append(row);
    }
    if (!markdown.isEmpty()) {
        QFile file(markdown);
        if (file.open(QIODevice::WriteOnly))
            file.write(table.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    return 0;
}
