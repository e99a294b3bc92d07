#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QFlags>
#include <QString>

namespace Core {

// What a new key pair is made of, and the parameter block GnuPG reads for it. The passphrase
// is no part of it: GnuPG trims a passphrase written into the block, so it asks for it through
// the job's passphrase provider instead, which hands over the bytes typed.
class KeyParameters
{
    Q_DECLARE_TR_FUNCTIONS(KeyParameters)

public:
    enum Algorithm { Curve25519, Rsa, DsaElGamal };

    // What GnuPG would take differently from what was typed, or not at all.
    enum Problem {
        NoProblem = 0,
        NoName = 0x01,
        LineBreak = 0x02,
        ControlCharacter = 0x04,
        Padded = 0x08,
        Bracket = 0x10,
        BadAddress = 0x20,
        PassphraseMismatch = 0x40,
    };
    Q_DECLARE_FLAGS(Problems, Problem)

    // GnuPG 2.2 rounds a size up to a multiple of 32. Below 2048 bits RSA and ElGamal are no
    // longer safe; DSA stops at 3072 bits.
    static constexpr int MinKeySize = 2048;
    static constexpr int MaxKeySize = 4096;
    static constexpr int DefaultKeySize = 3072;
    static constexpr int MaxDsaSize = 3072;
    static constexpr int KeySizeGranule = 32;

    Algorithm algorithm = Curve25519;
    // Of RSA and of ElGamal; Curve 25519 has one size.
    int keySize = DefaultKeySize;
    QString name;
    QString email;
    QString comment;
    // Null: the key never expires.
    QDate expires;
    // False: the secret key is stored without protection.
    bool passphraseProtected = true;

    Problems problems() const;
    // The problems of a passphrase typed twice: GnuPG reads its answer up to a line break.
    static Problems passphraseProblems(const QString &passphrase, const QString &repeat);
    // One line for each problem, for the dialog's error band; empty when there is none.
    static QString describe(Problems problems);
    QString validate() const { return describe(problems()); }

    // The user id GnuPG makes of name, comment and e-mail address: "Name (comment) <mail>".
    QString userId() const;

    // The block for GPGME's key generation; empty while problems() finds any, so that no
    // entry can add a parameter line of its own.
    QString block() const;

    // The size GnuPG makes for `size` bits.
    static int roundedKeySize(int size);
};

} // namespace Core

Q_DECLARE_OPERATORS_FOR_FLAGS(Core::KeyParameters::Problems)
