#pragma once

#include <QDialog>

class QRadioButton;

// Asks where the keys to import come from: a key file, the editor's text or the clipboard.
class ImportSourceDialog : public QDialog
{
    Q_OBJECT

public:
    enum Source { File, Editor, Clipboard };

    explicit ImportSourceDialog(QWidget *parent = nullptr);
    Source source() const;

private:
    QRadioButton *fromFile;
    QRadioButton *fromEdit;
    QRadioButton *fromClipboard;
};
