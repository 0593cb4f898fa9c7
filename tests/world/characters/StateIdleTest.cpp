// The idle postures: where the head sits, which shadow shows, the chair that follows a seated role, and
// the return to the posture after a one-off motion.

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/ObjectCharacter.h"
#include "world/characters/Role.h"
#include "world/characters/StateIdle.h"

namespace CharacterTest {
namespace {

// Puts roles into idle postures by number and checks everything that has to follow: the head's
// position, the visible shadow, the motion played and the chair at home. StartIdle enters a
// posture, and SetState with a walk leaves it again, which must undo what the posture changed. The
// fixture makes roles whose standing head height is 5, so expected head positions are that height
// plus an offset. Enum values are written as plain numbers and converted by this helper, to keep
// the case tables short.
constexpr auto kType = [](int32_t v) { return static_cast<EIdleType>(v); };

class StateIdleTest : public CharacterFixture {
protected:
    Role& MakeRole(int32_t id) {
        auto& role = Make<Role>("角色" + std::to_string(id), [id](Role& r) {
            r.roleId = static_cast<ERoleId>(id);
            r.headPos = {0, 5, 0};
        });
        engine->Step();
        return role;
    }
    // A map object with an animator, as the map's furniture is.
    ObjectCharacter& MakeObject(int32_t id) {
        // The animator is added during set-up, before the step, so that the object has one to pick
        // up when it starts.
        auto& object = Make<ObjectCharacter>("物件" + std::to_string(id), [id](ObjectCharacter& o) {
            o.GetSceneObject().AddComponent<Engine::Animator>();
            o.objectId = static_cast<EObjectId>(id);
        });
        engine->Step();
        return object;
    }
    static int32_t Motion(const ObjectCharacter& object) { return object.animator->GetInteger("EMotion"); }
    // Joins the angles of all active shadows, so two at once give a text such as 4590 that matches
    // no expected value; none is returned when all four are off.
    static std::string Shown(const RoleCharacter& role) {
        std::string shown;
        for (const char* angle : {"45", "90", "180", "0"})
            if (role.modelBottom->Find(std::string("影子/") + angle)->GetSceneObject().ActiveSelf())
                shown += angle;
        return shown.empty() ? "none" : shown;
    }
};

TEST_F(StateIdleTest, SeatedAndSquattingPosturesLowerTheHeadByTheFiguresBuild) {
    struct Case {
        int32_t type;
        int32_t id;
        float x, y;
    };
    // x and y are offsets from the standing head at (0, 5): posture 31 of role 2 expects 5 - 1.3 =
    // 3.7. The same posture differs by role, as 41 moves the head of role 1 by (0.4, -1) but that
    // of role 4 by (0, -1). Postures 1 and 26 leave it where it was.
    const Case cases[] = {
        {31, 2, 0, -1.3f},  {34, 3, 0, -0.8f},       {32, 9, -0.28f, -1},
        {33, 4, 0, -1.5f},  {41, 2, -0.15f, -0.85f}, {41, 15, 0, -1.1f},
        {41, 1, 0.4f, -1},  {41, 30, 0, -1.35f},     {41, 11, -0.4f, 0},
        {41, 4, 0, -1},     {42, 1, 0, -1.2f},       {43, 4, 0, -1.1f},
        {51, 9, 0, -1.5f},  {56, 11, 0, -0.1f},      {56, 17, 0, -0.8f},
        {56, 4, 0, -1.5f},  {61, 4, 0, -2.6f},       {71, 8, -0.3f, -1.55f},
        {71, 4, 0, -2.55f}, {81, 4, 0, -2.45f},      {1, 4, 0, 0},
        {26, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "idle " << c.type << " of " << c.id);
        Role& role = MakeRole(c.id);
        ASSERT_TRUE(role.modelHead);
        role.StartIdle(kType(c.type));
        EXPECT_NEAR(role.modelHead->LocalPosition().x, c.x, 1e-6f);
        EXPECT_NEAR(role.modelHead->LocalPosition().y, 5 + c.y, 1e-6f);
        role.SetState(ERoleState::行走, {});
        EXPECT_FLOAT_EQ(role.modelHead->LocalPosition().y, 5) << "standing up puts the head back";
        // Ids repeat in the table, so each role is removed before the next case makes its own.
        engine->GetWorld().DestroyImmediate(role.GetSceneObject());
    }
}

TEST_F(StateIdleTest, TheShadowFollowsThePostureAndTheWalk) {
    struct Case {
        int32_t type;
        int32_t motion;
        const char* shadow;
    };
    const Case cases[] = {{1, 1, "45"},   {3, 91, "45"},    {11, 101, "90"},
                          {21, 501, "0"}, {26, 401, "180"}, {41, 301, "none"},
                          {56, 531, "0"}, {71, 571, "90"},  {8, 0, "none"}};
    Role& role = MakeRole(2);
    ASSERT_TRUE(role.roleBottom && role.modelBottom);
    EXPECT_EQ(role.modelBottom->GetSceneObject().Name(), "Bottom");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Clears the motion left by the previous case, so the number checked below comes from this
        // posture alone.
        role.PlayMotion(EMotion::None, 1);
        role.StartIdle(kType(c.type));
        EXPECT_EQ(static_cast<int32_t>(role.curMotion), c.motion);
        EXPECT_EQ(Shown(role), c.shadow);
    }
    // Walking brings back the side shadow, and sitting down straight from the walk must hide it
    // again.
    role.SetState(ERoleState::行走, {});
    EXPECT_EQ(Shown(role), "90");
    role.StartIdle(kType(41));
    EXPECT_EQ(Shown(role), "none");
}

// Sitting down at home moves the home's chair to its seated motion; getting up puts it back.
TEST_F(StateIdleTest, TheHomeChairFollowsTheSeatedPostureOnlyWhenItChanges) {
    MapMgr::nowMapId = EGameMap::家;
    ObjectCharacter& chair = MakeObject(3201);
    ASSERT_TRUE(chair.animator);
    Role& player = MakeRole(1);
    // Motion 201 is the chair's seated one and 0 its place when nobody sits on it.
    player.StartIdle(kType(51));
    EXPECT_EQ(Motion(chair), 201);
    player.StartIdle(kType(1));
    EXPECT_EQ(Motion(chair), 0);
    // 77 is neither the seated 201 nor the resting 0, so any write to the chair in the steps that
    // follow would show up.
    chair.animator->SetInteger("EMotion", 77);
    player.StartIdle(kType(1));
    EXPECT_EQ(Motion(chair), 77) << "an unchanged posture leaves the chair alone";

    // Another role in the same seated posture, on the same map, must leave the mark untouched.
    Role& other = MakeRole(2);
    other.StartIdle(kType(51));
    EXPECT_EQ(Motion(chair), 77) << "only the two who live there sit on it";
}

TEST_F(StateIdleTest, AOneOffMotionGivesWayToThePostureAfterItsTime) {
    Role& role = MakeRole(2);
    role.StartIdle(kType(11));
    role.PlayMotion(static_cast<EMotion>(601), 1);
    // The time is set before the return is requested, since it decides how long the one-off motion
    // is held.
    role.motionTime = 0.5f;
    role.BackToDefaultState();
    // Half a second is about 30 steps: after 25 motion 601 still plays, and after 35 the role is
    // back in 101, the motion of posture 11.
    engine->Step(25);
    EXPECT_EQ(static_cast<int32_t>(role.curMotion), 601) << "held for its time";
    engine->Step(10);
    EXPECT_EQ(static_cast<int32_t>(role.curMotion), 101);
    EXPECT_EQ(role.roleState, ERoleState::闲置);
}

}  // namespace
}  // namespace CharacterTest
