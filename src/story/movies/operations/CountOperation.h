#pragma once
// A count step: hands a value to a story counter of the save.

#include <cstdint>

#include "core/Enums.h"
#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"

namespace Zeph {

class CountOperation : public Engine::RecordOf<CountOperation, DefaultOperation> {
public:
    CountOperation() = default;
    explicit CountOperation(const BaseEvent& other) : RecordOf(other) {}

    ECountOperation eCountOperation{};
    int32_t countValue = 0;
    ELampOperation eLampOperation{};

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
