#pragma once

#include "engine.h"

#include <QString>

class KeyModel;
class PassphrasePrompt;

// What the windows of one run share: the engine, the one key model and the passphrase prompt.
struct Session
{
    Core::Engine engine;
    KeyModel *keys = nullptr;
    PassphrasePrompt *prompt = nullptr;
    QString iconPath;
};
