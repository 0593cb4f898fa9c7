/*
 * Answers questions about one gamepad by comparing this frame's state with the previous one.
 * Button and axis questions check first that the pad is connected and the number in range, because
 * bitset::test throws and an array read past its end is undefined.
 */
#include "engine/input/GamepadView.h"

namespace Engine {
namespace {

std::size_t Index(GamepadButton button) {
    return static_cast<std::size_t>(button);
}

}  // namespace

const std::string& GamepadView::Name() const {
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string kNoName;
    return now_.connected ? now_.name : kNoName;
}

bool GamepadView::IsPressed(GamepadButton button) const {
    return now_.connected && Index(button) < kGamepadButtonCount && now_.buttons.held.test(Index(button));
}

bool GamepadView::WasPressedThisFrame(GamepadButton button) const {
    return now_.connected && Index(button) < kGamepadButtonCount &&
           now_.buttons.WentDown(Index(button), PreviousButtons());
}

bool GamepadView::WasReleasedThisFrame(GamepadButton button) const {
    return now_.connected && Index(button) < kGamepadButtonCount &&
           now_.buttons.WentUp(Index(button), PreviousButtons());
}

float GamepadView::Axis(GamepadAxis axis) const {
    auto i = static_cast<std::size_t>(axis);
    return now_.connected && i < kGamepadAxisCount ? now_.axes[i] : 0.0f;
}

const ButtonSet<kGamepadButtonCount>& GamepadView::PreviousButtons() const {
    static const ButtonSet<kGamepadButtonCount> kNone;
    // A button already held when the pad appears therefore reads as pressed in that frame.
    return previous_.connected ? previous_.buttons : kNone;
}

}  // namespace Engine
