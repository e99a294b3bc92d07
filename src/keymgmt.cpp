/*
 * Passes no parent to QMainWindow, so the window is a top-level one.
 */
#include "keymgmt.h"

KeyMgmt::KeyMgmt(GpgME::Context *ctx, const QString &iconPath) : QMainWindow(nullptr), context(ctx), iconPath(iconPath)
{
}
