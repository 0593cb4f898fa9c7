// The cat's jump: it turns and crouches at once, leaves on its animation's "jump" event, crosses 20 units
// a second and lands on the target.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/SkeletonData.h"
#include "world/characters/Cat.h"
#include "world/characters/CharacterFixture.h"

namespace CharacterTest {
namespace {

// Works a cat's jump by hand: a test starts the jump, sends the cat the "jump" event that lets it
// leave and later the "fall" event that ends it, and steps the engine in between to watch
// position, facing, motion and state. The jump event has to come after StartJumping, since the
// flight goes to the target stored there.
class CatTest : public CharacterFixture {
protected:
    CatTest() {
        jump.name = "jump";
        fall.name = "fall";
        leap.name = "jump_down";
    }
    Cat& MakeCat() {
        Cat& made = Make<Cat>("猫", [](Cat& c) { c.roleId = ERoleId::猫; });
        engine->Step();
        return made;
    }
    // Hands the event straight to the cat, so the test and not the playback chooses the moment it
    // arrives.
    void Event(Cat& cat, const Engine::SkeletonEvent& event) {
        Engine::TrackEntry entry(leap, 0, false);
        cat.HandleRigEvent(entry, event);
    }
    float X(const Cat& cat) const { return cat.GetTransform().Position().x; }

    Engine::SkeletonEvent jump, fall;
    Engine::AnimationData leap;
};

TEST_F(CatTest, AJumpFourUnitsRightTakesAFifthOfASecondFacingRight) {
    Cat& cat = MakeCat();
    const Engine::Vector3 start = cat.GetTransform().Position();
    const Engine::Vector3 target = start + Engine::Vector3{4, 0, 0};
    cat.StartJumping(target);
    EXPECT_EQ(cat.directionX, -1);
    EXPECT_EQ(cat.curMotion, static_cast<EMotion>(103)) << "level or lower: the jump down";
    EXPECT_EQ(cat.jumpPos, target);
    engine->Step(5);
    EXPECT_FLOAT_EQ(X(cat), start.x) << "it waits for the animation";

    Event(cat, jump);
    // Four units at 20 a second take 0.2 s, or twelve frames of a sixtieth. Six frames cover 2
    // units, and the margin of 0.4 allows for one frame more or less, a third of a unit.
    engine->Step(6);  // 0.1 s
    EXPECT_NEAR(X(cat), start.x + 2, 0.4f);
    engine->Step(4);  // 0.167 s
    EXPECT_LT(X(cat), target.x);
    EXPECT_EQ(cat.directionX, -1);
    // Thirteen frames at full speed would reach 4.33 units, so the exact match shows that the cat
    // ends on the target and does not overshoot.
    engine->Step(3);  // past 0.2 s
    EXPECT_EQ(cat.GetTransform().Position(), target);

    cat.StartJumping(target + Engine::Vector3{-3, 2, 0});
    EXPECT_EQ(cat.directionX, 1);
    EXPECT_EQ(cat.curMotion, static_cast<EMotion>(104)) << "higher: the jump up";
}

// Nothing across means a flight of 0 / 20 = 0 s, and a share of the way found by dividing by that
// time would be NaN, hence the check on both coordinates.
TEST_F(CatTest, AJumpWithNoDistanceAcrossLandsAtOnce) {
    Cat& cat = MakeCat();
    const Engine::Vector3 target = cat.GetTransform().Position() + Engine::Vector3{0, 3, 0};
    cat.StartJumping(target);
    Event(cat, jump);
    const Engine::Vector3 now = cat.GetTransform().Position();
    EXPECT_FALSE(std::isnan(now.x) || std::isnan(now.y));
    EXPECT_EQ(now, target);
    engine->Step(3);
    EXPECT_EQ(cat.GetTransform().Position(), target);
}

TEST_F(CatTest, ItStaysWhereItJumpsAndLandsInItsIdle) {
    Cat& cat = MakeCat();
    // 103 and 104 are the jump down and the jump up of the first test. Going into either leaves
    // the position alone, and so does leaving 103, while a change to motion 1 resets it.
    EXPECT_FALSE(cat.CheckResetPos(531, 103)) << "off the line into a jump";
    EXPECT_FALSE(cat.CheckResetPos(531, 104));
    EXPECT_TRUE(cat.CheckResetPos(531, 1));
    EXPECT_FALSE(cat.CheckResetPos(103, 531));

    cat.StartJumping(cat.GetTransform().Position() + Engine::Vector3{2, 0, 0});
    Event(cat, jump);
    engine->Step(10);
    // Walking is set so that a return to idle can be seen. The same event is then sent twice with
    // just the flag changed in between.
    cat.SetState(ERoleState::行走, {});
    cat.forbiddenIdleAfterJumping = true;
    Event(cat, fall);
    EXPECT_EQ(cat.roleState, ERoleState::行走) << "the story keeps it out of idle";
    cat.forbiddenIdleAfterJumping = false;
    Event(cat, fall);
    EXPECT_EQ(cat.roleState, ERoleState::闲置);
}

}  // namespace
}  // namespace CharacterTest
