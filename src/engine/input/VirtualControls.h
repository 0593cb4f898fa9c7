#pragma once
// On-screen controls as named buttons and axes. A touch HUD presses and releases the buttons and sets
// the axes while a frame runs; readers see the change from the next frame on, presses and releases in
// that frame only, the same as for the devices. A name nothing has set reads as idle.

#include "engine/input/ButtonSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class VirtualControls {
public:
    // Pressing a held button or releasing a free one changes nothing.
    void PressButton(std::string_view name);
    void ReleaseButton(std::string_view name);
    // Kept until set again.
    void SetAxis(std::string_view name, float value);

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;

    // The frame loop's side: what was set since the last call becomes this frame's state.
    void Update();

private:
    struct Button {
        std::string name;
        ButtonSet<1> next;
        ButtonSet<1> now;
    };
    struct Axis {
        std::string name;
        float next = 0.0f;
        float now = 0.0f;
    };

    Button& ButtonNamed(std::string_view name);
    const Button* FindButton(std::string_view name) const;

    std::vector<Button> buttons_;
    std::vector<Axis> axes_;
};

}  // namespace Engine
