/*
 * Words keys, user ids and dates for display, keeping no state between calls. unusable() alone
 * decides whether a key can take a message; unusableReason() and validity() put its answer into
 * words, so the two cannot disagree. Dates are written by date() in the pattern that dateFormat()
 * derives from the default locale at each call.
 */
#include "keytext.h"

#include "key.h"
#include "visibletext.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>

QString KeyText::userId(const QString &name, const QString &email)
{
    const QString shownName = Core::visibleText(name);
    const QString shownEmail = Core::visibleText(email);
    if (shownEmail.isEmpty())
        return shownName;
    if (shownName.isEmpty())
        return QStringLiteral("<%1>").arg(shownEmail);
    // Both texts go in with one arg() call, so a "%2" inside a name stays as it is; a second call
    // would replace it.
    return tr("%1 <%2>").arg(shownName, shownEmail);
}

QString KeyText::nameAndId(const Core::Key &key)
{
    // A line break inside a name would start a line that looks like another key.
    const QString name = Core::visibleText(key.name());
    const QString email = Core::visibleText(key.email());
    return email.isEmpty() ? tr("%1 (%2)").arg(name, key.keyId()) : tr("%1 <%2> (%3)").arg(name, email, key.keyId());
}

namespace {

// Why a key cannot take a message, in the order the lists name it.
enum class Unusable { No, Revoked, Expired, Disabled, Invalid, NoEncryptionSubkey };

// The first test that fits decides: a key both revoked and expired counts as revoked. A missing
// encryption subkey is named only when nothing else rules the key out.
Unusable unusable(const Core::Key &key)
{
    if (key.isRevoked())
        return Unusable::Revoked;
    if (key.isExpired())
        return Unusable::Expired;
    if (key.isDisabled())
        return Unusable::Disabled;
    if (key.isInvalid())
        return Unusable::Invalid;
    if (!key.canEncrypt())
        return Unusable::NoEncryptionSubkey;
    return Unusable::No;
}

} // namespace

QString KeyText::unusableReason(const Core::Key &key)
{
    switch (unusable(key)) {
    case Unusable::Revoked:
        return tr("This key has been revoked.");
    case Unusable::Expired:
        return tr("This key has expired.");
    case Unusable::Disabled:
        return tr("This key has been disabled.");
    case Unusable::Invalid:
        return tr("This key is invalid.");
    case Unusable::NoEncryptionSubkey:
        return tr("This key has no usable encryption subkey.");
    case Unusable::No:
        break;
    }
    return QString();
}

QString KeyText::validity(const Core::Key &key)
{
    switch (unusable(key)) {
    case Unusable::Revoked:
        return tr("revoked");
    case Unusable::Expired:
        return tr("expired");
    case Unusable::Disabled:
        return tr("disabled");
    case Unusable::Invalid:
        return tr("invalid");
    case Unusable::NoEncryptionSubkey:
        return tr("cannot encrypt");
    case Unusable::No:
        break;
    }
    return tr("valid");
}

bool KeyText::expiresSoon(const Core::Key &key)
{
    // No valid date means that the key never expires. One that has expired already is not "soon"
    // either.
    const QDateTime expires = key.expires();
    if (!expires.isValid() || key.isExpired())
        return false;
    // daysTo() counts midnights, not spans of 24 hours: 30 of them still count as soon, 31 do not.
    return QDateTime::currentDateTime().daysTo(expires) <= ExpiringDays;
}

namespace {

// What joins a weekday to the date; a full stop stays, it may belong to a day or year.
bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0x3001);
}

} // namespace

QString KeyText::dateFormat()
{
    // Qt has no medium format, and the short one is numeric and ambiguous ("12/21/28").
    const QString longFormat = QLocale().dateFormat(QLocale::LongFormat);
    QString format;
    qsizetype weekday = -1;
    qsizetype weekdayLength = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < longFormat.size();) {
        const QChar c = longFormat.at(i);
        // Quoted text is literal: its letters are copied one at a time, so that a "d" or "M" in it
        // is not taken for a field. A doubled quote flips the state twice and leaves it unchanged.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            format += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && i + run < longFormat.size() && longFormat.at(i + run) == c)
            ++run;
        // Three or more "d" are the weekday, fewer the day of the month. The position is kept in
        // terms of `format`, since a shortened month before it shifts it against `longFormat`.
        if (!quoted && c == QLatin1Char('d') && run >= 3) {
            weekday = format.size();
            weekdayLength = run;
            format += QString(run, c);
        } else if (!quoted && c == QLatin1Char('M') && run >= 4) {
            format += QStringLiteral("MMM");
        } else {
            format += longFormat.mid(i, run);
        }
        i += run;
    }
    if (weekday >= 0) {
        // The weekday goes with the separator that joins it to the date, not with a word.
        qsizetype from = weekday;
        qsizetype to = weekday + weekdayLength;
        // "dddd, MMMM d, yyyy" has become "dddd, MMM d, yyyy" here: the cut starts at 0 and grows
        // from 4 to 6 characters, leaving "MMM d, yyyy". In "d MMM yyyy, dddd" the weekday is at
        // 12 and the cut moves back to 10, leaving "d MMM yyyy".
        if (weekday == 0) {
            while (to < format.size() && isSeparator(format.at(to)))
                ++to;
        } else {
            while (from > 0 && isSeparator(format.at(from - 1)))
                --from;
        }
        format.remove(from, to - from);
    }
    return format.trimmed();
}

QString KeyText::date(const QDate &day)
{
    return QLocale().toString(day, dateFormat());
}

QString KeyText::date(const QDateTime &time)
{
    // The calendar day depends on the time zone: 23:30 UTC is already the next day at UTC+1.
    return date(time.toLocalTime().date());
}

QString KeyText::dateTime(const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    return tr("%1, %2", "date, time of day")
        .arg(date(local.date()), QLocale().toString(local.time(), QLocale::ShortFormat));
}

// An expired key gets its bare date, as expiresSoon() is false for it.
QString KeyText::expiry(const Core::Key &key)
{
    if (!key.expires().isValid())
        return tr("never");
    if (expiresSoon(key))
        return tr("%1 (soon)").arg(date(key.expires()));
    return date(key.expires());
}

QString KeyText::details(const Core::Key &key)
{
    QStringList lines;
    for (const Core::UserId &uid : key.userIds())
        lines << Core::visibleText(uid.text);
    lines << tr("Key ID: %1").arg(key.keyId());
    // The reason wins over the expiry notice: a revoked key that expires next week is only called
    // revoked. An empty line sets off either.
    const QString reason = unusableReason(key);
    if (!reason.isEmpty())
        lines << QString() << reason;
    else if (expiresSoon(key))
        lines << QString() << tr("This key expires on %1.").arg(date(key.expires()));
    return lines.join(QLatin1Char('\n'));
}

bool KeyText::isCertified(const Core::Key &key)
{
    if (key.isNull() || key.isRevoked())
        return false;
    const QList<Core::UserId> uids = key.userIds();
    return std::any_of(uids.begin(), uids.end(), [](const Core::UserId &uid) {
        // One such user id is enough. The comparison relies on the order of the enumerators in
        // Core::Validity.
        return !uid.revoked && !uid.invalid && uid.validity >= Core::Validity::Marginal;
    });
}
