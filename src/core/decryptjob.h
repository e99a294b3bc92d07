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
    // worker; with `keepBytes` the result holds the decrypted bytes instead of the text. GnuPG
    // is stopped once the plain text grows beyond `limit` bytes (0: no limit). A plain text
    // with zero bytes in it comes as bytes, marked binary.
    void startText(const QString &message, bool keepBytes, qint64 limit = 0);
    // An editor's text decrypted into a file, streamed: for a plain text too large to show.
    void startTextToFile(const QString &message, const QString &outputPath);
    // Where a line break goes into the text's bytes before the armour header, where the text
    // runs into it; -1 for nowhere.
    static qsizetype armorLineBreak(const QString &message);
    // A plain text as Open reads a file: UTF-8, UTF-16 after its mark, else Latin-1. Returns
    // the encoding's name, empty for UTF-8 without a mark.
    static QString textOf(const QByteArray &plain, QString *text);
    void startFile(const QString &inputPath, const QString &outputPath);

signals:
    void result(const Core::DecryptResult &result);
};

} // namespace Core
