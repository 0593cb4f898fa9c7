/*
 * Finds story tasks by day or by id and lists the classes a task file may hold. Both lookups walk
 * the same dictionary of day configurations and hand out the stored records themselves, so a
 * change made through a result shows up in later lookups. The class descriptions and the registry
 * are built on first use and kept for the rest of the run.
 */
#include "story/tasks/TaskData.h"

#include "data/DataEncoding.h"
#include "story/tasks/NormalTask.h"

namespace Zeph {

std::shared_ptr<TaskConfig> TaskData::GetTaskData(EDay day) const {
    if (const auto* found = dic.Find(day); found && *found) return *found;
    // Callers may use the result without a null check; for a day without a record startIndex is 0
    // and the task list is empty.
    return std::make_shared<TaskConfig>();
}

std::shared_ptr<Task> TaskData::GetTask(int32_t tid) const {
    std::shared_ptr<Task> found;
    dic.ForEach([&](const EDay&, const std::shared_ptr<TaskConfig>& config) {
        // A return leaves the callback for one day only, so after a match the remaining days are
        // still visited and skipped here.
        if (found || !config) return;
        for (const auto& task : config->tasks)
            if (task && task->tid == tid) {
                found = task;
                return;
            }
    });
    return found;
}

const Engine::ClassInfo& TaskData::StaticClass() {
    static const auto info = Engine::RecordClass<TaskData>("Zeph.TaskData", std::string(kGameLibrary))
                                 .Field<&TaskData::dic>("dic")
                                 .Field<&TaskData::nowDay>("nowDay")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& TaskData::FileClasses() {
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<TaskData>();
        r.Add<TaskConfig>();
        // The day's list names the base in its stored type.
        r.Add<Task>();
        r.Add<NormalTask>();
        r.Add<PreTaskNeed>();
        r.Add<TaskCondition>();
        r.Add<PlayerEvent>();
        r.Add<TopicChoose>();
        r.Add<JustWaitTime>();
        r.Add<SpecMov>();
        r.Add<PlayMovieByDay>();
        r.Add<RandomMov>();
        // The value passed does not matter: EOperator{}, for example, only selects the ReflectEnum
        // overload of its type.
        for (const Engine::ClassInfo* e : {
                 &ReflectEnum(EDay{}),
                 &ReflectEnum(EGameMap{}),
                 &ReflectEnum(ECharacterType{}),
                 &ReflectEnum(ECountOperation{}),
                 &ReflectEnum(ECakeType{}),
                 &ReflectEnum(ELampState{}),
                 &ReflectEnum(EToiletTime{}),
                 &ReflectEnum(ENoteBookDay{}),
                 &ReflectEnum(ERadioDay{}),
                 &ReflectEnum(EBool{}),
                 &ReflectEnum(EMeet{}),
                 &ReflectEnum(EOutcome{}),
                 &ReflectEnum(EOperator{}),
                 &ReflectEnum(ETaskSaveType{}),
                 &ReflectEnum(EAchievement{}),
                 &ReflectEnum(EPlayerEvent{}),
                 &ReflectEnum(EPlayerEvtLifeRange{}),
                 &ReflectEnum(EInteractiveIconType{}),
                 &ReflectEnum(EChooseType{}),
                 &ReflectEnum(WaitTimeType{}),
             })
            r.Add(*e);
        return r;
    }();
    return registry;
}

}  // namespace Zeph
