/*
 * Takes the folder's lock file without waiting and, when that fails, decides whether the program
 * may start. A lock that fails for another reason than a holder lets it start with a warning in
 * `message`; a holder on this computer ends the attempt; a holder elsewhere can be overruled by
 * the user. The reason is written before the question is put, so a refusal leaves it there for the
 * caller.
 */
#include "instancelock.h"

#include "plainbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QMessageBox>
#include <QSysInfo>

namespace InstanceLock {

bool acquire(QLockFile &lock, const QString &folder, bool canAsk, QString *message)
{
    // Zero keeps a lock from expiring by age, or a session longer than the default 30 seconds
    // could lose it; a dead process on this computer is still recognised.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (lock.error() != QLockFile::LockFailedError) {
        *message = QCoreApplication::translate("main", "sealpad cannot lock its folder %1: it may be read-only.")
                       .arg(shownFolder);
        // Runs without the lock: the folder may be on a read-only medium on purpose.
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString name;
    // If this yields nothing, `host` stays empty and the lock counts as one of this computer, so
    // no takeover is offered.
    lock.getLockInfo(&pid, &host, &name);
    const QString file = QDir::toNativeSeparators(folder + QStringLiteral("/sealpad.lock"));
    if (host.isEmpty() || host == QSysInfo::machineHostName()) {
        *message =
            QCoreApplication::translate("main", "sealpad is already running on the folder %1 (process %2 on %3). "
                                                "Use that window, or end it first.")
                .arg(shownFolder)
                .arg(pid)
                .arg(host);
        if (canAsk)
            PlainBox::critical(nullptr, QStringLiteral("sealpad"), *message);
        return false;
    }
    *message = QCoreApplication::translate("main", "The folder %1 is in use by sealpad on the computer \"%2\" "
                                                   "(process %3), as its lock file %4 says.")
                   .arg(shownFolder, host)
                   .arg(pid)
                   .arg(file);
    if (!canAsk)
        return false;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("sealpad"),
                    *message + QLatin1Char('\n') +
                        QCoreApplication::translate("main",
                                                    "If sealpad no longer runs there (the drive was taken away "
                                                    "without quitting it), this computer can take the folder over. "
                                                    "While both use it, keys and settings may be lost.\n\n"
                                                    "Take the folder over?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    // Removing the file takes no lock yet: another instance may get in between, so the second
    // tryLock() decides.
    if (lock.removeStaleLockFile() && lock.tryLock(0)) {
        message->clear();
        return true;
    }
    *message =
        QCoreApplication::translate("main", "sealpad cannot lock its folder %1: it may be read-only.").arg(shownFolder);
    return false;
}

} // namespace InstanceLock
