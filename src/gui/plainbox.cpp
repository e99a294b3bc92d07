/*
 * Builds message boxes whose text is shown literally and kept to a limited height. The four public
 * functions differ only in the icon they hand to `show`, which fills the box through `setText`,
 * runs it modally and turns the clicked button into a StandardButton.
 */
#include "plainbox.h"

#include <QCoreApplication>
#include <QStringList>

namespace PlainBox {

void setText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() <= MaxLines) {
        box.setText(text);
        return;
    }
    // With MaxLines at 24, a text of 24 lines is shown whole, while one of 30 lines shows its
    // first 22 and reports 8 more.
    const int shown = MaxLines - 2;
    box.setText(lines.mid(0, shown).join(QLatin1Char('\n')) + QStringLiteral("\n...\n\n") +
                QCoreApplication::translate("PlainBox", "%1 more lines follow: Show Details lists the whole text.")
                    .arg(lines.size() - shown));
    box.setDetailedText(text);
}

namespace {

QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // The box starts with an empty text, so that the real one goes in only through setText, after
    // the format is plain.
    QMessageBox box(icon, title, QString(), buttons, parent);
    setText(box, text);
    // NoButton leaves the choice of default button to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Cancel can come back even when `buttons` does not contain it, so callers should test for the
    // answer that lets them go on.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

// With the default Yes and No, Escape counts as No, the only button with a rejecting role.
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

} // namespace PlainBox
