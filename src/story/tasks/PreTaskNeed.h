#pragma once
// A precondition on another task: it must be finished, or must not be.

#include <cstdint>

#include "engine/reflect/Types.h"

namespace Zeph {

class PreTaskNeed : public Engine::RecordOf<PreTaskNeed> {
public:
    int32_t taskID = -1;
    bool stateNeed = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
