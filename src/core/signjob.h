#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Signs an editor's text (clear-signed, so it stays readable) or makes an armoured detached
// signature of a whole file, which streams from the file like EncryptJob's.
class SignJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    // The text is signed as UTF-8, and the clear-signed result turned into text, on the worker.
    void startText(const Core::Key &signer, const QString &text);
    // `armor` false: a binary signature instead of armoured text.
    void startFile(const Core::Key &signer, const QString &inputPath, const QString &signaturePath, bool armor = true);

signals:
    void result(const Core::SignResult &result);
};

} // namespace Core
