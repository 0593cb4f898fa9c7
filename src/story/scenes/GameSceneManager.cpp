/*
 * Sets up and tears down what the game scene needs around the base manager's own steps.
 */
#include "story/scenes/GameSceneManager.h"

#include "core/tasks/TimerService.h"
#include "data/resources/GoCacheService.h"
#include "story/tasks/PlayerEventListener.h"
#include "ui/UIService.h"

namespace Zeph {

void GameSceneManager::Init() {
    SceneManager::Init();
    TimerService::Instance().GamePause(false);
    GoCacheService::Instance().InitCacheTemplate();
    UIService::Instance().OpenUI(UIName::UICurtain);
    UIService::Instance().OpenUI(UIName::UIGame);
}

// Undoes Init in reverse: the in-game panel closes before the curtain, and the base manager shuts
// down last.
void GameSceneManager::ShutDown() {
    UIService::Instance().CloseUI(UIName::UIGame);
    UIService::Instance().CloseUI(UIName::UICurtain);
    PlayerEventListener::Clear();
    GoCacheService::Instance().Clear();
    SceneManager::ShutDown();
}

}  // namespace Zeph
