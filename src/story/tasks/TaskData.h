#pragma once
// The root of the task file: the tasks of each story day. The records read from the file are the live
// tasks; the tracker changes some of them while the game scene lives, and they are read afresh with the
// next scene.

#include <cstdint>
#include <memory>

#include "core/Enums.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/tasks/TaskConfig.h"

namespace Zeph {

class TaskData : public Engine::RecordOf<TaskData> {
public:
    Engine::Dictionary<EDay, std::shared_ptr<TaskConfig>> dic;
    EDay nowDay = EDay::开场;  // the authoring tool's selection; not read at run time

    // A day without tasks gets a new empty configuration, which is not kept.
    std::shared_ptr<TaskConfig> GetTaskData(EDay day) const;
    // The first task with the id, over the days in stored order; null when none.
    std::shared_ptr<Task> GetTask(int32_t tid) const;

    static const Engine::ClassInfo& StaticClass();
    // Everything a task file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
