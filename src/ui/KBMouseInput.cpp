#include "ui/KBMouseInput.h"

#include "core/ZephConfig.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {
bool PressedAndActivates(int button) {
    const bool down = Engine::Runtime::Get().GetInput().GetMouseButtonDown(button);
    if (down) ZephConfig::ActiveHandler(false);
    return down;
}
}  // namespace

bool KBMouseInput::GetMouseLeftDown() { return PressedAndActivates(0); }

bool KBMouseInput::GetMouseLeftUp() { return Engine::Runtime::Get().GetInput().GetMouseButtonUp(0); }

bool KBMouseInput::GetMouseRightDown() { return PressedAndActivates(1); }

}  // namespace Zeph
