#pragma once
// The math values widgets keep in template fields, stored as objects of their named parts:
// {"x": 0, "y": 0} for vectors, {"r": 1, "g": 1, "b": 1, "a": 1} for colours (a part left out reads
// as 0), {"x", "y", "width", "height"} for rectangles.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Types.h"

namespace Engine {

template <>
struct TypeDescFor<Vector2> {
    static const TypeDesc& Get();
};
template <>
struct TypeDescFor<Vector3> {
    static const TypeDesc& Get();
};
template <>
struct TypeDescFor<Vector4> {
    static const TypeDesc& Get();
};
template <>
struct TypeDescFor<Color> {
    static const TypeDesc& Get();
};
template <>
struct TypeDescFor<Rect> {
    static const TypeDesc& Get();
};

}  // namespace Engine
