// The player walking the sample maps with the keyboard: only within the map's walkable range, and at
// twice the pace while the accelerate key is held, unless someone trails the player.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "story/maps/MapFixture.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/StateWalking.h"

namespace MapTest {
namespace {

// Walks a player through sample maps by holding scripted keys, and checks where he ends up. The
// fixture starts the game, enters the map given as test parameter and waits until it is valid,
// because Player reads the map's range to stand the player in its middle. Each test then places
// him near an end, holds keys for a number of frames and compares position, facing or the walking
// state's rates. Both tests run once for each map in the list at the end.
constexpr int32_t kPlayer = 1;
constexpr int kHeld = 30;

class StateWalkingTest : public MapFixture, public testing::WithParamInterface<EGameMap> {
protected:
    StateWalkingTest() {
        StartGame();
        Enter(GetParam());
        UntilValid(10);
    }
    // The player, under control, in the middle of the range.
    ControllableRole& Player() {
        auto op = std::make_shared<CharacterOperation>();
        op->eCharacterOperation = ECharacterOperation::创建角色;
        op->characterId = kPlayer;
        op->name = "测试";
        op->isRestoreSave = true;
        // Where the maps' presets stand the player: on the map's plane, just in front of it.
        op->initPosition = SVector3(0, 0.2f, ZephConfig::mapZ - 0.11f);
        auto* player = dynamic_cast<ControllableRole*>(op->Create());
        if (!player) throw std::runtime_error("no player");
        Step();
        player->SetControl(true);
        const Engine::Vector2 range = maps->GetMapRange();
        Place(*player, (range.x + range.y) / 2);
        return *player;
    }
    static void Place(RoleCharacter& role, float x) {
        Engine::Vector3 at = role.GetTransform().LocalPosition();
        at.x = x;
        role.GetTransform().SetLocalPosition(at);
    }
    static float X(const RoleCharacter& role) { return role.GetTransform().LocalPosition().x; }
    // What the range keeps clear at each end for a role at this depth.
    static float Margin(const RoleCharacter& role) {
        // The margin grows as the role stands further in front of the map's plane: at the creation
        // depth of mapZ - 0.11 it is 0.61.
        return ZephConfig::mapZ + 0.5f - role.GetTransform().LocalPosition().z;
    }
    void Hold(std::initializer_list<Engine::KeyCode> keys, int frames) {
        for (Engine::KeyCode key : keys) engine->Platform().Script().PressKey(key);
        Step(frames);
        for (Engine::KeyCode key : keys) engine->Platform().Script().ReleaseKey(key);
        // One more frame lets the release take effect, so the next Hold starts with no key down.
        Step();
    }
};

TEST_P(StateWalkingTest, AtAnEndOfTheRangePushingOnMovesNothingAndDoesNotTurnThePlayer) {
    struct Case {
        const char* end;
        Engine::KeyCode on;
        Engine::KeyCode back;
        float facing;  // away from the end
    };
    const Case cases[] = {
        {"left", Engine::KeyCode::A, Engine::KeyCode::D, -1},
        {"right", Engine::KeyCode::D, Engine::KeyCode::A, 1},
    };
    ControllableRole& player = Player();
    const Engine::Vector2 range = maps->GetMapRange();
    ASSERT_LT(range.x, range.y) << "the map has its two borders";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        // The player starts 0.01 past the limit, so a step further out is refused from the first
        // frame. With a margin of 0.61 that is range.x + 0.60 on the left and range.y - 0.60 on
        // the right.
        const float edge = c.facing < 0 ? range.x + Margin(player) - 0.01f : range.y - Margin(player) + 0.01f;
        Place(player, edge);
        player.ChangeDirection(c.facing);
        Hold({c.on}, kHeld);
        EXPECT_FLOAT_EQ(X(player), edge);
        EXPECT_EQ(player.modelParent->LocalScale().x, c.facing) << "the model has not turned";
        Hold({c.back}, 1);
        EXPECT_GT(std::fabs(X(player) - edge), 0.01f) << "the way back is open at once";
        EXPECT_EQ(player.modelParent->LocalScale().x, c.facing);
    }
}

TEST_P(StateWalkingTest, TheAccelerateKeyDoublesThePaceOfAPlayerWithoutAFollower) {
    struct Case {
        const char* what;
        bool accelerate;
        int32_t followerId;
        float rate;
    };
    const Case cases[] = {
        {"walking", false, 0, 1},
        {"running", true, 0, StateWalking::kRunningRate},
        {"trailed", true, 3, 1},
    };
    ControllableRole& player = Player();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Engine::Vector2 range = maps->GetMapRange();
        // Half a unit inside the left limit, which leaves the map's length ahead for walking
        // right.
        Place(player, range.x + Margin(player) + 0.5f);
        player.followerId = c.followerId;
        const float from = X(player);
        if (c.accelerate)
            Hold({Engine::KeyCode::D, Engine::KeyCode::LeftShift}, kHeld);
        else
            Hold({Engine::KeyCode::D}, kHeld);
        const float frame = ZephConfig::WalkSpeed * kFrame;
        // The tolerance is one frame's distance, since a key may take hold or let go a frame early
        // or late: at rate 1, between 29 and 31 frames' worth passes.
        EXPECT_NEAR(X(player) - from, c.rate * frame * kHeld, c.rate * frame);
        // Taken from the role's own table of handlers, because the keys are up again and the
        // current handler may no longer be the walking one.
        auto* walking = dynamic_cast<StateWalking*>(player.stateDic.at(ERoleState::行走).get());
        ASSERT_TRUE(walking);
        EXPECT_EQ(walking->runningRate, c.rate);
        EXPECT_FLOAT_EQ(walking->motionSpeed,
                        walking->GetSpeed() * (c.rate > 1 ? StateWalking::kRunningMotionRate : 1.0f));
    }
}

// The first map of the story and the home.
INSTANTIATE_TEST_SUITE_P(SampleMaps, StateWalkingTest, testing::Values(EGameMap::主街道, EGameMap::家),
                         [](const testing::TestParamInfo<EGameMap>& info) {
                             // Test names in gtest must be unique and made of ASCII letters,
                             // digits or underscores, so the Chinese enum names cannot serve. A
                             // further map needs its own branch, or it would be called Home too.
                             return info.param == EGameMap::主街道 ? "MainStreet" : "Home";
                         });

}  // namespace
}  // namespace MapTest
