#pragma once

#include <QCoreApplication>
#include <QString>

class KeyModel;
class QWidget;

namespace Core {
class ImportJob;
struct ImportResult;
} // namespace Core

// Tells the user what an import came to: GnuPG's counts, that the input held no key, or
// GnuPG's error. Both windows import keys and report alike.
class ImportReport
{
    Q_DECLARE_TR_FUNCTIONS(ImportReport)

public:
    // The largest key file read for an import: a key database of many thousand keys is far
    // smaller.
    static constexpr qint64 MaxKeyFileSize = 64 * 1024 * 1024;

    // The counts, one per line.
    static QString summary(const Core::ImportResult &result);
    // An information box for keys found, a warning for none or an error; nothing for an
    // import the user cancelled.
    static void show(QWidget *parent, const Core::ImportResult &result);
    // What every import is followed by: the keys GnuPG names are listed again, and `window`
    // reports the result once the job has ended (after the window's own handling of its end,
    // so the box comes without the wait cursor).
    static void follow(QWidget *window, Core::ImportJob *job, KeyModel *keys);
};
