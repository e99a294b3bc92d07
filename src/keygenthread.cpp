/*
 * Keeps its own copy of the parameter text and passes it to the context's generateKey() from
 * run(), which QThread calls on the new thread after start().
 */
#include "keygenthread.h"

#include "context.h"

KeyGenThread::KeyGenThread(const QString &keyGenParams, GpgME::Context *ctx)
    : QThread(nullptr), parameters(keyGenParams), context(ctx)
{
}

void KeyGenThread::run()
{
    context->generateKey(parameters);
}
