#pragma once
// The immediate-mode debug GUI as components build it in their debug-GUI pass: windows of texts and
// controls, rebuilt every frame. The windowed backend draws it; where nothing is drawn there is none.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DebugGuiBuilder {
public:
    virtual ~DebugGuiBuilder() = default;

    // Call End whatever it answers; false: the window is collapsed and its contents need not be built.
    virtual bool Begin(std::string_view title) = 0;
    virtual void End() = 0;
    virtual void Text(std::string_view text) = 0;
    // Each answers whether the player changed the value this frame.
    virtual bool Checkbox(std::string_view label, bool& value) = 0;
    virtual bool SliderFloat(std::string_view label, float& value, float min, float max) = 0;
    virtual bool Combo(std::string_view label, int& index, const std::vector<std::string>& items) = 0;
};

}  // namespace Engine
