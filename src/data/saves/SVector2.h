#pragma once
// A 2D vector as story data and saves store it: a value written inline.

#include "engine/math/Vector2.h"
#include "engine/reflect/Types.h"

namespace Zeph {

struct SVector2 {
    float x = 0;
    float y = 0;

    SVector2() = default;
    SVector2(float x, float y) : x(x), y(y) {}
    explicit SVector2(const Engine::Vector2& v) : x(v.x), y(v.y) {}

    void Fill(float newX, float newY) {
        x = newX;
        y = newY;
    }
    Engine::Vector2 V2() const { return {x, y}; }

    bool operator==(const SVector2&) const = default;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
