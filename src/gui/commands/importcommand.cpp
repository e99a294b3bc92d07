#include "importcommand.h"

#include "appservices.h"
#include "filedrop.h"
#include "importjob.h"
#include "importreport.h"
#include "keyfiledialog.h"
#include "keymodel.h"
#include "plainbox.h"
#include "safefile.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QWidget>

ImportCommand::ImportCommand(Source source, AppServices &services, QWidget *parent)
    : Command(services, parent), input(source == FileDialog ? FromFileDialog : FromClipboard)
{
}

ImportCommand::ImportCommand(const QByteArray &bytes, AppServices &services, QWidget *parent)
    : Command(services, parent), input(FromBytes), keyData(bytes)
{
}

ImportCommand::ImportCommand(const QStringList &paths, AppServices &services, QWidget *parent)
    : Command(services, parent), input(FromFiles), files(paths)
{
}

bool ImportCommand::readInput()
{
    switch (input) {
    case FromFileDialog: {
        const QString fileName = KeyFileDialog::open(parentWidget(), startFolder);
        if (fileName.isNull())
            return false;
        QString error;
        if (!SafeFile::read(fileName, &keyData, &error, ImportReport::MaxKeyFileSize)) {
            PlainBox::warning(parentWidget(), tr("Import Key"), tr("Cannot read file %1:\n%2.").arg(fileName, error));
            return false;
        }
        return true;
    }
    case FromClipboard:
        keyData = QApplication::clipboard()->text(QClipboard::Clipboard).toLatin1();
        return true;
    case FromFiles:
        // One import for all; a file that cannot be read is named.
        keyData = FileDrop::readKeyFiles(files, parentWidget());
        return !keyData.isEmpty();
    case FromBytes:
        return true;
    }
    return false;
}

void ImportCommand::doStart()
{
    if (!readInput()) {
        done();
        return;
    }
    auto *job = new Core::ImportJob(services().engine(), this);
    connect(job, &Core::ImportJob::result, this, [this](const Core::ImportResult &result) {
        outcome = result;
        services().keys()->takeImport(result);
    });
    runJob(job, tr("Importing..."), [this] { report(); });
    job->start(keyData);
}

void ImportCommand::report()
{
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    ImportReport::show(parentWidget(), outcome);
    if (outcome.ok() && outcome.changedKeyCount > 0)
        setStatusText(tr("%n key(s) imported or changed", nullptr, outcome.changedKeyCount));
    done();
}
