#pragma once

#include "command.h"

#include <QString>

#include <functional>

class EditorSession;

namespace Core {
class Key;
struct Result;
} // namespace Core

// A command on the main window's text: it reads the editor's text (in slices, the window
// keeps working meanwhile) and puts what came of it back through the editor session.
class TextCommand : public Command
{
    Q_OBJECT

public:
    TextCommand(EditorSession &session, AppServices &services);

protected:
    EditorSession &session() const { return editor; }
    // Reads the editor's text and then calls `startJob` with it, unless the command is gone by then.
    void readText(std::function<void(const QString &)> startJob);
    // Replaces the editor's text and ends the command once it is in; `after` runs before the end.
    void replaceTextAndFinish(const QString &text, const std::function<void()> &after = {});
    // Ends a command whose result replaces the text: `text` goes in, a cancel is said, or the
    // failure is shown under `errorTitle` (and the cached passphrases forgotten: a wrong one goes).
    void finishReplacing(const Core::Result &result, const QString &text, const QString &errorTitle);
    // The signing key, or a box that says how to choose one.
    bool chooseSigner(Core::Key *signer);

private:
    EditorSession &editor;
};
