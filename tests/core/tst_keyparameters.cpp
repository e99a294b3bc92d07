/*
 * Feeds rows of key settings to KeyParameters and compares the error text and the GnuPG parameter
 * block it gives back with literal strings. Qt Test calls each _data function first and then runs
 * its test once per row, fetching the values by column name, so the names and types in both
 * functions must agree. A row of validateAndBlock() expects either an error text or a block, not
 * both. Where a row has several errors, their messages are joined in a fixed order, so a changed
 * order in the class fails here too.
 */
#include "keyparameters.h"

#include <QtTest>

using Core::KeyParameters;

// addColumn() and QFETCH pass the enum through Qt's meta-type system, which has to know it. The
// macro specializes a Qt template and must stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(KeyParameters::Algorithm)

namespace {

// The part of the block that comes before the user id in the curve 25519 rows. It ends in a line
// break, so a row can append its Name-Real line directly.
const QString Curve = QStringLiteral("<GnupgKeyParms format=\"internal\">\nKey-Type: EDDSA\nKey-Curve: ed25519\n"
                                     "Key-Usage: sign\nSubkey-Type: ECDH\nSubkey-Curve: cv25519\n"
                                     "Subkey-Usage: encrypt\n");
// Compared literally, with the two spaces on either side. This message and the next five end in a
// line break, so that several can be joined, one per line.
const QString NameMessage = QStringLiteral("  Name must not be empty.  \n");
const QString LineMessage =
    QStringLiteral("  Name, E-Mail Address, Comment and Password must not contain line breaks.  \n");
const QString ControlMessage =
    QStringLiteral("  Name, E-Mail Address and Comment must not contain control characters.  \n");
const QString PaddedMessage =
    QStringLiteral("  Name, E-Mail Address and Comment must not begin or end with a space.  \n");
const QString BracketMessage = QStringLiteral("  Name and Comment must not contain the characters < > ( ).  \n");
const QString AddressMessage = QStringLiteral("  The e-mail address must look like name@example.org.  \n");
// No line break at the end: this one comes last, as the row "line break, differ" shows.
const QString PasswordMessage = QStringLiteral("  Password and Repeat don't match.  ");

} // namespace

// The parameters of a new key pair, checked and turned into GnuPG's block without a dialog.
class TestKeyParameters : public QObject
{
    Q_OBJECT

private slots:
    void validateAndBlock_data();
    void validateAndBlock();
    void passphrase_data();
    void passphrase();
};

void TestKeyParameters::validateAndBlock_data()
{
    // The values streamed into a row are matched to these columns by position, so a new column
    // needs a value at the same place in every row, including those made by refused().
    QTest::addColumn<KeyParameters::Algorithm>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QDate>("expires"); // null: never
    QTest::addColumn<bool>("protect");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("block"); // empty: none is made

    const QDate date(2031, 7, 4);
    // The curve rows carry a size as well, but their expected block has no Key-Length line: the
    // size must not leak into it.
    const int size = KeyParameters::DefaultKeySize;
    // Pins the order of the user id lines, name, comment, e-mail, and the date as year-month-day.
    // The accented letter must arrive in the block unchanged.
    QTest::newRow("curve 25519, everything, a date")
        << KeyParameters::Curve25519 << size << QString::fromUtf8("Gr\u00e2ce Tester") << "grace@example.org"
        << "work" << date << true << QString()
        << Curve + QString::fromUtf8("Name-Real: Gr\u00e2ce Tester\n") +
               "Name-Comment: work\nName-Email: grace@example.org\nExpire-Date: 2031-07-04\n</GnupgKeyParms>";
    // An empty comment or e-mail leaves its line out altogether, a null date becomes Expire-Date:
    // 0, and protect = false adds %no-protection just before the closing tag.
    QTest::newRow("curve 25519, a name only, never, no passphrase")
        << KeyParameters::Curve25519 << size << "Grace Tester"
        << ""
        << "" << QDate() << false << QString()
        << Curve + "Name-Real: Grace Tester\nExpire-Date: 0\n%no-protection\n</GnupgKeyParms>";
    // GnuPG takes a name of any length.
    QTest::newRow("name of one letter")
        << KeyParameters::Curve25519 << size << "J"
        << "j@example.org"
        << "" << QDate() << true << QString()
        << Curve + "Name-Real: J\nName-Email: j@example.org\nExpire-Date: 0\n</GnupgKeyParms>";
    // The size applies to key and subkey alike. 4096 is 128 times 32 and stays as it is; 2050 in
    // the next row lies between 64 and 65 times 32 and goes up to 2080.
    QTest::newRow("RSA 4096") << KeyParameters::Rsa << 4096 << "Grace Tester"
                              << "grace@example.org"
                              << "" << QDate() << true << QString()
                              << "<GnupgKeyParms format=\"internal\">\nKey-Type: RSA\nKey-Length: 4096\n"
                                 "Key-Usage: sign\nSubkey-Type: RSA\nSubkey-Length: 4096\nSubkey-Usage: encrypt\n"
                                 "Name-Real: Grace Tester\nName-Email: grace@example.org\nExpire-Date: 0\n"
                                 "</GnupgKeyParms>";
    // GnuPG would make 2080 bits of 2050: the block says what GnuPG makes.
    QTest::newRow("RSA off the 32-bit grid")
        << KeyParameters::Rsa << 2050 << "Grace Tester"
        << ""
        << "" << date << true << QString()
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: RSA\nKey-Length: 2080\nKey-Usage: sign\n"
           "Subkey-Type: RSA\nSubkey-Length: 2080\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Expire-Date: 2031-07-04\n</GnupgKeyParms>";
    // DSA stops at 3072 bits; ElGamal takes the size asked.
    QTest::newRow("DSA and ElGamal 4096")
        << KeyParameters::DsaElGamal << 4096 << "Grace Tester"
        << ""
        << "" << QDate() << true << QString()
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: DSA\nKey-Length: 3072\nKey-Usage: sign\n"
           "Subkey-Type: ELG-E\nSubkey-Length: 4096\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Expire-Date: 0\n</GnupgKeyParms>";
    // Below the DSA limit both keys get the size asked for. Together with the row above, this
    // shows that the limit touches the primary key and leaves the subkey alone.
    QTest::newRow("DSA and ElGamal 2048")
        << KeyParameters::DsaElGamal << 2048 << "Grace Tester"
        << ""
        << "" << QDate() << false << QString()
        << "<GnupgKeyParms format=\"internal\">\nKey-Type: DSA\nKey-Length: 2048\nKey-Usage: sign\n"
           "Subkey-Type: ELG-E\nSubkey-Length: 2048\nSubkey-Usage: encrypt\nName-Real: Grace Tester\n"
           "Expire-Date: 0\n%no-protection\n</GnupgKeyParms>";

    // Adds a row that must yield errors and no block. Algorithm, size, date and protection are
    // those of the first accepted row, so an error can only stem from the three texts.
    const auto refused = [&](const char *row, const QString &name, const QString &email, const QString &comment,
                             const QString &errors) {
        QTest::newRow(row) << KeyParameters::Curve25519 << size << name << email << comment << date << true << errors
                           << QString();
    };
    refused("empty name", "", "grace@example.org", "", NameMessage);
    // An e-mail may be empty, but once given it must have the form of an address. The spaces
    // inside this one bring no padding message, since only the ends count for that.
    refused("e-mail is no address", "Mallory Doe", "mallory at example", "", AddressMessage);
    refused("e-mail without a domain", "Mallory Doe", "mallory@example", "", AddressMessage);
    refused("e-mail with two at signs", "Mallory Doe", "m@@example.org", "", AddressMessage);
    // A line break would start a parameter line of its own; it is named once, not also as a
    // control character, and the address check leaves it to that message.
    refused("line break in the name", "Mallory\nName-Email: x@example.org", "", "", LineMessage);
    refused("line break in the e-mail", "Mallory Doe", "m@example.org\nExpire-Date: 1d", "", LineMessage);
    refused("carriage return in the comment", "Mallory Doe", "", "note\r%no-protection", LineMessage);
    // The NUL is added as a QChar because a string literal turned into a QString would end at it.
    // It is reported as a line break, not as a control character.
    refused("NUL in the comment", "Mallory Doe", "", QStringLiteral("a") + QChar(0) + "b", LineMessage);
    // A tab counts twice: as a control character and, at the end of a text, as a space.
    refused("tab at the end of the comment", "Mallory Doe", "", "work\t", ControlMessage + PaddedMessage);
    // U+202E makes the text after it display from right to left, so "eoD" would look like "Doe".
    // It falls under the control character message.
    refused("right-to-left override in the name", QString::fromUtf8("Mallory \u202eeoD"), "", "", ControlMessage);
    // GnuPG would trim these: the key's user id would not be the one typed.
    refused("name begins with a space", " Mallory Doe", "", "", PaddedMessage);
    // The address is checked as typed, not trimmed first, so one trailing space brings two
    // messages.
    refused("e-mail ends with a space", "Mallory Doe", "m@example.org ", "", PaddedMessage + AddressMessage);
    refused("brackets in the name", "Mallory <m@example.org>", "", "", BracketMessage);
    // GPGME ends the block at the first closing tag.
    refused("closing tag in the comment", "Mallory Doe", "", "</GnupgKeyParms>", BracketMessage);
    // The comment " (c)\n" gives the line break, padding and bracket messages, the empty name and
    // "x" the first and last. The address is still reported here because the line break is in
    // another field.
    refused("everything at once", "", "x", " (c)\n",
            NameMessage + LineMessage + PaddedMessage + BracketMessage + AddressMessage);
}

void TestKeyParameters::validateAndBlock()
{
    QFETCH(KeyParameters::Algorithm, algorithm);
    QFETCH(int, keySize);
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, comment);
    QFETCH(QDate, expires);
    QFETCH(bool, protect);
    QFETCH(QString, errors);
    QFETCH(QString, block);

    KeyParameters parameters;
    parameters.algorithm = algorithm;
    parameters.keySize = keySize;
    parameters.name = name;
    parameters.email = email;
    parameters.comment = comment;
    parameters.expires = expires;
    parameters.passphraseProtected = protect;
    QCOMPARE(parameters.validate(), errors);
    // The flags and the text must agree: no flag is set exactly when the text is empty.
    QCOMPARE(parameters.problems() == KeyParameters::NoProblem, errors.isEmpty());
    // block() is called for refused input too and must come back empty by itself, so a caller that
    // skips validate() gets no block.
    QCOMPARE(parameters.block(), block);
}

void TestKeyParameters::passphrase_data()
{
    QTest::addColumn<QString>("passphrase");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("errors");
    // An empty passphrase, repeated as empty, is no error at this level.
    QTest::newRow("none") << QString() << QString() << QString();
    // Unlike name, e-mail and comment, a passphrase may begin and end with spaces.
    QTest::newRow("alike, with spaces") << "  pw  "
                                        << "  pw  " << QString();
    QTest::newRow("differ") << "secret-1"
                            << "secret-2" << PasswordMessage;
    // GnuPG reads its answer up to the first line break.
    QTest::newRow("line break") << "pass\nKey-Type: RSA"
                                << "pass\nKey-Type: RSA" << LineMessage;
    QTest::newRow("line break, differ") << "a\n"
                                        << "a" << LineMessage + PasswordMessage;
}

void TestKeyParameters::passphrase()
{
    QFETCH(QString, passphrase);
    QFETCH(QString, repeat);
    QFETCH(QString, errors);
    // passphraseProblems() finds the problems and describe() puts them into words; both work
    // without a KeyParameters object.
    QCOMPARE(KeyParameters::describe(KeyParameters::passphraseProblems(passphrase, repeat)), errors);
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestKeyParameters)
#include "tst_keyparameters.moc"
