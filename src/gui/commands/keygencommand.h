#pragma once

#include "command.h"
#include "result.h"

#include <QPointer>

class QDialog;

// Generates a key pair: asks for its parameters in the generation dialog, shows that GnuPG
// works (for minutes, with Cancel), lists the new key and tells the user how to keep a copy.
class KeyGenCommand : public Command
{
    Q_OBJECT

public:
    KeyGenCommand(AppServices &services, QWidget *parent);
    ~KeyGenCommand() override;

protected:
    void doStart() override;

private:
    void showProgress();
    void report();

    QPointer<QDialog> progressDialog;
    Core::KeyGenResult outcome;
};
