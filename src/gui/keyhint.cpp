/*
 * Shows or hides itself by the state of the key model: a finished listing and removed rows both
 * lead to follow(), which looks at the model afresh each time. The buttons only emit signals and
 * leave the work to whoever connects to them.
 */
#include "keyhint.h"

#include "heightforwidth.h"
#include "keymodel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KeyHint::KeyHint(KeyModel *keys, QWidget *parent) : QWidget(parent), model(keys)
{
    setObjectName(QStringLiteral("keyHint"));
    QLabel *text = new QLabel(tr("There are no keys yet. Generate a key pair of your own to receive encrypted "
                                 "messages, and import the public keys of the people you write to."));
    text->setObjectName(QStringLiteral("keyHintText"));
    text->setWordWrap(true);
    generate = new QPushButton(tr("&Generate Key Pair"));
    generate->setObjectName(QStringLiteral("generateKeyPairButton"));
    import = new QPushButton(tr("&Import Key"));
    import->setObjectName(QStringLiteral("importKeyButton"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(generate);
    layout->addWidget(import);
    HeightForWidth::keep(this);

    connect(generate, &QPushButton::clicked, this, &KeyHint::generateRequested);
    connect(import, &QPushButton::clicked, this, &KeyHint::importRequested);
    // Every listing ends with listed(); a deletion only removes rows.
    connect(model, &KeyModel::listed, this, &KeyHint::follow);
    // Emitted after the rows are gone, so rowCount() already gives the new count.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &KeyHint::follow);
    // Until the first listing it is not known whether there are keys.
    hide();
    // The model may have been listed before this widget was made, and then no signal would come.
    follow();
}

void KeyHint::follow()
{
    setVisible(model->isLoaded() && model->rowCount() == 0);
}
