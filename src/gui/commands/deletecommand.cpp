#include "deletecommand.h"

#include "appservices.h"
#include "deletejob.h"
#include "keylist.h"
#include "keymodel.h"
#include "keytext.h"
#include "plainbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// A delete question names this many keys at most; a longer list would not fit the screen.
constexpr int MaxNamedKeys = 12;

QStringList sortedFingerprints(const QList<Core::Key> &keys)
{
    QStringList result;
    for (const Core::Key &key : keys)
        result.append(key.fingerprint());
    result.sort();
    return result;
}

} // namespace

DeleteCommand::DeleteCommand(Keys keys, KeyList *list, AppServices &services, QWidget *parent)
    : Command(services, parent), which(keys), ticked(list->checkedKeys()), selected(list->selectedKeys())
{
}

QList<Core::Key> DeleteCommand::chooseKeys()
{
    if (which == SelectedKeys) {
        if (selected.isEmpty())
            PlainBox::information(parentWidget(), tr("Delete Keys"),
                                  tr("No key is selected: select one in the list first."));
        return selected;
    }
    // Ticks left from an earlier export while another row is selected: the user says which.
    if (!ticked.isEmpty() && !selected.isEmpty() && sortedFingerprints(ticked) != sortedFingerprints(selected)) {
        QMessageBox box(QMessageBox::Question, tr("Delete Keys"),
                        tr("The ticked keys are not the selected ones. Which keys do you want to delete?"),
                        QMessageBox::Cancel, parentWidget());
        QPushButton *tickedButton = box.addButton(tr("&Ticked Keys"), QMessageBox::AcceptRole);
        QPushButton *selectedButton = box.addButton(tr("&Selected Keys"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == selectedButton)
            return selected;
        if (box.clickedButton() == tickedButton)
            return ticked;
        return {};
    }
    if (ticked.isEmpty() && !selected.isEmpty()) {
        jobSlot()->showStatus(tr("No key is ticked: deleting the selected keys."));
        return selected;
    }
    if (ticked.isEmpty())
        PlainBox::information(parentWidget(), tr("Delete Keys"),
                              tr("No key is ticked: tick the boxes of the keys to delete."));
    return ticked;
}

bool DeleteCommand::confirm(const QList<Core::Key> &keys)
{
    // The user must see what goes, and above all which secret keys go with it.
    QStringList names;
    bool secret = false;
    for (const Core::Key &key : keys) {
        secret = secret || key.hasSecret();
        // A line break inside a name would start a line that looks like another key.
        const QString userId = KeyText::userId(key.name().simplified(), key.email().simplified());
        QString line = userId.isEmpty() ? QStringLiteral("(%1)").arg(key.keyId())
                                        : QStringLiteral("%1 (%2)").arg(userId, key.keyId());
        if (key.hasSecret())
            line += tr(", with its secret key");
        names.append(line);
    }
    // Every key that goes is named; a list too long for the box goes into its details, shown open.
    const bool longList = keys.size() > MaxNamedKeys;
    QString text =
        longList
            ? tr("Are you sure that you want to delete these %1 keys? Each of them is listed below.").arg(keys.size())
            : tr("Are you sure that you want to delete these keys?\n\n%1").arg(names.join(QLatin1Char('\n')));
    if (secret)
        text += QStringLiteral("\n\n") + tr("Secret keys are deleted too and cannot be recovered without a backup.");
    text += QStringLiteral("\n\n") + tr("The action cannot be undone.");
    QMessageBox box(secret ? QMessageBox::Warning : QMessageBox::Question, tr("Delete Keys"), text,
                    QMessageBox::Yes | QMessageBox::No, parentWidget());
    // Names and addresses come from the keys: never markup.
    box.setTextFormat(Qt::PlainText);
    // Enter deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    if (longList) {
        box.setDetailedText(names.join(QLatin1Char('\n')));
        for (QAbstractButton *button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
    }
    return box.exec() == QMessageBox::Yes;
}

void DeleteCommand::doStart()
{
    const QList<Core::Key> keys = chooseKeys();
    if (keys.isEmpty() || !confirm(keys)) {
        done();
        return;
    }
    // A listing begun while the user answered would bring the deleted keys back.
    if (services().keys()->isListing()) {
        if (jobSlot())
            jobSlot()->refuse();
        done();
        return;
    }
    auto *job = new Core::DeleteJob(services().engine(), this);
    connect(job, &Core::DeleteJob::result, this, [this](const Core::DeleteResult &result) {
        // Also after a cancel: the keys deleted until then go from the lists.
        services().keys()->removeKeys(result.deleted);
        // A key that could not be deleted is listed again as GnuPG now has it.
        QStringList failed;
        for (const Core::RefusedRecipient &f : result.failed)
            failed.append(f.fingerprint);
        services().keys()->refresh(failed);
        stopped = result.cancelled;
    });
    runJob(job, tr("Deleting..."), [this] { stopped ? cancelled() : done(); });
    job->start(keys);
}
