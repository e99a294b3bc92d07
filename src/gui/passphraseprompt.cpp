#include "passphraseprompt.h"

#include "job.h"
#include "secrets.h"
#include "visibletext.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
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
        Secrets::wipe(stored);
    storedKey.clear();
}

bool PassphrasePrompt::hasStoredPassphrase() const
{
    return !stored.isEmpty();
}

QString PassphrasePrompt::labelText(const Core::PassphraseRequest &request)
{
    QStringList lines;
    if (request.previousWasBad)
        lines << tr("Wrong password.") << QString();
    if (request.symmetric) {
        lines << tr("The message is encrypted with a password, not for a key.")
              << tr("Enter the password to decrypt it:");
        return lines.join(QLatin1Char('\n'));
    }
    switch (request.purpose) {
    case Core::PassphraseRequest::Decrypt:
        lines << tr("Enter the password of this key to decrypt the message:");
        break;
    case Core::PassphraseRequest::Sign:
        lines << tr("Enter the password of this key to sign the message:");
        break;
    case Core::PassphraseRequest::ExportSecretKey:
        lines << tr("Enter the password of this key to export its secret key:");
        break;
    case Core::PassphraseRequest::ChangeExpiry:
        lines << tr("Enter the password of this key to change its expiry date:");
        break;
    case Core::PassphraseRequest::Certify:
        lines << tr("Enter the password of this key to certify the other key:");
        break;
    case Core::PassphraseRequest::Unspecified:
        lines << tr("Enter the password of this key:");
        break;
    }
    lines << QString();
    if (!request.userId.isEmpty())
        lines << Core::visibleText(request.userId);
    const QString primary = request.primaryKeyId.isEmpty() ? request.keyId : request.primaryKeyId;
    if (primary.isEmpty() || primary == request.keyId)
        lines << tr("Key ID: %1").arg(primary);
    else
        lines << tr("Key ID: %1 (subkey %2)").arg(primary, request.keyId);
    return lines.join(QLatin1Char('\n'));
}

bool PassphrasePrompt::ask(const Core::PassphraseRequest &request, QByteArray *passphrase)
{
    if (Core::Job::isShuttingDown())
        return false;
    // GnuPG asks again for the key this passphrase was entered for. A symmetric message has
    // a passphrase of its own: never one entered for another message.
    if (!request.symmetric && !stored.isEmpty() && storedKey == request.keyId && !request.previousWasBad) {
        *passphrase = QByteArray(stored.constData(), stored.size());
        return true;
    }
    // A passphrase for one key is never tried on another.
    forgetAll();

    QInputDialog dialog(nullptr, Qt::Window);
    dialog.setWindowTitle(tr("Enter Password"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(labelText(request));
    // The user id comes from the key: shown as text, never as markup.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    bool ok = false;
    {
        NormalCursor cursor;
        ok = dialog.exec() == QDialog::Accepted;
    }
    // The field's text and every copy of it share one buffer: overwritten there.
    QString entered = dialog.textValue();
    if (ok) {
        *passphrase = entered.toUtf8();
        if (!request.symmetric) {
            // A copy of its own: the caller overwrites what it is given.
            stored = QByteArray(passphrase->constData(), passphrase->size());
            storedKey = request.keyId;
        }
    }
    Secrets::wipe(entered);
    dialog.setTextValue(QString());
    return ok;
}
