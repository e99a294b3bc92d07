/*
 * Compares keys as they were before a fetch with the same keys after it, and shows the differences
 * above the import summary in one message box. show() asks changes() for those lines only when the
 * import succeeded; a failure shows its message alone.
 */
#include "keyserverreport.h"

#include "importreport.h"
#include "keytext.h"
#include "result.h"

#include <QMessageBox>

QStringList KeyServerReport::changes(const QList<Core::Key> &before, const QList<Core::Key> &after)
{
    QStringList lines;
    for (const Core::Key &now : after) {
        // Keys are matched by fingerprint, whatever its case. A key not held before gives no line;
        // one that was can give up to three.
        const auto was = std::find_if(before.begin(), before.end(), [&now](const Core::Key &key) {
            return key.fingerprint().compare(now.fingerprint(), Qt::CaseInsensitive) == 0;
        });
        if (was == before.end())
            continue;
        const QString name = KeyText::nameAndId(now);
        if (now.isRevoked() && !was->isRevoked())
            lines.append(tr("Revoked: %1. It can no longer be used.").arg(name));
        if (now.expires() != was->expires())
            lines.append(tr("New expiry date of %1: %2").arg(name, KeyText::expiry(now)));
        // A difference of counts: two subkeys before and three after make one new, while a drop
        // gives no line.
        const qsizetype added = now.subkeys().size() - was->subkeys().size();
        if (added > 0)
            lines.append(tr("%1 has %n new subkey(s).", nullptr, int(added)).arg(name));
    }
    return lines;
}

void KeyServerReport::show(QWidget *parent, const QString &title, const Core::ImportResult &result,
                           const QList<Core::Key> &before)
{
    if (result.cancelled)
        return;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    if (!result.ok()) {
        icon = QMessageBox::Warning;
        text = result.message;
    } else {
        // "Nothing new" needs keys to compare with, so an empty `before` leads straight to the
        // summary.
        const QStringList changed = changes(before, result.listedKeys);
        if (!changed.isEmpty())
            text = changed.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
        else if (!before.isEmpty() && result.changedKeyCount == 0)
            text = tr("The key server has nothing new for these keys.") + QStringLiteral("\n\n");
        text += ImportReport::summary(result);
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Texts from the server and from GnuPG: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
