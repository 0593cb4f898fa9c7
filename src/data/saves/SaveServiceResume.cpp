// Resuming the newest slot: offered for an automatic resume at start-up.

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/resources/FlipService.h"
#include "data/saves/ManualSave.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "story/scenes/SceneStates.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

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
    FlipService::Instance().FadeScreenTexture([proxy = sceneProxy, newest] {
        ZephConfig::runningMode = ERunningMode::正常运行;
        if (proxy) proxy->SetSaveData(newest);
        UIService::Instance().CloseAllUI();
        UIService::Instance().CloseAllPop();
        if (SceneLoader::haveInstance()) SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
    });
}

}  // namespace Zeph
