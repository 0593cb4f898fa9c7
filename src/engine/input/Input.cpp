/*
 * Keeps two input states, this frame's and the last one's, and answers the game's questions from
 * them. Update shifts the states and may then rewrite the new one so that the mouse reads as a
 * finger. Mouse buttons are looked up as keys, so both share the same edge logic. Rumble goes the
 * other way, waiting in a single slot until the backend takes it.
 */
#include "engine/input/Input.h"

#include "engine/math/Mathf.h"

#include <utility>

namespace Engine {
namespace {

// Null for a value outside the enumeration, which a cast from stored data can produce.
std::optional<std::size_t> KeyIndex(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    if (i >= kKeyCodeCount) return std::nullopt;
    return i;
}

}  // namespace

void Input::Update(const InputState& now) {
    // Shifting comes first, so previous_ keeps the state as the game saw it, mouse conversion
    // included.
    previous_ = std::exchange(now_, now);
    if (mouseAsTouch_ && !now_.touchScreen) mouseFinger_.Apply(now_);
    onScreen_.Update();
}

void Input::SetMouseAsTouch(bool on) {
    if (on == mouseAsTouch_) return;
    mouseAsTouch_ = on;
    // A press the switch cut in two is not carried over.
    mouseFinger_ = MouseFinger();
}

bool Input::GetKey(KeyCode key) const {
    auto i = KeyIndex(key);
    return i && now_.keys.held.test(*i);
}

bool Input::GetKeyDown(KeyCode key) const {
    auto i = KeyIndex(key);
    // A tap that fell between two frames counts too, through its went-down flag, though neither
    // frame has the key held.
    return i && now_.keys.WentDown(*i, previous_.keys);
}

bool Input::GetKeyUp(KeyCode key) const {
    auto i = KeyIndex(key);
    return i && now_.keys.WentUp(*i, previous_.keys);
}

bool Input::GetMouseButton(int button) const {
    auto key = MouseButtonKey(button);
    return key && GetKey(*key);
}

bool Input::GetMouseButtonDown(int button) const {
    auto key = MouseButtonKey(button);
    return key && GetKeyDown(*key);
}

bool Input::GetMouseButtonUp(int button) const {
    auto key = MouseButtonKey(button);
    return key && GetKeyUp(*key);
}

const Touch& Input::GetTouch(int index) const {
    static const Touch kNoTouch;
    if (index < 0 || index >= TouchCount()) return kNoTouch;
    return now_.touches[static_cast<std::size_t>(index)];
}

void Input::RequestRumble(float low, float high, float durationSeconds) {
    rumble_ = RumbleRequest{Mathf::Clamp01(low), Mathf::Clamp01(high), durationSeconds};
}

std::optional<RumbleRequest> Input::TakeRumbleRequest() {
    // Empties the slot, so a request is handed out once.
    return std::exchange(rumble_, std::nullopt);
}

}  // namespace Engine
