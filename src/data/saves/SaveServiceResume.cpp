// Resuming a slot: the newest one (offered for an automatic resume at start-up), or any one the plot
// tree loads.

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/resources/FlipService.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "diagnostics/LogOutService.h"
#include "story/maps/MapData.h"
#include "story/scenes/SceneStates.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

bool Playable(const TempMapData* snapshot) {
    if (!snapshot || snapshot->nowMap == EGameMap::None) return false;
    return !ZephConfig::mapData || ZephConfig::mapData->dic.ContainsKey(snapshot->nowMap);
}

// Without a usable snapshot the map would never load and the story would wait on a black screen: the
// slot plays on from the map its header names instead, its tasks as they are.
std::shared_ptr<const SaveData> WithUsableMap(const std::shared_ptr<SaveData>& slot) {
    if (!slot || Playable(slot->originMapData.get())) return slot;
    auto copy = std::make_shared<SaveData>(*slot);
    auto map = std::make_shared<TempMapData>();
    if (slot->saveInfo) {
        map->nowMap = slot->saveInfo->eGameMap;
        map->nowWeather = slot->saveInfo->eMapWeather;
    } else {
        map->nowMap = SaveFileInfo().eGameMap;
    }
    copy->originMapData = std::move(map);
    LogOutService::Instance().LogInfo(
        "存档缺少可用的地图快照，载入默认地图: " + NameOf(copy->originMapData->nowMap) + " / " +
            std::to_string(slot->saveInfo ? slot->saveInfo->id : 0),
        Engine::LogType::Warning);
    return copy;
}

}  // namespace

void SaveService::StartFromSlot(const std::shared_ptr<SaveData>& slot) {
    ZephConfig::runningMode = ERunningMode::正常运行;
    if (sceneProxy) sceneProxy->SetSaveData(WithUsableMap(slot));
    UIService::Instance().CloseAllUI();
    UIService::Instance().CloseAllPop();
    if (SceneLoader::haveInstance()) SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
}

void SaveService::LoadNewestSave() {
    std::shared_ptr<SaveData> newest = manualSave ? manualSave->GetNewestSave() : nullptr;
    if (!newest) {
        UIService::Instance().NewGame();
        return;
    }
    if (AudioSystem::haveInstance()) {
        AudioSystem::Get().StopAllBgm();
        AudioSystem::Get().ClearAudio();
    }
    TimerService::Instance().GamePause(false);
    FlipService::Instance().FadeScreenTexture([newest] { SaveService::Instance().StartFromSlot(newest); });
}

}  // namespace Zeph
