#pragma once
// SDL's key symbols and mouse buttons in the engine's numbering.

#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace Engine {

// The key the symbol names, whatever the keyboard layout puts it on; none for keys the engine lacks.
std::optional<KeyCode> KeyFromSdl(SDL_Keycode key);
// The symbol KeyFromSdl maps back to `key`; none for mouse buttons and None.
std::optional<SDL_Keycode> SdlFromKey(KeyCode key);
// SDL numbers mouse buttons from 1 (left, middle, right, then the side buttons).
std::optional<KeyCode> MouseButtonFromSdl(Uint8 button);

}  // namespace Engine
