#include "keytext.h"

#include "key.h"
#include "visibletext.h"

QString KeyText::nameAndId(const Core::Key &key)
{
    // A line break inside a name would start a line that looks like another key.
    const QString name = Core::visibleText(key.name());
    const QString email = Core::visibleText(key.email());
    return email.isEmpty() ? tr("%1 (%2)").arg(name, key.keyId()) : tr("%1 <%2> (%3)").arg(name, email, key.keyId());
}
