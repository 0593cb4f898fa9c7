#pragma once
// The sample package run in a real window of full-HD size under the virtual display CI starts
// (xvfb-run), frames kept for reading back, booted past its logo so that a test opens the panels it
// draws. Without a display the fixture fails, it does not skip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/loop/BootObjects.h"
#include "core/startup/ZephConfig.h"
#include "data/saves/SaveData.h"
#include "data/saves/SceneProxy.h"
#include "engine/backend/sdl/SdlFixture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/TrackMgr.h"
#include "support/ConsoleCapture.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"
#include "ui/UIService.h"

namespace EngineTest {

class SampleWindowTest : public ::testing::Test {
protected:
    SampleWindowTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::SdlOptions options;
        options.window.size = {1920, 1080};
        options.keepFrames = true;
        options.steppedFrameTime = 1.0f / 60.0f;
        auto made = Engine::SdlPlatform::Create(options);
        if (!made) {
            ADD_FAILURE() << "the windowed backend needs a display (run under xvfb-run): " << made.error();
            return;
        }
        platform = made.value().get();
        Engine::RuntimeOptions runtimeOptions = Quiet();
        runtimeOptions.paths.applicationData = GameEngine::SamplePackage();
        runtimeOptions.paths.persistentData = persistent.Path().string();
        runtime = std::make_unique<Engine::Runtime>(std::move(made.value()), runtimeOptions);
    }
    ~SampleWindowTest() override {
        Zeph::MapMgr::MapIsValid = false;
        Zeph::MapMgr::weatherCur = Zeph::MapMgr::weatherLast = Zeph::EMapWeather::白天;
        Zeph::MapMgr::nowMapId = Zeph::MapMgr::lastMapId = Zeph::EGameMap::None;
        runtime.reset();
        using Zeph::ZephConfig;
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        ZephConfig::loadedTable = ZephConfig::loadedLocalization = false;
    }

    // Boots to the logo and closes it; the panel service then stands, with a map as the HUD wants one.
    bool BootPastLogo() {
        using Zeph::UIName;
        using Zeph::UIService;
        Zeph::CreateBootObjects(runtime->GetWorld());
        for (int i = 0;
             i < 240 && !(UIService::sInstance && UIService::sInstance->IsOpened(UIName::UIAnimationLogo));
             ++i)
            runtime->RunFrame();
        if (!UIService::sInstance) return false;
        UIService::Instance().CloseUI(UIName::UIAnimationLogo);
        Zeph::MapMgr::MapIsValid = true;
        return true;
    }

    // Past the logo, the story hub with its data read and a game started on day one.
    bool StartGame() {
        if (!BootPastLogo()) return false;
        runtime->GetWorld().CreateObject("GameFacade").AddComponent<Zeph::GameFacade>();
        runtime->RunFrame();
        Zeph::TrackMgr* tracker = Zeph::GameFacade::GetTrackMgr();
        if (!tracker || !tracker->sceneProxy) return false;
        tracker->sceneProxy->SetSaveData(std::make_shared<Zeph::SaveData>(Zeph::EDay::第一天));
        return true;
    }

    Engine::TempFolder persistent;
    Engine::SdlPlatform* platform = nullptr;
    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace EngineTest
