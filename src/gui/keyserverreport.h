#pragma once

#include "key.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QWidget;

namespace Core {
struct ImportResult;
} // namespace Core

// Tells the user what keys from a key server came to: the import summary, and for keys the
// database held before, what changed in them (revoked, a new expiry date, new subkeys).
class KeyServerReport
{
    Q_DECLARE_TR_FUNCTIONS(KeyServerReport)

public:
    // One line per change, for the keys of `before` as the fetch left them.
    static QStringList changes(const QList<Core::Key> &before, const QList<Core::Key> &after);
    // A warning with the reason for a failure; the summary otherwise. Nothing for a cancel.
    static void show(QWidget *parent, const QString &title, const Core::ImportResult &result,
                     const QList<Core::Key> &before = {});
};
