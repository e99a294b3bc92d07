/*
 * Tries GnuPG end to end in a throwaway key database and writes one line per step, ending with 0
 * or 1 for the caller. selfCheck() names the loaded libraries, makes the database, points an
 * Engine at it and hands over to checkOperations(), which generates a key, uses it and stops the
 * agent. A failed step there usually returns early, so selfCheck() stops the agent and removes the
 * folder itself afterwards. Both functions share one Steps object, whose first recorded failure
 * decides the status.
 */
#include "selfcheck.h"

#include "context.h"
#include "engine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <gpgme.h>

#include <dlfcn.h>

namespace Core {

namespace {

// The shared object a function was loaded from.
QString libraryOf(const void *function)
{
    Dl_info info;
    // dladdr() returns 0 on failure, unlike most C calls, and may succeed without a file name.
    if (dladdr(function, &info) == 0 || !info.dli_fname)
        return QCoreApplication::translate("Core::SelfCheck", "unknown");
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

// Runs a GnuPG tool; its standard output, or a null string when it did not end well.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. After a timeout of 30
    // seconds the process still runs, so it is killed and waited for before its QProcess goes out
    // of scope.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The program of the agent serving the database: asked of the agent itself when the folder has
// gpg-connect-agent, else the one GnuPG would start.
QString agentProgram(const Engine &engine)
{
    // The tool is looked for beside gpgconf, so both come from the same installation.
    const QString connect = QFileInfo(engine.gpgconf).path() + QStringLiteral("/gpg-connect-agent");
    if (QFileInfo(connect).isExecutable()) {
        // Without --no-autostart the question itself could start an agent, and the answer would
        // not describe one already serving the database.
        const QString reply =
            run(connect, {QStringLiteral("--homedir"), engine.homeDir, QStringLiteral("--no-autostart"),
                          QStringLiteral("GETINFO pid"), QStringLiteral("/bye")});
        for (const QString &line : reply.split(QLatin1Char('\n'))) {
            // The agent's data lines start with "D ": "D 4711" leaves 4711, and the link
            // /proc/4711/exe names the running program. An unreadable link gives an empty target,
            // and the search goes on to gpgconf.
            if (line.startsWith(QStringLiteral("D "))) {
                const QString exe =
                    QFileInfo(QStringLiteral("/proc/%1/exe").arg(line.mid(2).trimmed())).symLinkTarget();
                if (!exe.isEmpty())
                    return exe;
            }
        }
    }
    // A failed run() gives a null string, which splits into one empty line that matches nothing,
    // so the function ends with an empty result.
    for (const QString &line : run(engine.gpgconf, {QStringLiteral("--list-components")}).split(QLatin1Char('\n'))) {
        // The fields are name, description and program, counted from 0: "gpg-agent:Private
        // Keys:/usr/bin/gpg-agent" yields "/usr/bin/gpg-agent".
        if (line.startsWith(QStringLiteral("gpg-agent:")))
            return line.section(QLatin1Char(':'), 2);
    }
    return QString();
}

// Prints the steps and remembers the first that failed. It holds the stream by reference, so the
// stream must outlive it.
class Steps
{
public:
    explicit Steps(QTextStream &stream) : out(stream) {}
    // Qt::endl flushes, so a line is out before a slow step begins.
    void info(const QString &line) { out << line << Qt::endl; }
    // One step's line; false ends the check naming it.
    bool step(const QString &name, bool passed, const QString &reason = QString())
    {
        if (passed) {
            out << QCoreApplication::translate("Core::SelfCheck", "%1: ok").arg(name) << Qt::endl;
            return true;
        }
        out << QCoreApplication::translate("Core::SelfCheck", "%1: FAILED (%2)")
                   .arg(name,
                        reason.isEmpty() ? QCoreApplication::translate("Core::SelfCheck", "no reason given") : reason)
            << Qt::endl;
        // Later failures do not replace the first: if starting GnuPG fails and the removal fails
        // too, status() names the start.
        if (failed.isEmpty())
            failed = name;
        return false;
    }
    int status()
    {
        if (failed.isEmpty()) {
            out << QCoreApplication::translate("Core::SelfCheck", "All checks passed.") << Qt::endl;
            return 0;
        }
        out << QCoreApplication::translate("Core::SelfCheck", "The check failed at: %1").arg(failed) << Qt::endl;
        return 1;
    }

private:
    QTextStream &out;
    QString failed;
};

// The steps between the database's creation and its removal.
void checkOperations(const QString &folder, const Engine &engine, Steps &steps)
{
    // When true, two further steps insist on the folder's own GnuPG and agent; otherwise their
    // origin is only reported.
    const bool bundled = carriesEngine(folder);
    {
        // The enclosing block destroys the Context before the agent is stopped below.
        Context ctx(engine);
        if (!steps.step(QCoreApplication::translate("Core::SelfCheck", "Start GnuPG"), ctx.setupResult().ok(),
                        ctx.setupResult().message))
            return;
        const bool own = engine.isFolders(folder);
        steps.info(QCoreApplication::translate("Core::SelfCheck", "GnuPG %1: %2 (%3)")
                       .arg(engine.version(), QDir::toNativeSeparators(engine.program),
                            own ? QCoreApplication::translate("Core::SelfCheck", "from this folder")
                                : QCoreApplication::translate("Core::SelfCheck", "not from this folder")));
        if (bundled && !steps.step(QCoreApplication::translate("Core::SelfCheck", "Use the folder's GnuPG"), own,
                                   QCoreApplication::translate("Core::SelfCheck",
                                                               "the folder carries GnuPG, but another one is in use")))
            return;

        const QString keyStep = QCoreApplication::translate("Core::SelfCheck", "Generate a Curve 25519 key");
        // The primary key signs and the subkey encrypts, so this one key serves both later steps.
        // With %no-protection it has no passphrase, and nothing has to be asked for.
        const KeyGenResult generated = ctx.generateKey(
            QStringLiteral("<GnupgKeyParms format=\"internal\">\n"
                           "Key-Type: EDDSA\nKey-Curve: ed25519\nKey-Usage: sign\n"
                           "Subkey-Type: ECDH\nSubkey-Curve: cv25519\nSubkey-Usage: encrypt\n"
                           "Name-Real: sealpad check\nName-Email: check@sealpad.invalid\nExpire-Date: 1\n"
                           "%no-protection\n</GnupgKeyParms>"));
        const QList<Key> keys = generated.ok() ? ctx.lookUp({generated.fingerprint}) : QList<Key>();
        // Passing guarantees exactly one key in the list, which first() below relies on.
        if (!steps.step(keyStep, generated.ok() && keys.size() == 1 && keys.first().canEncrypt(),
                        generated.ok() ? QCoreApplication::translate("Core::SelfCheck",
                                                                     "the new key cannot be found or cannot encrypt")
                                       : generated.message))
            return;
        const Key key = keys.first();

        // Asked only now because generating the key needed the agent, so one should be running to
        // answer.
        const QString agent = agentProgram(engine);
        steps.info(
            QCoreApplication::translate("Core::SelfCheck", "GnuPG's agent: %1").arg(QDir::toNativeSeparators(agent)));
        if (bundled && !steps.step(QCoreApplication::translate("Core::SelfCheck", "Use the folder's agent"),
                                   QFileInfo(agent).canonicalFilePath() ==
                                       QFileInfo(folder + QStringLiteral("/bin/gpg-agent")).canonicalFilePath(),
                                   QCoreApplication::translate("Core::SelfCheck", "the agent is not the folder's")))
            return;

        // Characters of two and three UTF-8 bytes make a wrong conversion show up in the byte
        // comparison.
        const QString text = QStringLiteral("sealpad check: äöü € \u4e2d\u6587\n");
        const EncryptResult encrypted = ctx.encryptBytes({key}, text.toUtf8());
        // A default DecryptResult has code 0 and counts as ok(), so the step and its reason test
        // encrypted.ok() first.
        const DecryptResult decrypted = encrypted.ok() ? ctx.decryptBytes(encrypted.output) : DecryptResult();
        if (!steps.step(QCoreApplication::translate("Core::SelfCheck", "Encrypt and decrypt a text"),
                        encrypted.ok() && decrypted.ok() && decrypted.output == text.toUtf8(),
                        !encrypted.ok() ? encrypted.message
                        : !decrypted.ok()
                            ? decrypted.message
                            : QCoreApplication::translate("Core::SelfCheck", "the decrypted text differs")))
            return;

        const SignResult signedText = ctx.signBytes(key, text.toUtf8(), Context::ClearSign);
        const VerifyResult verified = signedText.ok() ? ctx.verifyBytes(signedText.output) : VerifyResult();
        // The primary key is the one that signs, so the signature's fingerprint must equal the
        // key's own. An empty signature list stops the test before first() is called.
        const bool good = verified.ok() && verified.signatures.size() == 1 &&
                          verified.signatures.first().status == Signature::Good &&
                          verified.signatures.first().fingerprint == key.fingerprint();
        // Both sides are trimmed because a clear signature does not cover the line end before its
        // signature block.
        if (!steps.step(QCoreApplication::translate("Core::SelfCheck", "Sign and verify the text"),
                        good && verified.output.trimmed() == text.toUtf8().trimmed(),
                        !signedText.ok() ? signedText.message
                        : !verified.ok() ? verified.message
                        : !good ? QCoreApplication::translate("Core::SelfCheck", "the signature was not found good")
                                : QCoreApplication::translate("Core::SelfCheck", "the signed text differs")))
            return;
    }

    // The agent ends a moment after it is asked to: its socket goes with it.
    const QString socket = run(engine.gpgconf, {QStringLiteral("--homedir"), engine.homeDir,
                                                QStringLiteral("--list-dirs"), QStringLiteral("agent-socket")})
                               .trimmed();
    engine.stopAgent();
    QDeadlineTimer deadline(10000);
    // Looks every 20 ms for at most ten seconds. An empty socket name skips the wait and fails the
    // step, since there is nothing to watch.
    while (!socket.isEmpty() && QFileInfo::exists(socket) && !deadline.hasExpired())
        QThread::msleep(20);
    steps.step(QCoreApplication::translate("Core::SelfCheck", "Stop the agent"),
               !socket.isEmpty() && !QFileInfo::exists(socket),
               socket.isEmpty()
                   ? QCoreApplication::translate("Core::SelfCheck", "gpgconf does not name the agent's socket")
                   : QCoreApplication::translate("Core::SelfCheck", "its socket %1 is still there")
                         .arg(QDir::toNativeSeparators(socket)));
}

} // namespace

int selfCheck(const QString &folder, QTextStream &out)
{
    Steps steps(out);
    // The address of a function inside the library leads libraryOf() to the file really loaded;
    // GPGME is looked up the same way.
    steps.info(QCoreApplication::translate("Core::SelfCheck", "Qt %1: %2")
                   .arg(QString::fromLatin1(qVersion()),
                        QDir::toNativeSeparators(libraryOf(reinterpret_cast<const void *>(&qVersion)))));
    steps.info(QCoreApplication::translate("Core::SelfCheck", "GPGME %1: %2")
                   .arg(gpgmeVersion(), QDir::toNativeSeparators(
                                            libraryOf(reinterpret_cast<const void *>(&gpgme_check_version_internal)))));

    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/sealpad-check-XXXXXX"));
    const QString databaseStep = QCoreApplication::translate("Core::SelfCheck", "Make a temporary key database");
    // Returning here needs no cleanup of an agent, as no Engine exists yet.
    if (!steps.step(databaseStep, temporary.isValid(), temporary.errorString()))
        return steps.status();
    steps.info(QCoreApplication::translate("Core::SelfCheck", "Temporary key database: %1")
                   .arg(QDir::toNativeSeparators(temporary.path())));
    Engine engine = Engine::inFolder(folder);
    // Set before any operation, so that the key and the agent belong to the temporary database and
    // not to the user's.
    engine.homeDir = temporary.path();

    checkOperations(folder, engine, steps);

    // Whatever failed before, the agent and the database do not stay behind.
    engine.stopAgent();
    // Taken before remove(), so that the test and the failure text still have the folder's name.
    const QString path = temporary.path();
    const bool removed = temporary.remove() && !QFileInfo::exists(path);
    steps.step(QCoreApplication::translate("Core::SelfCheck", "Remove the temporary key database"), removed,
               QCoreApplication::translate("Core::SelfCheck", "%1 is still there").arg(path));
    return steps.status();
}

} // namespace Core
