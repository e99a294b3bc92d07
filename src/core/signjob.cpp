#include "signjob.h"

#include "context.h"
#include "filepair.h"

namespace Core {

void SignJob::startText(const Key &signer, const QString &text)
{
    launch<SignResult>(
        [signer, text](Context &ctx) {
            SignResult result = ctx.signBytes(signer, text.toUtf8(), Context::ClearSign);
            // A clear-signed text holds the text as it is, in UTF-8, within its armour.
            if (result.ok())
                result.text = QString::fromUtf8(upToNul(result.output));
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
