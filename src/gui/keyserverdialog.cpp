/*
 * A search goes from the query field through a job into the result list, and the rows picked there
 * lead back to the server's records. search() empties the list and starts the job, showResult()
 * ends it and fills the list, and chosenKeys() maps selected rows to `found` by the index each
 * item carries. Whether `job` is set tells a running search from an idle dialog, so
 * updateButtons() has to follow each change of it, of the query and of the selection.
 */
#include "keyserverdialog.h"

#include "appservices.h"
#include "keysearchjob.h"
#include "keytext.h"
#include "mnemonics.h"
#include "settings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the header labels set in the constructor. UserIdColumn also holds the row's
// index into `found`, under Qt::UserRole.
enum Column { UserIdColumn, IdColumn, AlgorithmColumn, CreatedColumn, StatusColumn };

} // namespace

// The server is read from the settings once, so an open dialog keeps asking the server it names.
KeyServerDialog::KeyServerDialog(AppServices &services, QWidget *parent)
    : QDialog(parent), shared(services), keyServer(services.settings().keyServer())
{
    setWindowTitle(tr("Look Up on Key Server"));
    auto *serverLabel = new QLabel(tr("Key server: %1").arg(keyServer));
    serverLabel->setTextFormat(Qt::PlainText);
    queryEdit = new QLineEdit;
    queryEdit->setObjectName(QStringLiteral("queryEdit"));
    queryEdit->setPlaceholderText(tr("Name, mail address, key ID or fingerprint"));
    searchButton = new QPushButton(tr("&Search"));
    searchButton->setObjectName(QStringLiteral("searchButton"));
    // Return in the query field also reaches the dialog, which would click an auto-default button:
    // the job that returnPressed had just started would be cancelled at once.
    searchButton->setAutoDefault(false);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(queryEdit, 1);
    searchRow->addWidget(searchButton);

    resultList = new QTreeWidget;
    resultList->setObjectName(QStringLiteral("resultList"));
    resultList->setRootIsDecorated(false);
    resultList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    resultList->setHeaderLabels({tr("User IDs"), tr("Key ID"), tr("Algorithm"), tr("Created"), tr("Status")});
    resultList->header()->setSectionResizeMode(UserIdColumn, QHeaderView::Stretch);
    // A tree stretches its last column unless told otherwise; without this the user ids would
    // share the spare width with the status.
    resultList->header()->setStretchLastSection(false);
    statusLabel = new QLabel(tr("The program asks the key server only when you search."));
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // The label also shows the message of a failed search, which must not be read as markup.
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    importButton = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(QStringLiteral("importButton"));
    // Accepting only closes the dialog. Nothing is imported here; chosenKeys() tells what was
    // picked.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &KeyServerDialog::reject);
    // One button starts and stops. Stopping leaves `job` set: showResult() clears it once the job
    // reports its end.
    connect(searchButton, &QPushButton::clicked, this, [this] {
        if (job)
            job->cancel();
        else
            search();
    });
    connect(queryEdit, &QLineEdit::returnPressed, this, &KeyServerDialog::search);
    connect(queryEdit, &QLineEdit::textChanged, this, &KeyServerDialog::updateButtons);
    connect(resultList, &QTreeWidget::itemSelectionChanged, this, &KeyServerDialog::updateButtons);
    connect(resultList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(serverLabel);
    layout->addLayout(searchRow);
    layout->addWidget(resultList, 1);
    layout->addWidget(statusLabel);
    layout->addWidget(buttons);
    resize(720, 420);
    // It looks for children of the dialog, which the widgets become only through the layout above.
    Mnemonics::makeLatinReachable(this);
    updateButtons();
}

// A search still running ends with the dialog: its job is cancelled.
KeyServerDialog::~KeyServerDialog() = default;

QList<Core::Key> KeyServerDialog::chosenKeys() const
{
    QList<Core::Key> keys;
    for (QTreeWidgetItem *item : resultList->selectedItems()) {
        const int index = item->data(UserIdColumn, Qt::UserRole).toInt();
        if (index >= 0 && index < found.size())
            keys.append(found.at(index));
    }
    return keys;
}

// Return in the query field comes here without passing the button, so a blank query and a running
// job are turned away here as well.
void KeyServerDialog::search()
{
    const QString query = queryEdit->text().trimmed();
    if (query.isEmpty() || job)
        return;
    // List and `found` are emptied together, as the items hold indexes into `found`.
    resultList->clear();
    found.clear();
    statusLabel->setText(tr("Asking %1...").arg(keyServer));
    searchButton->setText(tr("&Stop"));
    job = new Core::KeySearchJob(shared.engine(), this);
    // Connected before start(), so that no result can come too early to be seen.
    connect(job, &Core::KeySearchJob::result, this, &KeyServerDialog::showResult);
    job->start(keyServer, query);
    updateButtons();
}

void KeyServerDialog::showResult(const Core::KeyServerResult &result)
{
    // This runs inside the job's own signal, so the job may be deleted only later, from the event
    // loop. Clearing the pointer now already allows a new search.
    job->deleteLater();
    job.clear();
    searchButton->setText(tr("&Search"));
    // A cancel is tested first, so that it is never worded as a failure. In the text for too many
    // keys, arg() fills both places of %1: with 100 keys it says "more than 100" and "the first
    // 100".
    if (result.cancelled)
        statusLabel->setText(tr("The search was stopped."));
    else if (!result.ok())
        statusLabel->setText(result.message);
    else if (result.more)
        statusLabel->setText(tr("The key server found more than %1 keys; the first %1 are shown. Search for "
                                "something more precise.")
                                 .arg(result.keys.size()));
    else
        statusLabel->setText(tr("%n key(s) found. Select the keys to import.", nullptr, int(result.keys.size())));
    found = result.keys;
    for (int i = 0; i < found.size(); ++i) {
        const Core::Key &key = found.at(i);
        QStringList userIds;
        for (const Core::UserId &uid : key.userIds())
            userIds.append(KeyText::userId(uid.name, uid.email));
        // value(0) gives a default Subkey for a key without subkeys, where at(0) would be out of
        // range.
        const Core::Subkey primary = key.subkeys().value(0);
        QStringList marks;
        if (key.isRevoked())
            marks.append(tr("revoked"));
        if (key.isExpired())
            marks.append(tr("expired"));
        auto *item = new QTreeWidgetItem(resultList);
        item->setText(UserIdColumn, userIds.join(QLatin1Char('\n')));
        item->setText(IdColumn, key.keyId());
        item->setText(AlgorithmColumn, primary.algorithmName.isEmpty() ? primary.algorithm : primary.algorithmName);
        item->setText(CreatedColumn, primary.created.isValid() ? KeyText::date(primary.created) : QString());
        item->setText(StatusColumn, marks.join(QStringLiteral(", ")));
        item->setToolTip(UserIdColumn, key.fingerprint());
        item->setData(UserIdColumn, Qt::UserRole, i);
    }
    // A single result is selected at once, so that Import is ready without another click.
    if (resultList->topLevelItemCount() == 1)
        resultList->topLevelItem(0)->setSelected(true);
    updateButtons();
    // Sent last, when list, selection and buttons already match the result.
    emit searchFinished(result);
}

// During a search the button means Stop, so it stays enabled even if the query is emptied
// meanwhile.
void KeyServerDialog::updateButtons()
{
    searchButton->setEnabled(job || !queryEdit->text().trimmed().isEmpty());
    importButton->setEnabled(!job && !resultList->selectedItems().isEmpty());
}

// Escape and closing the window end here too, not only the Close button. The dialog does not wait
// for the cancelled job to report.
void KeyServerDialog::reject()
{
    if (job)
        job->cancel();
    QDialog::reject();
}
