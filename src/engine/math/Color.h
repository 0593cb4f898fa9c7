/*
 * Carries colour values through tinting, scaling, adding and blending. The arithmetic doesn't
 * clamp, so results can leave [0, 1]; Color32 clamps when it narrows them to bytes. Equality and
 * Lerp convert to Vector4 and take their tolerance and clamping from there.
 */
#pragma once
// A linear RGBA colour with float channels, normally in [0, 1]. Equality is approximate.

#include "engine/math/Vector4.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so the named colours that give three channels have alpha 1; Clear() sets
    // 0 itself.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

    // Channel by channel: tinting.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: halving an opaque colour also makes it half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Alpha is summed as well, so two opaque colours add up to alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }

    // t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t) {
        Vector4 v = Vector4::Lerp(from.ToVector4(), to.ToVector4(), t);
        return {v.x, v.y, v.z, v.w};
    }
};

}  // namespace Engine
