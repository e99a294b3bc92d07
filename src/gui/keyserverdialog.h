#pragma once

#include "key.h"
#include "result.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class AppServices;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace Core {
class KeySearchJob;
}

// Searches the key server of the settings by name, mail address, key id or fingerprint and
// lists what it knows; the user picks the keys to import. Each search runs as a job of the
// dialog, which Stop and closing the dialog cancel.
class KeyServerDialog : public QDialog
{
    Q_OBJECT

public:
    KeyServerDialog(AppServices &services, QWidget *parent = nullptr);
    ~KeyServerDialog() override;

    QString server() const { return keyServer; }
    // The server's records of the keys chosen for import.
    QList<Core::Key> chosenKeys() const;
    bool isSearching() const { return !job.isNull(); }

public slots:
    void search();

signals:
    // A search has ended, with keys or without.
    void searchFinished(const Core::KeyServerResult &result);

protected:
    void reject() override;

private:
    void showResult(const Core::KeyServerResult &result);
    void updateButtons();

    AppServices &shared;
    QString keyServer;
    QLineEdit *queryEdit;
    QPushButton *searchButton;
    QTreeWidget *resultList;
    QLabel *statusLabel;
    QPushButton *importButton;
    QList<Core::Key> found;
    QPointer<Core::KeySearchJob> job;
};
