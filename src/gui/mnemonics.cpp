#include "mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace Mnemonics {

namespace {

// The Latin letter on the same key as each Cyrillic letter of the standard Russian layout
// (ЙЦУКЕН over QWERTY); letters on punctuation keys have none.
QChar latinKey(QChar cyrillic)
{
    static const QHash<QChar, QChar> keys = [] {
        const QString russian = QStringLiteral("ЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬ");
        const QString latin = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < russian.size(); ++i)
            map.insert(russian.at(i), latin.at(i));
        return map;
    }();
    return keys.value(cyrillic.toUpper());
}

// The position of the mnemonic's marker, or -1; "&&" is a literal ampersand.
qsizetype mnemonicAt(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

QString latinReachable(const QString &text)
{
    const qsizetype at = mnemonicAt(text);
    if (at < 0)
        return text;
    const QChar letter = text.at(at + 1);
    if (letter.unicode() < 0x80)
        return text;
    const QChar key = latinKey(letter);
    if (key.isNull())
        return text;
    QString plain = text;
    plain.remove(at, 1);
    // A trailing "..." stays at the end.
    const QString dots = QStringLiteral("...");
    const bool dotted = plain.endsWith(dots);
    if (dotted)
        plain.chop(dots.size());
    return plain + QStringLiteral(" (&") + key + QLatin1Char(')') + (dotted ? dots : QString());
}

void makeLatinReachable(QWidget *window)
{
    auto fixAction = [](QAction *action) {
        const QString text = latinReachable(action->text());
        if (text == action->text())
            return;
        // Tool bar buttons keep the text without the added letter.
        const QString shown = action->iconText();
        action->setText(text);
        action->setIconText(shown);
    };
    for (QAction *action : window->findChildren<QAction *>())
        fixAction(action);
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        fixAction(menu->menuAction());
        for (QAction *action : menu->actions())
            fixAction(action);
    }
    if (auto *bar = window->findChild<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            fixAction(action);
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        button->setText(latinReachable(button->text()));
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            label->setText(latinReachable(label->text()));
    }
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        box->setTitle(latinReachable(box->title()));
}

} // namespace Mnemonics
