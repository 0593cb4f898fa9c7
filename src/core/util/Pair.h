#pragma once
// A map and a character or door on it: the key of the map navigation table, the doors and the movie
// converter.

#include <cstdint>
#include <functional>

#include "core/Enums.h"

namespace Zeph {

struct Pair {
    EGameMap mapId = EGameMap::None;
    int32_t characterId = 0;

    friend bool operator==(const Pair&, const Pair&) = default;
};

}  // namespace Zeph

template <>
struct std::hash<Zeph::Pair> {
    // The map plus the id, wrapping at 32 bits.
    size_t operator()(const Zeph::Pair& p) const noexcept {
        return static_cast<uint32_t>(static_cast<uint32_t>(p.mapId) + static_cast<uint32_t>(p.characterId));
    }
};
