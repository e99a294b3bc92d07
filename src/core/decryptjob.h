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
    void startFile(const QString &inputPath, const QString &outputPath);

signals:
    void result(const Core::DecryptResult &result);
};

} // namespace Core
