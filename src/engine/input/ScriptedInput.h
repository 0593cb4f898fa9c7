#pragma once
// Input played from code: the headless backend and tests call these between frames, and Next() hands the
// frame loop what happened since the previous call. Starts as a desktop with a mouse and no gamepad.

#include "engine/input/InputState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ScriptedInput {
public:
    ScriptedInput();

    // Pressing a held key or releasing a free one changes nothing.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // 0 left, 1 right, 2 middle, up to 6.
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(Vector2 position);
    // Adds up until the next frame.
    void Scroll(Vector2 delta);
    void SetMousePresent(bool present);
    void SetTouchScreen(bool present);

    // A finger id already on the surface is ignored, as are moves and ends of unknown ids.
    void BeginTouch(int fingerId, Vector2 position, int tapCount = 1);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);

    void ConnectGamepad(std::string name);
    // Drops every held button and centres every axis.
    void DisconnectGamepad();
    // Ignored while no gamepad is connected.
    void PressButton(GamepadButton button);
    void ReleaseButton(GamepadButton button);
    // Clamped to the axis' range.
    void SetAxis(GamepadAxis axis, float value);

    void TypeText(std::string_view utf8);

    // The state for the next frame. Presses and releases, wheel movement and text start afresh after it;
    // fingers that ended are reported once and then gone.
    InputState Next();

private:
    struct ScriptedTouch {
        Touch touch;
        // A finger that lifted in the frame it landed: first shown landing, then lifting.
        std::optional<TouchPhase> endAfterBegan;
    };

    ScriptedTouch* FindTouch(int fingerId);
    void FinishTouch(int fingerId, TouchPhase phase);

    InputState state_;
    std::vector<ScriptedTouch> touches_;
};

}  // namespace Engine
