#pragma once

#include "certification.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QListWidget;
class QPushButton;

// Asks which of the user's own certifications of a key to withdraw: one ticked row for each.
class RevokeCertificationDialog : public QDialog
{
    Q_OBJECT

public:
    // `signerNames`: the user id of each certifying key, by key id.
    RevokeCertificationDialog(const QString &keyName, const QList<Core::Certification> &certifications,
                              const QHash<QString, QString> &signerNames, QWidget *parent = nullptr);

    QList<Core::Certification> chosen() const;

private:
    QList<Core::Certification> offered;
    QListWidget *list;
    QPushButton *revokeButton;
};
