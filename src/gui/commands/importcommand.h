#pragma once

#include "command.h"
#include "key.h"
#include "result.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Imports keys, lists the keys GnuPG names again and tells the user what came of it. The key
// data comes from a key file the user picks, the clipboard, files dropped on a key list, or
// bytes the caller has (the editor's text).
class ImportCommand : public Command
{
    Q_OBJECT

public:
    enum Source { FileDialog, Clipboard };

    ImportCommand(Source source, AppServices &services, QWidget *parent);
    ImportCommand(const QByteArray &keyData, AppServices &services, QWidget *parent);
    ImportCommand(const QStringList &files, AppServices &services, QWidget *parent);

    // The folder the file dialog opens in.
    void setStartFolder(const QString &folder) { startFolder = folder; }
    // What GnuPG reported, once finished() has come (the command is deleted after it).
    const Core::ImportResult &result() const { return outcome; }

protected:
    void doStart() override;

private:
    enum Input { FromFileDialog, FromClipboard, FromFiles, FromBytes };

    // False, with the user told why, when there is nothing to import.
    bool readInput();
    void report();
    // An own key pair restored from a backup comes without the ultimate trust GnuPG gives the
    // keys it makes: the user is offered it at once.
    void offerOwnTrust();
    void trustNext();

    Input input;
    QByteArray keyData;
    QStringList files;
    QString startFolder;
    Core::ImportResult outcome;
    QList<Core::Key> toTrust;
};
