// Measures the program's own paths against the gpg command line (and Python's email parser)
// on the same keyring and bytes, and prints a table of ratios.
//
//   sealpad_bench [--quick] [--only crypto|mime|memory|keys|keygen] [--markdown FILE]
#include "context.h"
#include "fileencryptiondialog.h"
#include "keylist.h"
#include "keymgmt.h"
#include "mimeparser.h"
#include "startup.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

#include <gpgme.h>

using namespace TestSupport;

namespace {

constexpr qint64 MiB = 1024 * 1024;

struct Row
{
    QString what;
    QString ours;
    QString theirs;
    QString ratio;
};
QList<Row> rows;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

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

QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-");
}

void addRow(const QString &what, const QString &ours, const QString &theirs, const QString &r)
{
    rows.append({what, ours, theirs, r});
    std::printf("%-48s %16s %16s %8s\n", qPrintable(what), qPrintable(ours), qPrintable(theirs), qPrintable(r));
    std::fflush(stdout);
}

QByteArray randomBytes(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The gpg command line on the same keydb, standard input and output going to files.
double timeGpg(const QStringList &args, const QString &inFile, const QString &outFile)
{
    QProcess gpg;
    gpg.setStandardInputFile(inFile);
    gpg.setStandardOutputFile(outFile);
    return secondsOf([&] {
        gpg.start(
            appDir() + QStringLiteral("/bin/gpg"),
            QStringList{QStringLiteral("--homedir"), keydbDir(), QStringLiteral("--batch"), QStringLiteral("--yes")} +
                args);
        gpg.waitForFinished(-1);
    });
}

// Runs each of `work` (each returns its time in seconds) in turn, so that a change of the
// machine's load touches all alike, after one run of each that is not counted; returns the
// medians.
QList<double> mediansInTurn(int runs, const QList<std::function<double()>> &work)
{
    QList<QList<double>> times(work.size());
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

ssize_t appendTo(void *handle, const void *buffer, size_t size)
{
    static_cast<QByteArray *>(handle)->append(static_cast<const char *>(buffer), qsizetype(size));
    return ssize_t(size);
}

// GPGME on its own, in this process and on the same keydb: what the library costs over
// the command line, apart from anything the program does.
class BareGpgme
{
public:
    BareGpgme()
    {
        gpgme_new(&ctx);
        gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, qPrintable(appDir() + QStringLiteral("/bin/gpg")),
                                  qPrintable(keydbDir()));
        gpgme_set_armor(ctx, 1);
        gpgme_set_pinentry_mode(ctx, GPGME_PINENTRY_MODE_LOOPBACK);
        gpgme_get_key(ctx, AliceId.toLatin1().constData(), &key, 0);
    }
    ~BareGpgme()
    {
        gpgme_key_unref(key);
        gpgme_release(ctx);
    }
    BareGpgme(const BareGpgme &) = delete;
    BareGpgme &operator=(const BareGpgme &) = delete;

    void encrypt(const QByteArray &in, QByteArray *out) { run(in, out, true); }
    void decrypt(const QByteArray &in, QByteArray *out) { run(in, out, false); }

private:
    void run(const QByteArray &in, QByteArray *out, bool encrypting)
    {
        out->clear();
        out->reserve(in.size() / 48 * 65 + 65536);
        gpgme_data_cbs sink = {nullptr, appendTo, nullptr, nullptr};
        gpgme_data_t dataIn = nullptr;
        gpgme_data_t dataOut = nullptr;
        gpgme_data_new_from_mem(&dataIn, in.constData(), size_t(in.size()), 0);
        gpgme_data_new_from_cbs(&dataOut, &sink, out);
        gpgme_key_t recipients[] = {key, nullptr};
        if (encrypting)
            gpgme_op_encrypt(ctx, recipients, GPGME_ENCRYPT_ALWAYS_TRUST, dataIn, dataOut);
        else
            gpgme_op_decrypt(ctx, dataIn, dataOut);
        gpgme_data_release(dataIn);
        gpgme_data_release(dataOut);
    }

    gpgme_ctx_t ctx = nullptr;
    gpgme_key_t key = nullptr;
};

// The program's row and bare GPGME's below it, both against the command line: medians in
// the order program, bare GPGME, command line.
void addCryptoRows(const QString &what, const QList<double> &medians)
{
    addRow(what, ms(medians.at(0)), ms(medians.at(2)), ratio(medians.at(0), medians.at(2)));
    addRow(QStringLiteral("  the same through bare GPGME"), ms(medians.at(1)), ms(medians.at(2)),
           ratio(medians.at(1), medians.at(2)));
}

void benchCrypto(GpgME::Context &context, const QList<int> &sizes, const QString &work)
{
    // The main window's key list has listed the keys before the user ticks one.
    context.listKeys();
    BareGpgme bare;
    for (int mib : sizes) {
        const QByteArray plain = randomBytes(mib * MiB);
        const int runs = mib >= 64 ? 5 : mib >= 16 ? 9 : 21;
        const QString plainFile = work + QStringLiteral("/plain.bin");
        const QString cipherFile = work + QStringLiteral("/cipher.asc");
        writeFile(plainFile, plain);

        QByteArray cipher;
        QByteArray bareCipher;
        const QList<double> encrypt = mediansInTurn(
            runs, {[&] { return secondsOf([&] { context.encrypt({AliceId}, plain, &cipher); }); },
                   [&] { return secondsOf([&] { bare.encrypt(plain, &bareCipher); }); },
                   [&] {
                       return timeGpg({QStringLiteral("--armor"), QStringLiteral("--trust-model"),
                                       QStringLiteral("always"), QStringLiteral("--recipient"), AliceId,
                                       QStringLiteral("--encrypt")},
                                      plainFile, cipherFile);
                   }});
        addCryptoRows(QStringLiteral("encrypt %1 MiB (median of %2)").arg(mib).arg(runs), encrypt);

        writeFile(cipherFile, cipher);
        QByteArray back;
        QByteArray bareBack;
        const QList<double> decrypt = mediansInTurn(
            runs, {[&] { return secondsOf([&] { context.decrypt(cipher, &back); }); },
                   [&] { return secondsOf([&] { bare.decrypt(cipher, &bareBack); }); },
                   [&] { return timeGpg({QStringLiteral("--decrypt")}, cipherFile, work + QStringLiteral("/back.bin")); }});
        if (back != plain || bareBack != plain) {
            addRow(QStringLiteral("decrypt %1 MiB").arg(mib), QStringLiteral("WRONG RESULT"), QString(), QString());
            continue;
        }
        addCryptoRows(QStringLiteral("decrypt %1 MiB (median of %2)").arg(mib).arg(runs), decrypt);
    }
}

// 2,000 keys, 500 of them with their secret part, generated once and kept beside the
// benchmark (key generation takes a few minutes).
bool prepareManyKeys(int total, int secret)
{
    const QString cache = appDir() + QStringLiteral("/keydb-%1-%2").arg(total).arg(secret);
    if (!QFileInfo::exists(cache + QStringLiteral("/pubring.kbx"))) {
        resetPortableFolder();
        QByteArray params;
        for (int i = 0; i < total; ++i) {
            params += QStringLiteral("Key-Type: EDDSA\nKey-Curve: ed25519\nSubkey-Type: ECDH\nSubkey-Curve: cv25519\n"
                                     "Name-Real: Bench Key %1\nName-Email: bench%1@example.org\nExpire-Date: 0\n"
                                     "%no-protection\n%commit\n")
                          .arg(i, 4, 10, QLatin1Char('0'))
                          .toLatin1();
        }
        std::printf("generating %d keys once (cached in %s)...\n", total, qPrintable(cache));
        std::fflush(stdout);
        int code = -1;
        runGpg({QStringLiteral("--gen-key")}, params, &code);
        if (code != 0)
            return false;
        const QByteArray listing = runGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")});
        QStringList fingerprints;
        bool wantFpr = false;
        for (const QByteArray &line : listing.split('\n')) {
            if (line.startsWith("sec:"))
                wantFpr = true;
            else if (wantFpr && line.startsWith("fpr:")) {
                fingerprints.append(QString::fromLatin1(line.split(':').value(9)));
                wantFpr = false;
            }
        }
        runGpg(QStringList{QStringLiteral("--delete-secret-keys")} + fingerprints.mid(secret));
        stopAgent();
        QDir(cache).removeRecursively();
        if (!QDir().rename(keydbDir(), cache))
            return false;
    }
    stopAgent();
    QDir(keydbDir()).removeRecursively();
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), cache, keydbDir()}) == 0;
}

void benchKeyListing(int total, int secret)
{
    if (!prepareManyKeys(total, secret)) {
        addRow(QStringLiteral("listKeys"), QStringLiteral("key generation failed"), QString(), QString());
        return;
    }
    GpgME::Context context;
    KeyList list(&context, appDir() + QStringLiteral("/icons/"));
    int listed = 0;
    int secrets = 0;
    const QList<double> medians = mediansInTurn(
        5, {[&] {
                return secondsOf([&] {
                    const GpgKeyList keys = context.listKeys();
                    listed = int(keys.size());
                    secrets = int(std::count_if(keys.begin(), keys.end(), [](const GpgKey &k) { return k.privkey; }));
                });
            },
            [&] { return secondsOf([&] { list.refresh(); }); },
            [&] {
                return timeGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-keys")}, QString(),
                               QStringLiteral("/dev/null")) +
                       timeGpg({QStringLiteral("--with-colons"), QStringLiteral("--list-secret-keys")}, QString(),
                               QStringLiteral("/dev/null"));
            }});
    addRow(QStringLiteral("listKeys, %1 keys (%2 secret)").arg(listed).arg(secrets), ms(medians.at(0)),
           ms(medians.at(2)), ratio(medians.at(0), medians.at(2)));
    addRow(QStringLiteral("KeyList reload, %1 rows").arg(list.findChild<QTableWidget *>()->rowCount()),
           ms(medians.at(1)), ms(medians.at(2)), ratio(medians.at(1), medians.at(2)));
}

// A multipart message of about `size` bytes: a quoted-printable text part and a base64 attachment.
QByteArray mimeMessage(qint64 size)
{
    QByteArray text;
    QByteArray line("Gr=C3=BC=C3=9Fe aus M=C3=BCnchen, a line of quoted-printable text with a soft break =\n");
    while (text.size() < size / 2)
        text += line;
    const QByteArray binary = randomBytes(size / 2 * 3 / 4);
    QByteArray base64;
    const QByteArray encoded = binary.toBase64();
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

double pythonParse(const QString &file)
{
    const QString script = QStringLiteral("import email, email.policy, sys, time\n"
                                          "data = open(sys.argv[1], 'rb').read()\n"
                                          "t = time.perf_counter()\n"
                                          "m = email.message_from_bytes(data, policy=email.policy.compat32)\n"
                                          "n = sum(len(p.get_payload(decode=True)) for p in m.walk()\n"
                                          "        if p.get_content_type() == 'text/plain' and not p.is_multipart())\n"
                                          "print(time.perf_counter() - t)\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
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
    qsizetype textBytes = 0;
    const double seconds = secondsOf([&] {
        const MimeParser parser(message);
        for (const MessagePart &part : parser.parts()) {
            if (fieldValue(part.header, QStringLiteral("Content-Transfer-Encoding")) ==
                QLatin1String("quoted-printable")) {
                QByteArray decoded;
                decodeQuotedPrintable(part.body, decoded);
                textBytes = decoded.size();
            }
        }
    });
    std::printf("%.6f\n", textBytes > 0 ? seconds : -1.0);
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
                       const double t = child.readAllStandardOutput().trimmed().toDouble();
                       wrong = wrong || t <= 0;
                       return t;
                   },
                   [&] { return pythonParse(file); }});
        const double ours = medians.at(0);
        const double python = medians.at(1);
        times.insert(mib, ours);
        addRow(QStringLiteral("MIME split + QP decode %1 MiB (%2 MB/s)")
                   .arg(mib)
                   .arg(double(message.size()) / 1e6 / ours, 0, 'f', 0),
               ms(ours), python < 0 ? QStringLiteral("no python3") : ms(python),
               python < 0 ? QStringLiteral("-") : ratio(ours, python));
        if (wrong)
            addRow(QStringLiteral("MIME split"), QStringLiteral("WRONG RESULT"), QString(), QString());
    }
    if (times.contains(16) && times.contains(64))
        addRow(QStringLiteral("MIME growth: time 64 MiB / time 16 MiB"), ratio(times.value(64), times.value(16)),
               QStringLiteral("linear: 4"), QString());
    if (times.contains(1) && times.contains(4) && !times.contains(16))
        addRow(QStringLiteral("MIME growth: time 4 MiB / time 1 MiB"), ratio(times.value(4), times.value(1)),
               QStringLiteral("linear: 4"), QString());
}

// The high-water mark of this process's resident memory. (getrusage's ru_maxrss would
// start at the parent's size: it is kept across fork and exec.)
long peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Child mode: encrypts one file for Alice through the real file encryption dialog, then
// prints the peak resident memory.
int fileEncryptChild(const QString &in, const QString &out)
{
    GpgME::Context context;
    const long before = peakRssKiB();
    ModalAnswerer answerer;
    answerer.queue([&](QWidget *w) {
        w->findChild<QRadioButton *>(QStringLiteral("encryptRadio"))->click();
        w->findChild<QLineEdit *>(QStringLiteral("inputFileEdit"))->setText(in);
        w->findChild<QLineEdit *>(QStringLiteral("outputFileEdit"))->setText(out);
        QTableWidget *table = w->findChild<QTableWidget *>();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 4)->text() == AliceId)
                table->item(row, 0)->setCheckState(Qt::Checked);
        }
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    answerer.queueButton(QMessageBox::Ok); // "Done"
    FileEncryptionDialog dialog(&context, appDir() + QStringLiteral("/icons/"));
    std::printf("%ld %ld %d\n", before, peakRssKiB(),
                answerer.seen.size() == 2 && answerer.seen.last().title == "Done");
    return 0;
}

void benchFileMemory(int mib, const QString &work)
{
    const QString in = work + QStringLiteral("/big.bin");
    writeFile(in, randomBytes(mib * MiB));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child-file-encrypt"), in, work + QStringLiteral("/big.bin.asc")});
    child.waitForFinished(-1);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    QFile::remove(in);
    QFile::remove(work + QStringLiteral("/big.bin.asc"));
    if (out.size() != 3 || out.at(2) != "1") {
        addRow(QStringLiteral("file encryption %1 MiB").arg(mib), QStringLiteral("FAILED"), QString(), QString());
        return;
    }
    const double base = out.at(0).toDouble() / 1024;
    const double peak = out.at(1).toDouble() / 1024;
    addRow(QStringLiteral("file dialog encrypt %1 MiB: peak memory").arg(mib),
           QString::number(peak, 'f', 0) + QStringLiteral(" MiB"),
           QStringLiteral("before: ") + QString::number(base, 'f', 0) + QStringLiteral(" MiB"),
           QString::number((peak - base) / mib, 'f', 2) + QStringLiteral("x"));
}

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void benchKeyGeneration()
{
    resetPortableFolder();
    GpgME::Context context;
    KeyMgmt window(&context, appDir() + QStringLiteral("/icons/"));
    ModalAnswerer answerer;
    answerer.queue([](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Bench Generated"));
        w->findChild<QLineEdit *>(QStringLiteral("emailEdit"))->setText(QStringLiteral("gen@example.org"));
        w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    answerer.queue(nullptr); // the busy dialog stays until the worker ends
    const double cpuBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    window.generateKeyDialog();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    const bool generated = context.listKeys().size() == 1;
    addRow(QStringLiteral("key generation: GUI thread CPU / wall time"),
           generated ? QString::number(cpu, 'f', 2) + QStringLiteral(" s CPU") : QStringLiteral("FAILED"),
           QString::number(seconds, 'f', 1) + QStringLiteral(" s wall"),
           QString::number(100 * cpu / seconds, 'f', 1) + QStringLiteral(" %"));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Startup::setIdentityAndSettingsPath();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--child-mime"))
        return mimeChild(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("--child-file-encrypt"))
        return fileEncryptChild(args.at(2), args.at(3));
    const bool quick = args.contains(QStringLiteral("--quick"));
    // --only crypto|mime|memory|keys|keygen runs one part.
    const int onlyAt = int(args.indexOf(QStringLiteral("--only")));
    const QString only = onlyAt > 0 && onlyAt + 1 < args.size() ? args.at(onlyAt + 1) : QString();
    auto wanted = [&only](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    const int markdownAt = int(args.indexOf(QStringLiteral("--markdown")));

    QTemporaryDir work;
    std::printf("%-48s %16s %16s %8s\n", "what", "sealpad", "reference", "ratio");
    if (wanted("crypto")) {
        resetPortableFolder({QStringLiteral("alice.sec.asc")});
        GpgME::Context context;
        benchCrypto(context, quick ? QList<int>{1} : QList<int>{1, 16, 64}, work.path());
    }
    if (wanted("mime"))
        benchMime(quick ? QList<int>{1, 4} : QList<int>{1, 16, 64}, work.path());
    if (wanted("memory")) {
        resetPortableFolder({QStringLiteral("alice.sec.asc")});
        benchFileMemory(quick ? 16 : 256, work.path());
    }
    if (wanted("keys"))
        benchKeyListing(quick ? 200 : 2000, quick ? 50 : 500);
    if (wanted("keygen"))
        benchKeyGeneration();
    stopAgent();

    if (markdownAt > 0 && markdownAt + 1 < args.size()) {
        QFile file(args.at(markdownAt + 1));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream out(&file);
            out << "| measurement | sealpad | reference | ratio |\n|---|---|---|---|\n";
            for (const Row &row : rows)
                out << "| " << row.what << " | " << row.ours << " | " << row.theirs << " | " << row.ratio << " |\n";
        }
    }
    return 0;
}
