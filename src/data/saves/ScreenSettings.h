#pragma once
// The window the settings ask for, given to the platform: at start-up once the save has loaded, and
// whenever the settings page changes the mode or the size.

#include <optional>

#include "core/Enums.h"
#include "engine/runtime/Platform.h"

namespace Zeph {

class SystemSave;

// None for a mode the settings do not know, which leaves the window as it is.
std::optional<Engine::WindowMode> WindowModeOf(EWindowMode mode);
// The size first: it is the window's size whenever it leaves full screen.
void ApplyScreen(const SystemSave& save, Engine::Platform& platform);

}  // namespace Zeph
