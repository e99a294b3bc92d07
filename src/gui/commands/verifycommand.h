#pragma once

#include "result.h"
#include "textcommand.h"

// Checks the signatures of the editor's text: a clear-signed text stays as it is, a signed
// message gives way to what it says. The signature bar shows what the check came to.
class VerifyCommand : public TextCommand
{
    Q_OBJECT

public:
    VerifyCommand(EditorSession &session, AppServices &services);

protected:
    void doStart() override;

private:
    void report();
    static QString unlocatedNote(const QString &signedText);

    QString message;         // as it was read
    bool signedMail = false; // a multipart/signed mail, checked over its signed part
    Core::VerifyResult outcome;
};
