#pragma once
// A booted story with a small street of real scene objects: things that carry a scene trigger beside
// their trigger collider, and the player's two detection colliders (click range and trigger range) on
// an object that the test walks into them. Contacts come from the engine's physics steps.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tasks/TimerService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/RunNeed.h"
#include "story/movies/operations/CountOperation.h"
#include "story/tasks/StoryFixture.h"
#include "world/SceneCameraMgr.h"

namespace StoryTest {

class InteractFixture : public StoryFixture {
protected:
    static constexpr float kAway = -100.0f;

    InteractFixture() {
        engine->Step();  // the hub's first frame starts the story, which the tests' tasks then join
        MapMgr::nowMapId = EGameMap::书店;
        detector = &World().CreateObject("Detector");
        clickRange = &Collider("ClickRange", detector, SceneTriggerEvent::kDetectRangeClick, 1.0f);
        triggerRange = &Collider("TriggerRange", detector, SceneTriggerEvent::kDetectRangeTrigger, 0.2f);
        body = &Collider("Body", detector, "Player", 0.1f);
        // Each range is switched on only when the test walks it in.
        for (Engine::SceneObject* range : {clickRange, triggerRange, body}) range->SetActive(false);
        detector->GetTransform().SetPosition({kAway, 0, 0});
        // The scene camera looks at the street from the front: x = 0 is the middle of the screen.
        GameFacade::GetCameraMgr()->rootCamTrans->SetPosition({0, 0, -10});
    }
    ~InteractFixture() override {
        TimerService::Instance().GamePause(false);
        ZephConfig::logDebug = false;
    }

    static Engine::World& World() { return Engine::Runtime::Get().GetWorld(); }

    // A thing at x with its trigger collider and scene trigger.
    SceneTriggerEvent& Thing(int32_t entity, float x = 0, EGameMap map = EGameMap::书店) {
        Engine::SceneObject& go = World().CreateObject("Thing" + std::to_string(entity));
        go.GetTransform().SetPosition({x, 0, 0});
        go.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& trigger = go.AddComponent<SceneTriggerEvent>();
        trigger.LoadEvent(map, entity);
        return trigger;
    }

    // Brings one of the player's colliders onto x; the contacts come at the next physics step.
    void WalkIn(Engine::SceneObject* range, float x = 0) {
        detector->GetTransform().SetPosition({x, 0, 0});
        range->SetActive(true);
        engine->Step(2);
    }
    void WalkOut(Engine::SceneObject* range) {
        range->SetActive(false);
        engine->Step(2);
    }

    // A task of the day waiting on that event of the entity, accepted and so registered.
    std::shared_ptr<NormalTask> Waiting(int32_t tid, int32_t entity, EPlayerEvent kind = EPlayerEvent::鼠标点击,
                                        EGameMap map = EGameMap::书店) {
        auto task = AddTask(tid);
        task->evt = Click(entity, map);
        task->evt->playerEvent = kind;
        tracker->Accept(tid);
        return task;
    }
    bool Achieved(int32_t tid) const { return Count("调用 任务" + std::to_string(tid) + ". Achieve()") > 0; }

    void SetUp() override {
        StoryFixture::SetUp();
        ZephConfig::logDebug = true;
    }

    // A movie that holds the main line for a minute.
    void HoldMovie() {
        auto hold = std::make_shared<CountOperation>();
        hold->type = MyEventType::计数;
        hold->RunTime = 60;
        hold->bools.Set(BaseEvent::kMainLine, true);
        auto rn = std::make_shared<RunNeed>();
        rn->events = {hold};
        ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
        engine->Step();
        ASSERT_TRUE(ZephConfig::IsMovieRunning);
    }

    // The pointer over the screen's middle (x = 0 of the street), or far off to the left.
    static constexpr Engine::Vector2 kOverMiddle{960, 540};
    static constexpr Engine::Vector2 kOffStreet{10, 10};
    Engine::ScriptedInput& Pointer() { return engine->Platform().Script(); }
    void ClickMiddle() {
        Pointer().MoveMouse(kOverMiddle);
        Pointer().PressMouseButton(0);
        engine->Step();
        Pointer().ReleaseMouseButton(0);
        engine->Step();
    }

    Engine::SceneObject* detector = nullptr;
    Engine::SceneObject* clickRange = nullptr;
    Engine::SceneObject* triggerRange = nullptr;
    Engine::SceneObject* body = nullptr;

private:
    static Engine::SceneObject& Collider(const char* name, Engine::SceneObject* parent, const char* tag, float size) {
        Engine::SceneObject& go = World().CreateObject(name, &parent->GetTransform());
        go.SetTag(tag);
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({size, 1, 1});
        return go;
    }
};

}  // namespace StoryTest
