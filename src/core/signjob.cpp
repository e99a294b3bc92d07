#include "signjob.h"

#include "context.h"
#include "filepair.h"

#include <QCoreApplication>

#include <gpgme.h>

namespace Core {

namespace {

SignResult refused(const QString &why)
{
    SignResult result;
    static_cast<Result &>(result) = Result::fromError(gpg_error(GPG_ERR_INV_DATA));
    result.message = why;
    return result;
}

} // namespace

void SignJob::startText(const Key &signer, const QString &text)
{
    launch<SignResult>(
        [signer, text](Context &ctx) {
            // A clear-signed text is text: a zero byte would end it early, and the signed text
            // handed back would stop there, without its signature.
            if (text.contains(QChar(0)))
                return refused(QCoreApplication::translate(
                    "Core::SignJob", "The text holds a zero byte (U+0000), which a clear-signed text cannot carry: "
                                     "remove it, or sign the text as a file in the file dialog."));
            SignResult result = ctx.signBytes(signer, text.toUtf8(), Context::ClearSign);
            // A clear-signed text holds the text as it is, in UTF-8, within its armour.
            if (result.ok() && (result.output.contains('\0') || !result.output.contains("-----END PGP SIGNATURE-----")))
                result = refused(
                    QCoreApplication::translate("Core::SignJob", "GnuPG did not give back a whole clear-signed text."));
            if (result.ok())
                result.text = QString::fromUtf8(result.output);
            result.output.clear();
            return result;
        },
        [this](const SignResult &r) { emit result(r); });
}

void SignJob::startFile(const Key &signer, const QString &inputPath, const QString &signaturePath, bool armor)
{
    launch<SignResult>(
        [signer, inputPath, signaturePath, armor](Context &ctx) {
            ctx.setArmor(armor);
            FilePair files(inputPath, signaturePath, false);
            return files.run<SignResult>([&](Data &out) {
                Data in = files.inputData();
                return ctx.sign(signer, in, out, Context::DetachedSign);
            });
        },
        [this](const SignResult &r) { emit result(r); });
}

} // namespace Core
