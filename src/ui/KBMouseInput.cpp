/*
 * Answers keyboard and mouse questions by polling the engine's input each time, without keeping
 * any state of its own. The public methods differ just in the key they name; the helpers Pressed,
 * Held, Released and Direction do the work. Pressed and Direction also mark keyboard and mouse as
 * the active device when they find something, so merely asking a question can change what other
 * code reads from ZephConfig. Mouse buttons are key codes like the rest and follow the same path.
 */
#include "ui/KBMouseInput.h"

#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

using Engine::KeyCode;

const Engine::Input& Devices() {
    return Engine::Runtime::Get().GetInput();
}

bool Pressed(KeyCode key) {
    const bool down = Devices().GetKeyDown(key);
    // Passing false takes the active role from the gamepad. It happens on a real press alone, so
    // polling an idle key changes nothing.
    if (down) ZephConfig::ActiveHandler(false);
    return down;
}

bool Held(KeyCode key) {
    // Leaves the active device alone; Direction builds on this and does the marking itself.
    return Devices().GetKey(key);
}

bool Released(KeyCode key) {
    return Devices().GetKeyUp(key);
}

// The first key wins when both are held.
float Direction(KeyCode first, float firstValue, KeyCode second) {
    // The second key gives the negated value of the first. For A with -1 and D: A alone gives -1,
    // D alone -(-1) = 1, both -1, neither 0. Unlike the gamepad's cross, opposite keys do not
    // cancel out.
    const float value = Held(first) ? firstValue : Held(second) ? -firstValue : 0.0f;
    // Checked on every call, so a held move key claims the active device again each time it is
    // asked about, not just in the frame it went down.
    if (value != 0) ZephConfig::ActiveHandler(false);
    return value;
}

}  // namespace

float KBMouseInput::GetDirectionH() {
    return Direction(KeyCode::A, -1.0f, KeyCode::D);
}
float KBMouseInput::GetDirectionV() {
    // W comes first, so W and S together give +1.
    return Direction(KeyCode::W, 1.0f, KeyCode::S);
}

bool KBMouseInput::GetAlpha1Down() {
    return Pressed(KeyCode::Digit1);
}
bool KBMouseInput::GetAlpha2Down() {
    return Pressed(KeyCode::Digit2);
}
bool KBMouseInput::GetAlpha3Down() {
    return Pressed(KeyCode::Digit3);
}
bool KBMouseInput::GetEscDown() {
    return Pressed(KeyCode::Escape);
}
bool KBMouseInput::GetReturnDown() {
    return Pressed(KeyCode::Return);
}
bool KBMouseInput::GetReturn() {
    return Held(KeyCode::Return);
}
bool KBMouseInput::GetTabDown() {
    return Pressed(KeyCode::Tab);
}
bool KBMouseInput::GetSpaceDown() {
    return Pressed(KeyCode::Space);
}
bool KBMouseInput::GetSpace() {
    return Held(KeyCode::Space);
}
bool KBMouseInput::GetSpaceUp() {
    return Released(KeyCode::Space);
}
bool KBMouseInput::GetLeftShiftDown() {
    return Pressed(KeyCode::LeftShift);
}
// Reads the left Shift key alone; the right one has no reader here.
bool KBMouseInput::GetLeftShift() {
    return Held(KeyCode::LeftShift);
}
bool KBMouseInput::GetLeftCtrlDown() {
    return Pressed(KeyCode::LeftControl);
}
bool KBMouseInput::GetLeftAltDown() {
    return Pressed(KeyCode::LeftAlt);
}
bool KBMouseInput::GetEDown() {
    return Pressed(KeyCode::E);
}
bool KBMouseInput::GetE() {
    return Held(KeyCode::E);
}
bool KBMouseInput::GetFDown() {
    return Pressed(KeyCode::F);
}
bool KBMouseInput::GetF() {
    return Held(KeyCode::F);
}
bool KBMouseInput::GetQDown() {
    return Pressed(KeyCode::Q);
}
bool KBMouseInput::GetQ() {
    return Held(KeyCode::Q);
}
bool KBMouseInput::GetWDown() {
    return Pressed(KeyCode::W);
}
bool KBMouseInput::GetW() {
    return Held(KeyCode::W);
}
bool KBMouseInput::GetSDown() {
    return Pressed(KeyCode::S);
}
bool KBMouseInput::GetS() {
    return Held(KeyCode::S);
}
bool KBMouseInput::GetRDown() {
    return Pressed(KeyCode::R);
}
bool KBMouseInput::GetR() {
    return Held(KeyCode::R);
}
bool KBMouseInput::GetRUp() {
    return Released(KeyCode::R);
}
bool KBMouseInput::GetGDown() {
    return Pressed(KeyCode::G);
}
bool KBMouseInput::GetG() {
    return Held(KeyCode::G);
}
bool KBMouseInput::GetGUp() {
    return Released(KeyCode::G);
}
bool KBMouseInput::GetIDown() {
    return Pressed(KeyCode::I);
}
bool KBMouseInput::GetTDown() {
    return Pressed(KeyCode::T);
}
bool KBMouseInput::GetZDown() {
    return Pressed(KeyCode::Z);
}
bool KBMouseInput::GetMDown() {
    return Pressed(KeyCode::M);
}
bool KBMouseInput::GetBDown() {
    return Pressed(KeyCode::B);
}
bool KBMouseInput::GetUDown() {
    return Pressed(KeyCode::U);
}

// Goes through Pressed, so a click makes keyboard and mouse active just as a key does.
bool KBMouseInput::GetMouseLeftDown() {
    return Pressed(KeyCode::Mouse0);
}
bool KBMouseInput::GetMouseLeft() {
    return Held(KeyCode::Mouse0);
}
bool KBMouseInput::GetMouseLeftUp() {
    return Released(KeyCode::Mouse0);
}
bool KBMouseInput::GetMouseRightDown() {
    return Pressed(KeyCode::Mouse1);
}
bool KBMouseInput::GetMouseRight() {
    return Held(KeyCode::Mouse1);
}
bool KBMouseInput::GetMouseRightUp() {
    return Released(KeyCode::Mouse1);
}

float KBMouseInput::GetMouseScroll() {
    // Takes the vertical part of the wheel and scales it: a delta of 1 gives 1.2, -2 gives -2.4
    // and 0 stays 0. Code that compares the result with a limit has to allow for the factor.
    return Devices().MouseScrollDelta().y * 1.2f;
}

}  // namespace Zeph
