#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class KeyModel;
class QWidget;

namespace Core {
struct DecryptResult;
struct EncryptResult;
} // namespace Core

// What the editor and the file dialog tell the user when GnuPG refused to encrypt or could
// not decrypt: one wording for both. Names and mail come from keys, so every box shows its
// text as plain text.
class CryptoReport
{
    Q_DECLARE_TR_FUNCTIONS(CryptoReport)

public:
    enum Source { Text, File };

    static QString encryptTitle();
    static QString decryptTitle();
    // Every refused key with its name, mail and key id, and why.
    static QString refusal(const Core::EncryptResult &result);
    static QString decryptFailure(const Core::DecryptResult &result, Source source);
    // The fingerprints of the refused keys, for the key model to list them again.
    static QStringList refusedKeys(const Core::EncryptResult &result);
    // The refusal box; the key lists then show the refused keys as they are now.
    static void showRefusal(QWidget *parent, const Core::EncryptResult &result, KeyModel *keys);

    // No key to sign with: how to choose one.
    static void showNoSigner(QWidget *parent);
    // A critical box with `text` as plain text.
    static void showError(QWidget *parent, const QString &title, const QString &text);
};
