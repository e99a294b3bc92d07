#pragma once

#include <QCoreApplication>
#include <QString>

namespace Core {
class Key;
}

// Where keys become words, for every list, box, bar and prompt of the program: user ids with
// their hidden characters made visible, key ids, and what a key is good for.
class KeyText
{
    Q_DECLARE_TR_FUNCTIONS(KeyText)

public:
    // "Name <mail> (KEY ID)" on one line, or "Name (KEY ID)" for a key without a mail address.
    static QString nameAndId(const Core::Key &key);
};
