#pragma once

#include "job.h"
#include "result.h"

namespace Core {

// Decrypts a text or a whole file; files stream like EncryptJob's.
class DecryptJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    void start(const QByteArray &message);
    // An editor's text: the message's bytes taken and the plain text decoded as UTF-8 on the
    // worker; with `keepBytes` the result holds the decrypted bytes instead of the text.
    void startText(const QString &message, bool keepBytes);
    // A line break before the armour header, where the text runs into it.
    static void ensureArmorOnNewLine(QByteArray &message);
    void startFile(const QString &inputPath, const QString &outputPath);

signals:
    void result(const Core::DecryptResult &result);
};

} // namespace Core
