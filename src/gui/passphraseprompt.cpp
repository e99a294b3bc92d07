#include "passphraseprompt.h"

#include "job.h"

#include <QApplication>
#include <QInputDialog>
#include <QThread>

namespace {

// A prompt shows the normal cursor, even while the window shows the wait cursor.
class NormalCursor
{
public:
    NormalCursor() : busy(QApplication::overrideCursor() != nullptr)
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor()
    {
        if (busy)
            QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    bool busy;
};

void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

} // namespace

PassphrasePrompt::PassphrasePrompt(QObject *parent) : QObject(parent) {}

PassphrasePrompt::~PassphrasePrompt()
{
    forgetAll();
}

bool PassphrasePrompt::passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase)
{
    if (QThread::currentThread() == thread())
        return ask(request, passphrase);
    // The program is ending: the GUI thread no longer answers.
    if (Core::Job::isShuttingDown())
        return false;
    bool given = false;
    QMetaObject::invokeMethod(
        this, [this, &request, passphrase, &given] { given = ask(request, passphrase); }, Qt::BlockingQueuedConnection);
    return given;
}

void PassphrasePrompt::forget(const QString &keyId)
{
    if (keyId.isEmpty() || keyId == storedKey)
        forgetAll();
}

void PassphrasePrompt::forgetAll()
{
    if (!stored.isEmpty())
        wipe(stored);
    storedKey.clear();
}

bool PassphrasePrompt::hasStoredPassphrase() const
{
    return !stored.isEmpty();
}

bool PassphrasePrompt::ask(const Core::PassphraseRequest &request, QByteArray *passphrase)
{
    if (Core::Job::isShuttingDown())
        return false;
    // GnuPG asks again for the key this passphrase was entered for.
    if (!stored.isEmpty() && storedKey == request.keyId && !request.previousWasBad) {
        *passphrase = stored;
        return true;
    }
    // A passphrase for one key is never tried on another.
    forgetAll();

    QString text;
    if (request.previousWasBad)
        text += QStringLiteral("<i>Wrong password.</i><br><br>\n\n");
    const qsizetype space = request.userIdHint.indexOf(QLatin1Char(' '));
    if (!request.userIdHint.isEmpty()) {
        // The user id comes from the key: shown as text, never as markup.
        const QString userId = space > 0 ? request.userIdHint.mid(space) : request.userIdHint;
        text += QStringLiteral("<b>Enter Password for</b><br>\n") + userId.toHtmlEscaped() + QStringLiteral("\n");
    }
    bool ok = false;
    QString entered;
    {
        NormalCursor cursor;
        entered = QInputDialog::getText(nullptr, QStringLiteral("Enter Password"), text, QLineEdit::Password, QString(),
                                        &ok, Qt::Window);
    }
    if (ok) {
        stored = entered.toUtf8();
        storedKey = request.keyId;
        *passphrase = stored;
    }
    entered.fill(QLatin1Char('\0'));
    return ok;
}
