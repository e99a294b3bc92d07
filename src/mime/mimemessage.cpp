#include "mimemessage.h"

#include "htmltext.h"
#include "mimedecoder.h"
#include "mimeentity.h"

#include <QMimeDatabase>

namespace {

bool isDirectionControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isInlineText(const MimeEntity &entity, const QString &type)
{
    if (type != QLatin1String("text/plain") && type != QLatin1String("text/html"))
        return false;
    const QString disposition = entity.header().disposition();
    if (disposition == QLatin1String("attachment"))
        return false;
    // A named text part without a disposition is a file the sender attached.
    return disposition == QLatin1String("inline") || entity.header().fileName().isEmpty();
}

// The alternative a reader of plain text wants: the plain one, else one that holds more
// parts (multipart/related around HTML), else HTML.
const MimeEntity *chosenAlternative(const MimeEntity &alternative)
{
    const QList<MimeEntity> &options = alternative.children();
    for (const MimeEntity &option : options) {
        if (!option.isMultipart() && option.header().mimeType() == QLatin1String("text/plain") &&
            isInlineText(option, QStringLiteral("text/plain")))
            return &option;
    }
    for (const MimeEntity &option : options) {
        if (option.isMultipart())
            return &option;
    }
    for (const MimeEntity &option : options) {
        if (option.header().mimeType() == QLatin1String("text/html"))
            return &option;
    }
    return options.isEmpty() ? nullptr : &options.first();
}

// Fields of RFC 5322 and MIME that a mail program puts before a body (also as protected
// headers); a user's "Note: ..." line is none of them.
bool isMailField(const QByteArray &name)
{
    static const char *const known[] = {"mime-version", "subject",    "from",     "to",       "cc",
                                        "bcc",          "date",       "reply-to", "sender",   "message-id",
                                        "in-reply-to",  "references", "keywords", "comments", "received",
                                        "return-path",  "user-agent", "autocrypt"};
    if (name.startsWith("content-") || name.startsWith("x-") || name.startsWith("list-") || name.startsWith("resent-"))
        return true;
    for (const char *field : known) {
        if (name == field)
            return true;
    }
    return false;
}

// The signed content as the signature covers it: every line end CRLF.
QByteArray canonicalLines(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' && (i == 0 || text[i - 1] != '\r'))
            out.append('\r');
        out.append(c);
    }
    return out;
}

} // namespace

bool MimeMessage::isMime(QByteArrayView text)
{
    const qsizetype lf = text.indexOf('\n');
    QByteArrayView first = lf < 0 ? text : text.first(lf);
    if (first.endsWith('\r'))
        first.chop(1);
    if (!MimeHeader::isFieldLine(first))
        return false;
    qsizetype bodyStart = 0;
    const qsizetype end = MimeHeader::blockEnd(text, &bodyStart);
    // A header block ends in a blank line; a text of field lines only is the user's.
    if (end == text.size())
        return false;
    const MimeHeader header = MimeHeader::parse(text.first(end));
    if (header.fields().isEmpty())
        return false;
    if (header.fields().first().name == "content-type")
        return true;
    if (!header.contains("content-type") && !header.contains("mime-version"))
        return false;
    for (const MimeHeader::Field &field : header.fields()) {
        if (!isMailField(field.name))
            return false;
    }
    return true;
}

MimeMessage::MimeMessage(const QByteArray &message)
{
    const MimeEntity root = MimeEntity::parse(message);
    // A multipart without parts, or with a boundary too long to be one.
    if (root.header().mimeType().startsWith(QLatin1String("multipart/")) && root.children().isEmpty())
        return;
    split = true;
    readProtectedHeaders(root);
    walk(root);
}

void MimeMessage::readProtectedHeaders(const MimeEntity &entity)
{
    const MimeHeader &header = entity.header();
    if (header.parameter("content-type", "protected-headers").isEmpty()) {
        // Signed and then encrypted: the protected headers are those of the signed part.
        if (entity.header().mimeType() == QLatin1String("multipart/signed") && !entity.children().isEmpty())
            readProtectedHeaders(entity.children().first());
        return;
    }
    static const char *const names[][2] = {
        {"subject", "Subject"}, {"from", "From"}, {"to", "To"}, {"cc", "Cc"}, {"date", "Date"}};
    for (const auto &name : names) {
        if (header.contains(name[0])) {
            // A line to read, not a page.
            constexpr qsizetype MaxValue = 998;
            QString value = MimeDecoder::decodeWords(header.value(name[0]).left(4 * MaxValue));
            if (value.size() > MaxValue)
                value = value.left(MaxValue) + QChar(0x2026);
            headers.append({QLatin1String(name[1]), value});
        }
    }
}

void MimeMessage::walk(const MimeEntity &entity)
{
    if (!entity.isMultipart()) {
        leaf(entity);
        return;
    }
    // RFC 3156: the first part is what was signed, the second its signature, which is no file
    // of the message. A signature of another kind (S/MIME) stays a file.
    if (entity.header().mimeType() == QLatin1String("multipart/signed") && entity.children().size() == 2 &&
        entity.children().at(1).header().mimeType() == QLatin1String("application/pgp-signature")) {
        const MimeEntity &content = entity.children().first();
        if (signatures.size() < MaxSignedParts)
            signatures.append({canonicalLines(content.raw()), entity.children().at(1).sentBytes()});
        else
            ++signaturesLeftOut;
        walk(content);
        return;
    }
    if (entity.header().mimeType() == QLatin1String("multipart/alternative")) {
        if (const MimeEntity *chosen = chosenAlternative(entity))
            walk(*chosen);
        return;
    }
    for (const MimeEntity &child : entity.children())
        walk(child);
}

void MimeMessage::leaf(const MimeEntity &entity)
{
    ++leaves;
    const QString type = entity.header().mimeType();
    // The copy of the protected headers for programs that do not read them.
    if (type == QLatin1String("text/rfc822-headers") &&
        !entity.header().parameter("content-type", "protected-headers").isEmpty())
        return;
    if (isInlineText(entity, type) && appendText(entity, type == QLatin1String("text/html")))
        return;
    files.append(attachmentOf(entity, leaves));
}

bool MimeMessage::appendText(const MimeEntity &entity, bool html)
{
    const QString charset = entity.header().charset();
    bool known = true;
    QString text = MimeDecoder::decodeText(entity.decodedBody(), charset, &known);
    // The editor would end the text at a zero character, and what follows would be lost
    // unseen: the part is a file, whole.
    if (text.contains(QChar(0))) {
        ++zeroByteTexts;
        return false;
    }
    if (!known && !unknown.contains(charset, Qt::CaseInsensitive))
        unknown.append(charset);
    // A base64 text in the mail form still has CRLF line ends; the editor's are LF.
    if (text.contains(QLatin1Char('\r')))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    messageText += html ? HtmlText::toPlainText(text) : text;
    return true;
}

MimeAttachment MimeMessage::attachmentOf(const MimeEntity &part, int number)
{
    MimeAttachment file;
    file.type = part.header().mimeType();
    file.name = safeFileName(part.header().fileName());
    if (file.name.isEmpty())
        file.name = nameForType(file.type, number);
    file.data = part.sentBytes();
    return file;
}

QString MimeMessage::safeFileName(const QString &name)
{
    const qsizetype separator = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString plain = name.mid(separator + 1);
    QString result;
    result.reserve(plain.size());
    for (const char32_t c : plain.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control || isDirectionControl(c))
            continue;
        result.append(QString::fromUcs4(&c, 1));
    }
    // Leading dots would hide the file, and they also take "." and ".." away.
    qsizetype dots = 0;
    while (dots < result.size() && result.at(dots) == QLatin1Char('.'))
        ++dots;
    return fitName(result.mid(dots));
}

QString MimeMessage::fitName(const QString &name)
{
    // File systems take 255 bytes of a name; a longer one could never be saved. The end of
    // the name is cut, the suffix kept when it is short.
    constexpr qsizetype MaxBytes = 255;
    if (name.size() * 3 <= MaxBytes || name.toUtf8().size() <= MaxBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    const qsizetype room = MaxBytes - suffix.toUtf8().size();
    const QList<uint> characters = name.left(name.size() - suffix.size()).toUcs4();
    QString base;
    qsizetype used = 0;
    for (const uint c : characters) {
        const qsizetype bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (used + bytes > room)
            break;
        used += bytes;
        const char32_t ch = c;
        base += QString::fromUcs4(&ch, 1);
    }
    return base + suffix;
}

QString MimeMessage::nameForType(const QString &type, int number)
{
    static const struct
    {
        const char *type;
        const char *suffix;
    } known[] = {{"text/plain", "txt"},
                 {"text/html", "html"},
                 {"message/rfc822", "eml"},
                 {"application/pgp-keys", "asc"},
                 {"application/pgp-signature", "asc"},
                 {"application/octet-stream", "bin"}};
    QString suffix;
    for (const auto &entry : known) {
        if (type == QLatin1String(entry.type))
            suffix = QLatin1String(entry.suffix);
    }
    if (suffix.isEmpty() && !type.isEmpty()) {
        static const QMimeDatabase database;
        suffix = database.mimeTypeForName(type).preferredSuffix();
    }
    if (suffix.isEmpty())
        suffix = QStringLiteral("bin");
    return QStringLiteral("attachment-%1.%2").arg(number).arg(suffix);
}
