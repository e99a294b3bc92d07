/*
 * Shows lines of text in a frame that takes part in the layout only while it has any: it starts
 * hidden, and showLines() replaces the text and sets the visibility anew, keeping the list for
 * lines().
 */
#include "messageheaders.h"

#include "heightforwidth.h"

#include <QHBoxLayout>
#include <QLabel>

MessageHeaders::MessageHeaders(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("messageHeaders"));
    setFrameShape(QFrame::StyledPanel);
    label = new QLabel;
    // The sender writes these: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(label, 1);
    HeightForWidth::keep(this);
    hide();
}

void MessageHeaders::showLines(const QStringList &lines)
{
    shown = lines;
    label->setText(lines.join(QLatin1Char('\n')));
    setVisible(!lines.isEmpty());
}
