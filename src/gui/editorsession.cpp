#include "editorsession.h"

#include "attachments.h"
#include "filedrop.h"
#include "jobprogress.h"
#include "jobslot.h"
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
#include <QTextCursor>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Runs `work` on a thread of its own and hands its result to `deliver` on the GUI thread,
// unless `context` is gone by then. With `now`, both run at once.
template <typename R>
void runWork(QObject *context, bool now, std::function<R()> work, std::function<void(R &)> deliver)
{
    if (now) {
        R result = work();
        deliver(result);
        return;
    }
    auto result = std::make_shared<R>();
    QThread *thread = QThread::create([work, result] { *result = work(); });
    QObject::connect(thread, &QThread::finished, context, [result, deliver] { deliver(*result); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

JobProgress *progressOf(QWidget *widget)
{
    JobSlot *slot = JobSlot::of(widget);
    return slot ? slot->progress() : nullptr;
}

struct Loaded
{
    QString text;
    TextEncoding encoding;
    QString error;
    bool read = false;
    bool notText = false;
};

struct Written
{
    bool ok = false;
    bool unencodable = false;
    QString error;
};

} // namespace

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
        tellCutLines();
    });
}

void EditorSession::tellCutLines()
{
    if (swap->hasCutLines())
        emit statusMessage(tr("Lines longer than %1 characters are shown cut into several lines, and the text "
                              "cannot be edited; Save and the commands take the lines as they are.")
                               .arg(TextSwap::LongLine),
                           0);
}

void EditorSession::insertLongText(const QString &inserted)
{
    if (swap->isBusy() || edit->isReadOnly())
        return;
    // Without cut lines a document position is an index into the text read back.
    const QTextCursor cursor = edit->textCursor();
    const qsizetype from = cursor.selectionStart();
    const qsizetype to = cursor.selectionEnd();
    const QString name = curFile;
    const TextEncoding encoding = fileEncoding;
    swap->read([this, inserted, from, to, name, encoding](const QString &text) {
        // Into an empty editor the text goes as it is: a copy of a hundred megabytes holds
        // the window for a second while its memory is first touched.
        const QString joined = text.isEmpty() ? inserted : text.left(from) + inserted + text.mid(to);
        replaceText(joined, [this, name, encoding, at = from + inserted.size()] {
            // The same file's text, edited.
            curFile = name;
            fileEncoding = encoding;
            if (!swap->hasCutLines()) {
                QTextCursor end(edit->document());
                end.setPosition(int(qMin<qsizetype>(at, edit->document()->characterCount() - 1)));
                edit->setTextCursor(end);
            }
            emit statusMessage(tr("The long text went in as a new version of the document: Undo brings back the "
                                  "text before it."),
                               5000);
        });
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
    read([this](const QString &text) {
        if (!splitMime(text.toUtf8()))
            emit statusMessage(tr("Nothing could be split off the message."), 5000);
    });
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

TextEncoding EditorSession::sourceEncoding() const
{
    if (curFile.isEmpty() || edit->document()->isModified())
        return TextEncoding();
    return fileEncoding;
}

void EditorSession::save(const std::function<void(bool)> &done)
{
    if (curFile.isEmpty()) {
        saveAs(done);
        return;
    }
    writeToFile(curFile, done);
}

void EditorSession::saveAs(const std::function<void(bool)> &done)
{
    const QString fileName = QFileDialog::getSaveFileName(owner);
    if (fileName.isEmpty()) {
        if (done)
            done(false);
        return;
    }
    writeToFile(fileName, done);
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

void EditorSession::load(const QString &fileName, const std::function<void()> &after)
{
    if (swap->isBusy()) {
        if (JobSlot *slot = JobSlot::of(edit))
            slot->refuse();
        return;
    }
    const qint64 limit = store.plaintextLimit();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    // Lives as long as the load: the progress and the worker's result go with it.
    auto *loading = new QObject(this);
    JobProgress *progress = progressOf(edit);
    swap->hold();
    const auto finish = [this, loading, progress] {
        if (progress)
            progress->endWork(loading);
        loading->deleteLater();
        swap->release();
    };
    if (progress) {
        progress->trackWork(loading, tr("Opening %1...").arg(QFileInfo(fileName).fileName()), [this, stop] {
            *stop = true;
            swap->cancel();
        });
        connect(swap, &TextSwap::progress, loading,
                [progress](qint64 current, qint64 total) { progress->updateProgress(current, total); });
    }
    // A short file goes in at once.
    const QFileInfo info(fileName);
    const bool now = !info.isFile() || info.size() <= TextSwap::SliceSize;
    runWork<Loaded>(
        loading, now,
        [fileName, limit, stop] {
            Loaded loaded;
            QByteArray bytes;
            if (!SafeFile::read(fileName, &bytes, &loaded.error, limit) || *stop)
                return loaded;
            loaded.read = true;
            loaded.encoding = TextEncoding::detect(bytes, &loaded.text);
            // Binary data would load as Latin-1 garbage and a save would corrupt it: it goes to
            // the file dialog as a drop does.
            loaded.notText =
                loaded.text.contains(QChar(0)) ||
                (loaded.encoding.encoding() == QStringConverter::Latin1 && !FileDrop::looksLikeText(bytes));
            if (loaded.notText)
                loaded.text.clear();
            return loaded;
        },
        [this, fileName, stop, finish, after](Loaded &loaded) {
            if (*stop) {
                finish();
                emit statusMessage(tr("Open cancelled: the text is as it was."), 5000);
                return;
            }
            if (!loaded.read) {
                finish();
                PlainBox::warning(owner, tr("Open File"), tr("Cannot read file %1:\n%2.").arg(fileName, loaded.error));
                return;
            }
            if (loaded.notText) {
                finish();
                emit notText(fileName);
                return;
            }
            const TextEncoding encoding = loaded.encoding;
            const QString text = std::move(loaded.text);
            loaded.text = QString();
            swap->replace(
                text,
                [this, fileName, encoding, finish, after] {
                    fileEncoding = encoding;
                    holdsDecrypted = false;
                    bar->dismiss();
                    setCurrentFile(fileName);
                    finish();
                    // UTF-8 with LF line ends, the common case, keeps the short message.
                    if (fileEncoding == TextEncoding())
                        emit statusMessage(tr("File loaded"), 2000);
                    else
                        emit statusMessage(tr("File loaded (%1)").arg(encodingName(fileEncoding)), 2000);
                    tellCutLines();
                    if (after)
                        after();
                },
                [this, finish] {
                    finish();
                    emit statusMessage(tr("Open cancelled: the text is as it was."), 5000);
                });
        });
}

QString EditorSession::encodingName(const TextEncoding &encoding) const
{
    QString name = encoding.name();
    if (encoding.encoding() == QStringConverter::Utf8 && encoding.hasByteOrderMark())
        name = tr("UTF-8 with BOM");
    if (encoding.hasCrLineEnds())
        return tr("%1, lines ending in CR").arg(name);
    return name;
}

void EditorSession::writeToFile(const QString &fileName, const std::function<void(bool)> &done)
{
    if (swap->isBusy()) {
        if (JobSlot *slot = JobSlot::of(edit))
            slot->refuse();
        if (done)
            done(false);
        return;
    }
    // The text as it is: toPlainText() would turn a no-break space into a space, and change a
    // file that was only opened and saved.
    swap->read([this, fileName, done](const QString &text) {
        // The decrypted text of a message does not quietly take the message's place.
        if (FileDrop::holdsEncryptedMessage(fileName) && !text.contains(QLatin1String("-----BEGIN PGP MESSAGE-----"))) {
            QMessageBox box(QMessageBox::Warning, tr("Replace Encrypted File"),
                            tr("This file holds an encrypted message. Replace it with the decrypted text?"),
                            QMessageBox::Yes | QMessageBox::No, owner);
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes) {
                if (done)
                    done(false);
                return;
            }
        }
        writeEncoded(fileName, text, fileEncoding, done);
    });
}

void EditorSession::writeEncoded(const QString &fileName, const QString &text, const TextEncoding &encoding,
                                 const std::function<void(bool)> &done)
{
    // A long text is encoded and written on a worker; the editor stays as it is meanwhile.
    const bool now = text.size() <= TextSwap::SliceSize;
    swap->hold();
    runWork<Written>(
        this, now,
        [fileName, text, encoding, ownerOnly = holdsDecrypted] {
            Written written;
            // Characters the file's encoding has no code for would be saved as question marks.
            if (!encoding.canEncode(text)) {
                written.unencodable = true;
                return written;
            }
            // A decrypted text is saved as decrypted files are: readable by its owner only.
            written.ok = SafeFile::write(fileName, encoding.encode(text), &written.error, ownerOnly);
            return written;
        },
        [this, fileName, text, encoding, done](Written &written) {
            swap->release();
            if (written.unencodable) {
                const QMessageBox::StandardButton answer = PlainBox::question(
                    owner, tr("Save File"),
                    tr("The text holds characters that %1 cannot store.\nSave the file as UTF-8 instead?")
                        .arg(encodingName(encoding)),
                    QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
                if (answer == QMessageBox::Yes) {
                    writeEncoded(fileName, text, TextEncoding(), done);
                } else if (done) {
                    done(false);
                }
                return;
            }
            if (!written.ok) {
                PlainBox::warning(owner, tr("Save File"),
                                  tr("Cannot write file %1:\n%2.").arg(fileName, written.error));
                if (done)
                    done(false);
                return;
            }
            fileEncoding = encoding;
            setCurrentFile(fileName);
            emit statusMessage(tr("Saved '%1'").arg(fileName), 2000);
            if (done)
                done(true);
        });
}

void EditorSession::maybeSave(const std::function<void()> &proceed)
{
    if (!edit->document()->isModified()) {
        proceed();
        return;
    }
    const QMessageBox::StandardButton answer = PlainBox::warning(
        owner, tr("Unsaved Changes"), tr("The document has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        save([proceed](bool written) {
            if (written)
                proceed();
        });
    else if (answer == QMessageBox::Discard)
        proceed();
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
