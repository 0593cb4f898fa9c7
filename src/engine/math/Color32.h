#pragma once
// An RGBA colour with byte channels, as stored in pictures and colour text.

#include "engine/math/Color.h"

#include <cstdint>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    // Channels are clamped to [0, 1] and rounded to the nearest byte.
    explicit Color32(const Color& c);

    constexpr bool operator==(const Color32&) const = default;

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
