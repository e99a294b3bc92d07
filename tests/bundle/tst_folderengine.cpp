// A folder that carries its own GnuPG (copies of the machine's programs with a gpgconf.ctl
// beside them), at a path with spaces and non-ASCII letters: pointed at itself when it has
// moved, told apart from one that links the machine's GnuPG, and checked by the self-check.
#include "engine.h"
#include "selfcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class TestFolderEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selfCheckPasses();
    void selfCheckNamesTheFailingStep();
    void movedFolderIsPointedAtItself();
    void notTheFolders_data();
    void notTheFolders();
    void unnameableFolderIsReported();

private:
    // A folder with copies of GnuPG's programs in bin/ and a gpgconf.ctl naming `rootdir`.
    QString makeFolder(const QString &name, const QString &rootdir = QStringLiteral("/nowhere"));
    static QByteArray control(const QString &folder);
    static int check(const QString &folder, QString *output);

    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/usb stick \u00e4-XXXXXX")};
};

void TestFolderEngine::initTestCase()
{
    QVERIFY(root.isValid());
    for (const char *program : {"gpg", "gpg-agent", "gpgconf", "gpg-connect-agent"})
        QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/") + QLatin1String(program)).isExecutable(), program);
}

QString TestFolderEngine::makeFolder(const QString &name, const QString &rootdir)
{
    const QString folder = root.path() + QLatin1Char('/') + name;
    if (!QDir().mkpath(folder + QStringLiteral("/bin")))
        return QString();
    for (const char *program : {"gpg", "gpg-agent", "gpgconf", "gpg-connect-agent"}) {
        if (!QFile::copy(QStringLiteral("/usr/bin/") + QLatin1String(program),
                         folder + QStringLiteral("/bin/") + QLatin1String(program)))
            return QString();
    }
    QFile ctl(folder + QStringLiteral("/bin/gpgconf.ctl"));
    if (!ctl.open(QIODevice::WriteOnly) || ctl.write("rootdir=" + QFile::encodeName(rootdir) + '\n') < 0)
        return QString();
    return QFileInfo(folder).canonicalFilePath();
}

QByteArray TestFolderEngine::control(const QString &folder)
{
    QFile ctl(folder + QStringLiteral("/bin/gpgconf.ctl"));
    return ctl.open(QIODevice::ReadOnly) ? ctl.readAll() : QByteArray();
}

int TestFolderEngine::check(const QString &folder, QString *output)
{
    QTextStream out(output);
    const int status = Core::selfCheck(folder, out);
    out.flush();
    return status;
}

// The first context of the process: GnuPG's version is known for its engine.
void TestFolderEngine::selfCheckPasses()
{
    const QString folder = makeFolder(QStringLiteral("checked"));
    QVERIFY(!folder.isEmpty());
    QString problem;
    QVERIFY2(Core::prepareFolder(folder, &problem), qPrintable(problem));
    QString output;
    QCOMPARE(check(folder, &output), 0);
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString version = Core::Engine::inFolder(folder).version();
    QVERIFY(!version.isEmpty());
    for (const QString &expected :
         {QStringLiteral("GnuPG %1: %2/bin/gpg (from this folder)").arg(version, folder),
          QStringLiteral("GnuPG's agent: %1/bin/gpg-agent").arg(folder), QStringLiteral("Use the folder's agent: ok"),
          QStringLiteral("Encrypt and decrypt a text: ok"), QStringLiteral("Sign and verify the text: ok"),
          QStringLiteral("Stop the agent: ok"), QStringLiteral("All checks passed.")})
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + output));
    // The temporary database is gone.
    const QStringList database = lines.filter(QStringLiteral("Temporary key database: "));
    QCOMPARE(database.size(), 1);
    QVERIFY(!QFileInfo::exists(database.first().section(QStringLiteral(": "), 1)));
}

// A folder that carries GnuPG but links the machine's gpg fails at that step, and still
// removes its database.
void TestFolderEngine::selfCheckNamesTheFailingStep()
{
    const QString folder = makeFolder(QStringLiteral("linked"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFile::remove(folder + QStringLiteral("/bin/gpg")));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/gpg"), folder + QStringLiteral("/bin/gpg")));
    QString problem;
    QVERIFY(Core::prepareFolder(folder, &problem));
    QString output;
    QCOMPARE(check(folder, &output), 1);
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.last(), QStringLiteral("The check failed at: Use the folder's GnuPG"));
    QVERIFY(lines.contains(QStringLiteral("Remove the temporary key database: ok")));
    QVERIFY(lines.filter(QStringLiteral("Generate")).isEmpty());
}

void TestFolderEngine::movedFolderIsPointedAtItself()
{
    const QString folder = makeFolder(QStringLiteral("moved here"), QStringLiteral("/media/where it was"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/conf")));
    QVERIFY(!Core::Engine::inFolder(folder).isFolders(folder));
    QString problem;
    QVERIFY2(Core::prepareFolder(folder, &problem), qPrintable(problem));
    QCOMPARE(control(folder), "rootdir=" + QFile::encodeName(folder) + '\n');
    QVERIFY(Core::Engine::inFolder(folder).isFolders(folder));
    // GnuPG itself now takes its programs from the folder.
    QProcess gpgconf;
    gpgconf.start(folder + QStringLiteral("/bin/gpgconf"), {QStringLiteral("--list-dirs"), QStringLiteral("bindir")});
    QVERIFY(gpgconf.waitForFinished(10000));
    QCOMPARE(QFile::decodeName(gpgconf.readAllStandardOutput().trimmed()), folder + QStringLiteral("/bin"));
    // GPGME finds gpgconf on the search path; caches and settings stay in the folder.
    QVERIFY(qgetenv("PATH").startsWith(QFile::encodeName(folder + QStringLiteral("/bin:"))));
    QCOMPARE(qEnvironmentVariable("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(folder + QStringLiteral("/conf")).permissions() & others, QFile::Permissions());
}

void TestFolderEngine::notTheFolders_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("gpg links the machine's") << QStringLiteral("link gpg");
    QTest::newRow("gpgconf links the machine's") << QStringLiteral("link gpgconf");
    QTest::newRow("gpgconf.ctl names another folder") << QStringLiteral("other root");
    QTest::newRow("gpgconf.ctl says nothing") << QStringLiteral("empty ctl");
}

// Prepared, then changed: not the folder's GnuPG any more.
void TestFolderEngine::notTheFolders()
{
    QFETCH(QString, change);
    const QString folder = makeFolder(change);
    QVERIFY(!folder.isEmpty());
    QString problem;
    QVERIFY(Core::prepareFolder(folder, &problem));
    QVERIFY(Core::Engine::inFolder(folder).isFolders(folder));
    if (change.startsWith(QStringLiteral("link "))) {
        const QString program = change.mid(5);
        QVERIFY(QFile::remove(folder + QStringLiteral("/bin/") + program));
        QVERIFY(QFile::link(QStringLiteral("/usr/bin/") + program, folder + QStringLiteral("/bin/") + program));
    } else {
        QFile ctl(folder + QStringLiteral("/bin/gpgconf.ctl"));
        QVERIFY(ctl.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (change == QLatin1String("other root"))
            QVERIFY(ctl.write("rootdir=" + QFile::encodeName(root.path()) + '\n') > 0);
    }
    QVERIFY(!Core::Engine::inFolder(folder).isFolders(folder));
}

// GnuPG reads one line: a folder whose path has a line break cannot be named to it.
void TestFolderEngine::unnameableFolderIsReported()
{
    const QString folder = makeFolder(QStringLiteral("two\nlines"));
    QVERIFY(!folder.isEmpty());
    QString problem;
    QVERIFY(!Core::prepareFolder(folder, &problem));
    QVERIFY(!problem.isEmpty());
    QCOMPARE(control(folder), QByteArray("rootdir=/nowhere\n"));
    QVERIFY(!Core::Engine::inFolder(folder).isFolders(folder));
}

QTEST_GUILESS_MAIN(TestFolderEngine)
#include "tst_folderengine.moc"
