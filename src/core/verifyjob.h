#pragma once

#include "job.h"
#include "result.h"
#include "textencoding.h"

#include <QList>
#include <QPair>

namespace Core {

// Checks the signatures of a clear-signed text or a signed message, or a detached signature
// against the file it signs.
class VerifyJob : public Job
{
    Q_OBJECT

public:
    using Job::Job;
    // An editor's text: its bytes in `encoding` (the bytes of the file it came from), and the
    // signed content decoded on the worker.
    void startText(const QString &text, const TextEncoding &encoding = TextEncoding());
    // Detached signatures, each with the bytes it signs (the signed parts of a mail): the
    // signatures of all of them in one result. A signature GnuPG cannot read at all is one it
    // could not check.
    void startDetached(const QList<QPair<QByteArray, QByteArray>> &signaturesAndContents);
    // `signedPath` empty: the signature file is a signed message or clear-signed text itself.
    void startFile(const QString &signaturePath, const QString &signedPath);

signals:
    void result(const Core::VerifyResult &result);
};

} // namespace Core
