// Runs copies of the real program on a real (virtual) X display: start-up from any
// folder, the command-line document, quitting, and what stays behind.
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <filesystem>
#include <unistd.h>

using namespace TestSupport;

namespace {

// How long the program may take to show a window, to end or to start its agent. On a machine
// busy with other builds and tests that is far more than the second it takes when idle; the
// waits end as soon as the program is there.
constexpr int ProgramWaitMs = 120000;

// Hard links where the file system allows them (the program only reads these files), else
// plain copies: QFile::copy() syncs every file to the disk, which for the 2,000 icons of a
// folder cost seconds on a busy machine.
bool copyTree(const QString &from, const QString &to)
{
    namespace fs = std::filesystem;
    const fs::path source(QFile::encodeName(from).constData());
    const fs::path target(QFile::encodeName(to).constData());
    std::error_code error;
    fs::copy(source, target,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::create_hard_links,
             error);
    if (!error)
        return true;
    fs::remove_all(target, error);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    return !error;
}

} // namespace

class TestPortable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void copyStartsAnywhereAndQuits();
    void commandLineDocument_data();
    void commandLineDocument();
    void twoFoldersStaySeparate();
    void installedBundleEncryptsAndDecrypts();
    void readOnlyProgramFilesRun();
    void signalsEndLikeQuit_data();
    void signalsEndLikeQuit();
    void secondInstanceOnOneFolderRefused();
    void signalWhileStartupBoxIsOpen();

private:
    QString makeFolder(const QString &name);
    // Starts the program in `folder`, waits for a window titled `title`, closes it
    // through File > Quit and returns the exit code (-1 when anything failed).
    int runAndQuit(const QString &folder, const QStringList &args, const QString &title,
                   const std::function<void()> &whileOpen = {});
    QByteArray xdotool(const QStringList &args, int timeoutMs = ProgramWaitMs);
    // The first visible window that matches xdotool's search `criteria`; empty when none came.
    QByteArray findWindow(const QStringList &criteria);
    // A folder with Alice's key pair, whose listing starts an agent for its keydb.
    QString folderWithAgent(const QString &name);
    // Starts the program on the display and waits for its main window; empty when none came.
    QByteArray startOnDisplay(QProcess &program, const QString &folder,
                              const QString &platform = QStringLiteral("xcb"));

    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/sealpad portable XXXXXX")};
    QProcess xvfb;
    QString display;
};

void TestPortable::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Xvfb and xdotool are needed to run the program on a display");
    QVERIFY(root.isValid());
    for (int n = 100 + getpid() % 500; n < 1000 && display.isEmpty(); ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                                     xvfb.state() == QProcess::NotRunning,
                                 10000);
        if (xvfb.state() == QProcess::Running)
            display = QStringLiteral(":%1").arg(n);
    }
    QVERIFY(!display.isEmpty());
}

void TestPortable::cleanupTestCase()
{
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

QString TestPortable::makeFolder(const QString &name)
{
    const QString folder = root.path() + QLatin1Char('/') + name;
    const QString build = QStringLiteral(SEALPAD_PORTABLE_DIR);
    QDir().mkpath(folder);
    for (const QString &part :
         {QStringLiteral("/sealpad"), QStringLiteral("/bin"), QStringLiteral("/icons"), QStringLiteral("/ts")}) {
        if (!copyTree(build + part, folder + part))
            qFatal("cannot copy %s into %s", qPrintable(build + part), qPrintable(folder));
    }
    return folder;
}

QByteArray TestPortable::xdotool(const QStringList &args, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForFinished(timeoutMs))
        p.kill();
    return p.readAllStandardOutput().trimmed();
}

QByteArray TestPortable::findWindow(const QStringList &criteria)
{
    // xdotool gives up with an X error when a window goes while it looks (one of a program that
    // has just ended): it is asked again until the window is there.
    const QDeadlineTimer deadline(ProgramWaitMs);
    do {
        const QByteArray found =
            xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible")} +
                        criteria,
                    int(qMax<qint64>(deadline.remainingTime(), 1)))
                .split('\n')
                .value(0);
        if (!found.isEmpty())
            return found;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return QByteArray();
}

int TestPortable::runAndQuit(const QString &folder, const QStringList &args, const QString &title,
                             const std::function<void()> &whileOpen)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("GNUPGHOME"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(root.path());
    program.start(folder + QStringLiteral("/sealpad"), args);
    if (!program.waitForStarted())
        return -1;
    const QByteArray window =
        findWindow({QStringLiteral("--name"), QRegularExpression::escape(title) + QLatin1Char('$')});
    if (window.isEmpty()) {
        program.kill();
        program.waitForFinished();
        qWarning() << "no window titled" << title << program.readAllStandardError();
        return -1;
    }
    if (whileOpen)
        whileOpen();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)});
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200"), QStringLiteral("alt+f"),
             QStringLiteral("q")});
    if (!program.waitForFinished(ProgramWaitMs)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

void TestPortable::copyStartsAnywhereAndQuits()
{
    const QString folder = makeFolder(QStringLiteral("a copy with spaces \u00e9t\u00e9"));
    const QString keydb = folder + QStringLiteral("/keydb");
    // A secret key in its keydb: listing it makes GnuPG run an agent for that keydb.
    QDir().mkpath(keydb);
    QFile::setPermissions(keydb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QProcess::execute(folder + QStringLiteral("/bin/gpg"),
                               {QStringLiteral("--homedir"), keydb, QStringLiteral("--batch"),
                                QStringLiteral("--import"), dataPath(QStringLiteral("alice.sec.asc"))}),
             0);
    const int code = runAndQuit(folder, {}, QStringLiteral("untitled.txt - sealpad"), [&] {
        // No settings have been written yet.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/conf")));
        QTRY_VERIFY_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb) > 0, ProgramWaitMs);
    });
    QCOMPARE(code, 0);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/conf/sealpad.ini")));
    // The agent it started for its keydb is gone with it.
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb), 0, ProgramWaitMs);
}

void TestPortable::commandLineDocument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("title");

    QTest::newRow("existing file") << QStringList{QStringLiteral("note.txt")} << QStringLiteral("note.txt - sealpad");
    QTest::newRow("full path") << QStringList{QStringLiteral("@/note.txt")} << QStringLiteral("note.txt - sealpad");
    QTest::newRow("missing file") << QStringList{QStringLiteral("absent.txt")}
                                  << QStringLiteral("untitled.txt - sealpad");
    QTest::newRow("option first") << QStringList{QStringLiteral("-d"), QStringLiteral("note.txt")}
                                  << QStringLiteral("untitled.txt - sealpad");
}

void TestPortable::commandLineDocument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, title);
    const QString folder = makeFolder(QStringLiteral("args ") + QString::fromLatin1(QTest::currentDataTag()));
    QFile note(root.path() + QStringLiteral("/note.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("a note\n");
    note.close();
    for (QString &arg : args)
        arg.replace(QLatin1Char('@'), root.path());
    QCOMPARE(runAndQuit(folder, args, title), 0);
}

void TestPortable::twoFoldersStaySeparate()
{
    const QString first = makeFolder(QStringLiteral("first"));
    const QString second = makeFolder(QStringLiteral("second"));
    QDir().mkpath(first + QStringLiteral("/conf"));
    {
        QSettings conf(first + QStringLiteral("/conf/sealpad.ini"), QSettings::IniFormat);
        conf.setValue(QStringLiteral("window/windowSave"), true);
        conf.setValue(QStringLiteral("window/size"), QSize(640, 400));
    }
    QCOMPARE(runAndQuit(first, {}, QStringLiteral("untitled.txt - sealpad")), 0);
    QCOMPARE(runAndQuit(second, {}, QStringLiteral("untitled.txt - sealpad")), 0);

    QSettings firstConf(first + QStringLiteral("/conf/sealpad.ini"), QSettings::IniFormat);
    QSettings secondConf(second + QStringLiteral("/conf/sealpad.ini"), QSettings::IniFormat);
    QCOMPARE(firstConf.value(QStringLiteral("window/size")).toSize(), QSize(640, 400));
    // The second has its default size: as wide as its tool bars need, at least 800 by 450.
    const QSize secondSize = secondConf.value(QStringLiteral("window/size")).toSize();
    QVERIFY(secondSize.width() >= 800 && secondSize.height() == 450);
    QVERIFY(!secondConf.contains(QStringLiteral("window/windowSave")));
    // Each created its own keydb, readable by its owner only.
    for (const QString &folder : {first, second}) {
        const QFileInfo home(folder + QStringLiteral("/keydb"));
        QVERIFY(home.isDir());
        QCOMPARE(home.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }
}

// The folder `cmake --install` lays out (the archive's content), under a path with spaces
// and non-ASCII letters: a text encrypted there and saved decrypts with the gpg command
// line, and decrypting it in the program gives the text back.
void TestPortable::installedBundleEncryptsAndDecrypts()
{
    const QString folder = root.path() + QStringLiteral("/bundle f\u00fcr alle");
    QProcess install;
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(SEALPAD_PORTABLE_DIR),
                                            QStringLiteral("--prefix"), folder});
    QVERIFY(install.waitForFinished(120000));
    QCOMPARE(install.exitCode(), 0);
    QVERIFY(QFileInfo(folder + QStringLiteral("/bin/gpg")).isExecutable());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/ts/sealpad_de.qm")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/icons/mimetypes/unknown.png")));

    const QString keydb = folder + QStringLiteral("/keydb");
    QDir().mkpath(keydb);
    QFile::setPermissions(keydb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QProcess::execute(folder + QStringLiteral("/bin/gpg"),
                               {QStringLiteral("--homedir"), keydb, QStringLiteral("--batch"),
                                QStringLiteral("--import"), dataPath(QStringLiteral("alice.sec.asc"))}),
             0);
    QDir().mkpath(folder + QStringLiteral("/conf"));
    {
        QSettings conf(folder + QStringLiteral("/conf/sealpad.ini"), QSettings::IniFormat);
        conf.setValue(QStringLiteral("keys/keySave"), true);
        conf.setValue(QStringLiteral("keys/keyList"), QStringList{AliceId});
        // The imported key pair is not certified here, and xdotool answers no question.
        conf.setValue(QStringLiteral("crypt/warnUncertified"), false);
    }
    const QString notePath = root.path() + QStringLiteral("/secret note.txt");
    const QByteArray text("Meet me at the old mill at n\xc3\xb6\xc3\xb6n.\n");
    QFile note(notePath);
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write(text);
    note.close();
    auto readNote = [&notePath] {
        QFile file(notePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("GNUPGHOME"));
    program.setProcessEnvironment(env);
    program.start(folder + QStringLiteral("/sealpad"), {notePath});
    QVERIFY(program.waitForStarted());
    const QString window =
        QString::fromLatin1(findWindow({QStringLiteral("--name"), QStringLiteral("secret note.txt - sealpad$")}));
    QVERIFY(!window.isEmpty());
    auto keys = [&](const QString &sequence) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200"), sequence});
    };

    // The key list fills in the background and the crypt commands return before GnuPG is
    // done: the remembered key is ticked once its listing has run (which starts the agent),
    // and Save is repeated until the result has reached the editor.
    QTRY_VERIFY_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb) > 0, ProgramWaitMs);
    auto saveUntil = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 40 && !done(); ++i)
            keys(QStringLiteral("ctrl+s"));
        return done();
    };

    // Encrypt for the remembered key, save in place. A Ctrl+E that comes before the listing has
    // ticked the key (a slow start: a build with sanitizers) gets the box that no key is
    // ticked: it is closed and Ctrl+E pressed again.
    const auto encrypted = [&] { return readNote().startsWith("-----BEGIN PGP MESSAGE-----"); };
    for (int attempt = 0; attempt < 20 && !encrypted(); ++attempt) {
        keys(QStringLiteral("ctrl+e"));
        QTest::qWait(500);
        const QByteArray box = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), QStringLiteral("^Encrypt$")})
                                   .trimmed();
        if (box.isEmpty()) {
            saveUntil(encrypted);
            break;
        }
        xdotool(
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(box.split('\n').first())});
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTest::qWait(1000);
    }
    QVERIFY(encrypted());
    int code = -1;
    QProcess gpg;
    gpg.start(folder + QStringLiteral("/bin/gpg"),
              {QStringLiteral("--homedir"), keydb, QStringLiteral("--batch"), QStringLiteral("--decrypt")});
    gpg.write(readNote());
    gpg.closeWriteChannel();
    QVERIFY(gpg.waitForFinished(30000));
    code = gpg.exitCode();
    QCOMPARE(code, 0);
    QCOMPARE(gpg.readAllStandardOutput(), text);

    // Decrypt in the program: the text is back, in a document of its own that Save As puts
    // into a file beside the message, which stays.
    keys(QStringLiteral("ctrl+d"));
    QVERIFY(!xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("untitled\\.txt\\* - sealpad$")})
                 .isEmpty());
    const QString plainPath = root.path() + QStringLiteral("/plain note.txt");
    keys(QStringLiteral("ctrl+shift+s"));
    QTest::qWait(1000);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), plainPath});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(plainPath), 20000);
    QFile plain(plainPath);
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), text);
    QVERIFY(readNote().startsWith("-----BEGIN PGP MESSAGE-----"));

    program.kill();
    program.waitForFinished();
    QProcess::execute(folder + QStringLiteral("/bin/gpgconf"),
                      {QStringLiteral("--homedir"), keydb, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
}

// Program files on a read-only file system, keydb and conf beside them writable: the
// program writes nowhere else. Bind mounts need root; elsewhere the case is skipped.
void TestPortable::readOnlyProgramFilesRun()
{
    const QString folder = makeFolder(QStringLiteral("read only"));
    const QString writable = root.path() + QStringLiteral("/writable");
    for (const QString &dir : {folder + QStringLiteral("/keydb"), folder + QStringLiteral("/conf"),
                               writable + QStringLiteral("/keydb"), writable + QStringLiteral("/conf")})
        QDir().mkpath(dir);
    QFile::setPermissions(writable + QStringLiteral("/keydb"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto mount = [](const QStringList &args) { return QProcess::execute(QStringLiteral("mount"), args) == 0; };
    if (!mount({QStringLiteral("--bind"), folder, folder}))
        QSKIP("bind mounts are not allowed here");
    QStringList mounted{folder};
    auto unmountAll = qScopeGuard([&mounted] {
        for (auto it = mounted.crbegin(); it != mounted.crend(); ++it)
            QProcess::execute(QStringLiteral("umount"), {*it});
    });
    QVERIFY(mount({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder}));
    for (const QString &name : {QStringLiteral("keydb"), QStringLiteral("conf")}) {
        QVERIFY(
            mount({QStringLiteral("--bind"), writable + QLatin1Char('/') + name, folder + QLatin1Char('/') + name}));
        mounted.append(folder + QLatin1Char('/') + name);
    }
    QFile probe(folder + QStringLiteral("/probe"));
    QVERIFY(!probe.open(QIODevice::WriteOnly)); // really read-only, even for root

    QCOMPARE(runAndQuit(folder, {}, QStringLiteral("untitled.txt - sealpad")), 0);
    QVERIFY(QFileInfo::exists(writable + QStringLiteral("/conf/sealpad.ini")));
    QVERIFY(QFileInfo::exists(writable + QStringLiteral("/keydb/pubring.kbx")));
}

QString TestPortable::folderWithAgent(const QString &name)
{
    const QString folder = makeFolder(name);
    const QString keydb = folder + QStringLiteral("/keydb");
    QDir().mkpath(keydb);
    QFile::setPermissions(keydb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess::execute(folder + QStringLiteral("/bin/gpg"),
                      {QStringLiteral("--homedir"), keydb, QStringLiteral("--batch"), QStringLiteral("--import"),
                       dataPath(QStringLiteral("alice.sec.asc"))});
    return folder;
}

QByteArray TestPortable::startOnDisplay(QProcess &program, const QString &folder, const QString &platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.remove(QStringLiteral("GNUPGHOME"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(root.path());
    program.start(folder + QStringLiteral("/sealpad"));
    if (!program.waitForStarted())
        return QByteArray();
    return findWindow({QStringLiteral("--pid"), QString::number(program.processId()), QStringLiteral("--name"),
                       QStringLiteral("untitled.txt - sealpad$")});
}

void TestPortable::signalsEndLikeQuit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGTERM with unsaved text") << int(SIGTERM) << true;
}

// A signal ends the program as Quit does: settings written, the agent of its keydb stopped,
// the folder's lock gone. With unsaved text the window asks first; a second signal ends it.
void TestPortable::signalsEndLikeQuit()
{
    QFETCH(int, signal);
    QFETCH(bool, unsaved);
    const QString folder = folderWithAgent(QStringLiteral("signal %1 %2").arg(signal).arg(unsaved));
    const QString keydb = folder + QStringLiteral("/keydb");
    QProcess program;
    const QByteArray window = startOnDisplay(program, folder);
    QVERIFY2(!window.isEmpty(), program.readAllStandardError().constData());
    QTRY_VERIFY_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb) > 0, ProgramWaitMs);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/sealpad.lock")));
    if (unsaved) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("not saved")});
    }

    ::kill(pid_t(program.processId()), signal);
    if (unsaved) {
        // The question about the text is on screen, the program still there.
        const QByteArray question = findWindow({QStringLiteral("--pid"), QString::number(program.processId()),
                                                QStringLiteral("--name"), QStringLiteral("^Application$")});
        QVERIFY(!question.isEmpty());
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(pid_t(program.processId()), signal);
    }
    QVERIFY(program.waitForFinished(ProgramWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb), 0, ProgramWaitMs);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/sealpad.lock")));
    // Closed as by Quit: the window wrote its settings (not when a second signal cut it short).
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/conf/sealpad.ini")), !unsaved);
}

// A second instance on the same folder would share the first one's agent: it is refused with
// a message that names the first. A lock left by an instance that was killed is taken over.
void TestPortable::secondInstanceOnOneFolderRefused()
{
    const QString folder = folderWithAgent(QStringLiteral("one instance"));
    const QString keydb = folder + QStringLiteral("/keydb");
    QProcess first;
    QVERIFY(!startOnDisplay(first, folder).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb) > 0, ProgramWaitMs);

    QProcess second;
    second.setProcessEnvironment(first.processEnvironment());
    // Offscreen: no one to answer a box, the message goes to standard error only.
    QProcessEnvironment env = first.processEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.start(folder + QStringLiteral("/sealpad"));
    QVERIFY(second.waitForFinished(ProgramWaitMs));
    QCOMPARE(second.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(second.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("already running")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("process %1").arg(first.processId())));
    // The first still has its agent.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(processesMentioning(QStringLiteral("gpg-agent"), keydb) > 0);

    first.kill();
    QVERIFY(first.waitForFinished(ProgramWaitMs));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/sealpad.lock")));
    QProcess third;
    const QByteArray window = startOnDisplay(third, folder);
    QVERIFY2(!window.isEmpty(), third.readAllStandardError().constData());
    ::kill(pid_t(third.processId()), SIGTERM);
    QVERIFY(third.waitForFinished(ProgramWaitMs));
    QCOMPARE(third.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb), 0, ProgramWaitMs);
}

// The document named on the command line cannot be read: its box opens before the main window.
// A signal then closes the box and ends the program, which does not run on without its window.
void TestPortable::signalWhileStartupBoxIsOpen()
{
    const QString folder = folderWithAgent(QStringLiteral("signal at start"));
    const QString keydb = folder + QStringLiteral("/keydb");
    const QString unreadable = root.path() + QStringLiteral("/a folder, not a file");
    QVERIFY(QDir().mkpath(unreadable));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("GNUPGHOME"));
    program.setProcessEnvironment(env);
    program.start(folder + QStringLiteral("/sealpad"), {unreadable});
    QVERIFY(program.waitForStarted());
    const QByteArray box = findWindow({QStringLiteral("--pid"), QString::number(program.processId()),
                                       QStringLiteral("--name"), QStringLiteral("^Open File")});
    QVERIFY2(!box.isEmpty(), program.readAllStandardError().constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(ProgramWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/sealpad.lock")));
    QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(QStringLiteral("gpg-agent"), keydb), 0, ProgramWaitMs);
}

QTEST_MAIN(TestPortable)
#include "tst_portable.moc"
