#include "context.h"

#include "data.h"
#include "passphraseprovider.h"
#include "secrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

#include <gpgme.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>

namespace Core {

namespace {

// GnuPG sends the hint "KEYID USERID" and the info "KEYID PRIMARYKEYID ALGO 0" for a key; for
// a symmetric message no hint, and an info of algorithm numbers.
PassphraseRequest requestFor(const char *uidHint, const char *info, bool prevWasBad)
{
    PassphraseRequest request;
    const QString hint = QString::fromUtf8(uidHint).trimmed();
    const qsizetype space = hint.indexOf(QLatin1Char(' '));
    request.keyId = space < 0 ? hint : hint.left(space);
    request.userId = space < 0 ? QString() : hint.mid(space + 1);
    request.userIdHint = hint;
    request.symmetric = hint.isEmpty();
    if (!request.symmetric) {
        const QStringList fields = QString::fromLatin1(info).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        request.primaryKeyId = fields.size() > 1 ? fields.at(1) : request.keyId;
    }
    request.previousWasBad = prevWasBad;
    return request;
}

// Sets what the context's passphrase questions are for while an operation runs.
class PurposeScope
{
public:
    PurposeScope(PassphraseRequest::Purpose &slot, PassphraseRequest::Purpose purpose)
        : target(slot), before(std::exchange(slot, purpose))
    {
    }
    ~PurposeScope() { target = before; }
    PurposeScope(const PurposeScope &) = delete;
    PurposeScope &operator=(const PurposeScope &) = delete;

private:
    PassphraseRequest::Purpose &target;
    PassphraseRequest::Purpose before;
};

RefusedRecipient refusal(const Key &key, gpgme_error_t code)
{
    const gpgme_error_t err = gpg_error(gpgme_err_code(code));
    return RefusedRecipient{key.fingerprint(), QString::fromLocal8Bit(gpgme_strerror(err)), err, key};
}

// Why a key, as its record says, cannot take a message; 0 when it can.
gpgme_err_code_t unusableReason(const Key &key)
{
    if (key.isNull())
        return GPG_ERR_NO_PUBKEY;
    if (key.isRevoked())
        return GPG_ERR_CERT_REVOKED;
    if (key.isExpired())
        return GPG_ERR_KEY_EXPIRED;
    if (key.isDisabled())
        return GPG_ERR_KEY_DISABLED;
    if (key.isInvalid())
        return GPG_ERR_BAD_KEY;
    if (key.canEncrypt())
        return GPG_ERR_NO_ERROR;
    bool encrypting = false;
    bool allExpired = true;
    bool allRevoked = true;
    for (const Subkey &sub : key.subkeys()) {
        if (!sub.canEncrypt)
            continue;
        encrypting = true;
        allExpired = allExpired && sub.expired;
        allRevoked = allRevoked && sub.revoked;
    }
    if (!encrypting)
        return GPG_ERR_WRONG_KEY_USAGE;
    if (allExpired)
        return GPG_ERR_KEY_EXPIRED;
    if (allRevoked)
        return GPG_ERR_CERT_REVOKED;
    return GPG_ERR_SUBKEYS_EXP_OR_REV;
}

// The first engine a context is made for becomes GPGME's default for the whole process.
bool useAsProcessEngine(const Engine &engine)
{
    static std::mutex mutex;
    static QString program;
    static QString home;
    std::lock_guard<std::mutex> lock(mutex);
    if (program.isNull()) {
        if (gpgme_set_engine_info(GPGME_PROTOCOL_OpenPGP, QFile::encodeName(engine.program).constData(),
                                  QFile::encodeName(engine.homeDir).constData()) != 0)
            return false;
        program = engine.program;
        home = engine.homeDir;
    }
    return program == engine.program && home == engine.homeDir;
}

} // namespace

// The file descriptors GPGME wants watched during an operation, with their handlers. GPGME's
// own loop never treats an error on a pipe it writes into as ready: when GnuPG ends before it
// has read all of its input, that loop polls the dead pipe forever and no cancel reaches it.
// This loop calls the handler then, whose write fails and ends the operation.
struct Context::IoLoop
{
    struct Watch
    {
        int fd;
        bool reading;
        gpgme_io_cb_t handler;
        void *handlerData;
        bool removed = false;
    };

    std::vector<std::unique_ptr<Watch>> watches;
    bool done = false;
    gpgme_error_t err = 0;
    gpgme_error_t opErr = 0;
    gpgme_io_cbs callbacks{&IoLoop::add, this, &IoLoop::remove, &IoLoop::event, this};

    static gpgme_error_t add(void *self, int fd, int dir, gpgme_io_cb_t fnc, void *fncData, void **tag)
    {
        // Pipes of 1 MiB, to match the data objects' buffers: with the default 64 KiB GnuPG
        // and this loop take turns in small pieces. A pipe that cannot grow still works.
        ::fcntl(fd, F_SETPIPE_SZ, 1024 * 1024);
        auto watch = std::make_unique<Watch>(Watch{fd, dir != 0, fnc, fncData});
        *tag = watch.get();
        static_cast<IoLoop *>(self)->watches.push_back(std::move(watch));
        return 0;
    }

    // Handlers remove watches while the loop walks them: a watch is only marked here.
    static void remove(void *tag) { static_cast<Watch *>(tag)->removed = true; }

    static void event(void *self, gpgme_event_io_t type, void *typeData)
    {
        IoLoop *loop = static_cast<IoLoop *>(self);
        if (type == GPGME_EVENT_START) {
            loop->done = false;
            loop->err = loop->opErr = 0;
        } else if (type == GPGME_EVENT_DONE) {
            const auto *data = static_cast<gpgme_io_event_done_data_t>(typeData);
            loop->done = true;
            loop->err = data ? data->err : 0;
            loop->opErr = data ? data->op_err : 0;
        }
    }

    void compact()
    {
        watches.erase(std::remove_if(watches.begin(), watches.end(), [](const auto &w) { return w->removed; }),
                      watches.end());
    }
};

Context::Context(const Engine &engine) : loop(std::make_unique<IoLoop>()), engineInfo(engine)
{
    initializeGpgme();
    engineInfo.prepareHome();
    // Setting a context's engine makes GPGME run "gpg --version" once more; the process-wide
    // engine is checked once, and every context made for it inherits it.
    const bool processEngine = useAsProcessEngine(engine);
    gpgme_error_t err = gpgme_new(&ctx);
    if (err == 0 && !processEngine)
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
    // gpgme_release removes the watches of an operation still pending: the loop outlives it.
    if (ctx)
        gpgme_release(ctx);
}

void Context::setProgressHandler(std::function<void(qint64, qint64)> handler)
{
    progress = std::move(handler);
    if (ctx)
        gpgme_set_progress_cb(ctx, progress ? &Context::progressCb : nullptr, this);
}

template <typename Start> unsigned int Context::runAsync(Start start)
{
    // Only for this operation: a key listing's next key waits in GPGME's own loop.
    gpgme_set_io_cbs(ctx, &loop->callbacks);
    const gpgme_error_t err = runLoop(start());
    gpgme_io_cbs none{nullptr, nullptr, nullptr, nullptr, nullptr};
    gpgme_set_io_cbs(ctx, &none);
    return err;
}

unsigned int Context::runLoop(unsigned int startError)
{
    loopProblem = Result();
    if (startError != 0) {
        loop->done = true;
        return startError;
    }
    constexpr int Tick = 100;
    QElapsedTimer idle;
    idle.start();
    QElapsedTimer lockCheck;
    lockCheck.start();
    bool cancelSent = false;
    std::vector<pollfd> fds;
    std::vector<IoLoop::Watch *> polled;
    while (!loop->done) {
        loop->compact();
        fds.clear();
        polled.clear();
        for (const auto &watch : loop->watches) {
            fds.push_back(pollfd{watch->fd, short(watch->reading ? POLLIN : POLLOUT), 0});
            polled.push_back(watch.get());
        }
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), Tick);
        if (ready < 0 && errno != EINTR)
            break;
        // Every way out of an operation that GnuPG does not end itself goes through
        // gpgme_cancel, which closes GnuPG's pipes: GnuPG then ends too.
        if (!cancelSent && (cancelRequested || !loopProblem.ok())) {
            cancelSent = true;
            if (gpgme_cancel(ctx) != 0)
                break;
            continue;
        }
        if (ready <= 0) {
            if (idle.elapsed() > watchdogMsecs) {
                loopProblem = Result::fromError(gpg_error(GPG_ERR_TIMEOUT));
                loopProblem.message =
                    QCoreApplication::translate("Core::Context", "GnuPG stopped responding and was ended.");
            } else if (lockCheck.elapsed() > 1000) {
                lockCheck.restart();
                foreignLock(&loopProblem);
            }
            continue;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents == 0 || polled[i]->removed)
                continue;
            polled[i]->handler(polled[i]->handlerData, polled[i]->fd);
            if (loop->done)
                break;
        }
        // Time spent in a handler (a passphrase question) is not GnuPG's.
        idle.restart();
    }
    loop->compact();
    if (!loop->done) {
        loop->done = true;
        return gpgme_error_from_syserror();
    }
    if (!loopProblem.ok())
        return loopProblem.code;
    if (cancelRequested)
        return gpg_error(GPG_ERR_CANCELED);
    return loop->err ? loop->err : loop->opErr;
}

Result Context::outcome(unsigned int err) const
{
    if (cancelRequested)
        return Result::fromError(gpg_error(GPG_ERR_CANCELED));
    return loopProblem.ok() ? Result::fromError(err) : loopProblem;
}

unsigned int Context::signerRefusal(unsigned int err)
{
    // GPGME reports a signing key GnuPG would not use only in the signing result.
    if (gpgme_sign_result_t r = gpgme_op_sign_result(ctx); err == 0 && r && r->invalid_signers)
        return r->invalid_signers->reason ? r->invalid_signers->reason : gpg_error(GPG_ERR_UNUSABLE_SECKEY);
    return err;
}

bool Context::foreignLock(Result *result) const
{
    QString host;
    qint64 pid = 0;
    if (!engineInfo.foreignLock(&host, &pid))
        return false;
    *result = Result::fromError(gpg_error(GPG_ERR_LOCKED));
    result->message =
        QCoreApplication::translate("Core::Context",
                                    "The key database is locked by process %1 on the computer \"%2\". If no "
                                    "program on that computer uses this folder any more, delete the file %3.")
            .arg(pid)
            .arg(host, QDir::toNativeSeparators(engineInfo.homeDir + QStringLiteral("/pubring.kbx.lock")));
    return true;
}

bool Context::damagedKeyBox(Result *result) const
{
    QString file;
    if (!engineInfo.damagedKeyBox(&file))
        return false;
    *result = Result::fromError(gpg_error(GPG_ERR_INV_KEYRING));
    result->message =
        QCoreApplication::translate("Core::Context", "The key database %1 cannot be read (%2). Restore it from a "
                                                     "backup, or move it away to start with an empty one.")
            .arg(QDir::toNativeSeparators(file), result->message);
    return true;
}

void Context::setArmor(bool armor)
{
    if (ctx)
        gpgme_set_armor(ctx, armor ? 1 : 0);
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

unsigned int Context::passphraseCb(void *hook, const char *uidHint, const char *info, int prevWasBad, int fd)
{
    Context *self = static_cast<Context *>(hook);
    PassphraseRequest request = requestFor(uidHint, info, prevWasBad != 0 || self->lastWasBad);
    request.purpose = self->purpose;
    // GnuPG's key edits ask without a hint: the request names the key being edited.
    if (request.symmetric && !self->editedKey.isNull()) {
        request.symmetric = false;
        request.keyId = request.primaryKeyId = self->editedKey.keyId();
        const QList<UserId> uids = self->editedKey.userIds();
        request.userId = uids.isEmpty() ? QString() : uids.first().text;
        request.userIdHint = request.keyId + QLatin1Char(' ') + request.userId;
    }
    self->lastWasBad = false;
    self->asked = true;
    if (request.previousWasBad && self->passphrases)
        self->passphrases->forget(request.keyId);
    QByteArray passphrase;
    const bool given =
        !self->cancelRequested && self->passphrases && self->passphrases->passphrase(request, &passphrase);
    if (given && !passphrase.isEmpty())
        gpgme_io_writen(fd, passphrase.constData(), static_cast<size_t>(passphrase.size()));
    Secrets::wipe(passphrase);
    gpgme_io_writen(fd, "\n", 1);
    return given ? 0 : gpg_error(GPG_ERR_CANCELED);
}

void Context::progressCb(void *opaque, const char *, int, int current, int total)
{
    Context *self = static_cast<Context *>(opaque);
    if (self->progress)
        self->progress(current, total);
}

unsigned int Context::exportStatusCb(void *, const char *keyword, const char *args)
{
    // GnuPG says that it could not export a secret key (a wrong passphrase) only in a status
    // line, and goes on with the next subkey: stop it there, so that no part of the key is
    // exported without the rest.
    static const char where[] = "export_keys.secret ";
    if (qstrcmp(keyword, "ERROR") != 0 || qstrncmp(args, where, sizeof where - 1) != 0)
        return 0;
    const gpgme_err_code_t code = gpgme_err_code(gpgme_error_t(strtoul(args + sizeof where - 1, nullptr, 10)));
    return gpg_error(code != GPG_ERR_NO_ERROR ? code : GPG_ERR_GENERAL);
}

template <typename Operation> unsigned int Context::withPassphraseRetries(Operation operation)
{
    // GnuPG 2.2 takes one passphrase per run from a loopback client: after a wrong one the
    // run ends with "Bad passphrase", and only a new run asks again.
    gpgme_error_t err = 0;
    for (int attempt = 1;; ++attempt) {
        asked = false;
        err = operation(attempt);
        if (gpgme_err_code(err) != GPG_ERR_BAD_PASSPHRASE || !asked || cancelRequested || attempt >= PassphraseAttempts)
            break;
        lastWasBad = true;
    }
    lastWasBad = false;
    return err;
}

bool Context::secretKeygrips(QSet<QString> *keygrips)
{
    // The agent keeps each secret key (or a smartcard's stub of one) in the home directory as
    // private-keys-v1.d/<KEYGRIP>.key. Reading the folder needs no agent: asking a running one
    // ("KEYINFO --list") made every start after a quit slow, since GPGME does not start the
    // agent for an assuan connection, and GPGME crashes on an agent that is going away and
    // never greets.
    const QDir store(engineInfo.homeDir + QStringLiteral("/private-keys-v1.d"));
    if (!store.exists())
        return QFileInfo::exists(engineInfo.homeDir);
    const QStringList names = store.entryList({QStringLiteral("*.key")}, QDir::Files);
    for (const QString &name : names) {
        const QString grip = name.chopped(4).toUpper();
        if (grip.size() == 40)
            keygrips->insert(grip);
    }
    return true;
}

KeyListResult Context::listKeys(const QStringList &patterns)
{
    KeyListResult result;
    result.patterns = patterns;
    if (!ready(result) || damagedKeyBox(&result))
        return result;
    // GnuPG finds the secret keys of a listing by asking the agent about every key in turn;
    // for many keys it is faster to have the agent list all its keys at once and match them
    // to the keygrips of the public listing.
    QSet<QString> keygrips;
    const bool agentListed = (patterns.isEmpty() || patterns.size() > 64) && secretKeygrips(&keygrips);
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_LOCAL |
                                    (agentListed ? GPGME_KEYLIST_MODE_WITH_KEYGRIP : GPGME_KEYLIST_MODE_WITH_SECRET));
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
        if (!key->subkeys) {
            gpgme_key_unref(key);
            continue;
        }
        if (agentListed) {
            bool secret = false;
            for (gpgme_subkey_t sub = key->subkeys; sub && !secret; sub = sub->next)
                secret = sub->keygrip && keygrips.contains(QString::fromLatin1(sub->keygrip));
            key->secret = secret;
        }
        result.keys.append(Key(key));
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
    if (foreignLock(&result) || damagedKeyBox(&result))
        return result;
    Data in = Data::fromBytes(keyData);
    gpgme_error_t err = in.error();
    if (err == 0)
        err = runAsync([&] { return gpgme_op_import_start(ctx, in.get()); });
    static_cast<Result &>(result) = loopProblem.ok() ? Result::fromError(err) : loopProblem;
    if (gpgme_import_result_t r = gpgme_op_import_result(ctx)) {
        result.considered = r->considered;
        result.imported = r->imported;
        result.unchanged = r->unchanged;
        result.secretRead = r->secret_read;
        result.secretImported = r->secret_imported;
        result.secretUnchanged = r->secret_unchanged;
        result.noUserId = r->no_user_id;
        result.newUserIds = r->new_user_ids;
        result.newSubkeys = r->new_sub_keys;
        result.newSignatures = r->new_signatures;
        result.newRevocations = r->new_revocations;
        result.notImported = r->not_imported;
        QSet<QString> seen;
        QSet<QString> changed;
        for (gpgme_import_status_t s = r->imports; s; s = s->next) {
            if (!s->fpr || s->result != 0)
                continue;
            const QString fpr = QString::fromLatin1(s->fpr);
            if (!seen.contains(fpr)) {
                seen.insert(fpr);
                result.fingerprints.append(fpr);
            }
            // GnuPG reports a key once for its public part and once more for its secret part.
            if (s->status == 0)
                continue;
            auto known = std::find_if(result.changedKeys.begin(), result.changedKeys.end(),
                                      [&fpr](const ImportResult::ImportedKey &k) { return k.fingerprint == fpr; });
            if (known == result.changedKeys.end()) {
                if (changed.contains(fpr))
                    continue; // counted, beyond the keys named
                changed.insert(fpr);
                result.listedFingerprints.append(fpr);
                if (++result.changedKeyCount > ImportResult::MaxNamedKeys)
                    continue;
                ImportResult::ImportedKey imported;
                imported.fingerprint = fpr;
                known = result.changedKeys.insert(result.changedKeys.end(), imported);
            }
            if (s->status & GPGME_IMPORT_SECRET)
                known->secret = true;
            else if (s->status & GPGME_IMPORT_NEW)
                known->added = true;
        }
    }
    // Listed once as the database holds them now: named in the summary, and taken by the key
    // lists as they are.
    if (!result.listedFingerprints.isEmpty() && !cancelRequested) {
        const KeyListResult listing = listKeys(result.listedFingerprints);
        result.listed = listing.ok();
        result.listedKeys = listing.keys;
        for (ImportResult::ImportedKey &imported : result.changedKeys) {
            for (const Key &key : listing.keys) {
                if (key.fingerprint().compare(imported.fingerprint, Qt::CaseInsensitive) == 0)
                    imported.key = key;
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
        const QByteArray pattern = keyId.toLatin1();
        err = out.error();
        if (err == 0)
            err = runAsync([&] { return gpgme_op_export_start(ctx, pattern.constData(), 0, out.get()); });
        if (err != 0)
            break;
    }
    static_cast<Result &>(result) = Result::fromError(err);
    // Each key is exported by a GnuPG run of its own, into an armoured block of its own.
    result.keyCount = int(result.data.count("-----BEGIN PGP PUBLIC KEY BLOCK-----"));
    return result;
}

ExportResult Context::exportSecretKey(const QString &fingerprint)
{
    ExportResult result;
    if (!ready(result))
        return result;
    const PurposeScope scope(purpose, PassphraseRequest::ExportSecretKey);
    gpgme_set_ctx_flag(ctx, "full-status", "1");
    gpgme_set_status_cb(ctx, &Context::exportStatusCb, this);
    gpgme_error_t err = withPassphraseRetries([this, &result, &fingerprint](int) {
        Secrets::wipe(result.data);
        Data out = Data::intoBytes(&result.data);
        const QByteArray pattern = fingerprint.toLatin1();
        gpgme_error_t e = out.error();
        if (e == 0)
            e = runAsync(
                [&] { return gpgme_op_export_start(ctx, pattern.constData(), GPGME_EXPORT_MODE_SECRET, out.get()); });
        return e;
    });
    gpgme_set_status_cb(ctx, nullptr, nullptr);
    gpgme_set_ctx_flag(ctx, "full-status", "0");
    // GnuPG exports nothing and says nothing for a key without a secret part.
    if (err == 0 && result.data.isEmpty())
        err = gpg_error(GPG_ERR_NO_SECKEY);
    static_cast<Result &>(result) = Result::fromError(err);
    if (!result.ok())
        Secrets::wipe(result.data);
    return result;
}

// GPGME deletes one key per GnuPG run, and a run costs about as much as deleting fifty keys
// in one: several keys are given to one gpg run, spawned through GPGME (in the context's loop,
// with its watchdog and cancel). gpg names each key it takes on and stops at the first it
// cannot delete; after such a stop, or a cancel, a listing tells which keys are gone.
QList<Key> Context::deleteInOneRun(const QList<Key> &keys, DeleteResult *result)
{
    std::vector<QByteArray> args{"gpg",         "--homedir", QFile::encodeName(engineInfo.homeDir),
                                 "--batch",     "--yes",     "--no-tty",
                                 "--status-fd", "1",         "--delete-secret-and-public-keys"};
    QStringList fingerprints;
    for (const Key &key : keys) {
        if (key.isNull() || key.fingerprint().isEmpty())
            continue;
        fingerprints.append(key.fingerprint().toUpper());
        args.push_back(key.fingerprint().toLatin1());
    }
    if (fingerprints.isEmpty())
        return keys;
    std::vector<const char *> argv;
    for (const QByteArray &arg : args)
        argv.push_back(arg.constData());
    argv.push_back(nullptr);
    const QByteArray program = QFile::encodeName(engineInfo.program);
    const QByteArray nothing;
    QByteArray status;
    QByteArray errors;
    gpgme_error_t err = 0;
    {
        Data in = Data::fromBytes(nothing);
        Data out = Data::intoBytes(&status);
        Data errOut = Data::intoBytes(&errors);
        if (gpgme_set_protocol(ctx, GPGME_PROTOCOL_SPAWN) != 0)
            return keys;
        err = runAsync([&] {
            return gpgme_op_spawn_start(ctx, program.constData(), argv.data(), in.get(), out.get(), errOut.get(), 0);
        });
        gpgme_set_protocol(ctx, GPGME_PROTOCOL_OpenPGP);
    }
    // gpg says nothing, on either channel, when it has deleted every key.
    bool stopped = err != 0 || cancelRequested || !errors.isEmpty();
    bool notFound = false;
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("[GNUPG:] DELETE_PROBLEM 1"))
            notFound = true;
        if (line.startsWith("[GNUPG:] DELETE_PROBLEM") || line.startsWith("[GNUPG:] ERROR") ||
            line.startsWith("[GNUPG:] FAILURE"))
            stopped = true;
    }
    QSet<QString> gone;
    QSet<QString> missing;
    if (!stopped) {
        gone = QSet<QString>(fingerprints.begin(), fingerprints.end());
    } else {
        // Asked even after a cancel: the key lists must show what the database holds.
        const bool cancelled = cancelRequested.exchange(false);
        const KeyListResult left = listKeys(fingerprints);
        if (cancelled)
            cancelRequested = true;
        if (!left.ok())
            return keys;
        QSet<QString> present;
        for (const Key &key : left.keys)
            present.insert(key.fingerprint().toUpper());
        // gpg went through the keys in turn up to the first it could not delete: a key not
        // found there was not in the database, and neither was any key after it that is gone.
        qsizetype first = 0;
        while (first < fingerprints.size() && !present.contains(fingerprints.at(first)))
            ++first;
        for (qsizetype i = 0; i < fingerprints.size(); ++i) {
            if (present.contains(fingerprints.at(i)))
                continue;
            if (i > first || (notFound && i == first - 1))
                missing.insert(fingerprints.at(i));
            else
                gone.insert(fingerprints.at(i));
        }
    }
    QList<Key> rest;
    for (const Key &key : keys) {
        const QString fpr = key.fingerprint().toUpper();
        if (!key.isNull() && gone.contains(fpr))
            result->deleted.append(key.fingerprint());
        else if (!key.isNull() && missing.contains(fpr))
            result->failed.append(refusal(key, gpg_error(GPG_ERR_NO_PUBKEY)));
        else
            rest.append(key);
    }
    return rest;
}

DeleteResult Context::deleteKeys(const QList<Key> &keys)
{
    DeleteResult result;
    if (!ready(result) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    gpgme_error_t last = 0;
    // Runs of 1, 8, 64 and then 256 keys: a few runs for many keys, and a cancel soon after the
    // start still leaves most keys. A key a run left goes on its own, which says why it failed.
    qsizetype size = 1;
    for (qsizetype at = 0; at < keys.size() && !cancelRequested;) {
        const QList<Key> chunk = keys.mid(at, size);
        at += chunk.size();
        size = qMin<qsizetype>(size * 8, 256);
        const QList<Key> rest = chunk.size() > 1 ? deleteInOneRun(chunk, &result) : chunk;
        for (const Key &key : rest) {
            if (cancelRequested)
                break;
            // The windows ask before they call this; FORCE keeps GnuPG 2.2's agent from asking
            // a second time through a pinentry. GPGME dereferences the key without a check.
            const gpgme_error_t err = key.isNull() ? gpg_error(GPG_ERR_INV_VALUE) : runAsync([&] {
                return gpgme_op_delete_ext_start(ctx, key.handle(), GPGME_DELETE_ALLOW_SECRET | GPGME_DELETE_FORCE);
            });
            if (err == 0) {
                result.deleted.append(key.fingerprint());
            } else {
                result.failed.append(
                    RefusedRecipient{key.fingerprint(), QString::fromLocal8Bit(gpgme_strerror(err)), err, key});
                last = err;
            }
        }
    }
    if (last == 0 && !result.failed.isEmpty())
        last = result.failed.last().code;
    static_cast<Result &>(result) = Result::fromError(cancelRequested ? gpg_error(GPG_ERR_CANCELED) : last);
    return result;
}

KeyGenResult Context::generateKey(const QString &parameterBlock)
{
    KeyGenResult result;
    if (!ready(result) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    const QByteArray parameters = parameterBlock.toUtf8();
    const gpgme_error_t err =
        runAsync([&] { return gpgme_op_genkey_start(ctx, parameters.constData(), nullptr, nullptr); });
    static_cast<Result &>(result) = Result::fromError(err);
    if (err == 0) {
        if (gpgme_genkey_result_t r = gpgme_op_genkey_result(ctx); r && r->fpr)
            result.fingerprint = QString::fromLatin1(r->fpr);
    }
    return result;
}

Result Context::setExpiry(const Key &key, const QDateTime &expires)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull())
        return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    unsigned long seconds = 0;
    if (expires.isValid()) {
        const qint64 fromNow = QDateTime::currentDateTimeUtc().secsTo(expires);
        if (fromNow <= 0)
            return Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
        seconds = static_cast<unsigned long>(fromNow);
    }
    const PurposeScope scope(purpose, PassphraseRequest::ChangeExpiry);
    editedKey = key;
    // GnuPG changes the primary key without a list of subkeys, and with "*" every subkey
    // but the primary key: a key whose encryption subkey ran out would stay unusable.
    gpgme_error_t err = withPassphraseRetries([this, &key, seconds](int) {
        return runAsync([&] { return gpgme_op_setexpire_start(ctx, key.handle(), seconds, nullptr, 0); });
    });
    if (err == 0 && !cancelRequested && key.subkeys().size() > 1)
        err = withPassphraseRetries([this, &key, seconds](int) {
            return runAsync([&] { return gpgme_op_setexpire_start(ctx, key.handle(), seconds, "*", 0); });
        });
    editedKey = Key();
    return Result::fromError(cancelRequested ? gpg_error(GPG_ERR_CANCELED) : err);
}

unsigned int Context::runEncrypt(const QList<Key> &recipients, const Key &signer, Data &in, Data &out, int flags,
                                 EncryptResult &result)
{
    std::vector<gpgme_key_t> keys;
    for (const Key &key : recipients)
        keys.push_back(key.handle());
    keys.push_back(nullptr);
    const auto encryptFlags = static_cast<gpgme_encrypt_flags_t>(flags);
    gpgme_error_t err = 0;
    if (signer.isNull()) {
        err = runAsync([&] { return gpgme_op_encrypt_start(ctx, keys.data(), encryptFlags, in.get(), out.get()); });
    } else if (!useSigner(signer)) {
        err = gpg_error(GPG_ERR_NO_SECKEY);
    } else {
        err = withPassphraseRetries([this, &keys, encryptFlags, &in, &out](int attempt) -> gpgme_error_t {
            if (attempt > 1 && (!in.rewind() || !out.rewind()))
                return gpg_error(GPG_ERR_EIO);
            return runAsync(
                [&] { return gpgme_op_encrypt_sign_start(ctx, keys.data(), encryptFlags, in.get(), out.get()); });
        });
        err = signerRefusal(err);
        gpgme_signers_clear(ctx);
    }
    result.refused.clear();
    if (gpgme_encrypt_result_t r = gpgme_op_encrypt_result(ctx)) {
        for (gpgme_invalid_key_t invalid = r->invalid_recipients; invalid; invalid = invalid->next) {
            const QString fpr = QString::fromLatin1(invalid->fpr);
            Key named;
            for (const Key &key : recipients) {
                if (key.fingerprint().compare(fpr, Qt::CaseInsensitive) == 0)
                    named = key;
            }
            result.refused.append(
                RefusedRecipient{fpr, QString::fromLocal8Bit(gpgme_strerror(invalid->reason)), invalid->reason, named});
        }
    }
    return err;
}

bool Context::useSigner(const Key &signer)
{
    gpgme_signers_clear(ctx);
    return !signer.isNull() && gpgme_signers_add(ctx, signer.handle()) == 0;
}

QList<Signature> Context::signatures()
{
    QList<Signature> found;
    gpgme_verify_result_t r = gpgme_op_verify_result(ctx);
    if (!r)
        return found;
    QStringList patterns;
    for (gpgme_signature_t sig = r->signatures; sig; sig = sig->next) {
        Signature s;
        s.fingerprint = QString::fromLatin1(sig->fpr ? sig->fpr : "").toUpper();
        s.keyId = s.fingerprint.right(16);
        switch (gpgme_err_code(sig->status)) {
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
        default:
            s.status = Signature::Unchecked;
            s.reason = QString::fromLocal8Bit(gpgme_strerror(sig->status));
            break;
        }
        // GnuPG's validity follows its trust model; the program's encryption trusts every
        // key, which says nothing about who holds one. A revoked key vouches for nothing.
        s.certified = s.status != Signature::KeyMissing && s.status != Signature::KeyRevoked &&
                      sig->validity >= GPGME_VALIDITY_MARGINAL;
        if (sig->timestamp)
            s.created = QDateTime::fromSecsSinceEpoch(qint64(sig->timestamp));
        if (!s.fingerprint.isEmpty() && s.status != Signature::KeyMissing)
            patterns.append(s.fingerprint);
        found.append(s);
    }
    if (patterns.isEmpty())
        return found;
    // GnuPG names the signing subkey: the user id and key id shown are the primary key's.
    const KeyListResult listing = listKeys(patterns);
    for (Signature &s : found) {
        for (const Key &key : listing.keys) {
            const QList<Subkey> subkeys = key.subkeys();
            const bool signedByIt = std::any_of(subkeys.begin(), subkeys.end(), [&s](const Subkey &sub) {
                return sub.fingerprint.compare(s.fingerprint, Qt::CaseInsensitive) == 0 ||
                       sub.keyId.compare(s.fingerprint, Qt::CaseInsensitive) == 0;
            });
            if (signedByIt) {
                s.keyId = key.keyId();
                s.name = key.name();
                s.email = key.email();
                break;
            }
        }
    }
    return found;
}

EncryptResult Context::encrypt(const QList<Key> &recipients, Data &in, Data &out, bool compress, const Key &signer)
{
    EncryptResult result;
    result.compressed = compress;
    if (!ready(result))
        return result;
    // GPGME turns an empty recipient list into symmetric encryption: never let it.
    if (std::all_of(recipients.begin(), recipients.end(), [](const Key &key) { return key.isNull(); })) {
        static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_NO_PUBKEY));
        return result;
    }
    out.setCancelFlag(&cancelRequested);
    in.markSensitive();
    const PurposeScope scope(purpose, signer.isNull() ? purpose : PassphraseRequest::Sign);
    const int flags = GPGME_ENCRYPT_ALWAYS_TRUST | (compress ? 0 : GPGME_ENCRYPT_NO_COMPRESS);
    gpgme_error_t err = 0;
    bool ran = false;
    // GnuPG names only the first key it refuses: a key whose record already rules it out
    // sends the context to fresh records before GnuPG runs, so that every unusable key is
    // named at once.
    bool stale = std::any_of(recipients.begin(), recipients.end(),
                             [](const Key &key) { return unusableReason(key) != GPG_ERR_NO_ERROR; });
    if (!stale) {
        err = runEncrypt(recipients, signer, in, out, flags, result);
        ran = true;
        stale = gpgme_err_code(err) == GPG_ERR_UNUSABLE_PUBKEY && !cancelRequested;
    }
    if (stale) {
        // The keys come from a listing that may be older than the key database (changed
        // behind the program's back): the fresh records say which keys are gone or no longer
        // usable, and GnuPG runs again on them only when all of them still can take the
        // message. GnuPG refuses before it writes anything, so the input only needs to
        // start again.
        QStringList fingerprints;
        for (const Key &key : recipients) {
            if (!key.isNull())
                fingerprints.append(key.fingerprint());
        }
        const QList<Key> fresh = lookUp(fingerprints);
        QList<Key> keys;
        QList<RefusedRecipient> refused;
        for (const Key &key : recipients) {
            const auto found = std::find_if(fresh.begin(), fresh.end(), [&key](const Key &f) {
                return !key.isNull() && f.fingerprint().compare(key.fingerprint(), Qt::CaseInsensitive) == 0;
            });
            if (found == fresh.end())
                refused.append(refusal(key, gpg_error(GPG_ERR_NO_PUBKEY)));
            else if (const gpgme_err_code_t why = unusableReason(*found))
                refused.append(refusal(*found, gpg_error(why)));
            else
                keys.append(*found);
        }
        if (!refused.isEmpty()) {
            err = gpg_error(GPG_ERR_UNUSABLE_PUBKEY);
            result.refused = refused;
        } else if (ran && (!in.rewind() || !out.rewind())) {
            err = gpg_error(GPG_ERR_EIO);
        } else if (!cancelRequested) {
            err = runEncrypt(keys, signer, in, out, flags, result);
        }
    }
    static_cast<Result &>(result) = outcome(err);
    return result;
}

EncryptResult Context::encryptBytes(const QList<Key> &recipients, const QByteArray &in, bool compress,
                                    const Key &signer)
{
    EncryptResult result;
    QByteArray output;
    // Armour makes 65 bytes (a line of 64 and its end) of every 48, plus packet headers and its frame.
    output.reserve(in.size() / 48 * 65 + in.size() / 1024 + 65536);
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        result = encrypt(recipients, input, sink, compress, signer);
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
    out.markSensitive();
    const PurposeScope scope(purpose, PassphraseRequest::Decrypt);
    gpgme_error_t err = in.error() ? in.error() : out.error();
    if (err == 0) {
        bool verifying = true;
        const auto run = [this, &in, &out, &result, &verifying](int attempt) -> gpgme_error_t {
            // GnuPG stops at the passphrase, before it writes anything: both ends only need to start again.
            if (attempt > 1 && (!in.rewind() || !out.rewind()))
                return gpg_error(GPG_ERR_EIO);
            const gpgme_error_t e = runAsync([&] {
                return verifying ? gpgme_op_decrypt_verify_start(ctx, in.get(), out.get())
                                 : gpgme_op_decrypt_start(ctx, in.get(), out.get());
            });
            result.recipientKeyIds.clear();
            result.unsupportedAlgorithm.clear();
            result.fileName.clear();
            if (gpgme_decrypt_result_t r = gpgme_op_decrypt_result(ctx)) {
                for (gpgme_recipient_t rcp = r->recipients; rcp; rcp = rcp->next)
                    result.recipientKeyIds.append(QString::fromLatin1(rcp->keyid));
                if (r->unsupported_algorithm)
                    result.unsupportedAlgorithm = QString::fromLatin1(r->unsupported_algorithm);
                if (r->file_name)
                    result.fileName = QString::fromUtf8(r->file_name);
            }
            return e;
        };
        err = withPassphraseRetries(run);
        // For input it cannot read at all, GnuPG's verification puts its own error ("No data",
        // a general error) in place of the decryption's, which says what is wrong: ask for that.
        const gpgme_err_code_t code = gpgme_err_code(err);
        if ((code == GPG_ERR_NO_DATA || code == GPG_ERR_GENERAL) && !cancelRequested && loopProblem.ok() &&
            !out.limitReached() && in.rewind() && out.rewind()) {
            verifying = false;
            err = run(1);
        }
    }
    if (err == 0)
        result.signatures = signatures();
    // Nothing to decrypt: GPGME tells a signed text or message from one that holds no
    // OpenPGP message at all by its first bytes.
    if (gpgme_err_code(err) == GPG_ERR_NO_DATA && result.recipientKeyIds.isEmpty() && in.rewind()) {
        switch (gpgme_data_identify(in.get(), 0)) {
        case GPGME_DATA_TYPE_PGP_ENCRYPTED:
            break;
        case GPGME_DATA_TYPE_PGP_SIGNED:
            result.input = DecryptResult::SignedInput;
            break;
        default:
            result.input = DecryptResult::NoMessageInput;
            break;
        }
    }
    static_cast<Result &>(result) = outcome(err);
    return result;
}

DecryptResult Context::decryptBytes(const QByteArray &in, qint64 limit)
{
    DecryptResult result;
    QByteArray output;
    output.reserve(limit > 0 ? qMin(in.size(), limit) : in.size());
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        sink.setLimit(limit);
        result = decrypt(input, sink);
        if (sink.limitReached()) {
            static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_TOO_LARGE));
            result.tooLarge = true;
            result.limit = limit;
        }
    }
    if (result.ok() && result.unsupportedAlgorithm.isEmpty())
        result.output = std::move(output);
    else
        Secrets::wipe(output);
    return result;
}

SignResult Context::sign(const Key &signer, Data &in, Data &out, SignMode mode)
{
    SignResult result;
    if (!ready(result))
        return result;
    out.setCancelFlag(&cancelRequested);
    in.markSensitive();
    const PurposeScope scope(purpose, PassphraseRequest::Sign);
    const gpgme_sig_mode_t sigMode = mode == ClearSign ? GPGME_SIG_MODE_CLEAR : GPGME_SIG_MODE_DETACH;
    gpgme_error_t err = in.error() ? in.error() : out.error();
    if (err == 0 && !useSigner(signer))
        err = gpg_error(GPG_ERR_NO_SECKEY);
    if (err == 0) {
        err = withPassphraseRetries([this, &in, &out, sigMode](int attempt) -> gpgme_error_t {
            if (attempt > 1 && (!in.rewind() || !out.rewind()))
                return gpg_error(GPG_ERR_EIO);
            return runAsync([&] { return gpgme_op_sign_start(ctx, in.get(), out.get(), sigMode); });
        });
        err = signerRefusal(err);
    }
    gpgme_signers_clear(ctx);
    static_cast<Result &>(result) = outcome(err);
    return result;
}

SignResult Context::signBytes(const Key &signer, const QByteArray &in, SignMode mode)
{
    SignResult result;
    QByteArray output;
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        result = sign(signer, input, sink, mode);
    }
    if (result.ok())
        result.output = std::move(output);
    return result;
}

VerifyResult Context::verify(Data &in, Data *signedData, Data *plain)
{
    VerifyResult result;
    if (!ready(result))
        return result;
    if (plain) {
        plain->setCancelFlag(&cancelRequested);
        plain->markSensitive();
    }
    gpgme_error_t err = in.error();
    if (err == 0 && signedData)
        err = signedData->error();
    if (err == 0 && plain)
        err = plain->error();
    if (err == 0)
        err = runAsync([&] {
            return gpgme_op_verify_start(ctx, in.get(), signedData ? signedData->get() : nullptr,
                                         plain ? plain->get() : nullptr);
        });
    if (err == 0) {
        result.signatures = signatures();
        if (result.signatures.isEmpty())
            err = gpg_error(GPG_ERR_NO_DATA);
    }
    if (gpgme_err_code(err) == GPG_ERR_NO_DATA && in.rewind())
        result.encryptedInput = gpgme_data_identify(in.get(), 0) == GPGME_DATA_TYPE_PGP_ENCRYPTED;
    static_cast<Result &>(result) = outcome(err);
    return result;
}

VerifyResult Context::verifyBytes(const QByteArray &in)
{
    VerifyResult result;
    QByteArray output;
    {
        Data input = Data::fromBytes(in);
        Data sink = Data::intoBytes(&output);
        result = verify(input, nullptr, &sink);
    }
    static const char begin[] = "-----BEGIN PGP SIGNED MESSAGE-----";
    static const char end[] = "-----END PGP SIGNATURE-----";
    const qsizetype first = in.indexOf(begin);
    result.clearSigned = first >= 0;
    if (result.clearSigned) {
        const qsizetype last = in.lastIndexOf(end);
        const QByteArray before = in.left(first).trimmed();
        const QByteArray after = last < 0 ? QByteArray() : in.mid(last + qsizetype(sizeof end) - 1).trimmed();
        result.unsignedParts = !before.isEmpty() || !after.isEmpty();
    }
    if (result.ok())
        result.output = std::move(output);
    return result;
}

} // namespace Core
