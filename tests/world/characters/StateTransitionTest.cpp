// The movement states of a role: which state each one hands over to, frame by frame, for the scripted
// speed and the player's steering.

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/Role.h"

namespace CharacterTest {
namespace {

// Drives a role's state machine one decision at a time. The first test takes one role through a
// table: it forces a start state, sets speed, steering and map inputs, calls the state's handler
// once by hand and reads which state the role is in. The second asks for a state number that has
// no handler. The map and control switches are static and the role is reused, so each case sets
// all its inputs anew, and the destructor turns player control off even when an assertion ends a
// test early.
class StateTransitionTest : public CharacterFixture {
protected:
    ~StateTransitionTest() override { ZephConfig::IsPlayerControllable = false; }
};

TEST_F(StateTransitionTest, EachStateHandsOverAsItsSpeedAndSteeringSay) {
    struct Case {
        const char* what;
        ERoleState from;
        // Zero means that no script moves the role. For the other values the backwards flag picks
        // the state, not the sign: -1 without the flag gives 行走, while 1 with it gives 倒退.
        float speed;
        bool backwards;
        bool control;
        bool steered;  // the move key is held
        bool mapValid;
        bool forbiddenIdle;
        ERoleState to;
    };
    constexpr auto 闲置 = ERoleState::闲置, 行走 = ERoleState::行走, 倒退 = ERoleState::倒退,
                   奔跑 = ERoleState::奔跑;
    const Case cases[] = {
        {"idle, scripted backwards", 闲置, 1, true, false, false, true, false, 倒退},
        {"idle, scripted forwards", 闲置, -1, false, false, false, true, false, 行走},
        {"idle, steered", 闲置, 0, false, true, true, true, false, 行走},
        {"idle, steered on an invalid map", 闲置, 0, false, true, true, false, false, 闲置},
        {"idle, key held without control", 闲置, 0, false, false, true, true, false, 闲置},
        {"walking, player lets go", 行走, 0, false, true, false, true, false, 闲置},
        {"walking, player steers", 行走, 0, false, true, true, true, false, 行走},
        {"walking, scripted backwards", 行走, 1, true, false, false, true, false, 倒退},
        {"walking, script ends", 行走, 0, false, false, false, true, false, 闲置},
        {"walking, script ends, idle forbidden", 行走, 0, false, false, false, true, true, 行走},
        {"backing, script ends", 倒退, 0, true, false, false, true, false, 闲置},
        {"backing, forwards again", 倒退, 1, false, false, false, true, false, 行走},
        {"backing, goes on", 倒退, 1, true, false, false, true, false, 倒退},
        {"running, player lets go", 奔跑, 0, false, true, false, true, false, 闲置},
        {"running, player steers", 奔跑, 0, false, true, true, true, false, 奔跑},
        {"running, map not valid", 奔跑, 0, false, true, false, false, false, 奔跑},
        {"running without control", 奔跑, 0, false, false, false, true, false, 闲置},
        {"running, scripted", 奔跑, 1, false, false, false, true, false, 行走},
        {"running, scripted backwards", 奔跑, 1, true, false, false, true, false, 倒退},
    };
    auto& role = Make<Role>("Maelis", [](Role& r) { r.roleId = ERoleId::Maelis; });
    engine->Step();
    ZephConfig::IsPlayerControllable = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapMgr::MapIsValid = c.mapValid;
        if (c.steered)
            engine->Platform().Script().PressKey(Engine::KeyCode::D);
        else
            engine->Platform().Script().ReleaseKey(Engine::KeyCode::D);
        // Speed and control are cleared while the key change takes its frame, so the last case's
        // inputs cannot move the role.
        role.speedHorizontal = 0;
        role.allowControl = false;
        engine->Step();
        role.SetState(c.from, {});
        ASSERT_EQ(role.roleState, c.from);
        role.speedHorizontal = c.speed;
        role.ForceBackwards = c.backwards;
        role.allowControl = c.control;
        role.forbiddenIdleAfterMoving = c.forbiddenIdle;
        // A direct call instead of a frame limits the role to one decision, made by the handler of
        // the start state.
        role.stateHandler->MyUpdate();
        EXPECT_EQ(role.roleState, c.to);
    }
    engine->Platform().Script().ReleaseKey(Engine::KeyCode::D);
}

TEST_F(StateTransitionTest, NothingButAnUnknownStateIsLeftWithoutAHandler) {
    auto& role = Make<Role>("Maelis", [](Role& r) { r.roleId = ERoleId::Maelis; });
    engine->Step();
    role.SetState(static_cast<ERoleState>(7), {});
    // The failed change drops the old handler but keeps the old state value, so the two disagree
    // here, and IsFree has to cope with a null handler.
    EXPECT_EQ(role.stateHandler, nullptr);
    EXPECT_EQ(role.roleState, ERoleState::闲置) << "unchanged";
    EXPECT_EQ(Count("7状态没有实例"), 1);
    EXPECT_TRUE(role.IsFree());
}

}  // namespace
}  // namespace CharacterTest
