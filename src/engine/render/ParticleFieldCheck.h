#pragma once
// Keeps an effect component's numbers inside the ranges it can draw with. A value out of range (or not a
// number) is replaced by the nearest value in range, and the first correction of each field is logged
// once per component, so a bad template says so without flooding the log every frame.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Component;

class ParticleFieldCheck {
public:
    // `className`: how the log names the component's kind.
    explicit ParticleFieldCheck(std::string_view className) : className_(className) {}

    // `value` inside [min, max]; not a number becomes the value in range nearest zero.
    float Range(const Component& owner, std::string_view field, float value, float min, float max);
    int32_t Count(const Component& owner, std::string_view field, int32_t value, int32_t min, int32_t max);
    // Each channel inside [0, 1].
    Color Channels(const Component& owner, std::string_view field, Color value);

private:
    void Report(const Component& owner, std::string_view field, double was, double used);

    std::string_view className_;
    std::vector<std::string_view> logged_;  // field names are the components' own literals
};

}  // namespace Engine
