/*
 * Guards the border between the live save and the stored slots by cloning in both directions, so
 * later play cannot change a slot. SetSaveData fills missing parts once on entry, which is why
 * UpdateReasoningPart can dereference the cursor unchecked.
 */
#include "data/saves/SceneProxy.h"

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/saves/SaveService.h"
#include "engine/log/Log.h"

namespace Zeph {

namespace {
std::shared_ptr<SaveData> DeepCopy(const SaveData& save) {
    auto copy = ZephHelper::DepthClone(save);
    if (!copy) {
        Engine::Log::Error("SceneProxy: the save cannot be copied: " + copy.error());
        return nullptr;
    }
    // A clone that is not a SaveData comes out of the cast as null, which callers treat like a
    // failed copy.
    return std::dynamic_pointer_cast<SaveData>(*copy);
}
}  // namespace

void SceneProxy::SetSaveData(const std::shared_ptr<const SaveData>& save) {
    saveData = save ? DeepCopy(*save) : nullptr;
    if (!saveData) return;
    // A stored slot may hold nulls where the game keeps records; the story reads them unchecked.
    if (!saveData->saveInfo) saveData->saveInfo = std::make_shared<SaveFileInfo>();
    if (!saveData->openData) saveData->openData = std::make_shared<Zeph::OpenData>();
    if (!saveData->reasoningInfo) saveData->reasoningInfo = std::make_shared<ReasoningInfo>();
}

// Needs a live save, since saveData is dereferenced unchecked.
std::shared_ptr<SaveData> SceneProxy::CopySave() const {
    auto copy = DeepCopy(*saveData);
    if (!copy) return nullptr;
    // Both fields are overwritten even without a callback, so the tasks and map the live save was
    // loaded with never pass into a new slot as current ones.
    copy->taskIdSet = getAllTaskId ? getAllTaskId() : Engine::HashSet<int32_t>{};
    copy->originMapData = saveMapData ? saveMapData() : nullptr;
    return copy;
}

std::shared_ptr<ReasoningConfig> SceneProxy::GetReasoningDataNow() const {
    if (!ZephConfig::reasoningData) return std::make_shared<ReasoningConfig>();
    return ZephConfig::reasoningData->GetConfig(SaveService::Instance().CurrentDay());
}

void SceneProxy::UpdateReasoningPart(const ReasoningConfig& dayConfig, int32_t newState) {
    ReasoningInfo& info = *saveData->reasoningInfo;
    info.nowState = newState;
    info.nowPart = dayConfig.GetPart(newState);
    // When GetPart finds nothing, the question is cleared too, so no question of the previous part
    // stays behind.
    info.nowQuestion = info.nowPart ? info.nowPart->GetFirstQuestion() : nullptr;
}

}  // namespace Zeph
