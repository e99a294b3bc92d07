/*
 * Carries text between the editor session and the commands built on it. Reading and replacing both
 * finish through callbacks, so the command must not call done() until the replacement is in.
 */
#include "textcommand.h"

#include "appservices.h"
#include "cryptoreport.h"
#include "editorsession.h"
#include "passphraseprompt.h"
#include "result.h"
#include "signaturebar.h"

#include <QPointer>

TextCommand::TextCommand(EditorSession &session, AppServices &services)
    : Command(services, session.window()), editor(session)
{
}

void TextCommand::readText(std::function<void(const QString &)> startJob)
{
    // The read may finish after the command has been destroyed; the guarded pointer is null by
    // then and startJob, which may use the command, is not called.
    QPointer<TextCommand> self(this);
    editor.read([self, startJob](const QString &text) {
        if (self)
            startJob(text);
    });
}

void TextCommand::replaceTextAndFinish(const QString &text, const std::function<void()> &after)
{
    editor.replaceText(text, [this, after] {
        if (after)
            after();
        done();
    });
}

void TextCommand::finishReplacing(const Core::Result &result, const QString &text, const QString &errorTitle)
{
    if (result.ok()) {
        // The bar's findings belong to the text that is about to go.
        editor.signatureBar()->dismiss();
        replaceTextAndFinish(text);
    } else if (result.cancelled) {
        cancelled();
    } else {
        services().prompt()->forgetAll();
        CryptoReport::showError(parentWidget(), errorTitle, result.message);
        done();
    }
}

bool TextCommand::chooseSigner(Core::Key *signer)
{
    *signer = services().signing().signingKey();
    if (!signer->isNull())
        return true;
    CryptoReport::showNoSigner(parentWidget());
    return false;
}
