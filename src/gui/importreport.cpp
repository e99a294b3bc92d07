#include "importreport.h"

#include "keytext.h"
#include "result.h"

#include <QMessageBox>
#include <QStringList>

QString ImportReport::summary(const Core::ImportResult &result)
{
    QStringList lines{
        tr("Keys found: %1").arg(result.considered),   tr("Imported: %1").arg(result.imported),
        tr("Unchanged: %1").arg(result.unchanged),     tr("Secret keys imported: %1").arg(result.secretImported),
        tr("New user ids: %1").arg(result.newUserIds), tr("New subkeys: %1").arg(result.newSubkeys),
    };
    // Rarer counts only when GnuPG has something to say about them.
    if (result.newSignatures > 0)
        lines.append(tr("New signatures: %1").arg(result.newSignatures));
    if (result.newRevocations > 0)
        lines.append(tr("New revocations: %1").arg(result.newRevocations));
    if (result.secretUnchanged > 0)
        lines.append(tr("Secret keys unchanged: %1").arg(result.secretUnchanged));
    if (result.notImported > 0)
        lines.append(tr("Not imported: %1").arg(result.notImported));
    // Why GnuPG left keys out, as far as it counts the reasons.
    if (result.noUserId > 0)
        lines.append(tr("Skipped, without a valid user id: %1").arg(result.noUserId));
    if (result.skippedNewKeys > 0)
        lines.append(tr("Skipped, new keys not taken: %1").arg(result.skippedNewKeys));
    if (result.skippedV3Keys > 0)
        lines.append(tr("Skipped, old version 3 keys: %1").arg(result.skippedV3Keys));
    // The counts alone do not say whose keys came in.
    if (!result.changedKeys.isEmpty())
        lines.append(QString());
    for (const Core::ImportResult::ImportedKey &imported : result.changedKeys) {
        const QString name = imported.key.isNull() ? imported.fingerprint : KeyText::nameAndId(imported.key);
        QString line = imported.added ? tr("New: %1").arg(name) : tr("Updated: %1").arg(name);
        // A revocation certificate comes in as an update: the user must see what it did.
        if (!imported.added && result.newRevocations > 0 && !imported.key.isNull() && imported.key.isRevoked())
            line = tr("Revoked: %1").arg(name);
        if (imported.secret)
            line += tr(", with its secret key");
        lines.append(line);
    }
    if (result.changedKeyCount > result.changedKeys.size())
        lines.append(tr("and %n more", nullptr, result.changedKeyCount - int(result.changedKeys.size())));
    return lines.join(QLatin1Char('\n'));
}

void ImportReport::show(QWidget *parent, const Core::ImportResult &result)
{
    if (result.cancelled)
        return;
    QMessageBox::Icon icon = QMessageBox::Information;
    QString text;
    if (!result.ok()) {
        icon = QMessageBox::Warning;
        text = tr("The keys could not be imported:\n%1").arg(result.message);
        if (result.considered > 0)
            text += QStringLiteral("\n\n") + summary(result);
    } else if (result.considered == 0) {
        // GnuPG reports success for input without any key, and so it does when it cannot write
        // the key database: the user must learn that nothing was imported.
        icon = QMessageBox::Warning;
        text = result.guardedRevocation
                   ? tr("This is a revocation certificate, kept from use by the colon at the start of its line "
                        "\"-----BEGIN PGP PUBLIC KEY BLOCK-----\": nothing was imported.\n\n"
                        "Imported without that colon, it revokes its key for good. Only if the key is to be "
                        "revoked: remove the colon in a text editor and import the file again.")
                   : tr("GnuPG found no key in the input: nothing was imported.");
    } else {
        text = summary(result);
    }
    QMessageBox box(icon, tr("Import Key"), text, QMessageBox::Ok, parent);
    // GnuPG's message may hold anything: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
