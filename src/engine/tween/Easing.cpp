/*
 * Clamps the time, then shapes it with sine arcs or a piecewise bounce.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Record.h"

namespace Engine {

namespace {

// Four parabolas. As n = d * d, the first reaches 1 at t = 1 / 2.75; the others dip to 0.75,
// 0.9375 and 0.984375 and climb back to 1. At t = 1 the last gives 0.125² + 0.984375 = 1.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma shifts t to the arc's lowest point first, then yields the height computed from the
    // shifted t.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

const ClassInfo& ReflectEnum(EaseMethod) {
    static const auto info = EnumClass("Engine.EaseMethod", "");
    return *info;
}

float Ease(EaseMethod method, float t) {
    t = Mathf::Clamp01(t);
    switch (method) {
        case EaseMethod::EaseIn:
            return 1 - std::cos(t * Mathf::kPi * 0.5f);
        case EaseMethod::EaseOut:
            return std::sin(t * Mathf::kPi * 0.5f);
        case EaseMethod::EaseInOut:
            return (1 - std::cos(t * Mathf::kPi)) * 0.5f;
        case EaseMethod::BounceIn:
            // BounceOut turned round in both time and value, so the small bounces come first.
            return 1 - BounceOut(1 - t);
        case EaseMethod::BounceOut:
            return BounceOut(t);
        // Linear, and any value outside the enum, gives the clamped t.
        default:
            return t;
    }
}

}  // namespace Engine
