#pragma once

#include <QString>
#include <QThread>

namespace GpgME {
class Context;
}

// Runs the context's key generation off the GUI thread: GnuPG can take minutes to
// collect the random data for a key pair.
class KeyGenThread : public QThread
{
    Q_OBJECT

public:
    KeyGenThread(const QString &keyGenParams, GpgME::Context *ctx);

protected:
    void run() override;

private:
    QString parameters;
    GpgME::Context *context;
};
