/*
 * Turns the status lines of a gpg run into error codes, key ids and signature records. A caller
 * passes each line's keyword and arguments to line(), stops the run when that returns a nonzero
 * code, and otherwise asks end() for the verdict after the last line. In between, the readers
 * mostly just remember what they saw; end() then ranks it, so the order of its tests decides which
 * error wins. A decryption that verifies sends each line through a second reading, which builds
 * the signature list entry by entry. Failure codes and flags are not reset for another run, so a
 * reader object serves a single run.
 */
#include "cryptostatus.h"

#include <QDateTime>

#include <gpgme.h>

#include <cstdlib>

namespace Core {

namespace {

// Splits at each single space and keeps empty parts, so positions stay true: "a  b" gives three
// fields. Empty input still gives one empty field, so index 0 exists in every result.
QList<QByteArray> fields(const QByteArray &args)
{
    return args.split(' ');
}

// GPGME's atoi of a field: a number up to the first character that is none.
long number(const QByteArray &field)
{
    // Text without leading digits gives 0, so an empty field counts as 0 and is not an error.
    return std::strtol(field.constData(), nullptr, 10);
}

// For fields a line may leave out: past the end it gives an empty value, which number() and
// timestamp() both turn into 0.
QByteArray field(const QList<QByteArray> &f, int i)
{
    return i < f.size() ? f.at(i) : QByteArray();
}

// Seconds since the epoch, or GnuPG's ISO form "yyyymmddThhmmss".
qint64 timestamp(const QByteArray &text)
{
    // Only the ISO form contains a 'T', so that letter picks the parser.
    if (text.contains('T')) {
        const QDateTime t =
            QDateTime::fromString(QString::fromLatin1(text.left(15)), QStringLiteral("yyyyMMddTHHmmss"));
        // The parsed text carries no zone and would count as local time, so the same date and
        // clock reading are labelled UTC: "20240101T000000" becomes 1704067200 whatever the
        // machine's time zone. Text that does not parse gives 0, which checkedSignature() takes as
        // no time.
        return t.isValid() ? QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch() : 0;
    }
    return qint64(std::strtoull(text.constData(), nullptr, 10));
}

// FAILURE lines of "gpg-exit" are GnuPG's exit code, which GPGME passes over.
unsigned int failureOfLine(const QByteArray &args)
{
    if (args.startsWith("gpg-exit"))
        return 0;
    // The line is "WHERE CODE"; with no CODE the line cannot be read, which is itself reported as
    // an error.
    const QList<QByteArray> f = fields(args);
    if (f.size() < 2)
        return gpg_error(GPG_ERR_INV_ENGINE);
    // CODE is a whole libgpg-error value, with the error source in its upper bits. Comparisons
    // elsewhere therefore go through gpgme_err_code() first.
    return unsigned(number(f.at(1)));
}

// Maps the reason number of an INV_RECP or INV_SGNR line to an error. Every branch gives a nonzero
// error, so a number not listed here still counts as a failure.
unsigned int inverseRecipientReason(long reason, bool kcAllExpired)
{
    switch (reason) {
    case 0:
        // Reason 0 names no cause, so this is the one case where the preceding KEY_CONSIDERED line
        // can supply a better one.
        return gpg_error(kcAllExpired ? GPG_ERR_SUBKEYS_EXP_OR_REV : GPG_ERR_GENERAL);
    case 1:
        return gpg_error(GPG_ERR_NO_PUBKEY);
    case 2:
        return gpg_error(GPG_ERR_AMBIGUOUS_NAME);
    case 3:
        return gpg_error(GPG_ERR_WRONG_KEY_USAGE);
    case 4:
        return gpg_error(GPG_ERR_CERT_REVOKED);
    case 5:
        return gpg_error(GPG_ERR_CERT_EXPIRED);
    case 6:
        return gpg_error(GPG_ERR_NO_CRL_KNOWN);
    case 7:
        return gpg_error(GPG_ERR_CRL_TOO_OLD);
    case 8:
        return gpg_error(GPG_ERR_NO_POLICY_MATCH);
    case 9:
        return gpg_error(GPG_ERR_NO_SECKEY);
    case 10:
        return gpg_error(GPG_ERR_PUBKEY_NOT_TRUSTED);
    case 11:
        return gpg_error(GPG_ERR_MISSING_CERT);
    case 12:
        return gpg_error(GPG_ERR_MISSING_ISSUER_CERT);
    case 13:
        return gpg_error(GPG_ERR_KEY_DISABLED);
    case 14:
        return gpg_error(GPG_ERR_INV_USER_ID);
    default:
        return gpg_error(GPG_ERR_GENERAL);
    }
}

// INV_RECP and INV_SGNR: "REASON [WHO]".
bool parseInvalid(const QByteArray &args, const QByteArray &kcFpr, unsigned int kcFlags, EncryptStatus::Invalid *out)
{
    // Trimming comes first, since a leading space would otherwise make the reason empty and the
    // line unreadable.
    const QByteArray trimmed = args.trimmed();
    const qsizetype space = trimmed.indexOf(' ');
    const QByteArray reason = space < 0 ? trimmed : trimmed.left(space);
    bool ok = false;
    // Base 0 also accepts a 0x prefix. Unlike number(), toLong() rejects trailing characters, so
    // "10x" fails, and `out` is left untouched.
    const long code = reason.toLong(&ok, 0);
    if (!ok)
        return false;
    // The flags count only while a fingerprint is remembered. Callers clear that fingerprint after
    // each invalid key, which keeps one key's flags from explaining the next key's failure.
    out->reason = inverseRecipientReason(code, !kcFpr.isEmpty() && (kcFlags & 2));
    // For "10 ABCD" the reason is 10, an untrusted key, and the fingerprint is "ABCD". Without a
    // second part it stays empty.
    out->fingerprint = space < 0 ? QString() : QString::fromLatin1(trimmed.mid(space + 1).trimmed());
    return true;
}

// Remembers the fingerprint and flags of the latest KEY_CONSIDERED line for an INV_RECP or
// INV_SGNR line after it. Each call overwrites both, with empty and 0 for missing fields.
void keyConsidered(const QByteArray &args, QByteArray *fpr, unsigned int *flags)
{
    const QList<QByteArray> f = fields(args);
    *fpr = field(f, 0);
    *flags = unsigned(number(field(f, 1)));
}

// The signature's status alone becomes `err`'s.
void restatus(Signature &sig, unsigned int err)
{
    // Runs the error through the same mapping as a new signature and takes over just status and
    // reason; fingerprint, time and hash already read stay.
    const Signature checked = checkedSignature(QByteArray(), err, 0, 0);
    sig.status = checked.status;
    sig.reason = checked.reason;
}

} // namespace

// The one place where an error code becomes a signature status. `fpr` may also be a key id,
// `created` 0 means unknown, and only the Unchecked status gets a reason text.
Signature checkedSignature(const QByteArray &fpr, unsigned int status, qint64 created, int hashAlgorithm)
{
    Signature s;
    s.fingerprint = QString::fromLatin1(fpr).toUpper();
    // The key id is the last 16 hex digits of the fingerprint. A shorter value is kept whole, so a
    // bare key id gives the same text in both fields.
    s.keyId = s.fingerprint.right(16);
    // Compares the code alone, since the same error can arrive with different sources.
    switch (gpgme_err_code(status)) {
    case GPG_ERR_NO_ERROR:
        s.status = Signature::Good;
        break;
    case GPG_ERR_BAD_SIGNATURE:
        s.status = Signature::Bad;
        break;
    case GPG_ERR_NO_PUBKEY:
        s.status = Signature::KeyMissing;
        break;
    case GPG_ERR_KEY_EXPIRED:
        s.status = Signature::KeyExpired;
        break;
    case GPG_ERR_CERT_REVOKED:
        s.status = Signature::KeyRevoked;
        break;
    case GPG_ERR_SIG_EXPIRED:
        s.status = Signature::SignatureExpired;
        break;
    // Any other error means that no verdict was reached, so the library's message is kept to tell
    // why.
    default:
        s.status = Signature::Unchecked;
        s.reason = QString::fromLocal8Bit(gpgme_strerror(status));
        break;
    }
    if (created)
        s.created = QDateTime::fromSecsSinceEpoch(created);
    // The name is null for an algorithm GPGME does not know, such as the 0 passed when the line
    // held no hash.
    if (const char *hash = gpgme_hash_algo_name(gpgme_hash_algo_t(hashAlgorithm)))
        s.hashAlgorithm = QString::fromLatin1(hash);
    s.weakHash = hashAlgorithm == GPGME_MD_SHA1 || hashAlgorithm == GPGME_MD_MD5 || hashAlgorithm == GPGME_MD_RMD160;
    return s;
}

// Keeps the state of passphrase questions for both readers. The result is 0 on every path; a
// passphrase problem comes out only through passphraseEnd(), because a later try may still
// succeed.
unsigned int StatusReader::passphraseLine(const QByteArray &keyword, const QByteArray &args)
{
    if (keyword == "USERID_HINT") {
        hasHint = true;
        uidHint = args;
    } else if (keyword == "BAD_PASSPHRASE") {
        ++badPassphrases;
        missingPassphrase = false;
    } else if (keyword == "GOOD_PASSPHRASE") {
        // A right answer wipes out earlier wrong ones: bad, bad, good leaves the count at 0 and no
        // error.
        badPassphrases = 0;
        missingPassphrase = false;
    } else if (keyword == "NEED_PASSPHRASE" || keyword == "NEED_PASSPHRASE_SYM" || keyword == "NEED_PASSPHRASE_PIN") {
        info = args;
    } else if (keyword == "MISSING_PASSPHRASE") {
        missingPassphrase = true;
    }
    return 0;
}

unsigned int StatusReader::passphraseEnd() const
{
    // True when the last word on the passphrase was a wrong or a missing one.
    return missingPassphrase || badPassphrases ? gpg_error(GPG_ERR_BAD_PASSPHRASE) : 0;
}

// Records what the line says and leaves the verdict to end(). An unreadable DECRYPTION_INFO line
// ends the run here, as does an error from verifyLine().
unsigned int DecryptStatus::line(const QByteArray &keyword, const QByteArray &args)
{
    passphraseLine(keyword, args);
    if (keyword == "FAILURE") {
        failureCode = failureOfLine(args);
    } else if (keyword == "DECRYPTION_INFO") {
        const QList<QByteArray> f = fields(args);
        if (f.size() < 2)
            return gpg_error(GPG_ERR_INV_ENGINE);
        const long mdc = number(f.at(0));
        const long aead = f.size() > 2 ? number(f.at(2)) : 0;
        // Either kind of protection is enough: "2 9 0" and "0 9 2" are protected, "0 9 0" is not.
        // A missing third field counts as 0.
        if (!mdc && !aead)
            notIntegrityProtected = true;
    } else if (keyword == "DECRYPTION_FAILED") {
        failed = true;
    } else if (keyword == "DECRYPTION_OKAY") {
        okay = true;
    } else if (keyword == "ENC_TO") {
        recipientKeyIds.append(QString::fromLatin1(field(fields(args), 0)));
    } else if (keyword == "NO_SECKEY") {
        anyNoSeckey = true;
    } else if (keyword == "PLAINTEXT") {
        // "FORMAT TIMESTAMP [NAME]", the name with GnuPG's percent escapes, which GPGME keeps.
        const QList<QByteArray> f = fields(args.trimmed());
        // The name is optional, and an empty one leaves fileName unchanged.
        if (f.size() > 2 && !f.at(2).isEmpty())
            fileName = QString::fromUtf8(f.at(2));
    } else if (keyword == "ERROR") {
        const QList<QByteArray> f = fields(args);
        // A missing code reads as 0 here and is not recorded, whereas verifyLine() refuses such a
        // line.
        const unsigned int err = f.size() < 2 ? 0 : unsigned(number(f.at(1)));
        const QByteArray where = f.value(0);
        if (where == "decrypt.algorithm") {
            // A "?" stands in the algorithm's place when there is no name to show.
            if (gpgme_err_code(err) == GPG_ERR_UNSUPPORTED_ALGORITHM && f.size() > 2 && f.at(2) != "?")
                unsupportedAlgorithm = QString::fromLatin1(f.at(2));
        } else if (where == "pkdecrypt_failed") {
            const gpgme_err_code_t code = gpgme_err_code(err);
            // Both kinds of cancel become GPG_ERR_CANCELED with the source kept, so callers have
            // one code to test. Codes other than these and the bad passphrase do not set
            // pkdecryptFailed.
            if (code == GPG_ERR_CANCELED || code == GPG_ERR_FULLY_CANCELED)
                pkdecryptFailed = gpg_err_make(gpg_err_source(err), GPG_ERR_CANCELED);
            else if (code == GPG_ERR_BAD_PASSPHRASE)
                pkdecryptFailed = err;
        } else if (where == "nomdc_with_legacy_cipher") {
            notIntegrityProtected = true;
        }
        // Only the first error is kept; later ones do not replace it.
        if (err && !firstStatusError)
            firstStatusError = err;
    }
    // Runs last, so ERROR and PLAINTEXT lines are read twice when verifying: above for the
    // decryption, there for the signatures.
    return verify ? verifyLine(keyword, args) : 0;
}

// Ranks what line() collected, most specific cause first. Changing the order changes which error
// the user sees.
unsigned int DecryptStatus::end()
{
    // A bad or missing passphrase explains the failures after it, so it goes before them all.
    if (const unsigned int e = passphraseEnd())
        return e;
    // With several causes the first match wins: a cancelled key operation beats a recorded ERROR
    // line, which beats a missing secret key. NO_SECKEY counts only inside this block, because a
    // message to several keys can lack one of them and still decrypt.
    if (failed) {
        if (pkdecryptFailed)
            return pkdecryptFailed;
        if (notIntegrityProtected)
            return gpg_error(GPG_ERR_DECRYPT_FAILED);
        if (firstStatusError)
            return firstStatusError;
        if (anyNoSeckey)
            return gpg_error(GPG_ERR_NO_SECKEY);
        return gpg_error(GPG_ERR_DECRYPT_FAILED);
    }
    // Neither success nor failure was reported, so gpg found nothing to decrypt.
    if (!okay)
        return gpg_error(GPG_ERR_NO_DATA);
    if (failureCode)
        return failureCode;
    if (verify && onlyNewSigSeen && currentSig >= 0 && currentSig == signatures.size() - 1) {
        // A NEWSIG that nothing followed holds no signature.
        signatures.removeLast();
        // sigFpr runs parallel to signatures, so both lists must shrink together.
        sigFpr.removeLast();
        currentSig = -1;
    }
    return 0;
}

// Gives the entry being filled, or null when there is none. The pointer is into the list, so it
// must not be kept across newSignature() or a removal.
Signature *DecryptStatus::current()
{
    return currentSig >= 0 && currentSig < signatures.size() ? &signatures[currentSig] : nullptr;
}

// Appends to both parallel lists and makes the new entry current; the index used by verifyLine()
// is right only if they stay equally long.
void DecryptStatus::newSignature()
{
    signatures.append(Signature());
    sigFpr.append(QByteArray());
    currentSig = int(signatures.size() - 1);
}

// Builds the signature list: NEWSIG opens an entry, a result line such as GOODSIG gives it a
// status, and VALIDSIG fills in the details. A nonzero result ends the run.
unsigned int DecryptStatus::verifyLine(const QByteArray &keyword, const QByteArray &args)
{
    if (keyword == "NEWSIG") {
        signerUids.append(QString::fromUtf8(args).trimmed());
        // A NEWSIG right after another one takes its place.
        if (!(onlyNewSigSeen && current()))
            newSignature();
        else
            signatures[currentSig] = Signature();
        // Tells the next result line to use this entry and not append another. The second flag
        // lets end() drop the entry if nothing follows: NEWSIG, GOODSIG, NEWSIG ends with one
        // signature.
        didPrepareNewSig = true;
        onlyNewSigSeen = true;
        return 0;
    }
    const bool sigLine = keyword == "GOODSIG" || keyword == "EXPSIG" || keyword == "EXPKEYSIG" || keyword == "BADSIG" ||
                         keyword == "ERRSIG" || keyword == "REVKEYSIG";
    if (sigLine) {
        onlyNewSigSeen = false;
        // A result line without a NEWSIG of its own, such as a second one in a row, gets its own
        // entry and does not overwrite the previous signature.
        if (!didPrepareNewSig || !current())
            newSignature();
        didPrepareNewSig = false;
        const QList<QByteArray> f = fields(args);
        unsigned int status = 0;
        // The first field may be just a key id; VALIDSIG or ERRSIG's last field can supply the
        // full fingerprint.
        QByteArray fpr = field(f, 0);
        qint64 created = 0;
        int hash = 0;
        if (keyword == "EXPSIG")
            status = gpg_error(GPG_ERR_SIG_EXPIRED);
        else if (keyword == "EXPKEYSIG")
            status = gpg_error(GPG_ERR_KEY_EXPIRED);
        else if (keyword == "BADSIG")
            status = gpg_error(GPG_ERR_BAD_SIGNATURE);
        else if (keyword == "REVKEYSIG")
            status = gpg_error(GPG_ERR_CERT_REVOKED);
        else if (keyword == "ERRSIG") {
            // "KEYID PKALGO HASHALGO CLASS TIME RC [FPR]"
            hash = int(number(field(f, 2)));
            created = timestamp(field(f, 4));
            const QByteArray rc = field(f, 5);
            if (f.size() > 5)
                status = gpg_error(rc == "4"   ? GPG_ERR_UNSUPPORTED_ALGORITHM
                                   : rc == "9" ? GPG_ERR_NO_PUBKEY
                                               : GPG_ERR_GENERAL);
            else
                status = gpg_error(GPG_ERR_GENERAL);
            // "-" marks an absent fingerprint; the key id from the first field then stays.
            if (f.size() > 6 && !f.at(6).isEmpty() && f.at(6) != "-")
                fpr = f.at(6);
        }
        sigFpr[currentSig] = fpr;
        signatures[currentSig] = checkedSignature(fpr, status, created, hash);
        return 0;
    }
    if (keyword == "VALIDSIG") {
        onlyNewSigSeen = false;
        Signature *sig = current();
        if (!sig)
            return gpg_error(GPG_ERR_INV_ENGINE);
        // "FPR DATE TIMESTAMP EXPIRES VERSION RESERVED PKALGO HASHALGO CLASS [PRIMARY]"
        const QList<QByteArray> f = fields(args);
        // The call below passes status 0, which by itself gives Good. Without the saved status a
        // VALIDSIG after EXPKEYSIG or REVKEYSIG would turn an expired or revoked key's signature
        // into a good one.
        const Signature before = *sig;
        Signature valid = checkedSignature(field(f, 0), 0, timestamp(field(f, 2)), int(number(field(f, 7))));
        // The status stays the one of the signature's line.
        valid.status = before.status;
        valid.reason = before.reason;
        sigFpr[currentSig] = field(f, 0);
        *sig = valid;
        return 0;
    }
    if (keyword == "NODATA" || keyword == "UNEXPECTED") {
        onlyNewSigSeen = false;
        Signature *sig = current();
        // Without a signature to pin the problem on, the whole run fails.
        if (!sig)
            return gpg_error(keyword == "NODATA" ? GPG_ERR_NO_DATA : GPG_ERR_GENERAL);
        // Both keywords leave the current signature Unchecked, with the "no data" message as its
        // reason.
        restatus(*sig, gpg_error(GPG_ERR_NO_DATA));
        return 0;
    }
    if (keyword == "ERROR") {
        onlyNewSigSeen = false;
        const QList<QByteArray> f = fields(args);
        if (f.size() < 2)
            return gpg_error(GPG_ERR_INV_ENGINE);
        const unsigned int err = unsigned(number(f.at(1)));
        // Two plain texts in one message: the only safe answer is to refuse it.
        if (f.at(0) == "proc_pkt.plaintext" && gpgme_err_code(err) == GPG_ERR_BAD_DATA)
            return gpg_error(GPG_ERR_BAD_DATA);
        // A failed key lookup belongs to one signature, so its status changes and the run goes on.
        if (f.at(0) == "verify.findkey" && current())
            restatus(*current(), err);
        return 0;
    }
    if (keyword == "PLAINTEXT") {
        // A second PLAINTEXT line ends the run, so a message with two texts cannot pass as one
        // verified text.
        if (++plaintextSeen > 1)
            return gpg_error(GPG_ERR_BAD_DATA);
        return 0;
    }
    return 0;
}

// Reads each line for the encryption first and then, when signing too, for the signature.
// KEY_CONSIDERED and FAILURE are thus stored once per side, and each side uses up its own copy.
unsigned int EncryptStatus::line(const QByteArray &keyword, const QByteArray &args)
{
    // The signing mode makes this call further down, so the passphrase state is updated at most
    // once per line; twice would double the count of bad tries.
    if (mode == Symmetric)
        passphraseLine(keyword, args);
    if (keyword == "FAILURE") {
        failureCode = failureOfLine(args);
    } else if (keyword == "KEY_CONSIDERED") {
        keyConsidered(args, &kcFpr, &kcFlags);
    } else if (keyword == "INV_RECP") {
        Invalid invalid;
        if (!parseInvalid(args, kcFpr, kcFlags, &invalid))
            return gpg_error(GPG_ERR_INV_ENGINE);
        invalidRecipients.append(invalid);
        // An empty fingerprint switches off the remembered flags for the next INV_RECP line.
        kcFpr.clear();
    } else if (keyword == "NO_RECP") {
        // GnuPG found no recipient at all: never with the keys the program names.
        return gpg_error(GPG_ERR_GENERAL);
    }
    if (mode != ToKeysSigned)
        return 0;
    passphraseLine(keyword, args);
    if (keyword == "SIG_CREATED") {
        sigCreated = true;
    } else if (keyword == "KEY_CONSIDERED") {
        keyConsidered(args, &signKcFpr, &signKcFlags);
    } else if (keyword == "INV_SGNR") {
        invalidSignerSeen = true;
        Invalid invalid;
        if (!parseInvalid(args, signKcFpr, signKcFlags, &invalid))
            return gpg_error(GPG_ERR_INV_ENGINE);
        invalidSigners.append(invalid);
        signKcFpr.clear();
    } else if (keyword == "FAILURE") {
        signFailureCode = failureOfLine(args);
    }
    return 0;
}

// Recipients are judged before signers, and a named invalid key before a general FAILURE code, as
// it tells more precisely what went wrong.
unsigned int EncryptStatus::end()
{
    if (mode == Symmetric) {
        if (const unsigned int e = passphraseEnd())
            return e;
    }
    if (!invalidRecipients.isEmpty())
        return gpg_error(GPG_ERR_UNUSABLE_PUBKEY);
    if (failureCode)
        return failureCode;
    if (mode != ToKeysSigned)
        return 0;
    if (const unsigned int e = passphraseEnd())
        return e;
    if (!invalidSigners.isEmpty())
        return gpg_error(GPG_ERR_UNUSABLE_SECKEY);
    // A signature must be confirmed by SIG_CREATED. Silence counts as an error, so a message is
    // not reported as signed when gpg never said so.
    if (!sigCreated)
        return signFailureCode ? signFailureCode : gpg_error(GPG_ERR_GENERAL);
    return signFailureCode;
}

} // namespace Core
