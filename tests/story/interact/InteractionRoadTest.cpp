// The whole interaction road on the sample maps: the player walks with the keyboard until its detection
// colliders reach the home's door and its icon is on screen, the interact key or a click on the door
// triggers the icon, and the door's task plays the scene-change movie that takes the player out. The
// sample door is a plain map object, not a character, so the walk-up finds no target and fires at once.

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Camera.h"
#include "story/maps/InteractiveEntrance.h"
#include "story/maps/MapFixture.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/tasks/SpecMov.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace MapTest {
namespace {

constexpr int32_t kHomeDoor = 3214;

class InteractionRoadTest : public MapFixture {
protected:
    InteractionRoadTest() {
        StartGame(EDay::第一天);
        Saves().CurrentDay(EDay::第一天);
    }

    // A task of the day that plays the scene-change movie when the player uses the door.
    std::shared_ptr<NormalTask> DoorTask(EGameMap map, int32_t door, int32_t tid) {
        auto task = AddTask(tid);
        task->evt = Click(door, map);
        auto movie = std::make_shared<SpecMov>();
        movie->movName = "e-场景切换";
        task->SpeMovs.push_back(movie);
        return task;
    }
    // Into the home through the street's door, the player placed inside by the movie.
    void ComeHome() {
        Enter(EGameMap::主街道);
        MapMgr::MapIsValid = true;
        tracker->Finish(DoorTask(EGameMap::主街道, 3104, 140001));
        ASSERT_TRUE(StepUntil([] { return MapMgr::nowMapId == EGameMap::家 && !ZephConfig::IsMovieRunning; }, 900));
        Step();
        ASSERT_NE(maps->GetNowPlayer(), nullptr);
    }
    SceneTriggerEvent* HomeDoor() {
        for (SceneTriggerEvent* trigger : engine->GetWorld().FindObjectsOfType<SceneTriggerEvent>())
            if (trigger->characterId == kHomeDoor) return trigger;
        return nullptr;
    }
    // Holds A until the player's ranges reach the door and its icon shows on screen.
    EntranceEvent* WalkToTheDoor() {
        SceneTriggerEvent* door = HomeDoor();
        EXPECT_NE(door, nullptr);
        if (!door) return nullptr;
        Keys().PressKey(Engine::KeyCode::A);
        StepUntil([&] { return door->IconEvent() && PlayerEventListener::IsCurrentEventRunable(); }, 900);
        Keys().ReleaseKey(Engine::KeyCode::A);
        Step();
        return dynamic_cast<EntranceEvent*>(door->IconEvent());
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    Engine::ScriptedInput& Keys() { return engine->Platform().Script(); }
    bool WentOut() { return StepUntil([] { return MapMgr::nowMapId == EGameMap::主街道; }, 1200); }
};

TEST_F(InteractionRoadTest, TheInteractKeyTakesThePlayerThroughTheDoorItWalkedUpTo) {
    ComeHome();
    tracker->Accept(DoorTask(EGameMap::家, kHomeDoor, 140002)->tid);
    EntranceEvent* icon = WalkToTheDoor();
    ASSERT_NE(icon, nullptr) << "the door shows its icon when the player comes near";
    EXPECT_TRUE(icon->isExecutable);
    const float reached = maps->GetNowPlayer()->GetTransform().Position().x;

    Keys().PressKey(Engine::KeyCode::W);
    Step();
    Keys().ReleaseKey(Engine::KeyCode::W);
    EXPECT_EQ(Count("调用 任务140002. Achieve()"), 1) << "the door's icon ran its task";
    EXPECT_EQ(HomeDoor()->IconEvent(), nullptr) << "and went away";
    ASSERT_TRUE(WentOut());
    EXPECT_EQ(MapMgr::lastMapId, EGameMap::家);
    EXPECT_LT(reached, 94.0f) << "the player walked from the home's right border";
}

TEST_F(InteractionRoadTest, AClickOnTheDoorTakesThePlayerThroughItToo) {
    ComeHome();
    tracker->Accept(DoorTask(EGameMap::家, kHomeDoor, 140003)->tid);
    ASSERT_NE(WalkToTheDoor(), nullptr);
    const Engine::Camera* eye = GameFacade::GetCameraMgr()->rootCamera.Get();
    ASSERT_NE(eye, nullptr);
    const Engine::Vector3 at = eye->WorldToScreenPoint(HomeDoor()->GetTransform().Position());
    Keys().MoveMouse({at.x, at.y});
    Step();
    Keys().PressMouseButton(0);
    Step();
    Keys().ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(Count("调用 任务140003. Achieve()"), 1);
    ASSERT_TRUE(WentOut());
}

}  // namespace
}  // namespace MapTest
