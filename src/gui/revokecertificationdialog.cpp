/*
 * Lists certifications as checkable rows and hands back the ticked ones. The dialog revokes
 * nothing itself: the caller runs it and, once it is accepted, reads chosen(). Row numbers double
 * as indexes into `offered`, so the list must keep the order in which it was filled.
 */
#include "revokecertificationdialog.h"

#include "keytext.h"
#include "visibletext.h"
#include "windowplacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

RevokeCertificationDialog::RevokeCertificationDialog(const QString &keyName,
                                                     const QList<Core::Certification> &certifications,
                                                     const QHash<QString, QString> &signerNames, QWidget *parent)
    : QDialog(parent), offered(certifications)
{
    setWindowTitle(tr("Revoke Certification"));
    auto *intro = new QLabel(tr("Withdraw your certification of these user IDs of %1? A revoked certification "
                                "cannot be taken back: certify the key again if you change your mind. Others learn "
                                "of it once you publish or pass on the key again.")
                                 .arg(keyName));
    // The key's name is put into this text, and plain format keeps markup in it from being
    // rendered.
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    list = new QListWidget;
    list->setObjectName(QStringLiteral("revokeCertificationList"));
    for (const Core::Certification &c : offered) {
        const QString kind = c.exportable ? tr("exportable") : tr("local");
        // All four values go into one arg() call, which does not scan inserted text again: a user
        // ID containing "%2" stays as it is. A signer without an entry in `signerNames` is shown
        // by key ID.
        auto *item = new QListWidgetItem(tr("%1\ncertified by %2 on %3 (%4)")
                                             .arg(Core::visibleText(c.userId),
                                                  Core::visibleText(signerNames.value(c.signerKeyId, c.signerKeyId)),
                                                  KeyText::date(c.created), kind));
        // Rows can be ticked but not selected or edited, so the tick is the only mark of a choice.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        list->addItem(item);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    revokeButton = buttons->addButton(tr("&Revoke"), QDialogButtonBox::AcceptRole);
    revokeButton->setObjectName(QStringLiteral("revokeCertificationButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the rows are filled and the button exists, as the lambda uses both.
    // Unticking the last row disables Revoke, ticking one enables it again.
    connect(list, &QListWidget::itemChanged, this, [this] { revokeButton->setEnabled(!chosen().isEmpty()); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list);
    layout->addWidget(buttons);
    WindowPlacement::fitTitle(this);
}

QList<Core::Certification> RevokeCertificationDialog::chosen() const
{
    QList<Core::Certification> ticked;
    for (int row = 0; row < list->count(); ++row) {
        // Row and certification are matched by position: with three rows and the middle one
        // unticked, the result holds entries 0 and 2 of `offered`, in that order.
        if (list->item(row)->checkState() == Qt::Checked)
            ticked.append(offered.at(row));
    }
    return ticked;
}
