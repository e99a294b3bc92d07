#pragma once

#include <QString>

class QLockFile;

// The folder's lock against a second instance: two on one folder would share its agent, and
// the first to end would stop it under the other.
namespace InstanceLock {

// Takes `lock` (sealpad.lock in `folder`). A lock left by an instance that crashed on this
// computer names a process that is gone and is taken over. A lock of another computer (the
// folder on a removable drive) cannot be checked from here: with `canAsk` the user is shown
// which computer holds it and may take it over; without, it is refused. False when the
// program must not start, with the reason in `message`.
bool acquire(QLockFile &lock, const QString &folder, bool canAsk, QString *message);

} // namespace InstanceLock
