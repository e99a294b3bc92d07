#include "keygencommand.h"

#include "appservices.h"
#include "keydetailsdialog.h"
#include "keygendialog.h"
#include "keygenjob.h"
#include "keymodel.h"
#include "passphraseprovider.h"
#include "secrets.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// GnuPG asks once more for the passphrase of the key it is making when the agent has
// forgotten it between the primary key and the subkey (an agent that caches nothing): the
// answer is the passphrase the user has just typed, never a second, unexplained prompt.
class NewKeyPassphrase : public Core::PassphraseProvider
{
public:
    explicit NewKeyPassphrase(const QString &passphrase) : value(passphrase.toUtf8()) {}
    ~NewKeyPassphrase() override { Secrets::wipe(value); }

    bool passphrase(const Core::PassphraseRequest &request, QByteArray *passphrase) override
    {
        if (request.previousWasBad || value.isEmpty())
            return false;
        // A copy of its own: the caller overwrites what it is given.
        *passphrase = QByteArray(value.constData(), value.size());
        return true;
    }

private:
    QByteArray value;
};

} // namespace

KeyGenCommand::KeyGenCommand(AppServices &services, QWidget *parent) : Command(services, parent) {}

KeyGenCommand::~KeyGenCommand()
{
    delete progressDialog;
}

void KeyGenCommand::doStart()
{
    Core::KeyParameters parameters;
    std::shared_ptr<NewKeyPassphrase> newKeyPassphrase;
    {
        // Gone, and its passphrase fields overwritten, before GnuPG starts.
        KeyGenDialog dialog(parentWidget());
        if (dialog.exec() != QDialog::Accepted) {
            done();
            return;
        }
        parameters = dialog.parameters();
        newKeyPassphrase = std::make_shared<NewKeyPassphrase>(dialog.passphrase());
    }
    auto *job = new Core::KeyGenJob(services().engine(), this);
    connect(job, &Core::KeyGenJob::result, this, [this](const Core::KeyGenResult &result) {
        outcome = result;
        // Only the new key is listed again.
        if (!result.fingerprint.isEmpty())
            services().keys()->refresh({result.fingerprint});
    });
    runJob(job, tr("Generating Key..."), [this] { report(); });
    // The worker may still ask after this command has gone: the job keeps the provider.
    job->setPassphraseProvider(std::move(newKeyPassphrase));
    job->start(parameters.block());
    showProgress();
}

void KeyGenCommand::showProgress()
{
    auto *dialog = new QDialog(parentWidget(), Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progressDialog = dialog;
    // The other windows stay usable for the minutes GnuPG may take.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Generating Key..."));
    auto *waitMessage =
        new QLabel(tr("Collecting random data for key generation.\n This may take a while.\n To speed up the process "
                      "use your computer\n (e.g. browse the net, listen to music,...)"));
    auto *progressBar = new QProgressBar;
    progressBar->setRange(0, 0);
    // Cancel stops GnuPG; the dialog goes when the job has ended.
    auto *cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelGenerationButton"));
    connect(cancelButton, &QPushButton::clicked, this, &Command::cancel);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(waitMessage);
    layout->addWidget(progressBar);
    layout->addWidget(cancelButton);
    // Escape would hide the dialog while GnuPG still works: it stays up until the job has ended.
    connect(dialog, &QDialog::rejected, this, [this] {
        if (progressDialog && isRunning())
            progressDialog->show();
    });
    dialog->show();
}

void KeyGenCommand::report()
{
    delete progressDialog;
    if (outcome.cancelled) {
        cancelled();
        return;
    }
    if (!outcome.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Generate Key"),
                        tr("The key could not be generated:\n%1").arg(outcome.message), QMessageBox::Ok,
                        parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        done();
        return;
    }
    // A lost secret key cannot be made again: the user learns at once how to keep a copy.
    QMessageBox box(
        QMessageBox::Information, tr("Generate Key"),
        tr("The key pair has been generated.\n\nFingerprint:\n%1\n\nExport a backup of its secret key and keep it in a "
           "safe place: open the key's details (Show Key Details) and choose \"Export Private Key\".")
            .arg(KeyDetailsDialog::groupFingerprint(outcome.fingerprint)),
        QMessageBox::Ok, parentWidget());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    done();
}
