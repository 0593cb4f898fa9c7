/*
 * Starts the title scene's music, input and menu on entry, and closes the menu on leaving.
 */
#include "story/scenes/MainSceneManager.h"

#include "ui/InputService.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr uint32_t kThemeSong = 6;
constexpr float kThemeFadeIn = 3.0f;

}  // namespace

void MainSceneManager::Init() {
    SceneManager::Init();
    // Without an audio system the music is skipped, but input and the menu still start.
    if (AudioSystem::haveInstance()) {
        AudioSystem::Get().ClearAudio();
        AudioSystem::Get().UpdateBgm(kThemeSong, 0, kThemeFadeIn);
    }
    InputService::CreateInstance();
    UIService::Instance().OpenUI(UIName::UIMain);
}

void MainSceneManager::ShutDown() {
    UIService::Instance().CloseUI(UIName::UIMain);
    SceneManager::ShutDown();
}

}  // namespace Zeph
