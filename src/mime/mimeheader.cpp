/*
 * Turns a raw header block into unfolded fields and reads structured values out of them on
 * request. blockEnd finds where the block stops and parse builds the fields; the getters look a
 * field up with value, then use mainValue for the text before the parameters or parameters for the
 * rest. That last step has two passes: rawParameters cuts at semicolons and takes quotes away,
 * then the RFC 2231 sections of each name are joined. Nothing is cached, so a getter scans its
 * field anew. Field names are stored in lower case and compared exactly, so callers must ask in
 * lower case.
 */
#include "mimeheader.h"

#include "mimedecoder.h"

#include <QHash>
#include <QMap>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The result is a view into the same bytes, so it is valid only as long as they are; text of
// blanks alone gives an empty view.
QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QByteArray lower(QByteArrayView text)
{
    return QByteArray(text.data(), text.size()).toLower();
}

// A line of the block without its line end.
QByteArrayView lineAt(QByteArrayView text, qsizetype start, qsizetype *next)
{
    // Without a line feed the line runs to the end and next becomes the text size, which ends the
    // callers' loops.
    const qsizetype lf = text.indexOf('\n', start);
    const qsizetype end = lf < 0 ? text.size() : lf;
    *next = lf < 0 ? text.size() : lf + 1;
    QByteArrayView line = text.sliced(start, end - start);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

struct RawParameter
{
    QByteArray name;
    QByteArray value;
};

// First pass over a structured value: names in lower case, values unquoted, but sections and
// percent escapes still untouched. Scanning starts at the first semicolon, so the main value is
// never taken for a parameter, and a value without a semicolon gives an empty list.
QList<RawParameter> rawParameters(QByteArrayView value)
{
    QList<RawParameter> out;
    const qsizetype n = value.size();
    qsizetype i = value.indexOf(';');
    if (i < 0)
        return out;
    while (i < n) {
        while (i < n && (isBlank(value[i]) || value[i] == ';'))
            ++i;
        if (i >= n)
            break;
        const qsizetype nameStart = i;
        while (i < n && value[i] != '=' && value[i] != ';')
            ++i;
        RawParameter parameter;
        // A name without "=" is kept with an empty value.
        parameter.name = lower(trimmed(value.sliced(nameStart, i - nameStart)));
        if (i < n && value[i] == '=') {
            ++i;
            while (i < n && isBlank(value[i]))
                ++i;
            if (i < n && value[i] == '"') {
                // A quoted string: ";" and "=" are text in it. Only \" and \\ are escapes;
                // any other backslash stays, so a Windows path keeps its separators.
                ++i;
                while (i < n && value[i] != '"') {
                    // Skipping the backslash lets the append below take the character after it, so
                    // an escaped quote does not end the loop. A quoted string that is never closed
                    // runs to the end of the value.
                    if (value[i] == '\\' && i + 1 < n && (value[i + 1] == '"' || value[i + 1] == '\\'))
                        ++i;
                    parameter.value.append(value[i]);
                    ++i;
                }
                // Text between the closing quote and the next semicolon is dropped.
                while (i < n && value[i] != ';')
                    ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < n && value[i] != ';')
                    ++i;
                parameter.value = trimmed(value.sliced(valueStart, i - valueStart)).toByteArray();
            }
        }
        if (!parameter.name.isEmpty())
            out.append(parameter);
    }
    return out;
}

} // namespace

// Builds the fields in two steps: lines are joined first and values cleaned afterwards, because a
// folded value is complete only when the next field begins or the block ends. Names and values are
// copied, so the header does not depend on the block staying alive.
MimeHeader MimeHeader::parse(QByteArrayView block)
{
    MimeHeader header;
    qsizetype pos = 0;
    bool inField = false;
    while (pos < block.size()) {
        qsizetype next = 0;
        const QByteArrayView line = lineAt(block, pos, &next);
        pos = next;
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            // Unfolding takes the line break away and keeps the white space after it.
            if (inField)
                header.headerFields.last().value.append(line.data(), line.size());
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        const QByteArrayView name = colon < 0 ? QByteArrayView() : trimmed(line.first(colon));
        // After a line that is no field, its continuation lines are skipped too; otherwise they
        // would be added to the field before it.
        inField = !name.isEmpty();
        if (!inField)
            continue;
        header.headerFields.append(Field{lower(name), line.sliced(colon + 1).toByteArray()});
    }
    for (Field &field : header.headerFields) {
        // A zero byte ends the value: what follows would be cut by any C string further on.
        const qsizetype nul = field.value.indexOf('\0');
        if (nul >= 0)
            field.value.truncate(nul);
        // Trimming comes after the cut, so blanks that stood before the zero byte go as well.
        field.value = trimmed(field.value).toByteArray();
    }
    return header;
}

// A line holding only CR LF counts as blank because lineAt removes both. Text that starts with a
// blank line gives 0, an empty header, with the body right after that line.
qsizetype MimeHeader::blockEnd(QByteArrayView text, qsizetype *bodyStart)
{
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype next = 0;
        const QByteArrayView line = lineAt(text, pos, &next);
        if (line.isEmpty() && next > pos) {
            *bodyStart = next;
            return pos;
        }
        pos = next;
    }
    *bodyStart = text.size();
    return text.size();
}

bool MimeHeader::isFieldLine(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative, and so
    // below the space, or above "~".
    for (char c : line.first(colon)) {
        if (c <= ' ' || c > '~')
            return false;
    }
    return true;
}

bool MimeHeader::contains(QByteArrayView name) const
{
    for (const Field &field : headerFields) {
        if (field.name == name)
            return true;
    }
    return false;
}

// The first field of a name wins and later duplicates are ignored. A missing field and an empty
// one both give an empty result; contains tells them apart.
QByteArray MimeHeader::value(QByteArrayView name) const
{
    for (const Field &field : headerFields) {
        if (field.name == name)
            return field.value;
    }
    return QByteArray();
}

QByteArray MimeHeader::mainValue(QByteArrayView value)
{
    const qsizetype semicolon = value.indexOf(';');
    QByteArrayView main = semicolon < 0 ? value : value.first(semicolon);
    // A comment after the value, as in "7bit (plain text)".
    const qsizetype comment = main.indexOf('(');
    if (comment >= 0)
        main = main.first(comment);
    return lower(trimmed(main));
}

// Second pass: groups the raw parameters by base name, then joins each group. For
// name*0*=utf-8''a%20 and name*1=b.txt, both land in the group "name" as sections 0 and 1; the
// result has charset "utf-8" and bytes "a b.txt".
QList<MimeHeader::Parameter> MimeHeader::parameters(QByteArrayView value)
{
    // RFC 2231: name*=charset'language'%XX..., name*0=..., name*1*=%XX...; the sections of one
    // name are joined in number order, the extended ones percent-decoded.
    struct Section
    {
        QByteArray bytes;
        bool encoded = false;
    };
    // What was seen of one name. The map keeps sections sorted by number, so they may arrive in
    // any order, and section 10 follows section 2.
    struct Group
    {
        QByteArray name;
        QByteArray plain;
        bool hasPlain = false;
        QMap<int, Section> sections;
    };
    QList<Group> groups;
    QHash<QByteArray, qsizetype> index;
    for (const RawParameter &raw : rawParameters(value)) {
        QByteArray name = raw.name;
        const bool encoded = name.endsWith('*');
        if (encoded)
            name.chop(1);
        int section = -1;
        const qsizetype star = name.indexOf('*');
        if (star > 0) {
            bool ok = false;
            // If the text after the asterisk is no number, the section stays -1 and the asterisk
            // remains part of the name.
            const int number = name.mid(star + 1).toInt(&ok);
            if (ok && number >= 0) {
                section = number;
                name.truncate(star);
            }
        }
        if (name.isEmpty())
            continue;
        // The form name*=... has no number and is treated as section 0.
        if (encoded && section < 0)
            section = 0;
        auto found = index.constFind(name);
        qsizetype at = 0;
        if (found == index.constEnd()) {
            at = groups.size();
            index.insert(name, at);
            groups.append(Group{name, QByteArray(), false, {}});
        } else {
            at = found.value();
        }
        // Taken only after the append above, which may move the list's elements and would leave an
        // earlier reference dangling.
        Group &group = groups[at];
        if (section < 0) {
            if (!group.hasPlain) {
                group.plain = raw.value;
                group.hasPlain = true;
            }
        } else if (!group.sections.contains(section)) {
            // The first of two sections with the same number is kept, as with plain values.
            group.sections.insert(section, Section{raw.value, encoded});
        }
    }

    QList<Parameter> out;
    out.reserve(groups.size());
    for (const Group &group : groups) {
        Parameter parameter;
        parameter.name = group.name;
        // The plain value counts only when there are no sections; with both name= and name*=
        // present, the extended one is used.
        if (group.sections.isEmpty()) {
            parameter.bytes = group.plain;
            out.append(parameter);
            continue;
        }
        bool first = true;
        for (auto it = group.sections.cbegin(); it != group.sections.cend(); ++it) {
            QByteArrayView bytes = it->bytes;
            if (it->encoded) {
                if (first) {
                    const qsizetype quote = bytes.indexOf('\'');
                    const qsizetype second = quote < 0 ? -1 : bytes.indexOf('\'', quote + 1);
                    // Only the first section carries the prefix: utf-8'en'x gives charset "utf-8"
                    // and bytes "x", the language being dropped. Without two quotes the bytes stay
                    // whole and the charset empty.
                    if (second >= 0) {
                        parameter.charset = QString::fromLatin1(bytes.first(quote));
                        bytes = bytes.sliced(second + 1);
                    }
                    parameter.extended = true;
                }
                parameter.bytes += MimeDecoder::percentDecode(bytes);
            } else {
                parameter.bytes += bytes;
            }
            first = false;
        }
        out.append(parameter);
    }
    return out;
}

// Extended values are decoded by their own character set and not searched for encoded words; only
// the others go through decodeWords.
QString MimeHeader::parameterText(const Parameter &parameter)
{
    if (parameter.extended)
        return parameter.charset.isEmpty() ? MimeDecoder::headerBytes(parameter.bytes)
                                           : MimeDecoder::decodeText(parameter.bytes, parameter.charset);
    return MimeDecoder::decodeWords(parameter.bytes);
}

QString MimeHeader::parameter(QByteArrayView field, QByteArrayView name) const
{
    for (const Parameter &p : parameters(value(field))) {
        if (p.name == name)
            return parameterText(p);
    }
    return QString();
}

QString MimeHeader::mimeType() const
{
    return QString::fromLatin1(mainValue(value("content-type")));
}

QString MimeHeader::transferEncoding() const
{
    return QString::fromLatin1(mainValue(value("content-transfer-encoding")));
}

QString MimeHeader::disposition() const
{
    return QString::fromLatin1(mainValue(value("content-disposition")));
}

QString MimeHeader::charset() const
{
    // Trimmed again because blanks inside a quoted value survive the parameter parsing.
    return parameter("content-type", "charset").trimmed();
}

// Gives bytes, not decoded text, since the boundary is matched against the raw message.
QByteArray MimeHeader::boundary() const
{
    for (const Parameter &p : parameters(value("content-type"))) {
        if (p.name == "boundary")
            return p.bytes;
    }
    return QByteArray();
}

QString MimeHeader::fileName() const
{
    const QString fromDisposition = parameter("content-disposition", "filename");
    // An empty filename is treated like a missing one, so the Content-Type name still gets its
    // turn.
    if (!fromDisposition.isEmpty())
        return fromDisposition;
    return parameter("content-type", "name");
}
