/*
 * Lets the user pick an input path, an output path and a direction, then runs the whole file
 * through the GpgME context in memory. The constructor builds the widgets and returns only once
 * the dialog has closed, so the slots run while it is still waiting. The radio buttons are the
 * only record of the direction: selectInputFile and executeAction read encryptRadio, and the key
 * list is visible only for encryption. A failed read, operation or write leaves the dialog open
 * for another try; a completed write accepts it.
 */
#include "fileencryptiondialog.h"

#include "busycursor.h"
#include "context.h"
#include "keylist.h"
#include "safefile.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The folder of the path already in the field, made absolute against the working directory. An
// empty field gives an empty string, which leaves the starting folder to QFileDialog.
QString startFolder(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? QString() : QFileInfo(edit->text()).absolutePath();
}

} // namespace

FileEncryptionDialog::FileEncryptionDialog(GpgME::Context *ctx, const QString &iconPath, QWidget *parent)
    : QDialog(parent), context(ctx)
{
    setWindowTitle(tr("Encrypt / Decrypt File"));
    resize(500, 200);
    setModal(true);

    QDialogButtonBox *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &FileEncryptionDialog::executeAction);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &FileEncryptionDialog::reject);

    QGroupBox *fileGroupBox = new QGroupBox(tr("File"));
    QGroupBox *actionGroupBox = new QGroupBox(tr("Action"));

    QLabel *inputLabel = new QLabel(tr("Input"));
    inputFileEdit = new QLineEdit();
    inputFileEdit->setObjectName(QStringLiteral("inputFileEdit"));
    inputLabel->setBuddy(inputFileEdit);
    QPushButton *inputBrowse = new QPushButton(QStringLiteral("..."));
    inputBrowse->setObjectName(QStringLiteral("inputBrowseButton"));
    connect(inputBrowse, &QPushButton::clicked, this, &FileEncryptionDialog::selectInputFile);

    QLabel *outputLabel = new QLabel(tr("Output"));
    outputFileEdit = new QLineEdit();
    outputFileEdit->setObjectName(QStringLiteral("outputFileEdit"));
    outputLabel->setBuddy(outputFileEdit);
    QPushButton *outputBrowse = new QPushButton(tr("..."));
    outputBrowse->setObjectName(QStringLiteral("outputBrowseButton"));
    connect(outputBrowse, &QPushButton::clicked, this, &FileEncryptionDialog::selectOutputFile);

    QGridLayout *grid = new QGridLayout();
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(inputFileEdit, 0, 1);
    grid->addWidget(inputBrowse, 0, 2);
    grid->addWidget(outputLabel, 1, 0);
    grid->addWidget(outputFileEdit, 1, 1);
    grid->addWidget(outputBrowse, 1, 2);
    fileGroupBox->setLayout(grid);

    keyList = new KeyList(context, iconPath);
    keyList->hide();
    keyList->setColumnWidth(2, 150);
    keyList->setColumnWidth(3, 150);

    decryptRadio = new QRadioButton(tr("&Decrypt"));
    decryptRadio->setObjectName(QStringLiteral("decryptRadio"));
    connect(decryptRadio, &QRadioButton::clicked, this, &FileEncryptionDialog::hideKeyList);
    encryptRadio = new QRadioButton(tr("&Encrypt"));
    encryptRadio->setObjectName(QStringLiteral("encryptRadio"));
    connect(encryptRadio, &QRadioButton::clicked, this, &FileEncryptionDialog::showKeyList);
    // setChecked() does not emit clicked(), so hideKeyList() does not run here. The list was
    // hidden by hand above to match this initial choice.
    decryptRadio->setChecked(true);

    QHBoxLayout *actionLayout = new QHBoxLayout();
    actionLayout->addWidget(decryptRadio);
    actionLayout->addWidget(encryptRadio);
    actionGroupBox->setLayout(actionLayout);

    QVBoxLayout *mainLayout = new QVBoxLayout();
    mainLayout->addWidget(actionGroupBox);
    mainLayout->addWidget(fileGroupBox);
    mainLayout->addWidget(keyList);
    mainLayout->addWidget(buttonBox);
    mainLayout->addStretch(0);
    setLayout(mainLayout);

    // Blocks until the dialog closes, so every widget and connection the slots use has to be in
    // place before this line.
    exec();
}

void FileEncryptionDialog::selectInputFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), startFolder(inputFileEdit));
    inputFileEdit->setText(path);

    // An output name already entered is kept when another input is picked. A cancelled file dialog
    // returns an empty path, which has cleared the input field by now but suggests no output.
    if (path.isEmpty() || !outputFileEdit->text().isEmpty())
        return;
    // Encrypting a.txt suggests a.txt.asc. Decrypting a.txt.asc drops the four characters of the
    // suffix and suggests a.txt; decrypting b.gpg suggests b.gpg.out.
    if (encryptRadio->isChecked())
        outputFileEdit->setText(path + QStringLiteral(".asc"));
    else if (path.endsWith(QStringLiteral(".asc"), Qt::CaseInsensitive))
        outputFileEdit->setText(path.left(path.size() - 4));
    else
        outputFileEdit->setText(path + QStringLiteral(".out"));
}

void FileEncryptionDialog::selectOutputFile()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save File"), startFolder(outputFileEdit));
    // Cancelling returns an empty path, and that empties the field too.
    outputFileEdit->setText(path);
}

void FileEncryptionDialog::executeAction()
{
    const QString inputPath = inputFileEdit->text();
    const QString outputPath = outputFileEdit->text();

    // An unreadable input must not turn into the encryption of nothing reported as "Done".
    QByteArray inBuffer;
    QFile inFile(inputPath);
    bool readable = inFile.open(QIODevice::ReadOnly);
    if (readable) {
        BusyCursor busy;
        inBuffer = inFile.readAll();
        // readAll() hands back whatever it got even when reading fails midway, so the error state
        // decides whether the buffer is complete.
        readable = inFile.error() == QFileDevice::NoError;
    }
    if (!readable) {
        qDebug().noquote() << tr("couldn't open file: ") + inputPath;
        QMessageBox::warning(this, tr("Application"),
                             tr("Cannot read file %1:\n%2.").arg(inputPath, inFile.errorString()));
        return;
    }
    inFile.close();

    QByteArray outBuffer;
    bool done;
    {
        BusyCursor busy;
        if (encryptRadio->isChecked())
            done = context->encrypt(keyList->getChecked(), inBuffer, &outBuffer);
        else
            done = context->decrypt(inBuffer, &outBuffer);
    }
    // Nothing has been written at this point, and the dialog stays open with its fields as they
    // were.
    if (!done)
        return;
    // decrypt() succeeds with no output after its "Unsupported algorithm" box: there is
    // nothing to save then, and an existing output file must not be emptied.
    if (!encryptRadio->isChecked() && outBuffer.isEmpty())
        return;

    // The output may be the input file itself: the input has been read completely.
    QString reason;
    bool written;
    {
        // The braces end the life of the BusyCursor before either message box below can open.
        BusyCursor busy;
        written = SafeFile::write(outputPath, outBuffer, &reason);
    }
    if (!written) {
        QMessageBox::warning(this, tr("File"), tr("Cannot write file %1:\n%2.").arg(outputPath, reason));
        return;
    }

    // accept() hides the dialog, but exec() returns only after this slot has ended, so the
    // constructor is still waiting while the message is shown. The message has no parent and so
    // does not depend on the hidden dialog.
    accept();
    QMessageBox::information(nullptr, QStringLiteral("Done"), QStringLiteral("Output saved to ") + outputPath);
}

void FileEncryptionDialog::hideKeyList()
{
    keyList->hide();
}

void FileEncryptionDialog::showKeyList()
{
    keyList->show();
}
