/*
 * Answers touch questions by looking up the on-screen controls by name on each call. It holds no
 * state and, unlike the gamepad and keyboard readers, does not change the active device.
 */
#include "ui/TouchInput.h"

#include "engine/runtime/Runtime.h"

namespace Zeph {

namespace {

const Engine::VirtualControls& Controls() {
    return Engine::Runtime::Get().GetInput().OnScreen();
}

// The name is the link to the control on the screen: it must match the name used there, and the
// compiler cannot check it.
bool Pressed(const char* name) {
    return Controls().GetButtonDown(name);
}
bool Held(const char* name) {
    return Controls().GetButton(name);
}
bool Released(const char* name) {
    return Controls().GetButtonUp(name);
}

}  // namespace

float TouchInput::GetJoystickH() {
    const float value = Controls().GetAxis("Horizontal");
    // Reduces the axis to a direction: 0.3 and 1.0 both give 1, -0.05 gives -1, and exactly 0
    // gives 0. How far the stick is pushed is lost.
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

bool TouchInput::GetADown() {
    return Pressed("A");
}
bool TouchInput::GetA() {
    return Held("A");
}
bool TouchInput::GetAUp() {
    return Released("A");
}
bool TouchInput::GetBDown() {
    return Pressed("B");
}
bool TouchInput::GetB() {
    return Held("B");
}
bool TouchInput::GetBUp() {
    return Released("B");
}
bool TouchInput::GetXDown() {
    return Pressed("X");
}
bool TouchInput::GetX() {
    return Held("X");
}
bool TouchInput::GetXUp() {
    return Released("X");
}
bool TouchInput::GetYDown() {
    return Pressed("Y");
}
bool TouchInput::GetY() {
    return Held("Y");
}
bool TouchInput::GetYUp() {
    return Released("Y");
}
bool TouchInput::GetRTDown() {
    return Pressed("RT");
}
bool TouchInput::GetRT() {
    return Held("RT");
}
bool TouchInput::GetRTUp() {
    return Released("RT");
}
bool TouchInput::GetLTDown() {
    return Pressed("LT");
}
bool TouchInput::GetLT() {
    return Held("LT");
}
bool TouchInput::GetLTUp() {
    return Released("LT");
}
bool TouchInput::GetLBDown() {
    return Pressed("LB");
}
bool TouchInput::GetRBDown() {
    return Pressed("RB");
}

}  // namespace Zeph
