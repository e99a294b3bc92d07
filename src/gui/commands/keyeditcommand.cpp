/*
 * Carries what the commands that edit an own key share. A subclass first calls ownKeyOrRefuse(),
 * then hands its job to runEdit(), which keeps the report texts and connects takeResult(). The
 * result is stored there, and report() reads it when the job has ended.
 */
#include "keyeditcommand.h"

#include "appservices.h"
#include "keymodel.h"
#include "plainbox.h"

KeyEditCommand::KeyEditCommand(const Core::Key &shownKey, AppServices &services, QWidget *parent)
    : Command(services, parent), key(shownKey)
{
}

// Only the first problem that applies is told. After false the command has already ended through
// done(), so the caller must return without starting a job.
bool KeyEditCommand::ownKeyOrRefuse(const QString &title)
{
    QString problem;
    if (key.isNull())
        problem = tr("No key is selected: select one in the list first.");
    else if (!key.hasSecret())
        problem = tr("Only an own key pair can be changed: the secret key of this key is not in the key database.");
    else if (key.isRevoked())
        problem = tr("This key has been revoked: it can no longer be changed.");
    if (problem.isEmpty())
        return true;
    PlainBox::information(parentWidget(), title, problem);
    done();
    return false;
}

void KeyEditCommand::takeResult(const Core::Result &result)
{
    outcome = result;
    // Listed again after a failure as well, since the result is not looked at here.
    services().keys()->refresh({key.fingerprint()});
}

void KeyEditCommand::prepareReport(const QString &title, const QString &failure, const QString &success)
{
    reportTitle = title;
    failureText = failure;
    successText = success;
}

void KeyEditCommand::report()
{
    // What it tells the user comes before the command ends.
    if (outcome.ok())
        succeeded();
    finishWith(outcome, reportTitle, failureText + QLatin1Char('\n') + outcome.message, successText);
}
