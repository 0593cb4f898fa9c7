// How fast the walking motion plays for each figure and map, and the footsteps that follow its pace.

#include <gtest/gtest.h>

#include "world/characters/CharacterFixture.h"
#include "world/characters/Role.h"
#include "world/characters/StateWalking.h"

namespace CharacterTest {
namespace {

// Checks how StateWalking turns a role's speed into the pace of its walking motion, and that pace
// into the pitch of its footsteps. The rate and limits are read from a state built by hand, while
// the sound tests send the role walking through a story operation and look at the handler it then
// has. The map id is static and affects the result, so each test sets it before it makes a role.
class StateWalkingRatesTest : public CharacterFixture {
protected:
    Role& MakeRole(int32_t id) {
        auto& role = Make<Role>("角色", [id](Role& r) { r.roleId = static_cast<ERoleId>(id); });
        engine->Step();
        return role;
    }
    // Walks by script at that speed for a few frames.
    StateWalking& Walk(Role& role, float speed) {
        auto walk = Op(ECharacterOperation::走路, role.CharacterId());
        walk->moveSpeed = speed;
        // The run time has to outlast the five frames stepped below, or the role would have left
        // the walking state before its handler is read.
        walk->RunTime = 1;
        role.StartMoving(*walk);
        engine->Step(5);
        auto* walking = dynamic_cast<StateWalking*>(role.stateHandler);
        if (!walking) throw std::runtime_error("not walking");
        return *walking;
    }
};

TEST_F(StateWalkingRatesTest, TheWalkingMotionKeepsToEachFiguresLimitsAndEachMapsPace) {
    struct Case {
        int32_t id;
        EGameMap map;
        float rate, min, max;
    };
    const Case cases[] = {
        {4, EGameMap::主街道, 0.4f, 1, 1.5f},  {2, EGameMap::主街道, 0.4f, 1, 1.7f},
        {10, EGameMap::主街道, 0.4f, 1.5f, 2}, {4, EGameMap::公园门口, 0.5f, 1, 1.5f},
        {2, EGameMap::公园, 0.6f, 1, 1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " on map " << static_cast<int>(c.map));
        MapMgr::nowMapId = c.map;
        Role& role = MakeRole(c.id);
        StateWalking walking(role);
        EXPECT_FLOAT_EQ(walking.motionSpeedRate, c.rate);
        EXPECT_FLOAT_EQ(walking.minMotionSpeed, c.min);
        EXPECT_FLOAT_EQ(walking.maxMotionSpeed, c.max);
        role.speedHorizontal = -3;
        // The sign of the speed is dropped and the product clamped. At speed 3, role 4 on 主街道 gets
        // 0.4 * 3 = 1.2, role 10 is raised from 1.2 to 1.5, and role 2 in 公园 is cut from 1.8 to
        // 1.7.
        EXPECT_FLOAT_EQ(walking.GetSpeed(), std::clamp(c.rate * 3, c.min, c.max));
        role.speedHorizontal = 0;
        EXPECT_FLOAT_EQ(walking.GetSpeed(), std::clamp(c.rate * ZephConfig::WalkSpeed, c.min, c.max))
            << "the map's walking speed when no script runs";
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
}

TEST_F(StateWalkingRatesTest, FootstepsSoundWhileMovingAtAPitchThatFollowsTheMotionSpeed) {
    struct Case {
        int32_t id;
        float speed;
        float standard;
    };
    const Case cases[] = {{2, 3, 1.2f}, {4, 5, 1.3f}, {1, 3, 1.4f}};
    MapMgr::nowMapId = EGameMap::主街道;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Role& role = MakeRole(c.id);
        StateWalking& walking = Walk(role, c.speed);
        ASSERT_TRUE(walking.effectSound) << "the figure has footsteps";
        EXPECT_TRUE(walking.effectSound->Loop());
        EXPECT_TRUE(walking.effectSound->IsPlaying());
        EXPECT_FLOAT_EQ(walking.standardSoundPitch, c.standard);
        // A motion at its upper limit sounds at the standard pitch and a slower one lower: 1.2 out
        // of 1.7 with a standard of 1.2 gives about 0.85.
        EXPECT_FLOAT_EQ(walking.effectSound->Pitch(),
                        walking.motionSpeed / walking.maxMotionSpeed * walking.standardSoundPitch);
        EXPECT_FLOAT_EQ(walking.nowSoundPitch, walking.effectSound->Pitch());
        WalkOut(role);
        ASSERT_TRUE(walking.effectSound) << "kept for the next walk";
        EXPECT_FALSE(walking.effectSound->IsPlaying());
        // The reference is taken while the sound exists; it reads as empty once the role is
        // destroyed and a frame has passed.
        Engine::Ref<Engine::SceneObject> sound = &walking.effectSound->GetSceneObject();
        engine->GetWorld().Destroy(role.GetSceneObject());
        engine->Step();
        EXPECT_FALSE(sound) << "the footsteps go with the role";
    }
}

TEST_F(StateWalkingRatesTest, OnTheBusAndForFiguresWithoutShoesNoFootstepsPlay) {
    // Role 2 has footsteps on 主街道, so here the bus alone silences it; role 5 has none on that same
    // street.
    for (auto [id, map] : {std::pair{2, EGameMap::公交车内}, std::pair{5, EGameMap::主街道}}) {
        SCOPED_TRACE(id);
        MapMgr::nowMapId = map;
        Role& role = MakeRole(id);
        EXPECT_FALSE(Walk(role, 2).effectSound);
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
}

}  // namespace
}  // namespace CharacterTest
