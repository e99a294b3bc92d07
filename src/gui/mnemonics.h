#pragma once

#include <QString>

class QWidget;

// Keyboard access for translations whose mnemonics are not Latin letters. The toolkit
// matches Alt+letter against the letter the keyboard layout gives, so "&Файл" cannot be
// reached with a Latin layout. Such a text gets the Latin letter of the same key on the
// standard Russian layout as its mnemonic, written after it as East Asian programs do:
// "Файл (&A)" opens with Alt+A, which is the key that gives Alt+Ф on the Russian layout.
namespace Mnemonics {

// The text unchanged when its mnemonic is a Latin letter or a digit, or when it has none.
QString latinReachable(const QString &text);
// Applies latinReachable to every menu, action and button text of `window` and its children.
void makeLatinReachable(QWidget *window);

} // namespace Mnemonics
