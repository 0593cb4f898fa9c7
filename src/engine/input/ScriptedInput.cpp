/*
 * Produces input states from method calls instead of real devices. The calls build up a pending
 * state, and Next hands out a copy of it, then readies the rest for the following frame: held
 * buttons, axes and the pointer stay, while edges, scrolling and typed text are cleared. Touches
 * are kept in their own list, because an end may have to wait a frame.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Null for None and for numbers that name no key.
std::optional<std::size_t> KeyBit(KeyCode key) {
    // The number check also keeps the result within the key bitset, whose set and test throw out
    // of range.
    if (key == KeyCode::None || !KeyCodeFromNumber(static_cast<int>(key))) return std::nullopt;
    return static_cast<std::size_t>(key);
}

}  // namespace

ScriptedInput::ScriptedInput() {
    state_.mousePresent = true;
}

void ScriptedInput::PressKey(KeyCode key) {
    if (auto bit = KeyBit(key)) state_.keys.Press(*bit);
}

void ScriptedInput::ReleaseKey(KeyCode key) {
    if (auto bit = KeyBit(key)) state_.keys.Release(*bit);
}

void ScriptedInput::PressMouseButton(int button) {
    if (auto key = MouseButtonKey(button)) PressKey(*key);
}

void ScriptedInput::ReleaseMouseButton(int button) {
    if (auto key = MouseButtonKey(button)) ReleaseKey(*key);
}

void ScriptedInput::MoveMouse(Vector2 position) {
    state_.mousePosition = position;
}

void ScriptedInput::Scroll(Vector2 delta) {
    // Adds up, so several scrolls before one Next are reported as their sum.
    state_.mouseScrollDelta += delta;
}

void ScriptedInput::SetMousePresent(bool present) {
    state_.mousePresent = present;
}

void ScriptedInput::SetTouchScreen(bool present) {
    state_.touchScreen = present;
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position, int tapCount) {
    // An ended finger keeps its id until Next has reported the end; beginning it again before that
    // does nothing.
    if (FindTouch(fingerId)) return;
    touches_.push_back(
        {Touch{fingerId, position, Vector2::Zero(), TouchPhase::Began, tapCount}, std::nullopt});
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
    ScriptedTouch* t = FindTouch(fingerId);
    if (!t || t->endAfterBegan || IsFinished(t->touch.phase)) return;
    // Moves within a frame add up: from x 10 to 15 and then 12 gives 5 - 3 = 2, the distance from
    // where the frame started.
    t->touch.deltaPosition += position - t->touch.position;
    t->touch.position = position;
    // Began stays as it is, so that the start of a touch is reported even when it moved at once.
    if (t->touch.phase == TouchPhase::Stationary) t->touch.phase = TouchPhase::Moved;
}

void ScriptedInput::EndTouch(int fingerId) {
    FinishTouch(fingerId, TouchPhase::Ended);
}

void ScriptedInput::CancelTouch(int fingerId) {
    FinishTouch(fingerId, TouchPhase::Canceled);
}

void ScriptedInput::FinishTouch(int fingerId, TouchPhase phase) {
    ScriptedTouch* t = FindTouch(fingerId);
    if (!t || t->endAfterBegan || IsFinished(t->touch.phase)) return;
    // Began here means that no frame has shown the touch yet. Its end is put off, so one Next
    // reports Began and the one after it the end.
    if (t->touch.phase == TouchPhase::Began) {
        t->endAfterBegan = phase;
    } else {
        t->touch.phase = phase;
    }
}

void ScriptedInput::ConnectGamepad(std::string name) {
    state_.gamepad.connected = true;
    state_.gamepad.name = std::move(name);
}

void ScriptedInput::DisconnectGamepad() {
    // Held buttons and axes go too, so a pad connected later starts idle.
    state_.gamepad = GamepadState{};
}

void ScriptedInput::PressButton(GamepadButton button) {
    auto i = static_cast<std::size_t>(button);
    if (state_.gamepad.connected && i < kGamepadButtonCount) state_.gamepad.buttons.Press(i);
}

void ScriptedInput::ReleaseButton(GamepadButton button) {
    auto i = static_cast<std::size_t>(button);
    if (state_.gamepad.connected && i < kGamepadButtonCount) state_.gamepad.buttons.Release(i);
}

void ScriptedInput::SetAxis(GamepadAxis axis, float value) {
    auto i = static_cast<std::size_t>(axis);
    if (!state_.gamepad.connected || i >= kGamepadAxisCount) return;
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // A trigger has no negative side: -0.5 becomes 0 on a trigger but stays -0.5 on a stick.
    state_.gamepad.axes[i] = Mathf::Clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void ScriptedInput::TypeText(std::string_view utf8) {
    state_.inputString += utf8;
}

InputState ScriptedInput::Next() {
    // Copied before the clearing below, so the returned frame keeps its edges, scrolling and text.
    InputState frame = state_;
    frame.touches.reserve(touches_.size());
    for (const ScriptedTouch& t : touches_) frame.touches.push_back(t.touch);

    state_.keys.ClearEdges();
    state_.gamepad.buttons.ClearEdges();
    state_.mouseScrollDelta = Vector2::Zero();
    state_.inputString.clear();
    // These touches were reported as finished just now. Removing them must come before the loop,
    // which would turn them back to Stationary, and which sets put-off ends that the next call
    // still has to report.
    std::erase_if(touches_, [](const ScriptedTouch& t) { return IsFinished(t.touch.phase); });
    for (ScriptedTouch& t : touches_) {
        t.touch.deltaPosition = Vector2::Zero();
        // The exchange empties the put-off end as it is used, so the touch finishes once and is
        // dropped by the next call.
        t.touch.phase =
            t.endAfterBegan ? *std::exchange(t.endAfterBegan, std::nullopt) : TouchPhase::Stationary;
    }
    return frame;
}

ScriptedInput::ScriptedTouch* ScriptedInput::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const ScriptedTouch& t) { return t.touch.fingerId == fingerId; });
    // Points into the vector, so it holds only until touches_ is next added to or erased from.
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace Engine
