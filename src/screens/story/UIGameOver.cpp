#include "screens/story/UIGameOver.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

// The engine's any-key leaves the pad out; a player holding only a gamepad must get past the screen too.
bool AnyPadButtonDown(const Engine::GamepadView& pad) {
    for (size_t button = 0; button < Engine::kGamepadButtonCount; ++button)
        if (pad.WasPressedThisFrame(static_cast<Engine::GamepadButton>(button))) return true;
    return false;
}

// On a touch screen, and with the mouse playing the finger, a finger landing is the screen's press.
bool AnyTouchBegan(const Engine::Input& input) {
    for (int i = 0; i < input.TouchCount(); ++i)
        if (input.GetTouch(i).phase == Engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

const Engine::ClassInfo& UIGameOver::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGameOver>("Zeph.UIGameOver").Base<UIBase>().Build();
    return *info;
}

void UIGameOver::Init(const std::vector<std::any>& data) {
    CurMediator = std::make_shared<UIGameOverMediator>();
    UIBase::Init(data);
    hasMask = true;
    maskAlpha = 1;
}

void UIGameOver::OnFrame() {
    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    if ((input.AnyKeyDown() || AnyPadButtonDown(input.Gamepad()) || AnyTouchBegan(input)) &&
        UIService::sInstance)
        UIService::sInstance->BackHome();
}

}  // namespace Zeph
