#pragma once
// The tasks of one story day and the one the day starts with.

#include <cstdint>
#include <memory>

#include "engine/reflect/Types.h"
#include "story/movies/ClonableObject.h"
#include "story/tasks/Task.h"

namespace Zeph {

class TaskConfig : public Engine::RecordOf<TaskConfig, ClonableObject> {
public:
    int32_t selectedIndex = -1;  // the authoring tool's selection; not read at run time
    // The id of the task accepted when the day starts.
    int32_t startIndex = 0;
    Engine::List<std::shared_ptr<Task>> tasks;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
