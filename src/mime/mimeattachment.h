#pragma once

#include <QByteArray>
#include <QString>

// A part of a decrypted message that is a file: the name proposed for saving it (already
// made safe), its type in lower case, and its decoded bytes.
struct MimeAttachment
{
    QString name;
    QString type;
    QByteArray data;
};
