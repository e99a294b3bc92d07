#pragma once

#include <QString>

namespace Core {

// Where GnuPG is and which key database it works on. The program fills it from its portable
// folder; tests point it anywhere.
struct Engine
{
    QString program; // the gpg executable
    QString homeDir; // GnuPG's home directory, the key database
    QString gpgconf; // stops the agent of homeDir; may be empty

    // bin/gpg, keydb and bin/gpgconf inside `folder`.
    static Engine inFolder(const QString &folder);
    // The folder carries GnuPG itself: bin/gpg and bin/gpgconf are its own files (not links out
    // of it) and GnuPG takes its root from it (bin/gpgconf.ctl names it), so that gpg starts
    // the folder's agent, never the machine's.
    bool isFolders(const QString &folder) const;

    // GnuPG refuses a home directory that does not exist, and wants it private: creates it
    // owner-only when it is missing.
    bool prepareHome() const;
    bool programIsExecutable() const;
    // GnuPG waits forever for a lock on the key database that a process on another host
    // made (a removable drive moved between machines): the host and process such a lock
    // names, or false. A lock of this host GnuPG checks, and removes when it is stale.
    bool foreignLock(QString *host, qint64 *pid) const;
    // A lock of this host that GnuPG waits for as long as its holder runs: true, with the
    // holder's process id, its program's name and the lock file, while a live process holds
    // it and another process (a GnuPG of this program) waits for it.
    bool lockWait(qint64 *pid, QString *command, QString *file) const;
    // GnuPG lists a key box that is not one (damaged, overwritten, cut short) as an empty or
    // partial database and fails to import into it without a word on its status channel:
    // true, with the file, when keydb's key box or trust database is not built as one is.
    // With `checksums` every key's checksum in the key box is checked too (it reads all of it).
    bool damagedKeyBox(QString *file, bool checksums = false) const;
    // What keeps GnuPG from working on homeDir at all, or from changing it.
    enum HomeState { HomeUsable, HomeNotFolder, HomeReadOnly };
    HomeState homeState() const;
    // Asks the gpg-agent serving homeDir to end, so that no process and no cached passphrase
    // outlive the program. Waits at most `msecs` for gpgconf.
    void stopAgent(int msecs = 10000) const;
    // The same for the dirmngr of homeDir, which only the key server commands start.
    void stopDirmngr(int msecs = 10000) const;
    // Has a running agent of homeDir forget every passphrase it keeps and read its
    // configuration again; starts none.
    void forgetPassphrases(int msecs = 10000) const;
    // GnuPG's version as GPGME found it when it first ran this program ("2.2.40"); empty
    // before the first operation or when GPGME could not run it.
    QString version() const;
};

// A folder that carries its own GnuPG has bin/gpgconf.ctl beside bin/gpg.
bool carriesEngine(const QString &folder);
// Before the toolkit or any thread starts: makes the folder's settings owner-only; and for a
// folder that carries its own GnuPG points GnuPG's root at where the folder is now (GnuPG
// wants it absolute, and a removable drive moves), puts bin/ first on the search path (GPGME
// finds gpgconf there, and through it gpg) and makes fontconfig and every other cache keep
// theirs in the folder's cache/.
// False, with the reason, when gpgconf.ctl cannot be rewritten.
bool prepareFolder(const QString &folder, QString *problem);
// The folder of the running executable, found before a QCoreApplication exists.
QString executableFolder(const char *argv0);

// The version of the GPGME library in use ("1.18.0").
QString gpgmeVersion();

// Sets GPGME up once per process (version check, locale); safe from any thread.
void initializeGpgme();

} // namespace Core
