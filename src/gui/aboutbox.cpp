/*
 * Puts together the HTML of the About box and shows it: name and version, a fixed text, then one
 * line on the GnuPG in use. What the engine reports is HTML-escaped first, because the box reads
 * the string as rich text.
 */
#include "aboutbox.h"

#include "engine.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

void AboutBox::show(QWidget *parent, const Core::Engine &engine)
{
    const QString name = QCoreApplication::applicationName();
    QString gnupg = engine.version();
    if (gnupg.isEmpty())
        gnupg = tr("not found");
    // Whether the folder's own GnuPG is the one at work, or which one is.
    QString program = QFileInfo(engine.program).canonicalFilePath();
    // canonicalFilePath() is empty when the file does not exist; the path the engine holds is
    // shown instead.
    if (program.isEmpty())
        program = engine.program;
    // The path is given only for a GnuPG outside the application's folder. The arg() call with
    // several arguments fills all markers in one pass, so a %1 inside a path is not taken for a
    // marker.
    const QString engineLine =
        engine.isFolders(QCoreApplication::applicationDirPath())
            ? tr("GnuPG %1 from this folder, GPGME %2").arg(gnupg.toHtmlEscaped(), Core::gpgmeVersion().toHtmlEscaped())
            : tr("GnuPG %1 from %2, GPGME %3")
                  .arg(gnupg.toHtmlEscaped(), QDir::toNativeSeparators(program).toHtmlEscaped(),
                       Core::gpgmeVersion().toHtmlEscaped());
    QMessageBox::about(parent, tr("About ") + name,
                       QStringLiteral("<center><h2>") + name + QLatin1Char(' ') +
                           QCoreApplication::applicationVersion() + QStringLiteral("</h2></center>") +
                           tr("<center>This application allows simple encryption and decryption of text "
                              "messages or files.<br>It's licensed under the GNU General Public License "
                              "version 2.0.<br><br><b>Developer:</b><br>The sealpad developers<br><br>"
                              "<b>Translation:</b><br>The sealpad translators (pt_br, fr, ru, es)<br><br>"
                              "If you have any questions or suggestions, write to "
                              "sealpad@example.org.<br>Or join the chat at xmpp:sealpad@conference.example.org"
                              "</center>") +
                           QStringLiteral("<center><br>") + engineLine + QStringLiteral("</center>"));
}
