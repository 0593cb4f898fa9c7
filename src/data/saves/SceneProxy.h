#pragma once
// The holder of the current progress, registered with the facade as "SceneProxy". Saves enter and leave
// it as deep copies, so the live save never shares an object with a slot. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "data/saves/SaveData.h"
#include "engine/notify/Proxy.h"
#include "story/reasoning/ReasoningConfig.h"

namespace Zeph {

class SceneProxy final : public Engine::Proxy {
public:
    static constexpr const char* NAME = "SceneProxy";
    SceneProxy() : Engine::Proxy(NAME) {}

    // The live save; null between the start of a new game and the tracker's fresh save.
    std::shared_ptr<SaveData> saveData;

    // What a slot takes from the running story besides the live save: the task tracker's open tasks and
    // the map manager's new snapshot of the current map (null while no map is loaded). Unset, a slot holds
    // no open tasks and no map.
    std::function<Engine::HashSet<int32_t>()> getAllTaskId;
    std::function<std::shared_ptr<TempMapData>()> saveMapData;

    std::shared_ptr<Zeph::OpenData> OpenData() const { return saveData->openData; }
    void OpenData(std::shared_ptr<Zeph::OpenData> data) { saveData->openData = std::move(data); }

    // A deep copy of save becomes the live save, its missing header, flags and reasoning cursor made
    // new; null clears it. A copy that fails is logged and leaves no live save.
    void SetSaveData(const std::shared_ptr<const SaveData>& save);
    // A deep copy of the live save with the open tasks and a fresh map snapshot: a slot's content. Null,
    // logged, when the copy fails.
    std::shared_ptr<SaveData> CopySave() const;

    // The reasoning of the current day; an empty one for a day without.
    std::shared_ptr<ReasoningConfig> GetReasoningDataNow() const;
    // Puts the cursor on the first question of the part at newState.
    void UpdateReasoningPart(const ReasoningConfig& dayConfig, int32_t newState);

    void AddFinishTask(int32_t taskId) { saveData->finishedTask.Add(taskId); }
    bool CheckFinishTask(int32_t taskId) const { return saveData->finishedTask.Contains(taskId); }
};

}  // namespace Zeph
