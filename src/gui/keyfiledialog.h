#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The file dialogs for key files: one filter, in the user's language, for every import and
// export of keys.
class KeyFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(KeyFileDialog)

public:
    static QString filter();
    // A key file to import; empty when the user chose none.
    static QString open(QWidget *parent, const QString &folder = QString());
    // The file exported keys go to; empty when the user chose none.
    static QString save(QWidget *parent);
};
