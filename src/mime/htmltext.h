#pragma once

#include <QString>

// The text of an HTML body for a plain-text editor: tags go, block ends become line breaks,
// character references are read, scripts, styles and the head are left out. Nothing of it
// is ever rendered; one pass over the text.
class HtmlText
{
public:
    static QString toPlainText(const QString &html);
};
