#pragma once

#include <QMessageBox>

// QMessageBox's static boxes, with their text always plain: the texts name files, attachments
// and user ids that come from outside, and the toolkit would take a name that looks like
// markup ("<font size=7>APPROVED") for rich text.
namespace PlainBox {

// More lines than this (a message for 500 recipients, 500 refused keys) would make a box
// taller than any screen: the box shows the first of them and its details all of them.
constexpr int MaxLines = 24;

// Sets `text` as the box's plain text, cut to MaxLines with the whole text in its details.
void setText(QMessageBox &box, const QString &text);

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
question(QWidget *parent, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace PlainBox
