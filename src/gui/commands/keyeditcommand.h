#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

#include <QString>

// The common part of the commands that change an own key pair: the key must be one, the
// edit runs as a job, the key is listed again afterwards, and the user learns how it went.
class KeyEditCommand : public Command
{
    Q_OBJECT

public:
    // `key`: the first selected key; a null key when none is selected.
    KeyEditCommand(const Core::Key &key, AppServices &services, QWidget *parent);

protected:
    const Core::Key &editedKey() const { return key; }
    // Tells the user and ends the command when the key is none or not an own key pair.
    bool ownKeyOrRefuse(const QString &title);
    // Runs the edit; `failure` opens the warning ("... could not be changed:"), `success` is
    // the status line afterwards.
    template <typename EditJob>
    void runEdit(EditJob *job, const QString &progressText, const QString &title, const QString &failure,
                 const QString &success)
    {
        connect(job, &EditJob::result, this, [this](const Core::Result &result) { takeResult(result); });
        prepareReport(title, failure, success);
        runJob(job, progressText, [this] { report(); });
    }
    // After a successful edit, before the command ends: tells the user more than a status line.
    virtual void succeeded() {}

private:
    void takeResult(const Core::Result &result);
    void prepareReport(const QString &title, const QString &failure, const QString &success);
    void report();

    Core::Key key;
    Core::Result outcome;
    QString reportTitle;
    QString failureText;
    QString successText;
};
