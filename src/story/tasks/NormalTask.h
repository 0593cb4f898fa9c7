#pragma once
// The one concrete task class: what every task record in the task file is.

#include "engine/reflect/Types.h"
#include "story/tasks/Task.h"

namespace Zeph {

class NormalTask : public Engine::RecordOf<NormalTask, Task> {
public:
    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
