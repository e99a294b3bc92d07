#pragma once

#include "key.h"
#include "result.h"
#include "textcommand.h"

#include <QList>

// Encrypts the editor's text for the ticked keys (the selected ones when none is ticked), and
// with a signing key signs it as well. The encrypted message takes the text's place; Undo
// brings the text back.
class EncryptCommand : public TextCommand
{
    Q_OBJECT

public:
    EncryptCommand(const QList<Core::Key> &ticked, const QList<Core::Key> &selected, bool signing,
                   EditorSession &session, AppServices &services);

protected:
    void doStart() override;

private:
    void report();

    QList<Core::Key> ticked;
    QList<Core::Key> selected;
    bool signing;
    Core::EncryptResult outcome;
};
