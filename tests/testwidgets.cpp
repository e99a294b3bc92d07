/*
 * Builds the services and windows that widget tests run on, answers modal windows without a user,
 * and reads or changes key lists by key id. A timer polls for the active modal window, records
 * what it shows and hands it the oldest queued answer, so answers must be queued in the order the
 * windows will open. The key list helpers go through the view's own model, so a row number means
 * the same to the view, to the lookup and to the change made with it.
 */
#include "testsupport.h"
#include "testwindow.h"

#include "keylist.h"
#include "keymodel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace TestSupport {

std::unique_ptr<AppServices> makeServices()
{
    // Set again on each call, so a test that turned the question on does not leave it on for the
    // next test that makes services.
    UncertifiedWarning::setAskedInThisProcess(false);
    return std::make_unique<AppServices>(appDir());
}

KeyMgmt *openKeyManagement(GpgWin &window)
{
    window.findChild<QAction *>(QStringLiteral("openKeyManagementAction"))->trigger();
    // The search follows at once, with no event loop run in between, so it finds a window that
    // exists by the time trigger() returns.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<KeyMgmt *>(top))
            return found;
    }
    return nullptr;
}

// ---- Modal windows --------------------------------------------------------------------------

ModalAnswerer::ModalAnswerer()
{
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    // A modal window's exec() runs an event loop of its own, in which this timer keeps firing
    // while the test's code is blocked.
    timer.start(10);
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::queue(Answer answer)
{
    answers.append(std::move(answer));
}

void ModalAnswerer::queueButton(int standardButton)
{
    queue([standardButton](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (QAbstractButton *b = box->button(static_cast<QMessageBox::StandardButton>(standardButton)))
                b->click();
            // A message box ends here even when it lacks the button: nothing is clicked, the
            // answer is used up and the box stays open.
            return;
        }
        if (auto *buttons = w->findChild<QDialogButtonBox *>()) {
            if (QAbstractButton *b = buttons->button(static_cast<QDialogButtonBox::StandardButton>(standardButton)))
                b->click();
        }
    });
}

void ModalAnswerer::queueText(const QString &text)
{
    queue([text](QWidget *w) {
        if (auto *input = qobject_cast<QInputDialog *>(w)) {
            // A buffer of its own, as typing makes: the prompt overwrites the one it was given.
            input->setTextValue(QString(text.constData(), text.size()));
            input->accept();
        }
    });
}

void ModalAnswerer::queueReject()
{
    queue([](QWidget *w) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
    });
}

void ModalAnswerer::queueKey(int key)
{
    queue([key](QWidget *w) {
        // Without a focus widget the key goes to the window itself.
        QWidget *target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, Qt::Key(key));
    });
}

void ModalAnswerer::queueFile(const QString &path)
{
    queue([path](QWidget *w) {
        if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
            // selectFile() leaves the name field alone while it has focus.
            if (auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                nameEdit->setText(path);
            dialog->selectFile(path);
            // done() skips the overwrite question; the tests choose their targets.
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
        }
    });
}

void ModalAnswerer::poll()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || w->property("sealpadTestAnswered").toBool() || !w->isVisible())
        return;
    // Marks the window so that later polls pass it by: one that stays open for 50 ms may be polled
    // five times but takes one answer. A window not yet visible returns above unmarked and gets
    // its turn later.
    w->setProperty("sealpadTestAnswered", true);
    Seen s;
    s.className = QString::fromLatin1(w->metaObject()->className());
    s.title = w->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(w))
        s.text = box->text();
    else if (auto *input = qobject_cast<QInputDialog *>(w))
        s.text = input->labelText();
    seen.append(s);
    if (answers.isEmpty()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        return;
    }
    Answer answer = answers.takeFirst();
    // An empty function still uses up its place in the queue; the window is recorded and left
    // open.
    if (!answer)
        return;
    // Answered after this timer slot returns: an answer that opens the next modal window
    // (OK that runs GnuPG, which asks for a passphrase) must find this timer free to fire.
    QPointer<QWidget> target(w);
    QTimer::singleShot(0, this, [target, answer] {
        if (target)
            answer(target);
    });
}

// ---- Key lists ------------------------------------------------------------------------------

QStringList listedIds(const KeyList *list)
{
    QStringList ids;
    const QAbstractItemModel *model = list->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->index(row, 0).data(KeyModel::KeyIdRole).toString());
    return ids;
}

int keyRow(const KeyList *list, const QString &keyId)
{
    // Gives -1 for a key that is not listed. The row holds only until the list is sorted or
    // changed, so callers look it up afresh.
    return int(listedIds(list).indexOf(keyId));
}

bool setTicked(KeyList *list, const QString &keyId, bool ticked)
{
    const int row = keyRow(list, keyId);
    if (row < 0)
        return false;
    QAbstractItemModel *model = list->view()->model();
    return model->setData(model->index(row, KeyModel::CheckColumn), ticked ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole);
}

bool isTicked(const KeyList *list, const QString &keyId)
{
    const int row = keyRow(list, keyId);
    const QAbstractItemModel *model = list->view()->model();
    // A key that is not listed also counts as not ticked, so false alone does not show that the
    // key is there.
    return row >= 0 && model->index(row, KeyModel::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool selectKey(KeyList *list, const QString &keyId)
{
    const int row = keyRow(list, keyId);
    if (row < 0)
        return false;
    list->view()->selectRow(row);
    return true;
}

QString cellText(const KeyList *list, const QString &keyId, int column)
{
    const int row = keyRow(list, keyId);
    // An empty string can mean a missing key as well as an empty cell.
    return row < 0 ? QString() : list->view()->model()->index(row, column).data().toString();
}

} // namespace TestSupport
