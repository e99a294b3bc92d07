#include "editorsession.h"

#include "attachments.h"
#include "busycursor.h"
#include "filedrop.h"
#include "mimemessage.h"
#include "plainbox.h"
#include "safefile.h"
#include "settings.h"
#include "signaturebar.h"
#include "textswap.h"
#include "themecolors.h"
#include "visibletext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

EditorSession::EditorSession(QPlainTextEdit *editor, SignatureBar *signatureBar, Attachments *attachments,
                             Settings &settings, QWidget *window)
    : QObject(window), edit(editor), bar(signatureBar), files(attachments), store(settings), owner(window),
      swap(new TextSwap(editor))
{
    // What the bar says holds for the text as it was checked: an edit, another text or an undo
    // makes it stale. A text swapped in by the program shows its bar when it is in.
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        clearSignedMark();
        if (!swap->isBusy()) {
            bar->dismiss();
            checked.clear();
            withdrawSplit();
            emit protectedHeaders({});
        }
    });
    // Ctrl+Z in the editor goes to the editor, not to the Undo action.
    edit->installEventFilter(this);
}

void EditorSession::read(std::function<void(const QString &)> done)
{
    swap->read(std::move(done));
}

void EditorSession::replaceText(const QString &text, const std::function<void()> &after)
{
    // The headers belong to the text that goes.
    emit protectedHeaders({});
    // A new text clears the modified flag: the new text is saved nowhere yet, so closing
    // must still ask about it.
    swap->replace(text, [this, after] {
        edit->document()->setModified(true);
        if (after)
            after();
    });
}

bool EditorSession::splitMime(const QByteArray &message, const std::function<void()> &after)
{
    if (message.size() > MimeMessage::MaxSplitBytes || !MimeMessage::isMime(message))
        return false;
    const MimeMessage mime(message);
    if (!mime.isSplit())
        return false;
    showMime(mime, after);
    return true;
}

void EditorSession::showMime(const MimeMessage &mime, const std::function<void()> &after)
{
    for (const MimeAttachment &file : mime.attachments())
        files->addFile(file);
    QStringList lines;
    for (const MimeMessage::HeaderField &field : mime.protectedHeaders())
        lines.append(headerLine(field.name, Core::visibleText(field.value)));
    replaceText(mime.text(), [this, lines, after] {
        // Shown once the text is in: the swap's own text changes would take them away.
        emit protectedHeaders(lines);
        if (after)
            after();
    });
    if (!mime.attachments().isEmpty())
        emit attachmentsAdded();
    if (mime.textPartsWithZeroBytes() > 0)
        emit statusMessage(tr("%n text part(s) of the message hold zero bytes, which the editor cannot show: "
                              "they are in the attachment list.",
                              nullptr, mime.textPartsWithZeroBytes()),
                           0);
    else if (!mime.unknownCharsets().isEmpty())
        emit statusMessage(tr("The message names a character set that is not known here (%1); its text is "
                              "shown as UTF-8.")
                               .arg(mime.unknownCharsets().join(QStringLiteral(", "))),
                           0);
}

QString EditorSession::headerLine(const QString &field, const QString &value)
{
    if (field == QLatin1String("Subject"))
        return tr("Subject: %1").arg(value);
    if (field == QLatin1String("From"))
        return tr("From: %1").arg(value);
    if (field == QLatin1String("To"))
        return tr("To: %1").arg(value);
    if (field == QLatin1String("Cc"))
        return tr("Cc: %1").arg(value);
    if (field == QLatin1String("Date"))
        return tr("Date: %1").arg(value);
    return field + QStringLiteral(": ") + value;
}

void EditorSession::makeUntitled()
{
    setCurrentFile(QString());
    fileEncoding = TextEncoding();
    edit->document()->setModified(true);
}

void EditorSession::offerSplit()
{
    offered = true;
    emit splitOfferChanged(true);
    emit statusMessage(tr("The decrypted text is a MIME message: Split shows its text, and its files in the "
                          "attachment list."),
                       0);
}

void EditorSession::acceptSplit()
{
    if (!offered)
        return;
    withdrawSplit();
    // The text came from the message's bytes as UTF-8, and goes back to them.
    if (!splitMime(edit->toPlainText().toUtf8()))
        emit statusMessage(tr("Nothing could be split off the message."), 5000);
}

void EditorSession::withdrawSplit()
{
    if (!offered)
        return;
    offered = false;
    emit splitOfferChanged(false);
    emit statusMessage(QString(), 0);
}

void EditorSession::setCheckedMessage(const QString &message, bool byDecryption)
{
    checked = message;
    checkedDecrypted = byDecryption;
    holdsDecrypted = holdsDecrypted || byDecryption;
}

void EditorSession::markSigned(qsizetype from, qsizetype to)
{
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(edit->document());
    mark.cursor.setPosition(int(from));
    mark.cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    const QPalette palette = edit->palette();
    mark.format.setBackground(ThemeColors::blend(palette.color(QPalette::Base), QColor::fromHsv(120, 200, 200), 0.3));
    mark.format.setForeground(palette.color(QPalette::Text));
    edit->setExtraSelections({mark});
}

void EditorSession::clearSignedMark()
{
    if (!edit->extraSelections().isEmpty())
        edit->setExtraSelections({});
}

QString EditorSession::shownName() const
{
    return curFile.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(curFile).fileName();
}

bool EditorSession::save()
{
    if (curFile.isEmpty())
        return saveAs();
    return writeToFile(curFile);
}

bool EditorSession::saveAs()
{
    const QString fileName = QFileDialog::getSaveFileName(owner);
    if (fileName.isEmpty())
        return false;
    return writeToFile(fileName);
}

void EditorSession::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    const QString docName = shownName();
    printer.setDocName(docName);
    // With no printer installed the dialog offers only a PDF file, and outside X11 it proposes
    // a folder as that file's name: accepting it as offered would print nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString dir = curFile.isEmpty() ? QDir::currentPath() : QFileInfo(curFile).absolutePath();
        printer.setOutputFileName(dir + QLatin1Char('/') + QFileInfo(docName).completeBaseName() +
                                  QStringLiteral(".pdf"));
    }
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    edit->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            PlainBox::warning(owner, tr("Print"),
                              tr("Cannot write file %1:\n%2.").arg(printer.outputFileName(), tr("Printing failed")));
        return;
    }
    emit statusMessage(tr("Ready"), 2000);
}

void EditorSession::load(const QString &fileName)
{
    QByteArray bytes;
    QString error;
    if (!SafeFile::read(fileName, &bytes, &error, store.plaintextLimit())) {
        PlainBox::warning(owner, tr("Open File"), tr("Cannot read file %1:\n%2.").arg(fileName, error));
        return;
    }
    {
        BusyCursor busy;
        QString text;
        const TextEncoding encoding = TextEncoding::detect(bytes, &text);
        // Binary data would load as Latin-1 garbage and a save would corrupt it: it goes to the
        // file dialog as a drop does.
        if (text.contains(QChar(0)) ||
            (encoding.encoding() == QStringConverter::Latin1 && !FileDrop::looksLikeText(bytes))) {
            emit notText(fileName);
            return;
        }
        fileEncoding = encoding;
        holdsDecrypted = false;
        bytes.clear();
        // Line ends become LF, and saving writes LF: a CR goes, as a text-mode read drops it.
        text.remove(QLatin1Char('\r'));
        edit->setPlainText(text);
    }
    bar->dismiss();
    setCurrentFile(fileName);
    // UTF-8, the common case, keeps the short message.
    if (fileEncoding == TextEncoding())
        emit statusMessage(tr("File loaded"), 2000);
    else
        emit statusMessage(tr("File loaded (%1)").arg(encodingName(fileEncoding)), 2000);
}

QString EditorSession::encodingName(const TextEncoding &encoding) const
{
    if (encoding.encoding() == QStringConverter::Utf8 && encoding.hasByteOrderMark())
        return tr("UTF-8 with BOM");
    return encoding.name();
}

bool EditorSession::writeToFile(const QString &fileName)
{
    // The text as it is: toPlainText() would turn a no-break space into a space, and change a
    // file that was only opened and saved.
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    TextEncoding encoding = fileEncoding;
    // The decrypted text of a message does not quietly take the message's place.
    if (FileDrop::holdsEncryptedMessage(fileName) && !text.contains(QLatin1String("-----BEGIN PGP MESSAGE-----"))) {
        QMessageBox box(QMessageBox::Warning, tr("Replace Encrypted File"),
                        tr("This file holds an encrypted message. Replace it with the decrypted text?"),
                        QMessageBox::Yes | QMessageBox::No, owner);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    // Characters the file's encoding has no code for would be saved as question marks.
    if (!encoding.canEncode(text)) {
        const QMessageBox::StandardButton answer =
            PlainBox::question(owner, tr("Save File"),
                               tr("The text holds characters that %1 cannot store.\nSave the file as UTF-8 instead?")
                                   .arg(encodingName(encoding)),
                               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return false;
        encoding = TextEncoding();
    }
    QString reason;
    bool written;
    {
        BusyCursor busy;
        // A decrypted text is saved as decrypted files are: readable by its owner only.
        written = SafeFile::write(fileName, encoding.encode(text), &reason, holdsDecrypted);
    }
    if (!written) {
        PlainBox::warning(owner, tr("Save File"), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
        return false;
    }
    fileEncoding = encoding;
    setCurrentFile(fileName);
    emit statusMessage(tr("Saved '%1'").arg(fileName), 2000);
    return true;
}

bool EditorSession::maybeSave()
{
    if (!edit->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer = PlainBox::warning(
        owner, tr("Unsaved Changes"), tr("The document has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void EditorSession::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    edit->document()->setModified(false);
    emit fileNameChanged();
}

void EditorSession::undo()
{
    // Past the first edit of a replaced text, Undo brings back the text before the replacement,
    // with its own undo history.
    if (!edit->document()->isUndoAvailable() && swap->canRestore())
        swap->restore();
    else
        edit->undo();
}

bool EditorSession::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Undo) && !edit->document()->isUndoAvailable() && swap->canRestore()) {
        swap->restore();
        return true;
    }
    // Tab types a tab in the editor; Ctrl+Tab and Ctrl+Shift+Tab leave it.
    if (key->modifiers().testFlag(Qt::ControlModifier) &&
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
        // The editor refuses to give up the focus chain while it takes Tab itself: walk it here.
        QWidget *next = edit;
        do
            next = back ? next->previousInFocusChain() : next->nextInFocusChain();
        while (next != edit && !(owner->isAncestorOf(next) && next->isVisibleTo(owner) && next->isEnabled() &&
                                 (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()));
        if (next != edit)
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    return false;
}
