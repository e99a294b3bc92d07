#include "clearsigned.h"

#include <QList>
#include <QRegularExpression>

namespace Core {

namespace {

struct Line
{
    qsizetype from; // in the text
    qsizetype to;   // before its line end
    QString text;   // without trailing blanks
};

QString withoutTrailingBlanks(QStringView line)
{
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == QLatin1Char(' ') || line[end - 1] == QLatin1Char('\t') ||
                       line[end - 1] == QLatin1Char('\r')))
        --end;
    return line.first(end).toString();
}

QList<Line> splitLines(const QString &text)
{
    QList<Line> lines;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        lines.append(Line{from, end, withoutTrailingBlanks(QStringView(text).mid(from, end - from))});
        from = end + 1;
    }
    return lines;
}

// GnuPG ignores trailing blanks of the signed lines and ends its output with a line end.
QString normalised(const QString &content)
{
    QStringList lines;
    for (const Line &line : splitLines(content))
        lines.append(line.text);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

} // namespace

SignedLayout locateSigned(const QString &text, const QString &signedContent)
{
    static const QString begin = QStringLiteral("-----BEGIN PGP SIGNED MESSAGE-----");
    static const QString signatureBegin = QStringLiteral("-----BEGIN PGP SIGNATURE-----");
    static const QString signatureEnd = QStringLiteral("-----END PGP SIGNATURE-----");
    static const QRegularExpression header(QStringLiteral("^[A-Za-z][A-Za-z0-9-]*: "));
    static const QRegularExpression radix64(QStringLiteral("^=?[A-Za-z0-9+/]*={0,2}$"));

    const QString wanted = normalised(signedContent);
    const QList<Line> lines = splitLines(text);
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (lines[i].text != begin)
            continue;
        SignedLayout layout;
        qsizetype j = i + 1;
        bool dashEscaped = true;
        // The cleartext's headers: only the hash names are checked by GnuPG.
        for (; j < n && !lines[j].text.isEmpty(); ++j) {
            if (lines[j].text.startsWith(QLatin1String("NotDashEscaped:")))
                dashEscaped = false;
            if (!lines[j].text.startsWith(QLatin1String("Hash: ")))
                layout.unsignedLines.append(lines[j].text);
        }
        const qsizetype contentStart = j + 1;
        qsizetype k = contentStart;
        while (k < n && lines[k].text != signatureBegin)
            ++k;
        if (k >= n)
            continue;
        QStringList content;
        for (qsizetype c = contentStart; c < k; ++c) {
            const QString &line = lines[c].text;
            content.append(dashEscaped && line.startsWith(QLatin1String("- ")) ? line.mid(2) : line);
        }
        qsizetype m = k + 1;
        for (; m < n && header.match(lines[m].text).hasMatch(); ++m)
            layout.unsignedLines.append(lines[m].text);
        for (; m < n && lines[m].text != signatureEnd; ++m) {
            if (!radix64.match(lines[m].text).hasMatch())
                layout.unsignedLines.append(lines[m].text);
        }
        if (m >= n || normalised(content.join(QLatin1Char('\n'))) != wanted)
            continue;
        layout.located = true;
        if (contentStart < k) {
            layout.contentFrom = lines[contentStart].from;
            layout.contentTo = lines[k - 1].to;
        } else {
            layout.contentFrom = layout.contentTo = lines[k].from;
        }
        const qsizetype blockFrom = lines[i].from;
        const qsizetype blockTo = lines[m].to;
        layout.textOutside = !isBlank(QStringView(text).first(blockFrom)) || !isBlank(QStringView(text).mid(blockTo));
        return layout;
    }
    return SignedLayout();
}

} // namespace Core
