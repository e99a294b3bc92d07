#pragma once

#include <QCoreApplication>
#include <QString>

class QDate;
class QDateTime;

namespace Core {
class Key;
}

// Where keys become words, for every list, box, bar and prompt of the program: user ids with
// their hidden characters made visible, key ids, dates, and whether a key can take a message
// and why not.
class KeyText
{
    Q_DECLARE_TR_FUNCTIONS(KeyText)

public:
    // A key that expires within this many days is marked in the lists.
    static constexpr int ExpiringDays = 30;

    // "Name <mail>", "Name" or "<mail>", hidden characters made visible; empty for neither.
    static QString userId(const QString &name, const QString &email);
    // "Name <mail> (KEY ID)" on one line, or "Name (KEY ID)" for a key without a mail address.
    static QString nameAndId(const Core::Key &key);

    // Why the key cannot take a message, or an empty text.
    static QString unusableReason(const Core::Key &key);
    // One word for what the key is good for: "valid", "expired", "cannot encrypt" ...
    static QString validity(const Core::Key &key);
    static bool expiresSoon(const Core::Key &key);
    // The expiry date as a list shows it: "never", the date, "(soon)" when it is near.
    static QString expiry(const Core::Key &key);
    // Every user id, the key id and why the key cannot be used (or that it expires soon), one
    // per line.
    static QString details(const Core::Key &key);
    // A user id of the key that is not revoked is marginally valid or better in GnuPG's trust
    // model: a certification says whose key it is (a signature bar's "certified").
    static bool isCertified(const Core::Key &key);

    // The one date format of every list, box, bar and field: the interface language's medium
    // date, its long format with the month abbreviated and no weekday ("Dec 21, 2028",
    // "21. Dez. 2028", "21 дек. 2028 г."). Start-up makes that language the default locale.
    static QString dateFormat();
    static QString date(const QDate &day);
    // The local date of a point in time.
    static QString date(const QDateTime &time);
    // The local date and the time of day, for when something happened.
    static QString dateTime(const QDateTime &time);
};
