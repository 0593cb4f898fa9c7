#pragma once
// A booted game of the sample package with a story hub: the tables, the saves and the scene proxy are
// the game's own; tasks made in a test join the tracker's day, and the log is kept as text. The boot's
// logo is closed, so the run stays in the boot scene for as long as a test takes, unless the test plays
// the whole road on from the logo.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/BootObjects.h"
#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/tasks/NormalTask.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TaskData.h"
#include "story/tasks/TrackMgr.h"
#include "support/BootPastLogo.h"

namespace StoryTest {

using namespace Zeph;

// Every notification of the story that the HUD and the panels listen to, with its name.
class StoryHeard : public Engine::Mediator {
public:
    StoryHeard() : Engine::Mediator("StoryHeard") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"CV_TIMER_STOP", "CV_DISPLAY_ROLELIST", "CV_REDDOT_REFRESH", "CV_UI_MOTION", "CV_TOPIC_ACQUIRE",
                "CV_DISPLAY_GIRLNOTE"};
    }
    void HandleNotification(const Engine::Notification& n) override {
        const auto* text = n.BodyAs<std::string>();
        names.push_back(text ? n.name + ":" + *text : n.name);
        if (const auto* roles = n.BodyAs<Engine::HashSet<int32_t>>()) lastRoles = *roles;
    }
    std::vector<std::string> names;
    Engine::HashSet<int32_t> lastRoles;
};

enum class StoryBoot { LogoClosed, Whole };

class StoryFixture : public DataTest::TableFixture {
protected:
    explicit StoryFixture(ERunningMode mode = ERunningMode::None, StoryBoot boot = StoryBoot::LogoClosed)
        : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        const auto loaded = [] { return ZephConfig::loadedTable && ZephConfig::loadedSave; };
        if (boot == StoryBoot::LogoClosed) {
            booted = EngineTest::BootPastLogo(*engine) && loaded();
        } else {
            CreateBootObjects(engine->GetWorld());
            booted = engine->StepUntil(loaded, 60);
        }
        Kestrel::Game::Get()->RegisterMediator(heard);
        ZephConfig::runningMode = mode;
        engine->GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
        tracker = GameFacade::GetTrackMgr();
        proxy = tracker->sceneProxy;
    }
    ~StoryFixture() override {
        PlayerEventListener::Clear();
        PlayerEventListener::ClearEvent();
        ZephConfig::runningMode = ERunningMode::None;
        ZephConfig::taskData = nullptr;
        ZephConfig::showMapName = false;
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
        MapMgr::MapIsValid = false;
        MapMgr::nowMapId = MapMgr::lastMapId = EGameMap::None;
        // A play that stopped under an open panel leaves game time paused for the next test's title.
        TimerService::IsPause = false;
    }

    void SetUp() override {
        ASSERT_TRUE(booted) << "the sample package did not boot";
        ASSERT_TRUE(tracker && proxy);
    }

    // A live save, as a started game has.
    void StartGame(EDay day = EDay::第一天) { proxy->SetSaveData(std::make_shared<SaveData>(day)); }

    // A task of the tracker's day.
    std::shared_ptr<NormalTask> AddTask(int32_t tid) {
        auto task = std::make_shared<NormalTask>();
        task->tid = tid;
        task->tname = "任务" + std::to_string(tid);
        tracker->taskDic[tid] = task;
        return task;
    }
    static std::shared_ptr<PlayerEvent> Click(int32_t entity, EGameMap map = EGameMap::书店) {
        auto pe = std::make_shared<PlayerEvent>();
        pe->mapId = map;
        pe->characterId = entity;
        pe->playerEvent = EPlayerEvent::鼠标点击;
        return pe;
    }

    int Count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const Engine::LogEntry& e) { return e.text == text; }));
    }
    // Panels the package has no template for yet are left out.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& e : log)
            if (e.type == Engine::LogType::Error && e.text.rfind("~~don't find uiTemplates ", 0) != 0)
                errors.push_back(e.text);
        return errors;
    }
    static SaveService& Saves() { return SaveService::Instance(); }

    bool booted = false;
    std::shared_ptr<StoryHeard> heard = std::make_shared<StoryHeard>();
    TrackMgr* tracker = nullptr;
    std::shared_ptr<SceneProxy> proxy;
};

}  // namespace StoryTest
