// The role the player steers, made from the sample package's templates: its detection boxes in front of it,
// the leading layer that control brings, and the two keys it answers while the player may act.

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/physics/Layers.h"
#include "story/interact/InteractFixture.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/Brannoc.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/Teodra.h"

namespace StoryTest {
namespace {

// Puts steered roles into a story scene and watches what control changes. The fixture gives the
// map manager a bare map for them to stand on; Create then runs the story's operation and one
// step, after which the detection boxes and the hint exist but are switched off. SetControl
// switches the boxes on, a thing within reach becomes the current event, and Press sends keys
// through the scripted platform. The last test tries the same keys during a movie, then ends the
// movie and tries again.
class ControllableRoleTest : public InteractFixture {
protected:
    ControllableRoleTest() {
        Engine::SceneObject& map = World().CreateObject("测试地图");
        GameFacade::GetMapMgr()->nowMapTrans = &map.GetTransform();
    }
    // The flag is static and the movie test sets it, so it is lowered here even when an assertion
    // ends that test early.
    ~ControllableRoleTest() override { ZephConfig::hideMenu = false; }

    // Created as the story creates it, standing at x, and started.
    ControllableRole* Create(int32_t id, float x = 0) {
        auto op = std::make_shared<CharacterOperation>();
        op->eCharacterOperation = ECharacterOperation::创建角色;
        op->characterId = id;
        op->initPosition = SVector3(x, 0, 0);
        op->isRestoreSave = true;
        // The cast gives null when the class made from the template is not a ControllableRole, so
        // a test should check the result before using it.
        auto* made = dynamic_cast<ControllableRole*>(op->Create());
        engine->Step();
        return made;
    }
    // One frame with the key down, then its release.
    void Press(Engine::KeyCode key) {
        // The key is down for one frame and up for the next, so a second Press of the same key
        // counts as a new one. Each call therefore uses up two frames.
        engine->Platform().Script().PressKey(key);
        engine->Step();
        engine->Platform().Script().ReleaseKey(key);
        engine->Step();
    }
};

TEST_F(ControllableRoleTest, TheBoxesItMakesStayInFrontOfTheRoleWhicheverWayItFaces) {
    ControllableRole* player = Create(1);
    ASSERT_NE(dynamic_cast<Brannoc*>(player), nullptr) << "the template names the class";
    ASSERT_TRUE(player->detectRangeClick && player->detectRangeTrigger);
    ASSERT_TRUE(player->clickBoxCollider && player->triggerBoxCollider);
    for (Engine::Transform* range : {player->detectRangeClick.Get(), player->detectRangeTrigger.Get()}) {
        SCOPED_TRACE(range->GetSceneObject().Name());
        EXPECT_EQ(range->GetSceneObject().Tag(), range->GetSceneObject().Name());
        EXPECT_EQ(range->GetSceneObject().Layer(), Engine::Layers::kIgnoreRaycast);
        EXPECT_EQ(range->Parent(), &player->GetTransform());
        EXPECT_FALSE(range->GetSceneObject().ActiveSelf()) << "no reach before control";
    }
    EXPECT_EQ(player->GetTransform().Find("DetectRangeClick"), player->detectRangeClick.Get())
        << "made once, not beside a copy from the template";
    EXPECT_TRUE(player->clickBoxCollider->IsTrigger());
    EXPECT_EQ(player->clickBoxCollider->Size(), Engine::Vector3(4, 10, 20));
    EXPECT_EQ(player->triggerBoxCollider->Size(), Engine::Vector3(2, 10, 20));

    // A box's centre lies half its width ahead, so it starts at the role and reaches forward: 4
    // wide at 2 covers 0 to 4, and 2 wide at 1 covers 0 to 2. The third row repeats the first to
    // show that turning back restores the centres and does not add to them.
    const struct {
        float facing;
        Engine::Vector3 click, trigger;
    } cases[] = {{-1, {2, 3, 0}, {1, 3, 0}}, {1, {-2, 3, 0}, {-1, 3, 0}}, {-1, {2, 3, 0}, {1, 3, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        player->ChangeDirection(c.facing);
        EXPECT_EQ(player->clickBoxCollider->Center(), c.click);
        EXPECT_EQ(player->triggerBoxCollider->Center(), c.trigger);
    }

    ASSERT_TRUE(player->tipExplore);
    EXPECT_EQ(player->tipExplore->Name(), "TipExplore");
    EXPECT_FALSE(player->tipExplore->ActiveSelf());
    EXPECT_EQ(player->tipExplore->GetTransform().Parent(), player->modelParent.Get());
    EXPECT_FLOAT_EQ(player->tipExplore->GetTransform().LocalScale().x, 0.006f);
}

TEST_F(ControllableRoleTest, ControlPutsEveryRoleButCharacterOneOnTheLeadingLayerAndBackOnItsLine) {
    ControllableRole* teodra = Create(3, 5);
    ControllableRole* brannoc = Create(1, -5);
    ASSERT_NE(dynamic_cast<Teodra*>(teodra), nullptr);
    ASSERT_NE(brannoc, nullptr);
    EXPECT_EQ(teodra->sortingLayer, "Role3");
    constexpr float kRaised = 5;
    std::optional<float> line;  // where the first grant puts the role: the map's line for a leading role
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        // Both roles are lifted to 5 before each change of control, so that a return to the line
        // can be told from never having moved. x and z are kept.
        for (ControllableRole* role : {teodra, brannoc}) {
            const Engine::Vector3 at = role->GetTransform().Position();
            role->GetTransform().SetPosition({at.x, kRaised, at.z});
        }
        teodra->SetControl(flag);
        brannoc->SetControl(flag);
        // The first pass records the line and the second compares with it, so giving up control
        // puts the role on the same height as gaining it.
        if (!line) line = teodra->GetTransform().Position().y;
        // The leading layer stays after control has ended; the boxes checked below are what follow
        // the flag.
        EXPECT_EQ(teodra->sortingLayer, "LeadingRole1");
        EXPECT_LT(teodra->GetTransform().Position().y, 1) << "placed back on the map's line";
        EXPECT_FLOAT_EQ(teodra->GetTransform().Position().y, *line);
        EXPECT_FLOAT_EQ(teodra->GetTransform().Position().x, 5);
        EXPECT_EQ(brannoc->sortingLayer, "LeadingRole2");
        EXPECT_FLOAT_EQ(brannoc->GetTransform().Position().y, kRaised) << "character 1 is left where it is";
        EXPECT_EQ(teodra->detectRangeClick->GetSceneObject().ActiveSelf(), flag);
        EXPECT_EQ(teodra->detectRangeTrigger->GetSceneObject().ActiveSelf(), flag);
    }
}

// The player stands at 0 with an event just in front; two more stand far off either side, still on
// screen, and one well off it.
TEST_F(ControllableRoleTest, TheLookAroundKeyShowsEveryIconInViewAndLeavesTheCurrentEvent) {
    ControllableRole* player = Create(1);
    ASSERT_NE(player, nullptr);
    player->SetControl(true);
    SceneTriggerEvent& near = Thing(3202, -1);
    // At 8 units away, left and right lie beyond the 4 units the click box reaches, so neither has
    // an icon until the key is pressed.
    SceneTriggerEvent& left = Thing(3203, -8);
    SceneTriggerEvent& right = Thing(3209, 8);
    SceneTriggerEvent& away = Thing(3211, 60);
    int32_t tid = 200900;
    // The number is raised before use, so the four things get 200901 to 200904.
    for (SceneTriggerEvent* thing : {&near, &left, &right, &away}) Waiting(++tid, thing->characterId);
    engine->Step(3);
    ASSERT_TRUE(ZephConfig::IsPlayerControllable);
    InteractiveEvent* current = PlayerEventListener::GetCurrentEvent();
    ASSERT_NE(current, nullptr) << "the narrow box made the near event current";
    // The current event is the near thing's own icon event, and it is kept in a variable so that
    // the key press can be shown to leave it in place.
    ASSERT_EQ(current, near.IconEvent());
    ASSERT_EQ(left.IconEvent(), nullptr);

    Press(Engine::KeyCode::LeftAlt);
    EXPECT_NE(left.IconEvent(), nullptr);
    EXPECT_NE(right.IconEvent(), nullptr);
    EXPECT_EQ(away.IconEvent(), nullptr) << "out of view";
    EXPECT_EQ(PlayerEventListener::GetCurrentEvent(), current);
    ASSERT_TRUE(player->tipExplore);
    EXPECT_TRUE(player->tipExplore->ActiveSelf());
    EXPECT_NEAR(player->tipExplore->GetTransform().Position().y, player->modelHead->Position().y + 0.5f,
                1e-4);
    // Press has already used two frames, so these make 32 at most since the hint appeared, just
    // over half a second at sixty frames a second.
    engine->Step(30);
    EXPECT_FALSE(player->tipExplore->ActiveSelf()) << "gone after half a second";
}

TEST_F(ControllableRoleTest, WhileAMovieRunsNeitherKeyDoesAnythingAndTheMenuStaysHidden) {
    ControllableRole* player = Create(1);
    ASSERT_NE(player, nullptr);
    player->SetControl(true);
    Thing(3202, -1);
    SceneTriggerEvent& far = Thing(3203, -8);
    Waiting(201001, 3202);
    Waiting(201002, 3203);
    engine->Step(3);
    // The near event has to be runnable before the movie starts, or the unachieved task further
    // down would prove nothing about the movie.
    ASSERT_TRUE(PlayerEventListener::IsCurrentEventRunable());

    HoldMovie();
    // Set by hand, because the player's turn lowers it: finding it still raised after two key
    // presses shows that the turn has not come.
    ZephConfig::hideMenu = true;
    Press(Engine::KeyCode::LeftAlt);
    Press(Engine::KeyCode::W);
    EXPECT_TRUE(ZephConfig::hideMenu);
    EXPECT_EQ(far.IconEvent(), nullptr);
    EXPECT_FALSE(player->tipExplore->ActiveSelf());
    EXPECT_FALSE(Achieved(201001));

    // Ending the movie gives control back without another SetControl. The same W that did nothing
    // above now runs the near event, so it was the movie that held it back.
    GameFacade::GetEventMgr()->ForceStop();
    engine->Step();
    ASSERT_TRUE(ZephConfig::IsPlayerControllable);
    Press(Engine::KeyCode::W);
    EXPECT_FALSE(ZephConfig::hideMenu) << "the player's turn shows the menu again";
    EXPECT_TRUE(Achieved(201001)) << "the interact key runs the current event";
}

}  // namespace
}  // namespace StoryTest
