/*
 * Declares a main window that stores a context pointer, which it does not delete, and an icon
 * path.
 */
#pragma once

#include <QMainWindow>

namespace GpgME {
class Context;
}

// The key management window.
class KeyMgmt : public QMainWindow
{
    Q_OBJECT

public:
    KeyMgmt(GpgME::Context *ctx, const QString &iconPath);

private:
    GpgME::Context *context;
    QString iconPath;
};
