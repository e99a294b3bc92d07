#include "filedrop.h"

#include "importreport.h"
#include "plainbox.h"
#include "safefile.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// A text larger than this goes to the file dialog, which streams it, instead of the editor.
constexpr qint64 MaxEditorFile = 64 * 1024 * 1024;
// Enough of the file to find the first armor header and to tell text from binary data.
constexpr qint64 Head = 64 * 1024;

QStringList localFiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

FileDrop::FileDrop(QWidget *target, std::function<void(const QStringList &)> onDrop)
    : QObject(target), handler(std::move(onDrop))
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool FileDrop::looksLikeText(const QByteArray &head)
{
    // A byte order mark says text even with zero bytes (UTF-16, UTF-32).
    if (head.startsWith("\xEF\xBB\xBF") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        return true;
    qsizetype controls = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return false;
        if (byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\f' && byte != 0x1b)
            ++controls;
    }
    return controls * 100 <= head.size();
}

bool FileDrop::startsEncryptedMessage(const QByteArray &head)
{
    // The first packet's tag, in the old or the new packet format: a public-key (1) or a
    // symmetric-key (3) encrypted session key starts an encrypted message.
    if (head.isEmpty() || !(head.at(0) & 0x80))
        return false;
    const char first = head.at(0);
    const int tag = (first & 0x40) ? (first & 0x3f) : ((first >> 2) & 0x0f);
    return tag == 1 || tag == 3;
}

bool FileDrop::holdsEncryptedMessage(const QString &path)
{
    QFile file;
    if (!SafeFile::openForReading(file, path, nullptr))
        return false;
    const QByteArray head = file.read(Head);
    if (startsEncryptedMessage(head))
        return true;
    const qsizetype armor = head.indexOf("-----BEGIN PGP MESSAGE-----");
    return armor >= 0 && (armor == 0 || head.at(armor - 1) == '\n');
}

FileDrop::Kind FileDrop::kindOf(const QString &path)
{
    QFile file;
    if (!SafeFile::openForReading(file, path, nullptr))
        return Unreadable;
    const QByteArray head = file.read(Head);
    if (!looksLikeText(head))
        return OtherFile;
    // The first armor header decides: a key block, or a message of some kind.
    const qsizetype armor = head.indexOf("-----BEGIN PGP ");
    if (armor >= 0 && (armor == 0 || head.at(armor - 1) == '\n')) {
        const QByteArray header = head.mid(armor + 15, 24);
        if (header.startsWith("PUBLIC KEY BLOCK-----") || header.startsWith("PRIVATE KEY BLOCK-----"))
            return KeyFile;
        return file.size() > MaxEditorFile ? OtherFile : MessageFile;
    }
    return file.size() > MaxEditorFile ? OtherFile : TextFile;
}

QByteArray FileDrop::readKeyFiles(const QStringList &paths, QWidget *parent)
{
    QByteArray keyData;
    QStringList left;
    for (const QString &path : paths) {
        // All files of one drop go to GnuPG at once: together they are held to what one file may hold.
        if (!left.isEmpty() || keyData.size() >= ImportReport::MaxKeyFileSize) {
            left.append(path);
            continue;
        }
        if (!keyData.isEmpty() && keyData.size() + QFileInfo(path).size() > ImportReport::MaxKeyFileSize) {
            left.append(path);
            continue;
        }
        QByteArray data;
        QString error;
        if (!SafeFile::read(path, &data, &error, ImportReport::MaxKeyFileSize)) {
            PlainBox::warning(parent, tr("Import Key"), tr("Cannot read file %1:\n%2.").arg(path, error));
            continue;
        }
        if (keyData.size() + data.size() > ImportReport::MaxKeyFileSize) {
            left.append(path);
            continue;
        }
        keyData += data;
        // Armored blocks follow each other on lines of their own; binary packets take no
        // line break between them.
        if (!data.isEmpty() && !(data.at(0) & 0x80))
            keyData += '\n';
    }
    if (!left.isEmpty()) {
        QStringList shown;
        for (const QString &path : std::as_const(left))
            shown.append(QDir::toNativeSeparators(path));
        QMessageBox box(QMessageBox::Warning, tr("Import Key"),
                        tr("The dropped files hold more than %1 MiB together, the most one import takes. These "
                           "files were not imported; drop them again in smaller groups:\n%2")
                            .arg(ImportReport::MaxKeyFileSize / (1024 * 1024))
                            .arg(shown.join(QLatin1Char('\n'))),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return keyData;
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // After the drop has ended: the handler may ask the user, and a question inside the
        // drop would hold the file manager's drag until it is answered.
        QMetaObject::invokeMethod(
            this, [this, paths] { handler(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

FileDrop::Sorted FileDrop::sort(const QStringList &paths, QWidget *parent)
{
    Sorted files;
    for (const QString &path : paths) {
        switch (kindOf(path)) {
        case KeyFile:
            files.keyFiles.append(path);
            break;
        case MessageFile:
        case TextFile:
            if (files.document.isEmpty() && files.otherFile.isEmpty())
                files.document = path;
            break;
        case OtherFile:
            if (files.document.isEmpty() && files.otherFile.isEmpty())
                files.otherFile = path;
            break;
        case Unreadable:
            PlainBox::warning(parent, tr("Open File"), tr("Cannot read file %1.").arg(path));
            break;
        }
    }
    return files;
}
