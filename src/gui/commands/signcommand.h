#pragma once

#include "result.h"
#include "textcommand.h"

// Clear-signs the editor's text with the signing key: it stays readable, framed by the
// signature.
class SignCommand : public TextCommand
{
    Q_OBJECT

public:
    SignCommand(EditorSession &session, AppServices &services);

protected:
    void doStart() override;

private:
    void report();

    Core::SignResult outcome;
};
