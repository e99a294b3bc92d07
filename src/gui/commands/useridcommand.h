#pragma once

#include "keyeditcommand.h"
#include "useridjob.h"

// Adds a user id to an own key pair (asked in the user id dialog), revokes one after asking,
// or makes one the primary user id.
class UserIdCommand : public KeyEditCommand
{
    Q_OBJECT

public:
    // `userId`: the user id to revoke or make primary, as the key holds it; unused for Add.
    UserIdCommand(const Core::Key &key, Core::UserIdJob::Operation operation, const QString &userId,
                  AppServices &services, QWidget *parent);

protected:
    void doStart() override;

private:
    Core::UserIdJob::Operation operation;
    QString userId;
};
