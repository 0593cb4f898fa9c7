/*
 * Implements the scalar helpers that need more than one expression: rounding, wrapping, easing and
 * power-of-two tests. The int conversions share one saturating cast, and the angle functions build
 * on Repeat through DeltaAngle. Nothing is stored between calls; SmoothDamp keeps its state in the
 * caller's velocity.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace Engine::Mathf {
namespace {

int SaturatedInt(float f) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(f)) return 0;
    // INT_MAX is not a float; 2^31 is, and everything at or above it saturates.
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float Round(float f) {
    float rounded = std::round(f);
    // std::round takes halves away from zero, so exact halves are redone at half scale: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) rounded = 2.0f * std::round(f * 0.5f);
    return rounded;
}

int RoundToInt(float f) {
    return SaturatedInt(Round(f));
}
int FloorToInt(float f) {
    return SaturatedInt(std::floor(f));
}
int CeilToInt(float f) {
    return SaturatedInt(std::ceil(f));
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
    // Using floor rather than truncation wraps negatives upward: -90 with length 360 gives -90 +
    // 360 = 270.
    float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t.
    return r >= length ? 0.0f : Clamp(r, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Over a period of twice length the value climbs, then falls: with length 3, t = 4 gives 3 -
    // |4 - 3| = 2.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aiming at current + delta keeps to the short way; the result isn't wrapped, so 350 towards
    // 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational fit of exp(-x) that stays stable for large steps.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the goal limits the speed; the real target is still used for the
    // overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

bool Approximately(float a, float b) {
    // The relative tolerance shrinks to nothing near zero, so a small absolute one takes over
    // there.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

int NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting 1 keeps exact powers unchanged. The shifts then fill every bit below the top
    // one: 5 gives 4, then 7, and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v >= static_cast<unsigned>(INT_MAX) ? 0 : static_cast<int>(v + 1);
}

bool IsPowerOfTwo(int value) {
    // value & (value - 1) clears the lowest set bit, leaving zero only if it was the sole one.
    return value > 0 && (value & (value - 1)) == 0;
}

}  // namespace Engine::Mathf
