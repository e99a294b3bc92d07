#pragma once

#include "result.h"
#include "textcommand.h"

// Encrypts the editor's text with a passphrase alone, for no key: the passphrase is asked
// twice in the program's prompt, and whoever knows it can read the message. The encrypted
// message takes the text's place; Undo brings the text back.
class PassphraseEncryptCommand : public TextCommand
{
    Q_OBJECT

public:
    PassphraseEncryptCommand(EditorSession &session, AppServices &services);

protected:
    void doStart() override;

private:
    Core::EncryptResult outcome;
};
