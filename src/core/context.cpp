#include "context.h"

#include "clearsigned.h"
#include "cryptostatus.h"
#include "data.h"
#include "dirmngr.h"
#include "passphraseprovider.h"
#include "safefile.h"
#include "secrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <gpgme.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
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

// The keys GnuPG considered in an import up to its summary (IMPORT_RES).
struct ConsideredKeys
{
    QStringList keys;
    bool summarised = false;

    static gpgme_error_t statusCb(void *opaque, const char *keyword, const char *args)
    {
        auto *self = static_cast<ConsideredKeys *>(opaque);
        if (qstrcmp(keyword, "IMPORT_RES") == 0)
            self->summarised = true;
        else if (!self->summarised && qstrcmp(keyword, "KEY_CONSIDERED") == 0 && args) {
            const QString fpr = QString::fromLatin1(args).section(QLatin1Char(' '), 0, 0);
            if (!fpr.isEmpty() && !self->keys.contains(fpr))
                self->keys.append(fpr);
        }
        return 0;
    }
};

// Seconds from now until `expires` for GnuPG's edits; 0 for never, -1 for a time gone by.
qint64 secondsUntil(const QDateTime &expires)
{
    if (!expires.isValid())
        return 0;
    const qint64 fromNow = QDateTime::currentDateTimeUtc().secsTo(expires);
    return fromNow > 0 ? fromNow : -1;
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
    std::vector<gpgme_key_t> *keys = nullptr; // where a key listing's keys go; they are the receiver's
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
        } else if (type == GPGME_EVENT_NEXT_KEY) {
            auto *key = static_cast<gpgme_key_t>(typeData);
            if (loop->keys)
                loop->keys->push_back(key);
            else
                gpgme_key_unref(key);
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
    diagnosticsOfDirect = false;
    // Only for this operation: a call outside one (GnuPG's diagnostics) runs in GPGME's own loop.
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
    QElapsedTimer total;
    total.start();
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
        checkTimeLimit(total);
        // Every way out of an operation that GnuPG does not end itself goes through
        // gpgme_cancel, which closes GnuPG's pipes: GnuPG then ends too.
        if (!cancelSent && (cancelRequested || !loopProblem.ok())) {
            cancelSent = true;
            if (gpgme_cancel(ctx) != 0)
                break;
            continue;
        }
        checkLocks(idle, lockCheck);
        if (ready <= 0) {
            checkWatchdog(idle);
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
    if (!noticed.isEmpty()) {
        noticed.clear();
        if (notice)
            notice(QString());
    }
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

void Context::checkTimeLimit(const QElapsedTimer &total)
{
    // A peer that keeps sending (a key server's endless answer) never trips the watchdog.
    if (timeLimitMsecs > 0 && loopProblem.ok() && total.elapsed() > timeLimitMsecs)
        loopProblem = Result::fromError(gpg_error(GPG_ERR_TIMEOUT));
}

void Context::checkLocks(const QElapsedTimer &idle, QElapsedTimer &lockCheck)
{
    // GnuPG's lines about a lock it waits for keep it busy, so the watchdog never ends it.
    // A listing takes no lock of the key box, but may wait for the trust database's.
    if ((locksMatter || idle.elapsed() > 2000) && lockCheck.elapsed() > 1000) {
        lockCheck.restart();
        if (!foreignLock(&loopProblem))
            checkLockWait();
    }
}

void Context::checkWatchdog(const QElapsedTimer &idle)
{
    if (idle.elapsed() > watchdogMsecs) {
        loopProblem = Result::fromError(gpg_error(GPG_ERR_TIMEOUT));
        loopProblem.message = QCoreApplication::translate("Core::Context", "GnuPG stopped responding and was ended.");
    }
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

namespace {

Result unreadableKeyDatabase(const QString &file)
{
    Result result = Result::fromError(gpg_error(GPG_ERR_INV_KEYRING));
    result.message =
        QCoreApplication::translate("Core::Context", "The key database %1 cannot be read (%2). Restore it from a "
                                                     "backup, or move it away to start with an empty one.")
            .arg(QDir::toNativeSeparators(file), result.message);
    return result;
}

} // namespace

bool Context::damagedKeyBox(Result *result, bool checksums) const
{
    QString file;
    if (!engineInfo.damagedKeyBox(&file, checksums))
        return false;
    *result = unreadableKeyDatabase(file);
    return true;
}

bool Context::diagnosedDamage(Result *result)
{
    QByteArray text = diagnosticsOfDirect ? directDiagnostics : QByteArray();
    gpgme_data_t diagnostics = nullptr;
    if (diagnosticsOfDirect) {
        // gpg's own diagnostics of the run are at hand
    } else if (gpgme_data_new(&diagnostics) != 0) {
        return false;
    } else if (gpgme_op_getauditlog(ctx, diagnostics, GPGME_AUDITLOG_DIAG) == 0) {
        size_t size = 0;
        char *bytes = gpgme_data_release_and_get_mem(diagnostics, &size);
        text = QByteArray(bytes, qsizetype(size));
        gpgme_free(bytes);
    } else {
        gpgme_data_release(diagnostics);
    }
    // The names of GnuPG's own functions and its "Fatal: " stay in English in every language.
    QString file;
    for (const QByteArray &line : text.split('\n')) {
        if (line.contains("keydb_search") || line.contains("keydb_get_keyblock") || line.contains("keydb_next"))
            file = engineInfo.homeDir + QStringLiteral("/pubring.kbx");
        else if (line.contains("Fatal: ") && line.contains("trustdb"))
            file = engineInfo.homeDir + QStringLiteral("/trustdb.gpg");
        if (!file.isEmpty())
            break;
    }
    if (file.isEmpty())
        return false;
    *result = unreadableKeyDatabase(file);
    return true;
}

bool Context::unusableHome(Result *result, bool changes) const
{
    const Engine::HomeState state = engineInfo.homeState();
    if (state == Engine::HomeUsable || (state == Engine::HomeReadOnly && !changes))
        return false;
    const QString home = QDir::toNativeSeparators(engineInfo.homeDir);
    if (state == Engine::HomeNotFolder) {
        *result = Result::fromError(gpg_error(GPG_ERR_ENOTDIR));
        result->message =
            QCoreApplication::translate("Core::Context",
                                        "The key database %1 is a file, not a folder. Move the file away; an empty key "
                                        "database is then made in its place.")
                .arg(home);
    } else {
        *result = Result::fromError(gpg_error(GPG_ERR_EROFS));
        result->message =
            QCoreApplication::translate(
                "Core::Context", "The key database %1 is read-only: GnuPG can neither change it nor use its secret "
                                 "keys. Copy the folder to a drive that can be written, or make it writable.")
                .arg(home);
    }
    return true;
}

void Context::checkLockWait()
{
    qint64 pid = 0;
    QString program;
    QString file;
    QString text;
    if (engineInfo.lockWait(&pid, &program, &file))
        text = QCoreApplication::translate("Core::Context",
                                           "Waiting for the key database: process %1 (%2) on this computer holds "
                                           "its lock %3. Cancel stops waiting.")
                   .arg(pid)
                   .arg(program.isEmpty() ? QStringLiteral("?") : program, QDir::toNativeSeparators(file));
    if (text == noticed)
        return;
    noticed = text;
    if (notice)
        notice(text);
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
    if (unusableHome(&result, false))
        return false;
    return true;
}

unsigned int Context::passphraseCb(void *hook, const char *uidHint, const char *info, int prevWasBad, int fd)
{
    Context *self = static_cast<Context *>(hook);
    if (self->change)
        return self->answerPassphraseChange(fd);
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

unsigned int Context::signerStatusCb(void *opaque, const char *keyword, const char *args)
{
    // NEWSIG starts each signature, with the signer's user id when the signature names one.
    if (qstrcmp(keyword, "NEWSIG") == 0)
        static_cast<Context *>(opaque)->signerUids.append(QString::fromUtf8(args ? args : "").trimmed());
    return 0;
}

// GnuPG's status lines reach signerStatusCb while it lives.
struct Context::SignerWatch
{
    explicit SignerWatch(Context &context) : c(context)
    {
        c.signerUids.clear();
        gpgme_set_ctx_flag(c.ctx, "full-status", "1");
        gpgme_set_status_cb(c.ctx, &Context::signerStatusCb, &c);
    }
    ~SignerWatch()
    {
        gpgme_set_status_cb(c.ctx, nullptr, nullptr);
        gpgme_set_ctx_flag(c.ctx, "full-status", "0");
    }
    SignerWatch(const SignerWatch &) = delete;
    SignerWatch &operator=(const SignerWatch &) = delete;
    Context &c;
};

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
    // In the context's own loop, with its watchdog and cancel: GPGME's loop, which
    // gpgme_op_keylist_next waits in, waits for ever on a GnuPG that hangs.
    std::vector<gpgme_key_t> listed;
    loop->keys = &listed;
    locksMatter = false;
    gpgme_error_t err =
        runAsync([&] { return gpgme_op_keylist_ext_start(ctx, patterns.isEmpty() ? nullptr : pointers.data(), 0, 0); });
    loop->keys = nullptr;
    locksMatter = true;
    for (gpgme_key_t key : listed) {
        if (err != 0) {
            gpgme_key_unref(key);
            continue;
        }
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
    static_cast<Result &>(result) = outcome(err);
    if (!result.ok())
        result.keys.clear();
    // The end of the list says nothing of the keys GnuPG could not read: a damaged database
    // lists as an empty or a partial one.
    if (result.ok() && diagnosedDamage(&result))
        result.keys.clear();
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

namespace {

// dirmngr's and the system's codes for one kind of network failure, as one code each, so
// that Result::failure() tells them apart.
gpgme_error_t networkError(gpgme_error_t err)
{
    switch (gpgme_err_code(err)) {
    case GPG_ERR_NO_KEYSERVER:
    case GPG_ERR_ECONNREFUSED:
    case GPG_ERR_ENETUNREACH:
    case GPG_ERR_EHOSTUNREACH:
    case GPG_ERR_ECONNRESET:
    case GPG_ERR_ENETDOWN:
    case GPG_ERR_EADDRNOTAVAIL:
        return gpg_error(GPG_ERR_NO_KEYSERVER);
    case GPG_ERR_UNKNOWN_HOST:
    case GPG_ERR_NO_NAME:
    case GPG_ERR_SERVER_FAILED:
        return gpg_error(GPG_ERR_UNKNOWN_HOST);
    case GPG_ERR_TIMEOUT:
    case GPG_ERR_ETIMEDOUT:
        return gpg_error(GPG_ERR_TIMEOUT);
    case GPG_ERR_INV_RESPONSE:
    case GPG_ERR_BAD_DATA:
    case GPG_ERR_INV_PACKET:
    case GPG_ERR_INV_KEYRING:
    case GPG_ERR_INV_ARMOR:
    case GPG_ERR_TOO_LARGE:
    case GPG_ERR_LINE_TOO_LONG:
    case GPG_ERR_EOF:
        return gpg_error(GPG_ERR_INV_RESPONSE);
    case GPG_ERR_NO_DATA:
    case GPG_ERR_NOT_FOUND:
        return gpg_error(GPG_ERR_NOT_FOUND);
    default:
        return err;
    }
}

// A key server operation's result in words that name the server.
void describeNetworkResult(Result &result, const QString &server)
{
    if (result.cancelled || result.code == 0)
        return;
    const QString reason = result.message;
    result = Result::fromError(networkError(result.code));
    switch (result.failure()) {
    case Failure::ServerUnreachable:
        // dirmngr reports a failed TLS handshake as it reports a host that does not answer.
        result.message =
            server.startsWith(QLatin1String("hkps:")) || server.startsWith(QLatin1String("https:"))
                ? QCoreApplication::translate(
                      "Core::Context",
                      "The key server %1 cannot be reached: nothing answers at its address, the network "
                      "is down, or no secure connection could be made with it.")
                      .arg(server)
                : QCoreApplication::translate(
                      "Core::Context", "The key server %1 cannot be reached: nothing answers at its address, or the "
                                       "network is down.")
                      .arg(server);
        break;
    case Failure::ServerNotFound:
        result.message =
            QCoreApplication::translate(
                "Core::Context", "The name of the key server %1 cannot be resolved: check its address in the settings, "
                                 "and the network connection.")
                .arg(server);
        break;
    case Failure::TimedOut:
        result.message =
            QCoreApplication::translate(
                "Core::Context", "The key server %1 did not answer in time, or its answer did not end: the operation "
                                 "was stopped, and nothing was changed.")
                .arg(server);
        break;
    case Failure::ServerAnswer:
        result.message = QCoreApplication::translate("Core::Context",
                                                     "The key server %1 sent an answer that holds no usable key data.")
                             .arg(server);
        break;
    case Failure::NotOnServer:
        result.message = QCoreApplication::translate("Core::Context", "The key server %1 has no such key.").arg(server);
        break;
    default:
        result.message =
            QCoreApplication::translate("Core::Context", "The key server %1 could not be used: %2").arg(server, reason);
        break;
    }
}

} // namespace

bool Context::useKeyServer(const QString &server, Result *result)
{
    if (!Dirmngr::isServerAddress(server)) {
        *result = Result::fromError(gpg_error(GPG_ERR_INV_URI));
        result->message =
            QCoreApplication::translate("Core::Context", "\"%1\" is no key server address: set one such as "
                                                         "hkps://keys.openpgp.org in the settings.")
                .arg(server);
        return false;
    }
    QString problem;
    if (!Dirmngr::configure(engineInfo, server, &problem)) {
        *result = Result::fromError(gpg_error(GPG_ERR_EIO));
        result->message =
            QCoreApplication::translate("Core::Context", "The key server cannot be set in %1: %2")
                .arg(QDir::toNativeSeparators(engineInfo.homeDir + QStringLiteral("/dirmngr.conf")), problem);
        return false;
    }
    return true;
}

void Context::settleDirmngr(const Result &result) const
{
    // dirmngr refuses a host it found dead for an hour, and keeps waiting on a connection
    // that was given up: the next operation gets one that starts afresh.
    switch (result.failure()) {
    case Failure::Cancelled:
    case Failure::ServerUnreachable:
    case Failure::ServerNotFound:
    case Failure::TimedOut:
        Dirmngr::stop(engineInfo);
        break;
    default:
        break;
    }
}

template <typename Start> unsigned int Context::runNetwork(Start start)
{
    networkFailure = 0;
    gpgme_set_ctx_flag(ctx, "full-status", "1");
    gpgme_set_status_cb(ctx, &Context::networkStatusCb, this);
    gpgme_error_t err = runAsync(start);
    gpgme_set_status_cb(ctx, nullptr, nullptr);
    gpgme_set_ctx_flag(ctx, "full-status", "0");
    return err != 0 ? err : networkFailure;
}

unsigned int Context::networkStatusCb(void *opaque, const char *keyword, const char *args)
{
    // "FAILURE search-keys 167772346", "ERROR keyserver_send 167772346"
    Context *self = static_cast<Context *>(opaque);
    if (self->networkFailure != 0 || (qstrcmp(keyword, "FAILURE") != 0 && qstrcmp(keyword, "ERROR") != 0))
        return 0;
    const QByteArray fields = QByteArray(args).trimmed();
    bool number = false;
    const gpgme_error_t code = gpgme_error_t(fields.mid(fields.lastIndexOf(' ') + 1).toUInt(&number));
    if (number && gpgme_err_code(code) != GPG_ERR_NO_ERROR)
        self->networkFailure = code;
    return 0;
}

QList<Key> Context::serverKeys(const QString &pattern, unsigned int *err, bool *more)
{
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_EXTERN);
    const QByteArray bytes = pattern.toUtf8();
    // In the program's loop, so that the time limit, the watchdog and cancel hold; the loop
    // collects the keys.
    std::vector<gpgme_key_t> listed;
    loop->keys = &listed;
    *err = runNetwork([&] { return gpgme_op_keylist_start(ctx, bytes.constData(), 0); });
    loop->keys = nullptr;
    gpgme_op_keylist_end(ctx);
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_LOCAL);
    QList<Key> keys;
    for (gpgme_key_t key : listed) {
        if (key->subkeys && keys.size() < MaxServerKeys) {
            keys.append(Key(key));
            continue;
        }
        *more = *more || key->subkeys;
        gpgme_key_unref(key);
    }
    if (*err == 0 && keys.isEmpty() && !cancelRequested)
        *err = gpg_error(GPG_ERR_NOT_FOUND);
    return keys;
}

KeyServerResult Context::searchKeyServer(const QString &server, const QString &query)
{
    KeyServerResult result;
    result.server = server;
    result.query = query.trimmed();
    if (!ready(result) || !useKeyServer(server, &result))
        return result;
    if (result.query.isEmpty()) {
        static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
        return result;
    }
    gpgme_error_t err = 0;
    result.keys = serverKeys(result.query, &err, &result.more);
    static_cast<Result &>(result) = outcome(err);
    describeNetworkResult(result, server);
    settleDirmngr(result);
    if (result.failure() == Failure::NotOnServer)
        result.message = QCoreApplication::translate("Core::Context", "The key server %1 knows no key for \"%2\".")
                             .arg(server, result.query);
    return result;
}

ImportResult Context::importKeys(const QByteArray &keyData)
{
    ImportResult result;
    if (!ready(result))
        return result;
    if (unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    Data in = Data::fromBytes(keyData);
    gpgme_error_t err = in.error();
    // GnuPG names the key a revocation certificate revoked in no import status, only in the
    // keys it considered before its summary.
    ConsideredKeys considered;
    gpgme_set_ctx_flag(ctx, "full-status", "1");
    gpgme_set_status_cb(ctx, &ConsideredKeys::statusCb, &considered);
    if (err == 0)
        err = runAsync([&] { return gpgme_op_import_start(ctx, in.get()); });
    gpgme_set_status_cb(ctx, nullptr, nullptr);
    gpgme_set_ctx_flag(ctx, "full-status", "0");
    static_cast<Result &>(result) = loopProblem.ok() ? Result::fromError(err) : loopProblem;
    // GnuPG counts a key imported into a database it then cannot read back.
    if (result.ok())
        diagnosedDamage(&result);
    collectImport(result, considered.keys);
    static const char guarded[] = ":-----BEGIN PGP PUBLIC KEY BLOCK-----";
    result.guardedRevocation = result.ok() && result.considered == 0 &&
                               (keyData.startsWith(guarded) || keyData.contains(QByteArray("\n") + guarded));
    return result;
}

void Context::collectImport(ImportResult &result, const QStringList &considered)
{
    QStringList revocationCandidates;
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
        result.skippedNewKeys = r->skipped_new_keys;
        result.skippedV3Keys = r->skipped_v3_keys;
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
            // A revocation certificate comes in without a flag: such a key may be the one it
            // revoked, which the listing below tells.
            if (s->status == 0) {
                if (result.newRevocations > 0 && !revocationCandidates.contains(fpr) && !changed.contains(fpr))
                    revocationCandidates.append(fpr);
                continue;
            }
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
    for (const QString &fpr : considered) {
        if (result.newRevocations > 0 && !revocationCandidates.contains(fpr) &&
            !result.listedFingerprints.contains(fpr))
            revocationCandidates.append(fpr);
    }
    if (!revocationCandidates.isEmpty() && !cancelRequested) {
        for (const Key &key : listKeys(revocationCandidates).keys) {
            if (!key.isRevoked() || result.listedFingerprints.contains(key.fingerprint(), Qt::CaseInsensitive))
                continue;
            result.listedFingerprints.append(key.fingerprint());
            if (++result.changedKeyCount > ImportResult::MaxNamedKeys)
                continue;
            ImportResult::ImportedKey imported;
            imported.fingerprint = key.fingerprint();
            result.changedKeys.append(imported);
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
}

ImportResult Context::receiveKeys(const QString &server, const QList<Key> &keys)
{
    ImportResult result;
    if (!ready(result) || foreignLock(&result) || damagedKeyBox(&result) || !useKeyServer(server, &result))
        return result;
    std::vector<gpgme_key_t> handles;
    for (const Key &key : keys) {
        if (!key.isNull())
            handles.push_back(key.handle());
    }
    if (handles.empty()) {
        static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
        return result;
    }
    handles.push_back(nullptr);
    // GPGME 1.18's gpgme_op_receive_keys_start runs in GPGME's own loop, out of reach of
    // cancel and the time limits; importing keys by their records asks the server the same.
    const gpgme_error_t err = runNetwork([&] { return gpgme_op_import_keys_start(ctx, handles.data()); });
    finishFetch(result, err, server);
    return result;
}

ImportResult Context::receiveKeys(const QString &server, const QStringList &fingerprints)
{
    ImportResult result;
    if (!ready(result) || !useKeyServer(server, &result))
        return result;
    QList<Key> keys = lookUp(fingerprints);
    for (const QString &fingerprint : fingerprints) {
        // A signature may name its key by the key id alone.
        const auto named = [&fingerprint](const Key &key) {
            return key.fingerprint().endsWith(fingerprint, Qt::CaseInsensitive) && fingerprint.size() >= 16;
        };
        const bool held = std::any_of(keys.begin(), keys.end(), named);
        if (held || cancelRequested)
            continue;
        gpgme_error_t err = 0;
        bool more = false;
        const QList<Key> found = serverKeys(QStringLiteral("0x") + fingerprint, &err, &more);
        if (err != 0 && gpgme_err_code(err) != GPG_ERR_NOT_FOUND) {
            finishFetch(result, err, server);
            return result;
        }
        // A server answers a search with whatever it likes: only the key asked for is taken.
        std::copy_if(found.begin(), found.end(), std::back_inserter(keys), named);
    }
    if (keys.isEmpty()) {
        finishFetch(result, cancelRequested ? gpg_error(GPG_ERR_CANCELED) : gpg_error(GPG_ERR_NOT_FOUND), server);
        return result;
    }
    return receiveKeys(server, keys);
}

void Context::finishFetch(ImportResult &result, unsigned int err, const QString &server)
{
    static_cast<Result &>(result) = outcome(err);
    collectImport(result, {});
    // GnuPG fails a refresh when one of the keys is not on the server, also when the others came.
    const gpgme_err_code_t code = gpgme_err_code(err);
    if (result.considered > 0 && !result.cancelled && (code == GPG_ERR_NO_DATA || code == GPG_ERR_NOT_FOUND))
        static_cast<Result &>(result) = Result();
    // GnuPG reports success for an answer that held no key at all.
    if (result.ok() && result.considered == 0)
        static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_NOT_FOUND));
    describeNetworkResult(result, server);
    settleDirmngr(result);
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

Result Context::sendKeys(const QString &server, const QList<Key> &keys)
{
    Result result;
    if (!ready(result) || !useKeyServer(server, &result))
        return result;
    std::vector<gpgme_key_t> handles;
    for (const Key &key : keys) {
        if (!key.isNull())
            handles.push_back(key.handle());
    }
    if (handles.empty())
        return Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
    handles.push_back(nullptr);
    const gpgme_error_t err =
        runNetwork([&] { return gpgme_op_export_keys_start(ctx, handles.data(), GPGME_EXPORT_MODE_EXTERN, nullptr); });
    result = outcome(err);
    describeNetworkResult(result, server);
    settleDirmngr(result);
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
    if (!ready(result) || unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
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
    if (!ready(result) || unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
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
    if (unusableHome(&result, true))
        return result;
    const qint64 fromNow = secondsUntil(expires);
    if (fromNow < 0)
        return Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
    const auto seconds = static_cast<unsigned long>(fromNow);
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

namespace {

// Answers GnuPG's key edit for the command "trust", and nothing else: a question the edit
// does not expect ends it.
struct TrustEdit
{
    QByteArray value; // GnuPG's menu number
    int prompts = 0;
    int values = 0;
};

gpgme_error_t trustEditCb(void *opaque, const char *keyword, const char *args, int fd)
{
    if (fd < 0)
        return 0; // a status line that asks nothing
    auto *edit = static_cast<TrustEdit *>(opaque);
    const QByteArray kind(keyword ? keyword : "");
    const QByteArray what(args ? args : "");
    QByteArray answer;
    if (kind == "GET_LINE" && what == "keyedit.prompt")
        answer = edit->prompts++ == 0 ? QByteArray("trust") : QByteArray("quit");
    else if (kind == "GET_LINE" && what == "edit_ownertrust.value" && edit->values++ == 0)
        answer = edit->value;
    else if (kind == "GET_BOOL" && what == "edit_ownertrust.set_ultimate.okay" && edit->value == "5")
        answer = "y";
    else if (kind == "GET_BOOL" && what == "keyedit.save.okay")
        answer = "y";
    else
        return gpg_error(GPG_ERR_UNEXPECTED);
    answer += '\n';
    return gpgme_io_writen(fd, answer.constData(), size_t(answer.size())) < 0 ? gpgme_error_from_syserror() : 0;
}

QByteArray userIdList(const QStringList &userIds)
{
    return userIds.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

Result Context::certifyKey(const Key &key, const Key &signer, const QStringList &userIds, bool local,
                           const QDateTime &expires)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull())
        return Result::fromError(gpg_error(GPG_ERR_NO_PUBKEY));
    const qint64 fromNow = secondsUntil(expires);
    if (fromNow < 0)
        return Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
    if (unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    const auto seconds = static_cast<unsigned long>(fromNow);
    if (!useSigner(signer))
        return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    const PurposeScope scope(purpose, PassphraseRequest::Certify);
    editedKey = signer;
    const QByteArray uids = userIdList(userIds);
    // GnuPG counts a certification it has revoked as still there, and signs nothing again
    // ("already signed"): a withdrawn one is made anew only by force.
    bool renew = false;
    for (const Certification &c : listCertifications(key.fingerprint()).certifications)
        renew = renew ||
                (c.revoked && c.signerKeyId == signer.keyId() && (userIds.isEmpty() || userIds.contains(c.userId)));
    // A default expiry of certifications in gpg.conf would apply to "never" without NOEXPIRE.
    const unsigned int flags = (local ? GPGME_KEYSIGN_LOCAL : 0) | (uids.isEmpty() ? 0 : GPGME_KEYSIGN_LFSEP) |
                               (seconds == 0 ? GPGME_KEYSIGN_NOEXPIRE : 0) | (renew ? GPGME_KEYSIGN_FORCE : 0);
    const gpgme_error_t err = withPassphraseRetries([&](int) {
        return runAsync([&] {
            return gpgme_op_keysign_start(ctx, key.handle(), uids.isEmpty() ? nullptr : uids.constData(), seconds,
                                          flags);
        });
    });
    gpgme_signers_clear(ctx);
    editedKey = Key();
    return outcome(err);
}

Result Context::revokeCertification(const Key &key, const Key &signer, const QStringList &userIds)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull())
        return Result::fromError(gpg_error(GPG_ERR_NO_PUBKEY));
    if (signer.isNull() || !signer.hasSecret())
        return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    if (unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    const PurposeScope scope(purpose, PassphraseRequest::Certify);
    editedKey = signer;
    const QByteArray uids = userIdList(userIds);
    const gpgme_error_t err = withPassphraseRetries([&](int) {
        return runAsync([&] {
            return gpgme_op_revsig_start(ctx, key.handle(), signer.handle(),
                                         uids.isEmpty() ? nullptr : uids.constData(),
                                         uids.isEmpty() ? 0 : GPGME_REVSIG_LFSEP);
        });
    });
    editedKey = Key();
    return outcome(err);
}

CertificationListResult Context::listCertifications(const QString &fingerprint)
{
    CertificationListResult result;
    if (!ready(result) || damagedKeyBox(&result))
        return result;
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_LOCAL | GPGME_KEYLIST_MODE_SIGS);
    const QByteArray pattern = fingerprint.toLatin1();
    gpgme_key_t record = nullptr;
    gpgme_error_t err = gpgme_op_keylist_start(ctx, pattern.constData(), 0);
    if (err == 0)
        err = gpgme_op_keylist_next(ctx, &record);
    gpgme_op_keylist_end(ctx);
    if (gpgme_err_code(err) == GPG_ERR_EOF)
        err = 0;
    if (err != 0 || !record) {
        static_cast<Result &>(result) = Result::fromError(cancelRequested ? gpg_error(GPG_ERR_CANCELED) : err);
        return result;
    }
    result.key = Key(record);
    const QString ownId = result.key.keyId();
    for (gpgme_user_id_t uid = record->uids; uid; uid = uid->next) {
        QList<Certification> latest;
        QHash<QString, qint64> revokedAt;
        // GnuPG lists a user id's signatures in the order of the key block, not by time.
        for (gpgme_key_sig_t sig = uid->signatures; sig; sig = sig->next) {
            const QString signer = QString::fromLatin1(sig->keyid).toUpper();
            if (signer == ownId)
                continue;
            if (sig->revoked) {
                revokedAt[signer] = qMax(revokedAt.value(signer, 0), qint64(sig->timestamp));
                continue;
            }
            auto known = std::find_if(latest.begin(), latest.end(),
                                      [&signer](const Certification &c) { return c.signerKeyId == signer; });
            if (known != latest.end() && known->created.toSecsSinceEpoch() > qint64(sig->timestamp))
                continue;
            Certification c;
            c.userId = QString::fromUtf8(uid->uid);
            c.signerKeyId = signer;
            c.signerUserId = QString::fromUtf8(sig->uid ? sig->uid : "");
            c.created = QDateTime::fromSecsSinceEpoch(qint64(sig->timestamp));
            if (sig->expires > 0)
                c.expires = QDateTime::fromSecsSinceEpoch(qint64(sig->expires));
            c.exportable = sig->exportable;
            c.expired = sig->expired;
            if (known != latest.end())
                *known = c;
            else
                latest.append(c);
        }
        for (Certification &c : latest)
            c.revoked =
                revokedAt.contains(c.signerKeyId) && revokedAt.value(c.signerKeyId) >= c.created.toSecsSinceEpoch();
        result.certifications += latest;
    }
    return result;
}

Result Context::setOwnerTrust(const Key &key, Validity trust)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull())
        return Result::fromError(gpg_error(GPG_ERR_NO_PUBKEY));
    if (unusableHome(&result, true) || foreignLock(&result) || damagedKeyBox(&result))
        return result;
    TrustEdit edit;
    switch (trust) {
    case Validity::Unknown:
    case Validity::Undefined:
        edit.value = "1";
        break;
    case Validity::Never:
        edit.value = "2";
        break;
    case Validity::Marginal:
        edit.value = "3";
        break;
    case Validity::Full:
        edit.value = "4";
        break;
    case Validity::Ultimate:
        // Ultimate trust makes every key this one certifies valid: for the user's own keys only.
        if (!key.hasSecret())
            return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
        edit.value = "5";
        break;
    }
    QByteArray output;
    Data out = Data::intoBytes(&output);
    gpgme_error_t err = out.error();
    if (err == 0)
        err = runAsync([&] { return gpgme_op_interact_start(ctx, key.handle(), 0, &trustEditCb, &edit, out.get()); });
    return outcome(err);
}

namespace {

Result refusedEdit(gpgme_err_code_t code, const char *text)
{
    Result result = Result::fromError(gpg_error(code));
    result.message = QCoreApplication::translate("Core::Context", text);
    return result;
}

// GnuPG's key edits ask without a hint: the request names the key being edited.
PassphraseRequest editRequest(const Key &key, PassphraseRequest::Purpose purpose)
{
    PassphraseRequest request;
    request.keyId = request.primaryKeyId = key.keyId();
    const QList<UserId> uids = key.userIds();
    request.userId = uids.isEmpty() ? QString() : uids.first().text;
    request.userIdHint = request.keyId + QLatin1Char(' ') + request.userId;
    request.purpose = purpose;
    return request;
}

// What GnuPG's revocation questions are answered with; any other question ends the edit.
struct RevokeAnswers
{
    QByteArray reason;
    QList<QByteArray> textLines;
    int nextLine = 0;
    bool commandGiven = false;
    bool unexpected = false;
};

} // namespace

template <typename Start> Result Context::editKey(const Key &key, PassphraseRequest::Purpose why, Start start)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull())
        return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    if (foreignLock(&result) || damagedKeyBox(&result))
        return result;
    const PurposeScope scope(purpose, why);
    editedKey = key;
    const gpgme_error_t err = withPassphraseRetries([this, &start](int) { return runAsync(start); });
    editedKey = Key();
    return outcome(err);
}

unsigned int Context::revokeInteractCb(void *opaque, const char *keyword, const char *args, int fd)
{
    auto *answers = static_cast<RevokeAnswers *>(opaque);
    const QByteArray kind(keyword ? keyword : "");
    if (fd < 0 || (kind != "GET_LINE" && kind != "GET_BOOL"))
        return 0;
    const QByteArray question(args ? args : "");
    QByteArray answer;
    if (kind == "GET_LINE" && question == "keyedit.prompt") {
        // After the revocation, "save" writes it and ends the edit.
        answer = answers->commandGiven ? QByteArray("save") : QByteArray("revkey");
        answers->commandGiven = true;
    } else if (kind == "GET_BOOL" &&
               (question == "keyedit.revoke.subkey.okay" || question == "ask_revocation_reason.okay")) {
        answer = "y";
    } else if (kind == "GET_LINE" && question == "ask_revocation_reason.code") {
        answer = answers->reason;
    } else if (kind == "GET_LINE" && question == "ask_revocation_reason.text") {
        // GnuPG reads the text line by line up to an empty one.
        answer =
            answers->nextLine < answers->textLines.size() ? answers->textLines.at(answers->nextLine++) : QByteArray();
    } else {
        answers->unexpected = true;
        return gpg_error(GPG_ERR_GENERAL);
    }
    answer.append('\n');
    if (gpgme_io_writen(fd, answer.constData(), size_t(answer.size())) != 0)
        return gpgme_error_from_syserror();
    return 0;
}

Result Context::revokeKey(const Key &key, RevocationReason reason, const QString &text)
{
    // GPGME has no call to revoke a key: GnuPG's key edit does it, answered question by question.
    RevokeAnswers answers;
    answers.reason = QByteArray::number(int(reason));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            answers.textLines.append(trimmed.toUtf8());
    }
    // GPGME wants somewhere to put GnuPG's output, of which nothing is needed.
    QByteArray output;
    Data sink = Data::intoBytes(&output);
    Result result = editKey(key, PassphraseRequest::RevokeKey, [&] {
        answers.commandGiven = false;
        answers.nextLine = 0;
        return gpgme_op_interact_start(ctx, key.handle(), 0, &Context::revokeInteractCb, &answers, sink.get());
    });
    if (answers.unexpected && !result.cancelled)
        result = refusedEdit(GPG_ERR_GENERAL,
                             QT_TRANSLATE_NOOP("Core::Context", "GnuPG asked a question the program does not know: the "
                                                                "key has not been revoked."));
    return result;
}

Result Context::addUserId(const Key &key, const QString &userId)
{
    const QByteArray uid = userId.toUtf8();
    return editKey(key, PassphraseRequest::EditKey,
                   [&] { return gpgme_op_adduid_start(ctx, key.handle(), uid.constData(), 0); });
}

Result Context::revokeUserId(const Key &key, const QString &userId)
{
    const QList<UserId> uids = key.userIds();
    const bool known = std::any_of(uids.begin(), uids.end(), [&](const UserId &u) { return u.text == userId; });
    const bool another = std::any_of(uids.begin(), uids.end(),
                                     [&](const UserId &u) { return u.text != userId && !u.revoked && !u.invalid; });
    if (!known)
        return Result::fromError(gpg_error(GPG_ERR_NO_USER_ID));
    if (!another)
        return refusedEdit(GPG_ERR_CONFLICT,
                           QT_TRANSLATE_NOOP("Core::Context", "The last valid user id of a key cannot be revoked."));
    const QByteArray uid = userId.toUtf8();
    return editKey(key, PassphraseRequest::EditKey,
                   [&] { return gpgme_op_revuid_start(ctx, key.handle(), uid.constData(), 0); });
}

Result Context::setPrimaryUserId(const Key &key, const QString &userId)
{
    const QByteArray uid = userId.toUtf8();
    return editKey(key, PassphraseRequest::EditKey,
                   [&] { return gpgme_op_set_uid_flag_start(ctx, key.handle(), uid.constData(), "primary", nullptr); });
}

// GnuPG asks for the current and the new passphrase alike ("passphrase.enter", no hint):
// which question is which follows from the order. The current one comes first, and only when
// the secret key is protected and its passphrase is not in the agent's cache; the agent passes
// both on to the subkeys of the same key itself. Anything beyond that cannot be told apart
// and ends the change instead of answering it with a guess.
struct Context::PassphraseChange
{
    bool sameForAll = false; // every question gets the key's passphrase (a new subkey)
    bool protectedKey = true;
    int questions = 0; // in this run of GnuPG
    bool haveCurrent = false;
    bool haveNew = false;
    bool currentWasBad = false;
    bool unexpected = false;
    QByteArray current;
    QByteArray fresh;

    ~PassphraseChange()
    {
        Secrets::wipe(current);
        Secrets::wipe(fresh);
    }
};

Result Context::addSubkey(const Key &key, const QString &algorithm, bool encrypting, const QDateTime &expires)
{
    Result result;
    if (!ready(result))
        return result;
    const qint64 seconds = secondsUntil(expires);
    if (key.isNull() || seconds < 0)
        return Result::fromError(gpg_error(key.isNull() ? GPG_ERR_NO_SECKEY : GPG_ERR_INV_VALUE));
    if (foreignLock(&result) || damagedKeyBox(&result))
        return result;
    // GnuPG protects the new subkey with the key's passphrase, and asks for it a second time
    // when the agent has forgotten it meanwhile: every question gets the one answer.
    PassphraseChange state;
    state.sameForAll = true;
    result = secretProtection(key, &state.protectedKey);
    if (!result.ok())
        return result;
    const QByteArray algo = algorithm.toLatin1();
    // Without a time GnuPG would pick its default expiry: "never" has to be said.
    const unsigned int flags =
        (encrypting ? GPGME_CREATE_ENCR : GPGME_CREATE_SIGN) | (seconds == 0 ? GPGME_CREATE_NOEXPIRE : 0);
    const PurposeScope scope(purpose, PassphraseRequest::EditKey);
    return runPassphraseChange(key, state, [&] {
        return gpgme_op_createsubkey_start(ctx, key.handle(), algo.constData(), 0, static_cast<unsigned long>(seconds),
                                           flags);
    });
}

Result Context::setSubkeyExpiry(const Key &key, const QString &subkeyFingerprint, const QDateTime &expires)
{
    const qint64 seconds = secondsUntil(expires);
    if (seconds < 0)
        return Result::fromError(gpg_error(GPG_ERR_INV_VALUE));
    // GnuPG finds only subkeys by the fingerprints it is given; the primary key is the one
    // it changes without any.
    const bool primary = subkeyFingerprint.compare(key.fingerprint(), Qt::CaseInsensitive) == 0;
    const QByteArray fpr = subkeyFingerprint.toLatin1();
    return editKey(key, PassphraseRequest::ChangeExpiry, [&] {
        return gpgme_op_setexpire_start(ctx, key.handle(), static_cast<unsigned long>(seconds),
                                        primary ? nullptr : fpr.constData(), 0);
    });
}

unsigned int Context::answerPassphraseChange(int fd)
{
    PassphraseChange &c = *change;
    const int question = c.questions++;
    if (c.sameForAll) {
        if (c.protectedKey && !c.haveCurrent) {
            asked = true;
            PassphraseRequest request = editRequest(editedKey, purpose);
            request.previousWasBad = c.currentWasBad;
            if (c.currentWasBad && passphrases)
                passphrases->forget(request.keyId);
            c.haveCurrent = !cancelRequested && passphrases && passphrases->passphrase(request, &c.current);
            if (!c.haveCurrent)
                return gpg_error(GPG_ERR_CANCELED);
        }
        if (!c.current.isEmpty())
            gpgme_io_writen(fd, c.current.constData(), static_cast<size_t>(c.current.size()));
        gpgme_io_writen(fd, "\n", 1);
        return 0;
    }
    // A key without a passphrase is asked for nothing but new ones, for each of its parts.
    const bool askingCurrent = c.protectedKey && question == 0;
    // Nor does the agent keep an empty new passphrase for the subkeys: each asks for it.
    const bool askingNew = !c.protectedKey || question == 1 || (question > 1 && c.haveNew && c.fresh.isEmpty());
    if (!askingCurrent && !askingNew) {
        c.unexpected = true;
        return gpg_error(GPG_ERR_GENERAL);
    }
    asked = true;
    PassphraseRequest request = editRequest(editedKey, purpose);
    // Both are asked before GnuPG is answered: the agent keeps what the subkeys need only for
    // a short time.
    if (question == 0) {
        if (c.protectedKey && !c.haveCurrent) {
            request.purpose = PassphraseRequest::ChangePassphrase;
            request.previousWasBad = c.currentWasBad;
            if (c.currentWasBad && passphrases)
                passphrases->forget(request.keyId);
            c.haveCurrent = !cancelRequested && passphrases && passphrases->passphrase(request, &c.current);
            if (!c.haveCurrent)
                return gpg_error(GPG_ERR_CANCELED);
        }
        if (!c.haveNew) {
            request.purpose = PassphraseRequest::NewPassphrase;
            request.previousWasBad = false;
            c.haveNew = !cancelRequested && passphrases && passphrases->passphrase(request, &c.fresh);
            if (!c.haveNew)
                return gpg_error(GPG_ERR_CANCELED);
        }
    }
    const QByteArray &answer = askingCurrent ? c.current : c.fresh;
    if (!answer.isEmpty())
        gpgme_io_writen(fd, answer.constData(), static_cast<size_t>(answer.size()));
    gpgme_io_writen(fd, "\n", 1);
    return 0;
}

Result Context::secretProtection(const Key &key, bool *isProtected)
{
    gpgme_key_t listed = nullptr;
    const gpgme_keylist_mode_t mode = gpgme_get_keylist_mode(ctx);
    gpgme_set_keylist_mode(ctx, GPGME_KEYLIST_MODE_LOCAL | GPGME_KEYLIST_MODE_WITH_KEYGRIP);
    const QByteArray fpr = key.fingerprint().toLatin1();
    const gpgme_error_t err = gpgme_get_key(ctx, fpr.constData(), &listed, 0);
    gpgme_set_keylist_mode(ctx, mode);
    if (err != 0)
        return Result::fromError(err);
    Result result = Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    // GnuPG unlocks the first part whose secret the agent holds; its key file says whether a
    // passphrase protects it. An imported key keeps its OpenPGP protection, "none" included,
    // until it is first used.
    for (gpgme_subkey_t sub = listed->subkeys; sub; sub = sub->next) {
        if (!sub->keygrip)
            continue;
        QByteArray content;
        QString error;
        const QString file = engineInfo.homeDir + QStringLiteral("/private-keys-v1.d/") +
                             QString::fromLatin1(sub->keygrip) + QStringLiteral(".key");
        if (!QFileInfo::exists(file) || !SafeFile::read(file, &content, &error, 1 << 20))
            continue;
        if (content.contains("shadowed-private-key")) {
            result = refusedEdit(GPG_ERR_NOT_SUPPORTED,
                                 QT_TRANSLATE_NOOP("Core::Context", "The secret key is on a smartcard: its PIN is "
                                                                    "changed with the card's own tools."));
        } else {
            *isProtected = content.contains("protected-private-key") && !content.contains("(protection none)") &&
                           !content.contains("10:protection4:none");
            result = Result();
        }
        Secrets::wipe(content);
        break;
    }
    gpgme_key_unref(listed);
    return result;
}

template <typename Start> Result Context::runPassphraseChange(const Key &key, PassphraseChange &state, Start start)
{
    editedKey = key;
    change = &state;
    gpgme_error_t err = 0;
    for (int attempt = 1;; ++attempt) {
        state.questions = 0;
        asked = false;
        err = runAsync(start);
        if (gpgme_err_code(err) != GPG_ERR_BAD_PASSPHRASE || !state.protectedKey || !state.haveCurrent ||
            cancelRequested || attempt >= PassphraseAttempts)
            break;
        // A new passphrase stays as typed; only the current one is asked again.
        Secrets::wipe(state.current);
        state.haveCurrent = false;
        state.currentWasBad = true;
    }
    change = nullptr;
    editedKey = Key();
    return outcome(err);
}

Result Context::changePassphrase(const Key &key)
{
    Result result;
    if (!ready(result))
        return result;
    if (key.isNull() || !key.hasSecret())
        return Result::fromError(gpg_error(GPG_ERR_NO_SECKEY));
    if (foreignLock(&result) || damagedKeyBox(&result))
        return result;
    PassphraseChange state;
    result = secretProtection(key, &state.protectedKey);
    if (!result.ok())
        return result;
    // The agent skips the question for the current passphrase while it has it cached: its
    // cache is cleared first, so that the questions come in their order.
    engineInfo.forgetPassphrases();
    const PurposeScope scope(purpose, PassphraseRequest::ChangePassphrase);
    result = runPassphraseChange(key, state, [&] { return gpgme_op_passwd_start(ctx, key.handle(), 0); });
    if (passphrases)
        passphrases->forget(key.keyId());
    if (state.unexpected && !result.cancelled)
        result = refusedEdit(GPG_ERR_GENERAL,
                             QT_TRANSLATE_NOOP("Core::Context",
                                               "GnuPG asked for a password more often than a change needs, so the "
                                               "change was stopped. Parts of the key may still have the old "
                                               "password: try the new one and the old one."));
    return result;
}

unsigned int Context::runEncrypt(const QList<Key> &recipients, const Key &signer, Data &in, Data &out, bool compress,
                                 EncryptResult &result)
{
    // The options GPGME gives gpg for an encryption to keys, with the context's armour.
    const auto operation = [&](bool signing) {
        QStringList args{QStringLiteral("--encrypt")};
        if (signing)
            args << QStringLiteral("--sign");
        if (gpgme_get_armor(ctx))
            args << QStringLiteral("--armor");
        if (!compress)
            args << QStringLiteral("--compress-algo=none");
        args << QStringLiteral("--always-trust");
        for (const Key &key : recipients)
            args << QStringLiteral("-r") << key.fingerprint();
        if (signing)
            args << QStringLiteral("-u") << signer.fingerprint();
        args << QStringLiteral("--output") << QStringLiteral("-");
        return args;
    };
    gpgme_error_t err = 0;
    QList<EncryptStatus::Invalid> invalid;
    if (signer.isNull()) {
        EncryptStatus reader(EncryptStatus::ToKeys);
        err = runDirect(operation(false), in, out, reader, false);
        invalid = reader.invalidRecipients;
    } else {
        err = withPassphraseRetries([&](int attempt) -> gpgme_error_t {
            if (attempt > 1 && (!in.rewind() || !out.rewind()))
                return gpg_error(GPG_ERR_EIO);
            EncryptStatus reader(EncryptStatus::ToKeysSigned);
            const gpgme_error_t e = runDirect(operation(true), in, out, reader, true);
            invalid = reader.invalidRecipients;
            // GPGME reports a signing key GnuPG would not use only in the signing result.
            if (e == 0 && !reader.invalidSigners.isEmpty())
                return reader.invalidSigners.first().reason ? reader.invalidSigners.first().reason
                                                            : gpg_error(GPG_ERR_UNUSABLE_SECKEY);
            return e;
        });
    }
    result.refused.clear();
    for (const EncryptStatus::Invalid &refused : invalid) {
        Key named;
        for (const Key &key : recipients) {
            if (key.fingerprint().compare(refused.fingerprint, Qt::CaseInsensitive) == 0)
                named = key;
        }
        result.refused.append(RefusedRecipient{
            refused.fingerprint, QString::fromLocal8Bit(gpgme_strerror(refused.reason)), refused.reason, named});
    }
    return err;
}

bool Context::useSigner(const Key &signer)
{
    gpgme_signers_clear(ctx);
    return !signer.isNull() && gpgme_signers_add(ctx, signer.handle()) == 0;
}

namespace {

bool isValid(const UserId &uid)
{
    return !uid.revoked && !uid.invalid && uid.validity >= Validity::Marginal;
}

// The user id the signature names: a mail address, a whole user id or "Name <mail>".
bool namedBy(const UserId &uid, const QString &signerUserId)
{
    if (signerUserId.isEmpty())
        return false;
    if (uid.text == signerUserId)
        return true;
    QString mail = signerUserId;
    const qsizetype open = mail.lastIndexOf(QLatin1Char('<'));
    if (open >= 0 && mail.endsWith(QLatin1Char('>')))
        mail = mail.mid(open + 1, mail.size() - open - 2);
    return !uid.email.isEmpty() && uid.email.compare(mail, Qt::CaseInsensitive) == 0;
}

// GnuPG's key-wide validity is that of the key's best user id, and any user id, the primary
// one included, is the key owner's free choice: the name shown must be one that a
// certification holds, and a signature that names another one is not taken at its word.
void nameSigner(Signature &s, const Key &key)
{
    const QList<UserId> uids = key.userIds();
    const auto named =
        std::find_if(uids.begin(), uids.end(), [&s](const UserId &u) { return namedBy(u, s.signerUserId); });
    auto chosen = named != uids.end() && isValid(*named) ? named : std::find_if(uids.begin(), uids.end(), isValid);
    // A revoked key vouches for nothing, whatever its user ids.
    s.certified = chosen != uids.end() && s.status != Signature::KeyRevoked && s.status != Signature::KeyMissing;
    if (chosen == uids.end())
        chosen = named != uids.end() ? named : uids.begin();
    if (chosen != uids.end()) {
        s.name = chosen->name;
        s.email = chosen->email;
    }
}

} // namespace

QList<Signature> Context::signatures()
{
    QList<Signature> found;
    gpgme_verify_result_t r = gpgme_op_verify_result(ctx);
    if (!r)
        return found;
    for (gpgme_signature_t sig = r->signatures; sig; sig = sig->next)
        found.append(checkedSignature(QByteArray(sig->fpr ? sig->fpr : ""), sig->status, qint64(sig->timestamp),
                                      int(sig->hash_algo)));
    return namedSignatures(found);
}

QList<Signature> Context::namedSignatures(QList<Signature> found)
{
    QStringList patterns;
    for (qsizetype index = 0; index < found.size(); ++index) {
        Signature &s = found[index];
        s.signerUserId = signerUids.value(index);
        if (!s.fingerprint.isEmpty() && s.status != Signature::KeyMissing)
            patterns.append(s.fingerprint);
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
                s.primaryFingerprint = key.fingerprint();
                nameSigner(s, key);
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
    gpgme_error_t err = 0;
    bool ran = false;
    // GnuPG names only the first key it refuses: a key whose record already rules it out
    // sends the context to fresh records before GnuPG runs, so that every unusable key is
    // named at once.
    bool stale = std::any_of(recipients.begin(), recipients.end(),
                             [](const Key &key) { return unusableReason(key) != GPG_ERR_NO_ERROR; });
    if (!stale) {
        err = runEncrypt(recipients, signer, in, out, compress, result);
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
            err = runEncrypt(keys, signer, in, out, compress, result);
        }
    }
    static_cast<Result &>(result) = outcome(err);
    return result;
}

EncryptResult Context::encryptWithPassphrase(Data &in, Data &out, bool compress)
{
    EncryptResult result;
    result.compressed = compress;
    if (!ready(result))
        return result;
    out.setCancelFlag(&cancelRequested);
    const PurposeScope scope(purpose, PassphraseRequest::MessagePassphrase);
    gpgme_error_t err = in.error() ? in.error() : out.error();
    if (err == 0) {
        QStringList operation{QStringLiteral("--symmetric")};
        if (gpgme_get_armor(ctx))
            operation << QStringLiteral("--armor");
        if (!compress)
            operation << QStringLiteral("--compress-algo=none");
        operation << QStringLiteral("--output") << QStringLiteral("-");
        EncryptStatus reader(EncryptStatus::Symmetric);
        err = runDirect(operation, in, out, reader, true);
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
    if (!ready(result) || damagedKeyBox(&result))
        return result;
    out.setCancelFlag(&cancelRequested);
    out.markSensitive();
    const PurposeScope scope(purpose, PassphraseRequest::Decrypt);
    QList<Signature> checked;
    gpgme_error_t err = in.error() ? in.error() : out.error();
    if (err == 0) {
        bool verifying = true;
        const auto run = [this, &in, &out, &result, &verifying, &checked](int attempt) -> gpgme_error_t {
            // GnuPG stops at the passphrase, before it writes anything: both ends only need to start again.
            if (attempt > 1 && (!in.rewind() || !out.rewind()))
                return gpg_error(GPG_ERR_EIO);
            DecryptStatus reader(verifying);
            const gpgme_error_t e = runDirect(
                {QStringLiteral("--decrypt"), QStringLiteral("--output"), QStringLiteral("-")}, in, out, reader, true);
            result.recipientKeyIds = reader.recipientKeyIds;
            result.unsupportedAlgorithm = reader.unsupportedAlgorithm;
            result.fileName = reader.fileName;
            checked = reader.signatures;
            signerUids = reader.signerUids;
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
        result.signatures = namedSignatures(checked);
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
    // Without its public key GnuPG finds no secret key, and without its agent none either:
    // say what keeps it from them.
    const gpgme_err_code_t code = gpgme_err_code(err);
    if (!result.ok() && !result.cancelled && !diagnosedDamage(&result) &&
        (code == GPG_ERR_NO_SECKEY || code == GPG_ERR_NO_AGENT) && !unusableHome(&result, true))
        damagedKeyBox(&result, true); // GnuPG passes over a damaged key of the recipient in silence
    return result;
}

DecryptResult Context::decryptBytes(const QByteArray &in, qint64 limit)
{
    Data input = Data::fromBytes(in);
    return decryptBytes(input, in.size(), limit);
}

DecryptResult Context::decryptBytes(Data &input, qint64 inputSize, qint64 limit)
{
    DecryptResult result;
    QByteArray output;
    output.reserve(limit > 0 ? qMin(inputSize, limit) : inputSize);
    {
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
    // Without the data it signs a detached signature can only come out bad.
    if (err == 0 && !signedData && gpgme_data_identify(in.get(), 0) == GPGME_DATA_TYPE_PGP_SIGNATURE) {
        result.detachedSignature = true;
        err = gpg_error(GPG_ERR_NO_DATA);
    }
    const SignerWatch watch(*this);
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
    result.clearSigned = in.contains("-----BEGIN PGP SIGNED MESSAGE-----");
    if (result.clearSigned && result.ok()) {
        // What was signed is what GnuPG checked, wherever a search for the armour lines
        // would put it.
        const SignedLayout layout = locateSigned(QString::fromUtf8(in), QString::fromUtf8(upToNul(output)));
        result.unsignedParts = layout.unsignedParts();
        result.textOutside = layout.textOutside;
        result.unsignedLines = layout.unsignedLines;
        if (layout.located) {
            result.signedFrom = layout.contentFrom;
            result.signedTo = layout.contentTo;
        }
    }
    if (result.ok())
        result.output = std::move(output);
    return result;
}

} // namespace Core
