#pragma once
// The input the game reads during a frame: the backend's state for this frame, compared with the last
// one for presses and releases. The frame loop calls Update once, before any game code runs.

#include "engine/input/DeviceRequests.h"
#include "engine/input/GamepadView.h"
#include "engine/input/InputState.h"
#include "engine/input/MouseFinger.h"
#include "engine/input/VirtualControls.h"

#include <optional>
#include <string>

namespace Engine {

class Input {
public:
    void Update(const InputState& now);

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // 0 left, 1 right, 2 middle, up to 6; other numbers read as not pressed.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Keys and mouse buttons; the gamepad is asked separately.
    bool AnyKey() const { return now_.keys.held.any(); }
    bool AnyKeyDown() const { return now_.keys.AnyWentDown(previous_.keys); }

    Vector2 MousePosition() const { return now_.mousePosition; }
    Vector2 MouseScrollDelta() const { return now_.mouseScrollDelta; }
    bool MousePresent() const { return now_.mousePresent; }

    int TouchCount() const { return static_cast<int>(now_.touches.size()); }
    // Out of range gives a touch with finger id -1 in phase Canceled.
    const Touch& GetTouch(int index) const;

    GamepadView Gamepad() const { return GamepadView(now_.gamepad, previous_.gamepad); }
    // The on-screen controls; they move to the next frame's state with Update as well.
    VirtualControls& OnScreen() { return onScreen_; }
    const VirtualControls& OnScreen() const { return onScreen_; }
    const std::string& InputString() const { return now_.inputString; }

    // While on, a device without a touch screen plays its left mouse button and pointer as the first
    // finger (see MouseFinger), from the next Update on; a device with one keeps its own fingers.
    void SetMouseAsTouch(bool on);
    bool MouseAsTouch() const { return mouseAsTouch_; }

    CursorSettings& Cursor() { return cursor_; }
    const CursorSettings& Cursor() const { return cursor_; }
    // Intensities are clamped to [0, 1]; a later request replaces one the backend has not taken yet.
    void RequestRumble(float low, float high, float durationSeconds);
    // The backend's side: the newest request since the last call, if any.
    std::optional<RumbleRequest> TakeRumbleRequest();

private:
    InputState now_;
    InputState previous_;
    VirtualControls onScreen_;
    bool mouseAsTouch_ = false;
    MouseFinger mouseFinger_;
    CursorSettings cursor_;
    std::optional<RumbleRequest> rumble_;
};

}  // namespace Engine
