#pragma once

#include "mimeparser.h"

#include <QWidget>

// The table of parts split off a decrypted PGP/MIME message, with a context menu to save them.
class Attachments : public QWidget
{
    Q_OBJECT

public:
    explicit Attachments(const QString &iconPath, QWidget *parent = nullptr);
    void addFile(const MessagePart &part);

private:
    QString iconPath;
};
