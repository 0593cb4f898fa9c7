#pragma once
// A task step that waits before the task finishes.

#include <cstdint>

#include "engine/reflect/Types.h"
#include "story/tasks/TaskEnums.h"

namespace Zeph {

class JustWaitTime : public Engine::RecordOf<JustWaitTime> {
public:
    // Seconds; 0: no wait.
    float delaytime = 0;
    WaitTimeType waitTimeType = WaitTimeType::有操作就打断;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
