#pragma once
// One candidate of the movies a task draws from by weight.

#include <cstdint>
#include <string>

#include "engine/reflect/Types.h"

namespace Zeph {

class RandomMov : public Engine::RecordOf<RandomMov> {
public:
    std::string movName;
    int32_t randomWeight = 1;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
