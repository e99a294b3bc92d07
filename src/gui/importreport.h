#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Core {
struct ImportResult;
} // namespace Core

// Tells the user what an import came to: GnuPG's counts, that the input held no key, or
// GnuPG's error, for every import (ImportCommand).
class ImportReport
{
    Q_DECLARE_TR_FUNCTIONS(ImportReport)

public:
    // The largest key file read for an import: a key database of many thousand keys is far
    // smaller.
    static constexpr qint64 MaxKeyFileSize = 64 * 1024 * 1024;

    // The counts, one per line, and then the keys added or changed.
    static QString summary(const Core::ImportResult &result);
    // An information box for keys found, a warning for none or an error; nothing for an
    // import the user cancelled.
    static void show(QWidget *parent, const Core::ImportResult &result);
};
