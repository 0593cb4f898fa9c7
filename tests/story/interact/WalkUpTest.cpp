// The walk-up: a triggered icon walks the player to its target, poses and turns both, then runs the event.

#include <gtest/gtest.h>

#include "story/interact/InteractFixture.h"
#include "story/maps/MapMgr.h"
#include "world/characters/ObjectCharacter.h"
#include "world/characters/RoleCharacter.h"

namespace StoryTest {
namespace {

// Drives the walk-up from a triggered icon to the finished event, checking what the player and the
// target look like at the end. The fixture makes one map object, and the helpers hang the player
// and the target under it. A test sets ids and postures, runs a frame, then calls TriggerAt and
// steps the engine until the task counts as achieved. The x positions decide how much walking
// there is: the first test puts the two 12 units apart, the second puts them on the same spot.
class WalkUpTest : public InteractFixture {
protected:
    WalkUpTest() {
        ZephConfig::WalkSpeed = 4;
        mapRoot = &World().CreateObject("Map");
        GameFacade::GetMapMgr()->nowMapTrans = &mapRoot->GetTransform();
    }
    // WalkSpeed is static and outlives the test, so it goes back to 0 here; otherwise the 4 set
    // above would reach the next test in the process.
    ~WalkUpTest() override { ZephConfig::WalkSpeed = 0; }

    template <class T>
    T& OnMap(const char* name, float x) {
        Engine::SceneObject& go = World().CreateObject(name, &mapRoot->GetTransform());
        go.GetTransform().SetPosition({x, 0, 0});
        return go.AddComponent<T>();
    }
    RoleCharacter& Player(int32_t id) {
        auto& player = OnMap<RoleCharacter>("Player", -6);
        player.characterId = id;
        // The id is in place before the engine runs a frame, and control is given only after that
        // frame.
        engine->Step();
        player.SetControl(true);
        return player;
    }
    // The target's trigger with a runnable click task, its icon triggered as the interact key does.
    void TriggerAt(Engine::Component& target, int32_t entity, int32_t tid) {
        target.GetSceneObject().AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
        auto& trigger = target.GetSceneObject().AddComponent<SceneTriggerEvent>();
        trigger.LoadEvent(EGameMap::书店, entity);
        Waiting(tid, entity);
        trigger.CreateInteractiveIcon(true);
        // ASSERT_TRUE leaves the enclosing function with a plain return, so this helper has to
        // stay void.
        ASSERT_TRUE(PlayerEventListener::IsCurrentEventRunable());
        PlayerEventListener::TriggerCurrentEvent();
    }

    Engine::SceneObject* mapRoot = nullptr;
};

// Role 4 standing front on makes the player turn its back; a role in a fixed posture (20 and up) keeps its side.
TEST_F(WalkUpTest, ThePlayerWalksToARoleBothTurnToFaceAndThenTheEventRuns) {
    const struct {
        int32_t player;
        EIdleType targetIdle;
        EIdleType playerIdle;
        bool targetTurns;
    } cases[] = {{1, EIdleType::站姿0闲置, EIdleType::站姿180闲置, false},
                 {3, EIdleType::站姿0闲置, EIdleType::站姿45闲置, false},
                 {1, EIdleType::站姿45闲置, EIdleType::站姿45闲置, true},
                 {1, static_cast<EIdleType>(31), EIdleType::站姿45闲置, false}};
    // Incremented before each use, so the four cases wait on tasks 200601 to 200604 and a task
    // achieved by one case can't end the wait of the next.
    int32_t tid = 200600;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.targetIdle));
        RoleCharacter& player = Player(c.player);
        auto& target = OnMap<RoleCharacter>("Target", 6);
        target.characterId = 4;
        target.defaultIdleType = c.targetIdle;
        engine->Step();
        // A directionX of -1 looks right. The target stands at 6 and the player comes from -6, so
        // the target has its back to the player.
        target.ChangeDirection(-1);  // looking away from the player
        TriggerAt(target, 4, ++tid);
        EXPECT_TRUE(PlayerEventListener::IsCurrentEventRunning());
        EXPECT_EQ(player.roleState, ERoleState::行走);
        engine->Step(15);
        EXPECT_FALSE(Achieved(tid)) << "still walking";
        ASSERT_TRUE(engine->StepUntil([&] { return Achieved(tid); }, 600));
        EXPECT_GT(player.GetTransform().Position().x, 0) << "walked up beside the target";
        EXPECT_LT(player.GetTransform().Position().x, 6);
        EXPECT_EQ(player.defaultIdleType, c.playerIdle);
        EXPECT_FLOAT_EQ(player.directionX, -1) << "faces the target on its right";
        // Turning to the player means going from -1 to 1, which only the third case expects; the
        // other targets must still be at the -1 set above.
        EXPECT_FLOAT_EQ(target.directionX, c.targetTurns ? 1.0f : -1.0f);
        EXPECT_FALSE(PlayerEventListener::IsCurrentEventRunning());
        // The world lives on across the loop, so both objects go before the next case makes its
        // own Player and Target.
        World().DestroyImmediate(player.GetSceneObject());
        World().DestroyImmediate(target.GetSceneObject());
    }
}

TEST_F(WalkUpTest, ThePlayerTurnsItsBackForAnObjectSeenFromTheFrontAndWaitsForTheRadio) {
    const struct {
        int32_t player, entity;
        EIdleType idle;
    } cases[] = {{1, 3202, EIdleType::站姿180闲置}, {30, 3202, EIdleType::站姿45闲置}, {1, 3854, EIdleType::站姿45闲置}};
    int32_t tid = 200700;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity);
        RoleCharacter& player = Player(c.player);
        // The thing shares the player's x of -6, so these cases are about the posture and the
        // wait, not the distance.
        auto& thing = OnMap<ObjectCharacter>("Thing", -6);
        thing.objectId = static_cast<EObjectId>(c.entity);
        engine->Step();
        TriggerAt(thing, c.entity, ++tid);
        ASSERT_TRUE(engine->StepUntil([&] { return Achieved(tid); }, 120));
        EXPECT_EQ(player.defaultIdleType, c.idle);
        World().DestroyImmediate(player.GetSceneObject());
        World().DestroyImmediate(thing.GetSceneObject());
    }

    Player(1);
    auto& radio = OnMap<ObjectCharacter>("Radio", -6);
    radio.objectId = static_cast<EObjectId>(3102);
    engine->Step();
    TriggerAt(radio, 3102, 200800);
    engine->Step(60);
    EXPECT_FALSE(Achieved(200800)) << "the radio plays for two seconds first";
    // With the 60 steps above this makes 150 since the trigger: the first check falls inside the
    // radio's wait, the second after it.
    engine->Step(90);
    EXPECT_TRUE(Achieved(200800));
}

}  // namespace
}  // namespace StoryTest
