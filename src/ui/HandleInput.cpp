#include "ui/HandleInput.h"

#include "core/ZephConfig.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

bool HandleInput::GetLeftStickDown() {
    return Engine::Runtime::Get().GetInput().Gamepad().WasPressedThisFrame(Engine::GamepadButton::LeftStickButton);
}

float HandleInput::GetCrossX() {
    const auto& pad = Engine::Runtime::Get().GetInput().Gamepad();
    const float x = (pad.IsPressed(Engine::GamepadButton::DpadRight) ? 1.0f : 0.0f) -
                    (pad.IsPressed(Engine::GamepadButton::DpadLeft) ? 1.0f : 0.0f);
    if (x != 0) ZephConfig::ActiveHandler(true);
    return x;
}

}  // namespace Zeph
