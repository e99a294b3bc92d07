#include "context.h"

#include "data.h"
#include "passphraseprovider.h"

#include <QFileInfo>
#include <QSet>

#include <gpgme.h>

#include <vector>

namespace Core {

namespace {

struct KeyRelease
{
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};

void wipe(QByteArray &bytes)
{
    bytes.fill('\0');
    bytes.clear();
}

// "Name <mail>" style hint: GnuPG sends "KEYID USERID".
PassphraseRequest requestFor(const char *uidHint, int prevWasBad)
{
    PassphraseRequest request;
    const QString hint = QString::fromUtf8(uidHint);
    const qsizetype space = hint.indexOf(QLatin1Char(' '));
    request.keyId = space < 0 ? hint : hint.left(space);
    request.userIdHint = hint;
    request.previousWasBad = prevWasBad != 0;
    return request;
}

} // namespace

Context::Context(const Engine &engine) : engineInfo(engine)
{
    initializeGpgme();
    engineInfo.prepareHome();
    gpgme_error_t err = gpgme_new(&ctx);
    if (err == 0)
        err = gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, QFile::encodeName(engine.program).constData(),
                                        QFile::encodeName(engine.homeDir).constData());
    if (err == 0) {
        gpgme_set_armor(ctx, 1);
        gpgme_set_passphrase_cb(ctx, &Context::passphraseCb, this);
        // GnuPG 2.2 asks through its agent; loopback sends the question back to our prompt.
        err = gpgme_set_pinentry_mode(ctx, GPGME_PINENTRY_MODE_LOOPBACK);
    }
    // GPGME makes up a version for a program it cannot run, and every run then ends in
    // "No data": name the real problem.
    if (err == 0 && !engine.programIsExecutable())
        err = gpg_error(GPG_ERR_INV_ENGINE);
    setup = Result::fromError(err);
}

Context::~Context()
{
    if (ctx)
        gpgme_release(ctx);
}

void Context::setProgressHandler(std::function<void(qint64, qint64)> handler)
{
    progress = std::move(handler);
    if (ctx)
        gpgme_set_progress_cb(ctx, progress ? &Context::progressCb : nullptr, this);
}

void Context::cancel()
{
    cancelRequested = true;
    if (ctx)
        gpgme_cancel_async(ctx);
}

template <typename R> bool Context::ready(R &result)
{
    if (!setup.ok()) {
        static_cast<Result &>(result) = setup;
        return false;
    }
    if (cancelRequested) {
        static_cast<Result &>(result) = Result::cancelledResult();
        return false;
    }
    return true;
}

unsigned int Context::passphraseCb(void *hook, const char *uidHint, const char *, int prevWasBad, int fd)
{
    Context *self = static_cast<Context *>(hook);
    const PassphraseRequest request = requestFor(uidHint, prevWasBad);
    if (request.previousWasBad && self->passphrases)
        self->passphrases->forget(request.keyId);
    QByteArray passphrase;
    const bool given =
        !self->cancelRequested && self->passphrases && self->passphrases->passphrase(request, &passphrase);
    if (given && !passphrase.isEmpty())
        gpgme_io_writen(fd, passphrase.constData(), static_cast<size_t>(passphrase.size()));
    wipe(passphrase);
    gpgme_io_writen(fd, "\n", 1);
    return given ? 0 : gpg_error(GPG_ERR_CANCELED);
}

void Context::progressCb(void *opaque, const char *, int, int current, int total)
{
    Context *self = static_cast<Context *>(opaque);
    if (self->progress)
        self->progress(current, total);
}

KeyListResult Context::listKeys(const QStringList &patterns)
{
    KeyListResult result;
    result.patterns = patterns;
    if (!ready(result))
        return result;
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_LOCAL | GPGME_KEYLIST_MODE_WITH_SECRET);
    std::vector<QByteArray> bytes;
    std::vector<const char *> pointers;
    for (const QString &pattern : patterns)
        bytes.push_back(pattern.toLatin1());
    for (const QByteArray &b : bytes)
        pointers.push_back(b.constData());
    pointers.push_back(nullptr);
    gpgme_error_t err = gpgme_op_keylist_ext_start(ctx, patterns.isEmpty() ? nullptr : pointers.data(), 0, 0);
    gpgme_key_t key = nullptr;
    while (err == 0 && (err = gpgme_op_keylist_next(ctx, &key)) == 0) {
        if (key->subkeys)
            result.keys.append(Key(key));
        else
            gpgme_key_unref(key);
    }
    if (gpgme_err_code(err) == GPG_ERR_EOF)
        err = 0;
    gpgme_op_keylist_end(ctx);
    static_cast<Result &>(result) = Result::fromError(cancelRequested ? gpg_error(GPG_ERR_CANCELED) : err);
    return result;
}

QList<Key> Context::lookUp(const QStringList &ids)
{
    QList<Key> found;
    if (ids.isEmpty())
        return found;
    const KeyListResult listing = listKeys(ids);
    for (const QString &id : ids) {
        for (const Key &key : listing.keys) {
            if (key.keyId().compare(id, Qt::CaseInsensitive) == 0 ||
                key.fingerprint().compare(id, Qt::CaseInsensitive) == 0) {
                found.append(key);
                break;
            }
        }
    }
    return found;
}

ImportResult Context::importKeys(const QByteArray &keyData)
{
    ImportResult result;
    if (!ready(result))
        return result;
    Data in = Data::fromBytes(keyData);
    gpgme_error_t err = in.error();
    if (err == 0)
        err = gpgme_op_import(ctx, in.get());
    static_cast<Result &>(result) = Result::fromError(err);
    if (gpgme_import_result_t r = gpgme_op_import_result(ctx)) {
        result.considered = r->considered;
        result.imported = r->imported;
        result.unchanged = r->unchanged;
        result.secretRead = r->secret_read;
        result.secretImported = r->secret_imported;
        result.noUserId = r->no_user_id;
        QSet<QString> seen;
        for (gpgme_import_status_t s = r->imports; s; s = s->next) {
            if (s->fpr && s->result == 0) {
                const QString fpr = QString::fromLatin1(s->fpr);
                if (!seen.contains(fpr)) {
                    seen.insert(fpr);
                    result.fingerprints.append(fpr);
                }
            }
        }
    }
    return result;
}

ExportResult Context::exportKeys(const QStringList &keyIds)
{
    ExportResult result;
    if (!ready(result))
        return result;
    gpgme_error_t err = 0;
    for (const QString &keyId : keyIds) {
        Data out = Data::intoBytes(&result.data);
        err = out.error();
        if (err == 0)
            err = gpgme_op_export(ctx, keyId.toLatin1().constData(), 0, out.get());
        if (err != 0)
            break;
    }
    static_cast<Result &>(result) = Result::fromError(err);
    return result;
}

ExportResult Context::exportSecretKey(const QString &fingerprint)
{
    ExportResult result;
    if (!ready(result))
        return result;
    Data out = Data::intoBytes(&result.data);
    gpgme_error_t err = out.error();
    if (err == 0)
        err = gpgme_op_export(ctx, fingerprint.toLatin1().constData(), GPGME_EXPORT_MODE_SECRET, out.get());
    // GnuPG exports nothing and says nothing for a key without a secret part.
    if (err == 0 && result.data.isEmpty())
        err = gpg_error(GPG_ERR_NO_SECKEY);
    static_cast<Result &>(result) = Result::fromError(err);
    if (!result.ok())
        wipe(result.data);
    return result;
}

DeleteResult Context::deleteKeys(const QList<Key> &keys)
{
    DeleteResult result;
    if (!ready(result))
        return result;
    gpgme_error_t last = 0;
    for (const Key &key : keys) {
        if (cancelRequested)
            break;
        // The windows ask before they call this; FORCE keeps GnuPG 2.2's agent from asking a
        // second time through a pinentry. GPGME dereferences the key without a check.
        const gpgme_error_t err =
            key.isNull() ? gpg_error(GPG_ERR_INV_VALUE)
                         : gpgme_op_delete_ext(ctx, key.handle(), GPGME_DELETE_ALLOW_SECRET | GPGME_DELETE_FORCE);
        if (err == 0) {
            result.deleted.append(key.fingerprint());
        } else {
            result.failed.append(RefusedRecipient{key.fingerprint(), QString::fromLocal8Bit(gpgme_strerror(err))});
            last = err;
        }
    }
    static_cast<Result &>(result) = Result::fromError(cancelRequested ? gpg_error(GPG_ERR_CANCELED) : last);
    return result;
}

KeyGenResult Context::generateKey(const QString &parameterBlock)
{
    KeyGenResult result;
    if (!ready(result))
        return result;
    const gpgme_error_t err = gpgme_op_genkey(ctx, parameterBlock.toUtf8().constData(), nullptr, nullptr);
    static_cast<Result &>(result) = Result::fromError(err);
    if (err == 0) {
        if (gpgme_genkey_result_t r = gpgme_op_genkey_result(ctx); r && r->fpr)
            result.fingerprint = QString::fromLatin1(r->fpr);
    }
    return result;
}

unsigned int Context::runEncrypt(const QList<Key> &recipients, Data &in, Data &out, int flags, EncryptResult &result)
{
    std::vector<gpgme_key_t> keys;
    for (const Key &key : recipients)
        keys.push_back(key.handle());
    keys.push_back(nullptr);
    const gpgme_error_t err =
        gpgme_op_encrypt(ctx, keys.data(), static_cast<gpgme_encrypt_flags_t>(flags), in.get(), out.get());
    result.refused.clear();
    if (gpgme_encrypt_result_t r = gpgme_op_encrypt_result(ctx)) {
        for (gpgme_invalid_key_t invalid = r->invalid_recipients; invalid; invalid = invalid->next)
            result.refused.append(RefusedRecipient{QString::fromLatin1(invalid->fpr),
                                                   QString::fromLocal8Bit(gpgme_strerror(invalid->reason))});
    }
    return err;
}

EncryptResult Context::encrypt(const QList<Key> &recipients, Data &in, Data &out, bool compress)
{
    EncryptResult result;
    result.compressed = compress;
    if (!ready(result))
        return result;
    QList<Key> keys;
    for (const Key &key : recipients) {
        if (!key.isNull())
            keys.append(key);
    }
    // GPGME turns an empty recipient list into symmetric encryption: never let it.
    if (keys.isEmpty()) {
        static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_NO_PUBKEY));
        return result;
    }
    out.setCancelFlag(&cancelRequested);
    const int flags = GPGME_ENCRYPT_ALWAYS_TRUST | (compress ? 0 : GPGME_ENCRYPT_NO_COMPRESS);
    gpgme_error_t err = runEncrypt(keys, in, out, flags, result);
    if (gpgme_err_code(err) == GPG_ERR_UNUSABLE_PUBKEY && !cancelRequested) {
        // The keys come from a listing that may be older than the key database (changed
        // behind the program's back): the ones still there are used. GnuPG refuses before it
        // writes anything, so the input only needs to start again.
        QStringList fingerprints;
        for (const Key &key : keys)
            fingerprints.append(key.fingerprint());
        keys = lookUp(fingerprints);
        if (keys.isEmpty())
            err = gpg_error(GPG_ERR_NO_PUBKEY);
        else if (!in.rewind() || !out.rewind())
            err = gpg_error(GPG_ERR_EIO);
        else
            err = runEncrypt(keys, in, out, flags, result);
    }
    if (cancelRequested)
        err = gpg_error(GPG_ERR_CANCELED);
    const QList<RefusedRecipient> refused = result.refused;
    static_cast<Result &>(result) = Result::fromError(err);
    result.refused = refused;
    return result;
}

EncryptResult Context::encryptBytes(const QList<Key> &recipients, const QByteArray &in, bool compress)
{
    EncryptResult result;
    QByteArray output;
    // Armour makes 65 bytes (a line of 64 and its end) of every 48, plus packet headers and its frame.
    output.reserve(in.size() / 48 * 65 + in.size() / 1024 + 65536);
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        result = encrypt(recipients, input, sink, compress);
    }
    if (result.ok())
        result.output = std::move(output);
    return result;
}

DecryptResult Context::decrypt(Data &in, Data &out)
{
    DecryptResult result;
    if (!ready(result))
        return result;
    out.setCancelFlag(&cancelRequested);
    gpgme_error_t err = in.error() ? in.error() : out.error();
    if (err == 0)
        err = gpgme_op_decrypt(ctx, in.get(), out.get());
    if (gpgme_decrypt_result_t r = gpgme_op_decrypt_result(ctx)) {
        for (gpgme_recipient_t rcp = r->recipients; rcp; rcp = rcp->next)
            result.recipientKeyIds.append(QString::fromLatin1(rcp->keyid));
        if (r->unsupported_algorithm)
            result.unsupportedAlgorithm = QString::fromLatin1(r->unsupported_algorithm);
        if (r->file_name)
            result.fileName = QString::fromUtf8(r->file_name);
    }
    if (cancelRequested)
        err = gpg_error(GPG_ERR_CANCELED);
    const QStringList recipients = result.recipientKeyIds;
    const QString unsupported = result.unsupportedAlgorithm;
    const QString fileName = result.fileName;
    static_cast<Result &>(result) = Result::fromError(err);
    result.recipientKeyIds = recipients;
    result.unsupportedAlgorithm = unsupported;
    result.fileName = fileName;
    return result;
}

DecryptResult Context::decryptBytes(const QByteArray &in)
{
    DecryptResult result;
    QByteArray output;
    output.reserve(in.size());
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        result = decrypt(input, sink);
    }
    if (result.ok() && result.unsupportedAlgorithm.isEmpty())
        result.output = std::move(output);
    else
        wipe(output);
    return result;
}

} // namespace Core
