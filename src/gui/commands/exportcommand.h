#pragma once

#include "command.h"
#include "result.h"

#include <QPointer>
#include <QStringList>

class KeyList;
class QPlainTextEdit;

// Exports public keys, armoured, to a file the user picks, to the clipboard, or onto the end
// of the editor's text, and says in the status line how many went where.
class ExportCommand : public Command
{
    Q_OBJECT

public:
    enum Target { ToFile, ToClipboard };

    // The ticked keys of `list`; its selected rows when nothing is ticked, after saying so.
    ExportCommand(Target target, KeyList *list, AppServices &services, QWidget *parent);
    // The selected keys of `list`, appended to `editor`.
    ExportCommand(QPlainTextEdit *editor, KeyList *list, AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    enum Destination { File, Clipboard, Editor };

    // False, with the user told, when there is nothing to export.
    bool haveKeys();
    void deliver();

    Destination destination;
    QPointer<QPlainTextEdit> editor;
    QStringList keyIds;
    QStringList selectedIds;
    Core::ExportResult outcome;
};
