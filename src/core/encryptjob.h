#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Encrypts a text or a whole file for the given keys. Files stream from the input to an
// output that replaces the target only when GnuPG has succeeded; input that is already
// compressed is not compressed again. With a signer, the message is signed as well.
class EncryptJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QList<Core::Key> &recipients, const QByteArray &plain);
    // An editor's text: encoded as UTF-8, and the armoured result turned into text, on the worker.
    void startText(const QList<Core::Key> &recipients, const QString &plain, const Core::Key &signer = Core::Key());
    // `armor` false: binary OpenPGP packets instead of armoured text.
    void startFile(const QList<Core::Key> &recipients, const QString &inputPath, const QString &outputPath,
                   const Core::Key &signer = Core::Key(), bool armor = true);

    // With a passphrase alone, for no key: the passphrase provider is asked for a new one.
    void startTextWithPassphrase(const QString &plain);
    void startFileWithPassphrase(const QString &inputPath, const QString &outputPath, bool armor = true);

signals:
    void result(const Core::EncryptResult &result);
};

} // namespace Core
