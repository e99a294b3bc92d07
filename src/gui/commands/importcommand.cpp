/*
 * Brings keys in from one of four sources and then settles trust in own keys. readInput() reduces
 * every source to the bytes in `keyData`, so doStart() runs the same import job for all. Its
 * result goes to the key model at once and to report() after the job; unless cancelled, report()
 * ends in offerOwnTrust(), which collects the keys the user calls own in `toTrust`. trustNext()
 * works that queue off, one job at a time, and ends the command.
 */
#include "importcommand.h"

#include "appservices.h"
#include "filedrop.h"
#include "importjob.h"
#include "importreport.h"
#include "keyfiledialog.h"
#include "keymodel.h"
#include "keytext.h"
#include "ownertrustjob.h"
#include "plainbox.h"
#include "safefile.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QWidget>

#include <memory>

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
        // Armoured keys are ASCII, which Latin-1 carries unchanged. An empty clipboard does not
        // stop the command here, as empty data from files does below: the job gets the empty data
        // and its result is reported.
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
    offerOwnTrust();
}

void ImportCommand::offerOwnTrust()
{
    for (const Core::ImportResult::ImportedKey &imported : std::as_const(outcome.changedKeys)) {
        // Asks only for a key whose secret part came with this import and is present, and which is
        // not yet trusted ultimately. A public key, or an own pair imported again with its trust
        // in place, passes without a question.
        if (!imported.secret || imported.key.isNull() || !imported.key.hasSecret() ||
            imported.key.ownerTrust() == Core::Validity::Ultimate)
            continue;
        QMessageBox box(QMessageBox::Question, tr("Own Key"),
                        tr("The key pair %1 has been imported with its secret key.\n\nThis is your own key: trust "
                           "it fully?")
                            .arg(KeyText::nameAndId(imported.key)),
                        QMessageBox::Yes | QMessageBox::No, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(tr("Only a fully trusted own key makes your signatures show as certified and the "
                                  "keys you certify valid. Say No for a key pair that is not yours."));
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes)
            toTrust.append(imported.key);
    }
    // All questions are asked before the first trust job runs. With nothing to trust this goes
    // straight to done().
    trustNext();
}

// Takes one key per call and is called again when its own job ends: with A and B queued, A's job
// ends, B's starts, and the third call finds the queue empty and calls done().
void ImportCommand::trustNext()
{
    if (toTrust.isEmpty()) {
        done();
        return;
    }
    const Core::Key key = toTrust.takeFirst();
    auto *job = new Core::OwnerTrustJob(services().engine(), this);
    // The two lambdas outlive this call, so the result one hands to the other is shared on the
    // heap, a fresh one for each key.
    auto result = std::make_shared<Core::Result>();
    connect(job, &Core::OwnerTrustJob::result, this, [this, result](const Core::Result &r) {
        *result = r;
        // Every key the own key certified is valid now, and so are its signatures.
        if (r.ok())
            services().keys()->reload();
    });
    runJob(job, tr("Setting the owner trust..."), [this, key, result] {
        // A cancel is passed over in silence, and neither it nor a failure keeps the next key from
        // its turn.
        if (!result->ok() && !result->cancelled) {
            QMessageBox box(QMessageBox::Warning, tr("Own Key"),
                            tr("%1 could not be trusted fully:\n%2").arg(KeyText::nameAndId(key), result->message),
                            QMessageBox::Ok, parentWidget());
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        trustNext();
    });
    job->start(key, Core::Validity::Ultimate);
}
