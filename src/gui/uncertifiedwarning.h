#pragma once

#include "key.h"

#include <QCoreApplication>
#include <QList>

class AppServices;
class QWidget;

// The question before a message or file is encrypted to keys that are not certified: nothing
// confirms that such a key belongs to the person it names, and whoever made it can read the
// message. Asked once per key and run, unless the settings turn it off; the encryption itself
// still trusts every key.
class UncertifiedWarning
{
    Q_DECLARE_TR_FUNCTIONS(UncertifiedWarning)

public:
    enum Answer { Encrypt, Certify, Cancel };

    // Encrypt at once when there is nothing to say. `uncertified` gets the keys the box named.
    static Answer ask(AppServices &services, const QList<Core::Key> &recipients, QWidget *parent,
                      QList<Core::Key> *uncertified);
    // Starts the certification of `keys` in `window` once the command that asked has ended.
    static void certifyLater(const QList<Core::Key> &keys, AppServices &services, QWidget *window);

    // A process that is not about this question (a test of something else) leaves it out; in
    // every other the setting decides.
    static void setAskedInThisProcess(bool asked);
};
