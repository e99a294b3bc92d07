/*
 * Sets the owner trust of one key through a job and brings the key list up to date afterwards.
 * Before the job starts, doStart() decides whether the change can touch other keys, which chooses
 * between a full reload and a refresh of this key. The static texts for the trust levels serve the
 * final report and other callers.
 */
#include "ownertrustcommand.h"

#include "appservices.h"
#include "keymodel.h"
#include "keytext.h"
#include "ownertrustjob.h"

OwnerTrustCommand::OwnerTrustCommand(const Core::Key &trusted, Core::Validity level, AppServices &services,
                                     QWidget *parent)
    : Command(services, parent), key(trusted), trust(level)
{
}

QString OwnerTrustCommand::name(Core::Validity trust)
{
    // Without a default branch, a level added to the enum can draw a compiler warning. Unknown and
    // Undefined leave the switch and share the text below it.
    switch (trust) {
    case Core::Validity::Unknown:
    case Core::Validity::Undefined:
        break;
    case Core::Validity::Never:
        return tr("none");
    case Core::Validity::Marginal:
        return tr("marginal");
    case Core::Validity::Full:
        return tr("full");
    case Core::Validity::Ultimate:
        return tr("ultimate");
    }
    return tr("unknown");
}

QString OwnerTrustCommand::meaning(Core::Validity trust)
{
    // Grouped as in name(), so that a level's name and its explanation agree; a new level needs a
    // case in both.
    switch (trust) {
    case Core::Validity::Unknown:
    case Core::Validity::Undefined:
        break;
    case Core::Validity::Never:
        return tr("Certifications by this key's owner make no key valid.");
    case Core::Validity::Marginal:
        return tr("Certifications by this key's owner count in part: those of three such owners make a key "
                  "valid.");
    case Core::Validity::Full:
        return tr("A certification by this key's owner makes a key valid, as one of your own does.");
    case Core::Validity::Ultimate:
        return tr("Your own key: every key it certifies is valid, and your signatures show as certified.");
    }
    return tr("You have not said how carefully this key's owner checks keys: their certifications count for "
              "nothing.");
}

void OwnerTrustCommand::doStart()
{
    auto *job = new Core::OwnerTrustJob(services().engine(), this);
    // Uses the trust the key had before the job, because leaving ultimate matters as much as
    // reaching it. An uncertified key going from marginal to full refreshes one key; the same key
    // going from ultimate to none reloads the whole list.
    const bool others =
        KeyText::isCertified(key) || key.ownerTrust() == Core::Validity::Ultimate || trust == Core::Validity::Ultimate;
    // The flag is captured by value, since the lambda runs after doStart() has returned.
    connect(job, &Core::OwnerTrustJob::result, this, [this, others](const Core::Result &result) {
        outcome = result;
        // The owner trust of a valid key decides the validity of the keys it certified.
        if (others)
            services().keys()->reload();
        else
            services().keys()->refresh({key.fingerprint()});
    });
    runJob(job, tr("Setting the owner trust..."), [this] { report(); });
    job->start(key, trust);
}

void OwnerTrustCommand::report()
{
    // Both texts are built beforehand, and finishWith() receives them together with the outcome.
    finishWith(outcome, tr("Owner Trust"),
               tr("The owner trust of %1 could not be set:\n%2").arg(KeyText::nameAndId(key), outcome.message),
               tr("The owner trust of %1 is now \"%2\".").arg(KeyText::nameAndId(key), name(trust)));
}
