#pragma once
// Easing curves of tweens: each maps 0..1 onto 0..1.

#include <cstdint>

#include "engine/reflect/ClassInfo.h"

namespace Engine {

enum class EaseMethod : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
const ClassInfo& ReflectEnum(EaseMethod);

// `t` is clamped to 0..1.
float Ease(EaseMethod method, float t);

}  // namespace Engine
