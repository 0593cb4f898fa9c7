#include "TaskFiles.h"

#include <memory>
#include <string>

#include "FilledRecords.h"
#include "story/tasks/NormalTask.h"
#include "story/tasks/TaskData.h"

namespace ZephContent {

namespace {

// A task that names no class is a NormalTask, the one concrete task class.
const Engine::ClassInfo* TaskStandIn(const Engine::ClassInfo& declared) {
    return &declared == &Zeph::Task::StaticClass() ? &Zeph::NormalTask::StaticClass() : &declared;
}

}  // namespace

Engine::Result<std::vector<uint8_t>> StoreTasks(const nlohmann::json& source) {
    return StoreFilledRecord<Zeph::TaskData>(source, &TaskStandIn);
}

Compiler TaskFiles() {
    return EachRecordFile(".gtsk", &StoreTasks);
}

}  // namespace ZephContent
