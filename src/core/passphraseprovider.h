#pragma once

#include <QByteArray>
#include <QString>

namespace Core {

// What GnuPG wants a passphrase for.
struct PassphraseRequest
{
    // What the operation that asks is doing with the key.
    // ChangePassphrase asks for the key's current passphrase, NewPassphrase for the one that
    // replaces it: the prompt has it typed twice. MessagePassphrase: one the user chooses now
    // for a message sealed with a passphrase alone, asked twice so that a typing error does not
    // lock the reader out.
    enum Purpose {
        Unspecified,
        Decrypt,
        ExportSecretKey,
        Sign,
        ChangeExpiry,
        EditKey,
        RevokeKey,
        ChangePassphrase,
        NewPassphrase,
        MessagePassphrase,
        Certify
    };

    QString userIdHint;   // "KEYID Name (comment) <mail>", or empty for a symmetric message
    QString keyId;        // the key id from the hint: the subkey GnuPG unlocks
    QString userId;       // the rest of the hint: "Name (comment) <mail>"
    QString primaryKeyId; // of the key the subkey belongs to, as the key lists show it
    Purpose purpose = Unspecified;
    bool symmetric = false; // a message sealed with a passphrase alone, for no key
    bool previousWasBad = false;
};

// Answers GnuPG's passphrase questions. The program's own prompt implements it; a job asks it
// from its worker thread, and the implementation takes the question to the GUI thread.
class PassphraseProvider
{
public:
    virtual ~PassphraseProvider() = default;
    // False when the user cancelled. The caller overwrites the passphrase where it is stored
    // after use: an implementation that keeps it hands over a copy of its own, not a shared one.
    virtual bool passphrase(const PassphraseRequest &request, QByteArray *passphrase) = 0;
    // GnuPG rejected what was given for this key, or the operation failed: forget it.
    virtual void forget(const QString &keyId) { Q_UNUSED(keyId); }
};

} // namespace Core
