#include "secretexportcommand.h"

#include "appservices.h"
#include "keyfiledialog.h"
#include "plainbox.h"
#include "safefile.h"
#include "secretexportjob.h"
#include "secrets.h"

#include <QMessageBox>

SecretExportCommand::SecretExportCommand(const QString &keyFingerprint, AppServices &services, QWidget *parent)
    : Command(services, parent), fingerprint(keyFingerprint)
{
}

SecretExportCommand::~SecretExportCommand()
{
    Secrets::wipe(outcome.data);
}

void SecretExportCommand::doStart()
{
    const QMessageBox::StandardButton answer =
        PlainBox::information(parentWidget(), tr("Export Private Key"),
                              tr("You are about to export your private key.\nThis is NOT your public key, so don't "
                                 "give it away.\nMake sure you keep it safe."),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok) {
        done();
        return;
    }
    // GnuPG asks for the key's passphrase through the program's prompt, for as long as the
    // user needs; the windows keep working meanwhile.
    auto *job = new Core::SecretExportJob(services().engine(), this);
    connect(job, &Core::SecretExportJob::result, this, [this](const Core::ExportResult &result) { outcome = result; });
    runJob(job, tr("Exporting..."), [this] { save(); });
    job->start(fingerprint);
}

void SecretExportCommand::save()
{
    // A cancelled passphrase question is no failure.
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    // An empty file would pass for a backup of the key.
    if (outcome.data.isEmpty()) {
        PlainBox::warning(parentWidget(), tr("Export Private Key"),
                          tr("The private key could not be exported.\nNo file has been written."));
        done();
        return;
    }
    const QString fileName = KeyFileDialog::save(parentWidget());
    if (!fileName.isEmpty()) {
        QString reason;
        if (!SafeFile::write(fileName, outcome.data, &reason, true))
            PlainBox::warning(parentWidget(), tr("Export Private Key"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
    }
    Secrets::wipe(outcome.data);
    done();
}
