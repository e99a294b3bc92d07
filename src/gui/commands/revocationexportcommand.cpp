/*
 * Copies the stored revocation certificate of one key to a file the user picks. doStart() runs
 * straight through on modal boxes, without a job: it refuses a null key, checks that a certificate
 * exists, reads it into memory, asks for a file name and writes. Every way out ends in done(), and
 * a failed read or write shows the reason left in the same string. The status text is set only
 * after a successful write.
 */
#include "revocationexportcommand.h"

#include "appservices.h"
#include "plainbox.h"
#include "revocationcertificate.h"
#include "safefile.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

RevocationExportCommand::RevocationExportCommand(const Core::Key &shownKey, AppServices &services, QWidget *parent)
    : Command(services, parent), key(shownKey)
{
}

void RevocationExportCommand::doStart()
{
    const QString title = tr("Export Revocation Certificate");
    if (key.isNull()) {
        PlainBox::information(parentWidget(), title, tr("No key is selected: select one in the list first."));
        done();
        return;
    }
    // Asked before reading, so that a key without a certificate gets an explanation instead of a
    // read error.
    if (!Core::RevocationCertificate::exists(services().engine(), key.fingerprint())) {
        PlainBox::information(parentWidget(), title,
                              tr("No revocation certificate is stored for this key. GnuPG stores one only for the "
                                 "keys generated in this key database."));
        done();
        return;
    }
    QByteArray certificate;
    QString reason;
    if (!Core::RevocationCertificate::read(services().engine(), key.fingerprint(), &certificate, &reason)) {
        QMessageBox box(QMessageBox::Warning, title, tr("The revocation certificate cannot be read:\n%1").arg(reason),
                        QMessageBox::Ok, parentWidget());
        // The message carries a reason made at run time: as plain text, characters in it that look
        // like markup show as they are, where QMessageBox would otherwise guess the format.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        done();
        return;
    }
    const QString fileName = QFileDialog::getSaveFileName(
        parentWidget(), title, key.keyId() + QStringLiteral(".rev"),
        tr("Revocation Certificates") + QStringLiteral(" (*.rev *.asc);;") + tr("All Files") + QStringLiteral(" (*)"));
    // An empty name means the file dialog was cancelled: the command ends with nothing written.
    if (fileName.isEmpty()) {
        done();
        return;
    }
    // GnuPG's copy as it is, with the colon that keeps an accidental import from revoking the
    // key: whoever imports the armed certificate revokes the key for good.
    if (!SafeFile::write(fileName, certificate, &reason, true)) {
        QMessageBox box(QMessageBox::Warning, title, tr("Cannot write file %1:\n%2.").arg(fileName, reason),
                        QMessageBox::Ok, parentWidget());
        box.setTextFormat(Qt::PlainText);
        box.exec();
        done();
        return;
    }
    QMessageBox box(QMessageBox::Information, title,
                    tr("The revocation certificate has been saved to %1.\n\nImporting this file revokes your key, for "
                       "good, for anyone who imports it: keep it where only you can reach it, apart from your secret "
                       "key. Use it when the secret key is lost or stolen.\n\nA colon before its first line of dashes "
                       "keeps the file from being imported by accident. To revoke the key with it, remove that colon "
                       "in a text editor and import the file.")
                        .arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Ok, parentWidget());
    // The chosen path is part of this text, and a file name may hold characters such as < or &.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    setStatusText(tr("The revocation certificate has been exported."));
    done();
}
