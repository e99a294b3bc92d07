#include "passphraseprompt.h"

#include "job.h"
#include "plainbox.h"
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
    case Core::PassphraseRequest::Unspecified:
    case Core::PassphraseRequest::NewPassphrase:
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
    if (request.purpose == Core::PassphraseRequest::NewPassphrase && !request.previousWasBad)
        return askNew(passphrase);

    QString entered;
    const bool ok = askOnce(labelText(request), &entered);
    if (ok) {
        *passphrase = entered.toUtf8();
        if (!request.symmetric) {
            // A copy of its own: the caller overwrites what it is given.
            stored = QByteArray(passphrase->constData(), passphrase->size());
            storedKey = request.keyId;
        }
    }
    Secrets::wipe(entered);
    return ok;
}

bool PassphrasePrompt::askOnce(const QString &label, QString *entered)
{
    QInputDialog dialog(nullptr, Qt::Window);
    dialog.setWindowTitle(tr("Enter Password"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setLabelText(label);
    // The user id comes from the key: shown as text, never as markup.
    for (QLabel *text : dialog.findChildren<QLabel *>())
        text->setTextFormat(Qt::PlainText);
    bool ok = false;
    {
        NormalCursor cursor;
        ok = dialog.exec() == QDialog::Accepted;
    }
    // The field's text and every copy of it share one buffer: the caller overwrites it there.
    *entered = dialog.textValue();
    dialog.setTextValue(QString());
    if (!ok)
        Secrets::wipe(*entered);
    return ok;
}

bool PassphrasePrompt::askNew(QByteArray *passphrase)
{
    for (;;) {
        QString first;
        QString second;
        if (!askOnce(tr("Choose a password for the message. Whoever knows it can decrypt the message:"), &first))
            return false;
        if (!askOnce(tr("Enter the same password again:"), &second)) {
            Secrets::wipe(first);
            return false;
        }
        QString problem;
        if (first.isEmpty())
            problem = tr("The password is empty: a message sealed with an empty password is open to anybody. "
                         "Choose a password.");
        else if (first != second)
            problem = tr("The two passwords differ. Enter the password again, twice the same.");
        if (problem.isEmpty())
            *passphrase = first.toUtf8();
        Secrets::wipe(first);
        Secrets::wipe(second);
        if (problem.isEmpty())
            return true;
        NormalCursor cursor;
        PlainBox::warning(nullptr, tr("Enter Password"), problem);
    }
}
