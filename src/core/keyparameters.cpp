#include "keyparameters.h"

#include "visibletext.h"

#include <QRegularExpression>

namespace Core {

namespace {

// GnuPG reads the parameter block line by line: a line break or NUL inside an entry would
// start a parameter line of its own, and GnuPG answers a passphrase question with one line.
bool breaksLines(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

// GnuPG trims the values of the parameter block: an entry that begins or ends with white
// space would make a user id other than the one typed.
bool padded(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// Brackets would make GnuPG read the user id "Name (comment) <mail>" differently, and a tag
// could close the block GPGME hands to GnuPG.
bool hasUserIdBrackets(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            return true;
    }
    return false;
}

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression address(
        QStringLiteral("^[^\\s@<>()\\[\\],;:\"]+@[^\\s@<>()\\[\\],;:\".]+(\\.[^\\s@<>()\\[\\],;:\".]+)+$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return address.match(text).hasMatch();
}

} // namespace

KeyParameters::Problems KeyParameters::problems() const
{
    Problems found;
    // GnuPG takes a name of one character; the user id needs one.
    if (name.isEmpty())
        found |= NoName;
    if (breaksLines(name) || breaksLines(email) || breaksLines(comment))
        found |= LineBreak;
    // Control characters and the bidirectional controls have no place in a new user id: every
    // view would show them escaped.
    if (hasHiddenCharacters(name) || hasHiddenCharacters(email) || hasHiddenCharacters(comment))
        found |= ControlCharacter;
    if (padded(name) || padded(email) || padded(comment))
        found |= Padded;
    if (hasUserIdBrackets(name) || hasUserIdBrackets(comment))
        found |= Bracket;
    if (!email.isEmpty() && !breaksLines(email) && !looksLikeAddress(email))
        found |= BadAddress;
    return found;
}

KeyParameters::Problems KeyParameters::passphraseProblems(const QString &passphrase, const QString &repeat)
{
    Problems found;
    if (breaksLines(passphrase))
        found |= LineBreak;
    if (passphrase != repeat)
        found |= PassphraseMismatch;
    return found;
}

QString KeyParameters::describe(Problems problems)
{
    QString text;
    if (problems & NoName)
        text.append(tr("  Name must not be empty.  \n"));
    // A line break is a control character too: it is named once.
    if (problems & LineBreak)
        text.append(tr("  Name, E-Mail Address, Comment and Password must not contain line breaks.  \n"));
    else if (problems & ControlCharacter)
        text.append(tr("  Name, E-Mail Address and Comment must not contain control characters.  \n"));
    if (problems & Padded)
        text.append(tr("  Name, E-Mail Address and Comment must not begin or end with a space.  \n"));
    if (problems & Bracket)
        text.append(tr("  Name and Comment must not contain the characters < > ( ).  \n"));
    if (problems & BadAddress)
        text.append(tr("  The e-mail address must look like name@example.org.  \n"));
    if (problems & PassphraseMismatch)
        text.append(tr("  Password and Repeat don't match.  "));
    return text;
}

int KeyParameters::roundedKeySize(int size)
{
    return size % KeySizeGranule == 0 ? size : (size / KeySizeGranule + 1) * KeySizeGranule;
}

QString KeyParameters::userId() const
{
    QString uid = name;
    if (!comment.isEmpty())
        uid += QStringLiteral(" (") + comment + QLatin1Char(')');
    if (!email.isEmpty())
        uid += QStringLiteral(" <") + email + QLatin1Char('>');
    return uid;
}

QString KeyParameters::block() const
{
    if (problems() != NoProblem)
        return QString();
    const int size = roundedKeySize(qBound(MinKeySize, keySize, MaxKeySize));
    QString block = QStringLiteral("<GnupgKeyParms format=\"internal\">\n");
    switch (algorithm) {
    case Curve25519:
        block += QStringLiteral("Key-Type: EDDSA\nKey-Curve: ed25519\nKey-Usage: sign\n"
                                "Subkey-Type: ECDH\nSubkey-Curve: cv25519\nSubkey-Usage: encrypt\n");
        break;
    case Rsa:
        block += QStringLiteral("Key-Type: RSA\nKey-Length: %1\nKey-Usage: sign\n"
                                "Subkey-Type: RSA\nSubkey-Length: %1\nSubkey-Usage: encrypt\n")
                     .arg(size);
        break;
    case DsaElGamal:
        block += QStringLiteral("Key-Type: DSA\nKey-Length: %1\nKey-Usage: sign\n"
                                "Subkey-Type: ELG-E\nSubkey-Length: %2\nSubkey-Usage: encrypt\n")
                     .arg(qMin(size, MaxDsaSize))
                     .arg(size);
        break;
    }
    block += QStringLiteral("Name-Real: ") + name + QLatin1Char('\n');
    if (!comment.isEmpty())
        block += QStringLiteral("Name-Comment: ") + comment + QLatin1Char('\n');
    if (!email.isEmpty())
        block += QStringLiteral("Name-Email: ") + email + QLatin1Char('\n');
    // QDate's format strings always give ASCII digits, which is what GnuPG parses.
    block += QStringLiteral("Expire-Date: ") +
             (expires.isValid() ? expires.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("0")) +
             QLatin1Char('\n');
    if (!passphraseProtected)
        block += QStringLiteral("%no-protection\n");
    block += QStringLiteral("</GnupgKeyParms>");
    return block;
}

} // namespace Core
