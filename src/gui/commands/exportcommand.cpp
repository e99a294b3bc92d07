/*
 * Exports a fixed list of key ids to one of three places. The constructors take the ids from the
 * key list, haveKeys() decides which of them count, and a job fetches the key data into `outcome`.
 * deliver() runs after the job and does the part that depends on the destination, so the three
 * share one path up to there.
 */
#include "exportcommand.h"

#include "appservices.h"
#include "exportjob.h"
#include "keyfiledialog.h"
#include "keylist.h"
#include "plainbox.h"
#include "safefile.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>

// Ticks and selection are both read here, so changing them in the list later does not alter what
// is exported.
ExportCommand::ExportCommand(Target target, KeyList *list, AppServices &services, QWidget *parent)
    : Command(services, parent), destination(target == ToFile ? File : Clipboard), keyIds(list->getChecked()),
      selectedIds(list->getSelected())
{
}

// `selectedIds` stays empty here: the selection is already in `keyIds`, and haveKeys() returns for
// Editor before it looks for a substitute.
ExportCommand::ExportCommand(QPlainTextEdit *textEditor, KeyList *list, AppServices &services, QWidget *parent)
    : Command(services, parent), destination(Editor), editor(textEditor), keyIds(list->getSelected())
{
}

bool ExportCommand::haveKeys()
{
    if (!keyIds.isEmpty())
        return true;
    if (destination == Editor) {
        PlainBox::warning(parentWidget(), tr("Export Keys Error"), tr("No Keys Selected"));
        // The empty export is appended like any other: a new, empty line.
        if (editor)
            editor->appendPlainText(QString());
        return false;
    }
    if (selectedIds.isEmpty()) {
        PlainBox::warning(parentWidget(), tr("Export Keys"),
                          tr("No key is ticked: tick the boxes of the keys to export."));
        return false;
    }
    keyIds = selectedIds;
    jobSlot()->showStatus(tr("No key is ticked: exporting the selected keys."));
    return true;
}

void ExportCommand::doStart()
{
    if (!haveKeys()) {
        done();
        return;
    }
    auto *job = new Core::ExportJob(services().engine(), this);
    connect(job, &Core::ExportJob::result, this, [this](const Core::ExportResult &result) { outcome = result; });
    // Handled once the job has ended: the save dialog and the boxes come without the wait cursor.
    runJob(job, tr("Exporting..."), [this] { deliver(); });
    job->start(keyIds);
}

void ExportCommand::deliver()
{
    // Done before the outcome is examined, so a cancelled or failed export appends its text too,
    // an empty one giving a new line. `editor` is a QPointer and turns null if the widget is
    // destroyed while the job runs.
    if (destination == Editor && editor)
        editor->appendPlainText(outcome.text());
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    if (!outcome.ok()) {
        PlainBox::warning(parentWidget(), tr("Export Keys Error"),
                          tr("The keys could not be exported:\n%1").arg(outcome.message));
        done();
        return;
    }
    const int count = outcome.keyCount;
    switch (destination) {
    case Editor:
        setStatusText(tr("%n key(s) appended to the text", nullptr, count));
        break;
    case Clipboard:
        QApplication::clipboard()->setText(outcome.text(), QClipboard::Clipboard);
        setStatusText(tr("%n key(s) exported to the clipboard", nullptr, count));
        break;
    // The name is asked for only after a successful export; an empty name means no file, and the
    // command ends without a status text.
    case File: {
        const QString fileName = KeyFileDialog::save(parentWidget());
        if (fileName.isEmpty())
            break;
        QString reason;
        if (!SafeFile::write(fileName, outcome.data, &reason)) {
            PlainBox::warning(parentWidget(), tr("Export Key To File"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
            break;
        }
        setStatusText(tr("%n key(s) exported to %1", nullptr, count).arg(fileName));
        break;
    }
    }
    done();
}
