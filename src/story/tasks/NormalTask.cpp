/*
 * Describes the task class for reflection, adding no fields to its Task base.
 */
#include "story/tasks/NormalTask.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& NormalTask::StaticClass() {
    static const auto info =
        Engine::RecordClass<NormalTask>("Zeph.NormalTask", std::string(kGameLibrary)).Base<Task>().Build();
    return *info;
}

}  // namespace Zeph
