#pragma once
// Scalar helpers for game code. Angles are in degrees unless a name says radians.

#include <cmath>
#include <initializer_list>
#include <limits>

namespace Engine::Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <class T>
constexpr T Min(T a, T b) {
    return b < a ? b : a;
}
template <class T>
constexpr T Max(T a, T b) {
    return a < b ? b : a;
}
// 0 for an empty list.
template <class T>
constexpr T Min(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    T best = *values.begin();
    for (T v : values) best = Min(best, v);
    return best;
}
template <class T>
constexpr T Max(std::initializer_list<T> values) {
    if (values.size() == 0) return T{};
    T best = *values.begin();
    for (T v : values) best = Max(best, v);
    return best;
}
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (max < value ? max : value);
}

inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
inline float Abs(float f) {
    return std::fabs(f);
}
inline int Abs(int i) {
    return i < 0 ? -i : i;
}
inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Exp(float f) {
    return std::exp(f);
}
inline float Log(float f) {
    return std::log(f);
}
inline float Log(float f, float base) {
    return std::log(f) / std::log(base);
}
inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float Round(float f);
// The int results saturate at the int range; NaN gives 0.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// 0 when a equals b.
float InverseLerp(float a, float b, float value);
// t in [0, length); length must be positive.
float Repeat(float t, float length);
float PingPong(float t, float length);
// The shortest turn from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to for t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// A critically damped spring toward target that takes about smoothTime to arrive; velocity carries the
// spring's state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
bool Approximately(float a, float b);

// The smallest power of two at or above value; 0 above 2^30, where none fits in an int.
int NextPowerOfTwo(int value);
bool IsPowerOfTwo(int value);

}  // namespace Engine::Mathf
