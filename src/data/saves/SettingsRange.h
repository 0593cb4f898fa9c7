#pragma once
// A settings file is read as hostile: a window mode, size, language or volume outside what the game
// knows is brought to the nearest value it knows, with a log line, before anything applies it.

#include "data/saves/SystemSave.h"

namespace Zeph {

// True when something was out of range and changed.
bool ClampSettings(SystemSave& save);

}  // namespace Zeph
