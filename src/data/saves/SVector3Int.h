#pragma once
// An integer 3D vector as story data stores it: a value written inline. Its hash is the one the stored
// data was designed around, so hashed collections of these order alike everywhere.

#include <cstdint>

#include "engine/math/Vector3Int.h"
#include "engine/reflect/Types.h"

namespace Zeph {

struct SVector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    SVector3Int() = default;
    SVector3Int(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}
    explicit SVector3Int(const Engine::Vector3Int& v) : x(v.x), y(v.y), z(v.z) {}

    Engine::Vector3Int V3() const { return {x, y, z}; }

    bool operator==(const SVector3Int&) const = default;
    // z - 2087829359 x - 1521134295 y + 70778232, wrapping in 32 bits.
    int32_t GetHashCode() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
