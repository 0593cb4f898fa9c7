#pragma once
// How a map or an object repeats along the map. Authored with the map file; the game reads none of it.

#include <cstdint>

#include "engine/reflect/Types.h"

namespace Zeph {

class CycleSetting : public Engine::RecordOf<CycleSetting> {
public:
    bool isCycle = false;
    int32_t cycleNum = 0;
    float offsetX = 0;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
