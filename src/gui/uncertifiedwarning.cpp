/*
 * Filters the recipients down to uncertified keys not yet accepted in this run, and asks about
 * those in one modal box. The answer tells the caller whether to go on, stop, or certify first;
 * for the last, the list filled by ask() can go to certifyLater(). The set of accepted
 * fingerprints lives in the services and so outlasts each call.
 */
#include "uncertifiedwarning.h"

#include "appservices.h"
#include "certifycommand.h"
#include "keytext.h"
#include "settings.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace {

bool askedInThisProcess = true;

} // namespace

void UncertifiedWarning::setAskedInThisProcess(bool asked)
{
    askedInThisProcess = asked;
}

UncertifiedWarning::Answer UncertifiedWarning::ask(AppServices &services, const QList<Core::Key> &recipients,
                                                   QWidget *parent, QList<Core::Key> *uncertified)
{
    // Cleared before any return, so the caller never sees keys from an earlier question.
    uncertified->clear();
    if (!askedInThisProcess || !services.settings().warnUncertified())
        return Encrypt;
    // A reference: the inserts below must reach the services' own set, not a copy.
    QSet<QString> &told = services.uncertifiedTold();
    QStringList names;
    for (const Core::Key &key : recipients) {
        if (key.isNull() || KeyText::isCertified(key) || told.contains(key.fingerprint()))
            continue;
        uncertified->append(key);
        names.append(KeyText::nameAndId(key));
    }
    if (uncertified->isEmpty())
        return Encrypt;
    QMessageBox box(QMessageBox::Warning, tr("Keys Not Certified"),
                    tr("These keys are not certified: nothing confirms that they belong to the people they name, "
                       "and whoever made such a key can read the message.\n\n%1")
                        .arg(names.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, parent);
    // User ids come from keys anybody can make.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        tr("Compare each key's fingerprint with its owner and certify it, or encrypt anyway if you are sure."));
    QPushButton *certify = box.addButton(tr("&Certify..."), QMessageBox::ActionRole);
    certify->setObjectName(QStringLiteral("certifyRecipientsButton"));
    QPushButton *encrypt = box.addButton(tr("&Encrypt Anyway"), QMessageBox::AcceptRole);
    encrypt->setObjectName(QStringLiteral("encryptAnywayButton"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Enter and Escape both land on Cancel, so encrypting takes a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == encrypt) {
        // Only this answer is remembered. After Certify or Cancel the same keys are asked about
        // again, unless they are certified by then.
        for (const Core::Key &key : std::as_const(*uncertified))
            told.insert(key.fingerprint());
        return Encrypt;
    }
    return box.clickedButton() == certify ? Certify : Cancel;
}

void UncertifiedWarning::certifyLater(const QList<Core::Key> &keys, AppServices &services, QWidget *window)
{
    auto *command = new CertifyCommand(keys, services, window);
    // Queued, so that start() runs from the event loop after the caller has returned, not nested
    // inside it.
    QMetaObject::invokeMethod(command, &Command::start, Qt::QueuedConnection);
}
