#include "context.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <clocale>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct DataRelease
{
    void operator()(gpgme_data_t data) const { gpgme_data_release(data); }
};
using DataPtr = std::unique_ptr<std::remove_pointer_t<gpgme_data_t>, DataRelease>;

struct KeyRelease
{
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};
using KeyPtr = std::unique_ptr<std::remove_pointer_t<gpgme_key_t>, KeyRelease>;

// The bare cancel code that the passphrase prompt returns (GPG_ERR_CANCELED, no source).
constexpr gpgme_error_t CancelCode = 99;

// OpenPGP user ids are UTF-8.
QString fromGpg(const char *text)
{
    return QString::fromUtf8(text);
}

// A message box or prompt shows the normal cursor, even while the caller shows the wait cursor.
class NormalCursor
{
public:
    NormalCursor() : busy(QApplication::overrideCursor() != nullptr)
    {
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalCursor()
    {
        if (busy)
            QApplication::restoreOverrideCursor();
    }
    NormalCursor(const NormalCursor &) = delete;
    NormalCursor &operator=(const NormalCursor &) = delete;

private:
    bool busy;
};

void critical(const QString &title, const QString &text)
{
    NormalCursor cursor;
    QMessageBox::critical(nullptr, title, text);
}

// GnuPG's output goes straight into the caller's array: holding it in a GPGME buffer first
// and copying it over would keep two copies of a whole file in memory.
ssize_t appendToByteArray(void *handle, const void *buffer, size_t size)
{
    static_cast<QByteArray *>(handle)->append(static_cast<const char *>(buffer), static_cast<qsizetype>(size));
    return static_cast<ssize_t>(size);
}

gpgme_data_cbs byteArraySink = {nullptr, appendToByteArray, nullptr, nullptr};

// The OpenPGP engine set on `ctx` (bin/gpg and keydb), or none.
gpgme_engine_info_t openPgpEngine(gpgme_ctx_t ctx)
{
    gpgme_engine_info_t info = gpgme_ctx_get_engine_info(ctx);
    while (info && info->protocol != GPGME_PROTOCOL_OpenPGP)
        info = info->next;
    return info;
}

void wipe(QByteArray &bytes)
{
    if (!bytes.isEmpty()) {
        bytes.fill('\0');
        bytes.clear();
    }
}

} // namespace

namespace GpgME {

Context::Context() : QObject(nullptr)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    homeDir = appDir + QStringLiteral("/keydb");
    const QString engine = appDir + QStringLiteral("/bin/gpg");

    // GnuPG refuses a home directory that does not exist, and wants it private.
    if (!QFileInfo::exists(homeDir) && QDir().mkpath(homeDir))
        QFile::setPermissions(homeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    gpgme_check_version(nullptr);
    setlocale(LC_ALL, "");
    gpgme_set_locale(nullptr, LC_CTYPE, setlocale(LC_CTYPE, nullptr));

    lastError = gpgme_new(&ctx);
    checkErr(lastError);
    if (ctx) {
        lastError = gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, engine.toLocal8Bit().constData(),
                                              homeDir.toLocal8Bit().constData());
        checkErr(lastError);
        gpgme_set_armor(ctx, 1);
        gpgme_set_passphrase_cb(ctx, passphraseCb, this);
        // GnuPG 2.2 asks through its agent; loopback sends the question back to our prompt.
        checkErr(gpgme_set_pinentry_mode(ctx, GPGME_PINENTRY_MODE_LOOPBACK));
    }

    if (QCoreApplication::arguments().contains(QStringLiteral("-d")))
        qDebug() << "gpgme_data_t debug on";

    // Connected before any key list, so the old records are gone before the lists reload.
    connect(this, &Context::keyDBChanged, this, &Context::forgetListedKeys);
}

Context::~Context()
{
    wipeStoredPassphrase();
    forgetListedKeys();
    if (ctx) {
        gpgme_release(ctx);
        ctx = nullptr;
    }
}

void Context::checkErr(gpgme_error_t err) const
{
    if (err == 0 || err == CancelCode)
        return;
    qDebug() << "[Error] Source: " << gpgme_strsource(err) << " String: " << gpgme_strerror(err);
}

void Context::checkErr(gpgme_error_t err, const QString &comment) const
{
    if (err == 0 || err == CancelCode)
        return;
    qDebug() << "[Error " << comment << "] Source: " << gpgme_strsource(err) << " String: " << gpgme_strerror(err);
}

gpgme_error_t Context::readToBuffer(gpgme_data_t in, QByteArray *outBuffer) const
{
    if (gpgme_data_seek(in, 0, SEEK_SET) != 0) {
        const gpgme_error_t err = gpgme_err_code_from_errno(errno);
        checkErr(err, QStringLiteral("failed dataseek in readToBuffer"));
        return err;
    }
    // One allocation for the whole content instead of a doubling array: whole files pass here.
    const off_t end = gpgme_data_seek(in, 0, SEEK_END);
    if (end > 0 && gpgme_data_seek(in, 0, SEEK_SET) == 0)
        outBuffer->reserve(outBuffer->size() + static_cast<qsizetype>(end));
    constexpr int chunk = 32768;
    std::vector<char> buffer(chunk + 2);
    gpgme_error_t err = 0;
    for (;;) {
        const ssize_t n = gpgme_data_read(in, buffer.data(), chunk);
        if (n == 0)
            break;
        if (n < 0) {
            err = gpgme_err_code_from_errno(errno);
            checkErr(err, QStringLiteral("failed data_read in readToBuffer"));
            break;
        }
        outBuffer->append(buffer.data(), static_cast<qsizetype>(n));
    }
    return err;
}

gpgme_key_t Context::firstPublicKey(const QString &keyId)
{
    gpgme_key_t key = nullptr;
    if (gpgme_op_keylist_start(ctx, keyId.toLatin1().constData(), 0) == 0) {
        if (gpgme_op_keylist_next(ctx, &key) != 0)
            key = nullptr;
    }
    gpgme_op_keylist_end(ctx);
    return key;
}

GpgKeyList Context::listKeys()
{
    GpgKeyList keys;
    if (!ctx)
        return keys;

    forgetListedKeys();
    checkErr(gpgme_op_keylist_start(ctx, nullptr, 0));
    gpgme_key_t key = nullptr;
    while (gpgme_op_keylist_next(ctx, &key) == 0) {
        KeyPtr guard(key);
        if (!key->subkeys)
            continue;
        GpgKey entry;
        entry.id = QString::fromLatin1(key->subkeys->keyid);
        // The first key listed for an id is the one a lookup of that id finds.
        if (!listedKeys.contains(entry.id))
            listedKeys.insert(entry.id, guard.release());
        if (key->uids) {
            entry.name = fromGpg(key->uids->name);
            entry.email = fromGpg(key->uids->email);
        }
        keys.append(entry);
    }
    gpgme_op_keylist_end(ctx);

    // A set of the secret ids keeps this linear with thousands of keys.
    QSet<QString> secretIds;
    gpgme_op_keylist_start(ctx, nullptr, 1);
    while (gpgme_op_keylist_next(ctx, &key) == 0) {
        KeyPtr guard(key);
        if (key->subkeys)
            secretIds.insert(QString::fromLatin1(key->subkeys->keyid));
    }
    gpgme_op_keylist_end(ctx);

    for (GpgKey &entry : keys) {
        if (secretIds.contains(entry.id))
            entry.privkey = true;
    }
    return keys;
}

gpgme_key_t Context::getKeyDetails(const QString &keyId)
{
    if (!ctx)
        return nullptr;
    const QByteArray id = keyId.toLatin1();
    gpgme_key_t key = nullptr;
    if (gpgme_get_key(ctx, id.constData(), &key, 1) != 0 || !key) {
        key = nullptr;
        if (gpgme_get_key(ctx, id.constData(), &key, 0) != 0)
            key = nullptr;
    }
    return key;
}

void Context::importKey(const QByteArray &inBuffer)
{
    lastError = gpgme_data_new_from_mem(&importData, inBuffer.constData(), static_cast<size_t>(inBuffer.size()), 1);
    checkErr(lastError);
    if (ctx && importData) {
        lastError = gpgme_op_import(ctx, importData);
        checkErr(lastError);
    }
    gpgme_data_release(importData);
    importData = nullptr;
    emit keyDBChanged();
}

bool Context::exportKeys(const QStringList &keyIds, QByteArray *outBuffer)
{
    outBuffer->clear();
    if (keyIds.isEmpty()) {
        critical(QStringLiteral("Export Keys Error"), QStringLiteral("No Keys Selected"));
        return false;
    }
    if (!ctx)
        return true;
    for (const QString &keyId : keyIds) {
        gpgme_data_t raw = nullptr;
        lastError = gpgme_data_new(&raw);
        checkErr(lastError);
        DataPtr data(raw);
        if (!data)
            continue;
        lastError = gpgme_op_export(ctx, keyId.toLatin1().constData(), 0, data.get());
        checkErr(lastError);
        lastError = readToBuffer(data.get(), outBuffer);
        checkErr(lastError);
    }
    return true;
}

void Context::deleteKeys(const QStringList &keyIds)
{
    if (ctx) {
        for (const QString &keyId : keyIds) {
            KeyPtr key(firstPublicKey(keyId));
            // The windows ask before they call this; FORCE keeps GnuPG 2.2's agent from
            // asking a second time through a pinentry.
            if (key)
                gpgme_op_delete_ext(ctx, key.get(), GPGME_DELETE_ALLOW_SECRET | GPGME_DELETE_FORCE);
        }
    }
    emit keyDBChanged();
}

void Context::generateKey(const QString &keyGenParams)
{
    if (ctx) {
        lastError = gpgme_op_genkey(ctx, keyGenParams.toUtf8().constData(), nullptr, nullptr);
        checkErr(lastError);
    }
    emit keyDBChanged();
}

void Context::exportSecretKey(const QString &keyId, QByteArray *outBuffer)
{
    const QStringList arguments{QStringLiteral("--armor"), QStringLiteral("--export-secret-key"), keyId};
    QByteArray errors;
    executeGpgCommand(arguments, outBuffer, &errors);
}

void Context::executeGpgCommand(const QStringList &arguments, QByteArray *stdOut, QByteArray *stdErr)
{
    stdOut->clear();
    stdErr->clear();
    if (!ctx)
        return;
    const gpgme_engine_info_t info = openPgpEngine(ctx);
    if (!info || !info->file_name)
        return;
    const QString program = QString::fromLocal8Bit(info->file_name);
    const QString home = QString::fromLocal8Bit(info->home_dir);

    // Arguments go to the program as a list: no shell sees them.
    QProcess process;
    process.start(program, QStringList{QStringLiteral("--homedir"), home, QStringLiteral("--batch")} + arguments,
                  QIODevice::ReadWrite);
    process.waitForFinished(30000);
    *stdOut = process.readAllStandardOutput();
    *stdErr = process.readAllStandardError();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
}

bool Context::encrypt(const QStringList &keyIds, const QByteArray &inBuffer, QByteArray *outBuffer)
{
    outBuffer->clear();
    if (keyIds.isEmpty()) {
        critical(QStringLiteral("No Key Selected"), QStringLiteral("No Key Selected"));
        return false;
    }
    if (!ctx)
        return false;

    // The keys come from the latest listing where it has them. When GnuPG refuses a
    // recipient (the key database changed behind the program's back), the listing is
    // dropped, every id is looked up afresh and the encryption runs once more.
    bool fromListing = false;
    auto resolve = [this, &keyIds, &fromListing] {
        std::vector<KeyPtr> keys;
        for (const QString &keyId : keyIds) {
            gpgme_key_t key = listedKeys.value(keyId);
            if (key) {
                gpgme_key_ref(key);
                fromListing = true;
            } else {
                key = firstPublicKey(keyId);
            }
            if (key)
                keys.emplace_back(key);
        }
        return keys;
    };
    auto records = [](const std::vector<KeyPtr> &keys) {
        std::vector<gpgme_key_t> recipients;
        for (const KeyPtr &key : keys)
            recipients.push_back(key.get());
        return recipients;
    };

    std::vector<KeyPtr> keys = resolve();
    if (fromListing) {
        const gpgme_error_t err = encryptFor(records(keys), inBuffer, outBuffer);
        if (err == 0) {
            lastError = 0;
            return true;
        }
        if (gpgme_err_code(err) != GPG_ERR_UNUSABLE_PUBKEY) {
            lastError = err;
            checkErr(lastError);
            return false;
        }
        forgetListedKeys();
        keys = resolve();
    }
    // GPGME turns an empty recipient list into symmetric encryption: never let it.
    if (keys.empty()) {
        lastError = gpg_error(GPG_ERR_NO_PUBKEY);
        checkErr(lastError, QStringLiteral("no recipient key found in encrypt"));
        return false;
    }
    lastError = encryptFor(records(keys), inBuffer, outBuffer);
    checkErr(lastError);
    return lastError == 0;
}

// One run of GnuPG for `recipients` (not empty); the output is empty after a failure.
gpgme_error_t Context::encryptFor(std::vector<gpgme_key_t> recipients, const QByteArray &inBuffer,
                                  QByteArray *outBuffer)
{
    outBuffer->clear();
    if (recipients.empty())
        return gpg_error(GPG_ERR_NO_PUBKEY);
    recipients.push_back(nullptr);

    gpgme_data_t rawIn = nullptr;
    gpgme_data_t rawOut = nullptr;
    // The caller's bytes outlive the data object: no second copy of a whole file.
    gpgme_error_t err =
        gpgme_data_new_from_mem(&rawIn, inBuffer.constData(), static_cast<size_t>(inBuffer.size()), 0);
    DataPtr in(rawIn);
    if (err == 0) {
        // Armour makes 65 bytes (a line of 64 and its end) of every 48, plus packet headers and its frame.
        outBuffer->reserve(inBuffer.size() / 48 * 65 + inBuffer.size() / 1024 + 65536);
        err = gpgme_data_new_from_cbs(&rawOut, &byteArraySink, outBuffer);
    }
    DataPtr out(rawOut);
    if (err == 0)
        err = gpgme_op_encrypt(ctx, recipients.data(), GPGME_ENCRYPT_ALWAYS_TRUST, in.get(), out.get());
    if (err != 0)
        outBuffer->clear();
    return err;
}

void Context::forgetListedKeys()
{
    for (gpgme_key_t key : std::as_const(listedKeys))
        gpgme_key_unref(key);
    listedKeys.clear();
}

bool Context::decrypt(const QByteArray &inBuffer, QByteArray *outBuffer)
{
    outBuffer->clear();
    DataPtr in;
    DataPtr out;
    if (ctx) {
        gpgme_data_t raw = nullptr;
        lastError = gpgme_data_new_from_mem(&raw, inBuffer.constData(), static_cast<size_t>(inBuffer.size()), 0);
        checkErr(lastError);
        in.reset(raw);
        if (lastError == 0) {
            raw = nullptr;
            outBuffer->reserve(inBuffer.size());
            lastError = gpgme_data_new_from_cbs(&raw, &byteArraySink, outBuffer);
            checkErr(lastError);
            out.reset(raw);
        }
        if (lastError == 0) {
            const gpgme_engine_info_t info = openPgpEngine(ctx);
            // GPGME makes up a version for a program it cannot run, and the run then ends in
            // "No data": name the real problem.
            if (!info || !info->file_name || !QFileInfo(QString::fromLocal8Bit(info->file_name)).isExecutable())
                lastError = gpgme_error(GPG_ERR_INV_ENGINE);
        }
        if (lastError == 0) {
            lastError = gpgme_op_decrypt(ctx, in.get(), out.get());
            checkErr(lastError);
            if (lastError == 0) {
                gpgme_decrypt_result_t result = gpgme_op_decrypt_result(ctx);
                if (result && result->unsupported_algorithm) {
                    outBuffer->clear();
                    critical(QStringLiteral("Unsupported algorithm"),
                             QString::fromLatin1(result->unsupported_algorithm));
                }
            }
        }
    }
    // GPGME hands the prompt's bare cancel code back unchanged: the user knows, no box.
    if (lastError != 0 && lastError != CancelCode)
        critical(QStringLiteral("Error encrypting:"), QString::fromLocal8Bit(gpgme_strerror(lastError)));
    if (lastError != 0) {
        wipeStoredPassphrase();
        outBuffer->clear();
    }
    return lastError == 0;
}

void Context::wipeStoredPassphrase()
{
    wipe(storedPassphrase);
    storedPassphraseKey.clear();
}

gpgme_error_t Context::passphraseCb(void *hook, const char *uidHint, const char *passphraseInfo, int prevWasBad, int fd)
{
    return static_cast<Context *>(hook)->passphraseCallback(uidHint, passphraseInfo, prevWasBad, fd);
}

gpgme_error_t Context::passphraseCallback(const char *uidHint, const char * /*passphraseInfo*/, int prevWasBad, int fd)
{
    QString text;
    QString hint = fromGpg(uidHint);
    const QByteArray hintBytes(uidHint ? uidHint : "");
    const int keyEnd = hintBytes.indexOf(' ');
    const QByteArray hintKey = keyEnd < 0 ? hintBytes : hintBytes.left(keyEnd);

    if (prevWasBad) {
        text += QStringLiteral("<i>Wrong password.</i><br><br>\n\n");
        wipeStoredPassphrase();
    }
    if (!hint.isEmpty()) {
        const int space = hint.indexOf(QLatin1Char(' '));
        if (space > 0)
            hint = hint.mid(space);
        text += QStringLiteral("<b>Enter Password for</b><br>\n") + hint + QStringLiteral("\n");
    }

    bool confirmed = false;
    if (!storedPassphrase.isEmpty() && storedPassphraseKey == hintKey) {
        // GnuPG asks again for the key this passphrase was entered for.
        confirmed = true;
    } else if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // A passphrase for one key is never tried on another.
        wipeStoredPassphrase();
        bool ok = false;
        QString entered;
        {
            NormalCursor cursor;
            entered = QInputDialog::getText(nullptr, QStringLiteral("Enter Password"), text, QLineEdit::Password,
                                            QString(), &ok, Qt::Window);
        }
        if (ok) {
            storedPassphrase = entered.toUtf8();
            storedPassphraseKey = hintKey;
            confirmed = true;
        }
        entered.fill(QLatin1Char('\0'));
    }
    // Off the GUI thread no dialog may open: the request counts as cancelled.

    gpgme_error_t result = CancelCode;
    if (confirmed) {
        if (!storedPassphrase.isEmpty())
            gpgme_io_writen(fd, storedPassphrase.constData(), static_cast<size_t>(storedPassphrase.size()));
        result = 0;
    }
    gpgme_io_writen(fd, "\n", 1);
    return result;
}

void Context::stopAgent()
{
    const QString gpgconf = QCoreApplication::applicationDirPath() + QStringLiteral("/bin/gpgconf");
    if (!QFileInfo(gpgconf).isExecutable())
        return;
    QProcess::execute(gpgconf,
                      {QStringLiteral("--homedir"), homeDir, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
}

} // namespace GpgME
