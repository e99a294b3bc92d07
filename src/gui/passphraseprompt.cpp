#include "passphraseprompt.h"

#include "job.h"
#include "plainbox.h"
#include "secrets.h"
#include "visibletext.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QThread>
#include <QTimer>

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

PassphrasePrompt::PassphrasePrompt(QObject *parent) : QObject(parent), forgetTimer(new QTimer(this))
{
    forgetTimer->setSingleShot(true);
    // GnuPG may ask again within the operation that asked first (its agent keeping nothing, or
    // no longer): the passphrase goes once that operation has ended.
    connect(forgetTimer, &QTimer::timeout, this, [this] {
        if (Core::Job::pendingJobs() > 0)
            forgetTimer->start(std::chrono::milliseconds(250));
        else
            forgetAll();
    });
}

void PassphrasePrompt::setKeepTime(std::chrono::milliseconds time)
{
    keepTime = qMax(time, std::chrono::milliseconds(0));
    if (!stored.isEmpty() && forgetTimer->remainingTimeAsDuration() > keepTime)
        forgetTimer->start(keepTime);
}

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
    // A worker asks: its next question reaches the GUI thread after this, in order.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, keyId] { forget(keyId); }, Qt::QueuedConnection);
        return;
    }
    if (keyId.isEmpty() || keyId == storedKey)
        forgetAll();
}

void PassphrasePrompt::forgetAll()
{
    forgetTimer->stop();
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
    case Core::PassphraseRequest::EditKey:
        lines << tr("Enter the password of this key to change it:");
        break;
    case Core::PassphraseRequest::RevokeKey:
        lines << tr("Enter the password of this key to revoke it:");
        break;
    case Core::PassphraseRequest::ChangePassphrase:
        lines << tr("Enter the current password of this key:");
        break;
    case Core::PassphraseRequest::NewPassphrase:
        lines << tr("Enter the new password for this key:");
        break;
    case Core::PassphraseRequest::Certify:
        lines << tr("Enter the password of this key to certify the other key:");
        break;
    case Core::PassphraseRequest::Unspecified:
    case Core::PassphraseRequest::MessagePassphrase:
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
    if (request.purpose == Core::PassphraseRequest::NewPassphrase)
        return askNew(request, passphrase);
    // GnuPG asks again for the key this passphrase was entered for. A symmetric message has
    // a passphrase of its own: never one entered for another message.
    // A password change always asks for the current one: the program's having it is no proof
    // that the user at the keyboard knows it.
    const bool change = request.purpose == Core::PassphraseRequest::ChangePassphrase;
    if (!request.symmetric && !change && !stored.isEmpty() && storedKey == request.keyId && !request.previousWasBad) {
        *passphrase = QByteArray(stored.constData(), stored.size());
        return true;
    }
    // A passphrase for one key is never tried on another.
    forgetAll();
    if (request.purpose == Core::PassphraseRequest::MessagePassphrase && !request.previousWasBad)
        return askMessagePassphrase(passphrase);

    QString entered;
    const bool ok = askOnce(labelText(request), &entered);
    if (ok) {
        *passphrase = entered.toUtf8();
        if (!request.symmetric && !change) {
            // A copy of its own: the caller overwrites what it is given.
            stored = QByteArray(passphrase->constData(), passphrase->size());
            storedKey = request.keyId;
            forgetTimer->start(keepTime);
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

bool PassphrasePrompt::askMessagePassphrase(QByteArray *passphrase)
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

bool PassphrasePrompt::askNew(const Core::PassphraseRequest &request, QByteArray *passphrase)
{
    // A new passphrase is typed twice and never kept: a typing error would lock the key away.
    QString problem;
    for (;;) {
        const QString label = labelText(request);
        QString first;
        if (!askOnce(problem.isEmpty() ? label : problem + QStringLiteral("\n\n") + label, &first))
            return false;
        QString second;
        const QString repeatLabel = tr("Repeat the new password:") + label.mid(label.indexOf(QLatin1Char('\n')));
        if (!askOnce(repeatLabel, &second)) {
            Secrets::wipe(first);
            return false;
        }
        const bool same = first == second;
        Secrets::wipe(second);
        // GnuPG reads a passphrase up to the end of its line.
        if (!same) {
            problem = tr("The two passwords differ.");
        } else if (first.contains(QLatin1Char('\n')) || first.contains(QLatin1Char('\r'))) {
            problem = tr("The password must not contain line breaks.");
        } else if (first.isEmpty()) {
            QMessageBox box(QMessageBox::Question, tr("Enter Password"),
                            tr("You have entered no password. The secret key will be stored without protection: "
                               "anyone who gets a copy of it can use it.\n\nStore the key without a password?"),
                            QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            NormalCursor cursor;
            if (box.exec() == QMessageBox::Yes) {
                passphrase->clear();
                return true;
            }
            problem.clear();
        } else {
            *passphrase = first.toUtf8();
            Secrets::wipe(first);
            return true;
        }
        Secrets::wipe(first);
    }
}
