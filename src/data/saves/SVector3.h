/*
 * Holds three floats and converts to and from the engine's vector, so stored data can use its own
 * type while scene code uses Vector3.
 */
#pragma once
// A 3D vector as story data and saves store it: a value written inline.

#include "engine/math/Vector3.h"
#include "engine/reflect/Types.h"

namespace Zeph {

struct SVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SVector3() = default;
    // Explicit, so a lone float never turns into a vector unnoticed; 2 gives (2, 2, 2).
    explicit SVector3(float all) : x(all), y(all), z(all) {}
    SVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit SVector3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    void Fill(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    Engine::Vector3 V3() const { return {x, y, z}; }

    // Compares components exactly, with no tolerance, and a NaN component makes a vector unequal
    // even to itself.
    bool operator==(const SVector3&) const = default;

    static const SVector3 one;
    static const SVector3 zero;
    static const SVector3 left;
    static const SVector3 right;

    static const Engine::ClassInfo& StaticClass();
};

// Defined outside because the type is incomplete within its own body; inline allows the header in
// many source files.
inline const SVector3 SVector3::one{1, 1, 1};
inline const SVector3 SVector3::zero{0, 0, 0};
inline const SVector3 SVector3::left{-1, 0, 0};
inline const SVector3 SVector3::right{1, 0, 0};

}  // namespace Zeph
