#pragma once

#include <QCoreApplication>

class QWidget;

namespace Core {
class Engine;
}

// The About box of the program: what it is, who made it, and which GnuPG it works with.
class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)

public:
    static void show(QWidget *parent, const Core::Engine &engine);
};
