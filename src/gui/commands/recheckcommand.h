#pragma once

#include "result.h"
#include "textcommand.h"

#include <QByteArray>
#include <QList>
#include <QPair>

// Checks the message the signature bar speaks of once more, for the bar only (after a key it
// lacked has been imported): the editor keeps its text, and a failure leaves the bar as it was.
class RecheckCommand : public TextCommand
{
    Q_OBJECT

public:
    RecheckCommand(EditorSession &session, AppServices &services);

protected:
    void doStart() override;

private:
    // The signed parts of a signed mail (RFC 3156), as signature and signed bytes.
    static QList<QPair<QByteArray, QByteArray>> signedPartsOf(const QByteArray &bytes);
    // Checks them and shows their signatures after `outer`, those of the encryption.
    void checkSignedParts(const QList<Core::Signature> &outer);

    QList<QPair<QByteArray, QByteArray>> signedParts;
    Core::DecryptResult decrypted;
};
