// The characters the story creates from the sample package: their start, states, facing, control,
// silhouettes, cards and the bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/SceneTriggerEvent.h"
#include "world/characters/Bus.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/ControllableRole.h"

namespace CharacterTest {
namespace {

// Creates characters by id as the story does and follows them through walks, facing, control,
// focus and emotes. A test usually prepares an operation with Op, passes it to the character,
// steps the engine and reads the state afterwards, since most effects show only after a step. What
// happened on the way is read from shared recorders: the event names kept by portraits, the log
// lines counted by Count, and the characters known to maps. Times are given in steps, about 60 to
// the second. The last test does without the fixture and builds its own engine and a bare role by
// hand.
class RoleCharacterTest : public CharacterFixture {
protected:
    // Looks for an exact name in the recorded list, so it tells that an event occurred at some
    // point, not when or how often.
    bool Heard(const std::string& name) const {
        return std::find(portraits->names.begin(), portraits->names.end(), name) != portraits->names.end();
    }
};

TEST_F(RoleCharacterTest, ARoleStartsIdleWithItsPortraitAndTakesItAwayWhenDestroyed) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    EXPECT_TRUE(maelis->isStart);
    EXPECT_EQ(maelis->roleState, ERoleState::闲置);
    EXPECT_EQ(maelis->defaultIdleType, EIdleType::站姿45闲置);
    EXPECT_TRUE(Heard("CV_PORTRAIT_CREATE:2"));
    EXPECT_EQ(maps->FoundRole(2), maelis);

    // Destruction goes through an operation as in the story, and the step lets it take effect
    // before the log and the map's list are read.
    Op(ECharacterOperation::销毁角色, 2)->DestroyCharacter();
    engine->Step();
    EXPECT_EQ(Count("销毁Maelis"), 1);
    EXPECT_EQ(maps->FoundCharacter(2), nullptr);
    EXPECT_TRUE(Heard("CV_PORTRAIT_DESTROY:2"));
    EXPECT_FALSE(Heard("CV_PORTRAIT_CREATE:1006")) << "passers-by have no portrait";
}

TEST_F(RoleCharacterTest, FacingMirrorsTheModelTheOtherWayWhileBacking) {
    // The 3 is the role's x position, as the camera checks below show: facing -1 gives 5, two
    // units in front of it, while a role facing away gives 3 itself.
    auto* maelis = Create<RoleCharacter>(2, 3);
    ASSERT_NE(maelis, nullptr);
    maelis->ChangeDirection(-1);
    EXPECT_EQ(maelis->modelParent->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(maelis->GetCameraBindPosX(), 5) << "the camera frames the space in front";
    maelis->SetDefaultIdle(EIdleType::站姿180闲置);
    EXPECT_FLOAT_EQ(maelis->GetCameraBindPosX(), 3) << "a role facing away is framed itself";

    // A walk backwards at speed 1 for half a second, long enough to check the facing while it is
    // still under way.
    auto walk = Op(ECharacterOperation::走路, 2);
    walk->walkType = EWalkType::倒退;
    walk->moveSpeed = 1;
    walk->RunTime = 0.5f;
    maelis->StartMoving(*walk);
    EXPECT_EQ(maelis->walkingOperation, walk);
    engine->Step();
    ASSERT_EQ(maelis->roleState, ERoleState::倒退);
    EXPECT_TRUE(maelis->ForceBackwards);
    // The same call that gave a scale of -1 before now gives 1, because the model is mirrored the
    // opposite way as long as the role is backing.
    maelis->ChangeDirection(-1);
    EXPECT_EQ(maelis->modelParent->LocalScale().x, 1);
    WalkOut(*maelis);
    EXPECT_FALSE(maelis->ForceBackwards) << "a backwards walk clears the flag at its end";
    // The role holds on to the operation only for as long as the walk lasts.
    EXPECT_EQ(maelis->walkingOperation, nullptr);
}

TEST_F(RoleCharacterTest, AWalkStopsTheTimerAndEndsIdleUnlessForbidden) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    auto walk = Op(ECharacterOperation::走路, 2);
    walk->moveSpeed = 2;
    walk->RunTime = 0.5f;
    walk->forbiddenIdleAfterMoving = true;
    maelis->StartMoving(*walk);
    engine->Step();
    EXPECT_EQ(maelis->roleState, ERoleState::行走);
    EXPECT_TRUE(Heard("CV_TIMER_STOP"));
    // Sixty steps are about a second, twice the walk's half second, so the walk is surely over.
    engine->Step(60);
    EXPECT_EQ(maelis->speedHorizontal, 0);
    EXPECT_EQ(maelis->roleState, ERoleState::行走) << "it stands in its walking motion";
    // Speed 2 for 0.5 s covers one unit; 0.99 leaves room for rounding over the steps.
    EXPECT_GT(maelis->GetTransform().Position().x, 0.99f);
}

TEST_F(RoleCharacterTest, LeavingASeatedOrSquattingMotionStandsTheRoleBackOnTheLine) {
    struct Case {
        int32_t from, to;
        bool reset;
    };
    // The pairs probe the edges of the ranges. Leaving 451 or 500 resets the position while
    // leaving 450 or 501 does not, and the same holds for 531 and 600 against 530 and 601. Going
    // from 301 to 201 or 400 is no reset, because the role stays in a seated motion.
    const Case cases[] = {
        {301, 161, true},  {301, 201, false}, {301, 400, false}, {201, 1, true},    {451, 161, true},
        {500, 501, true},  {531, 1, true},    {600, 101, true},  {401, 161, false}, {501, 161, false},
        {161, 301, false}, {450, 1, false},   {530, 1, false},   {601, 1, false},
    };
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(maelis->CheckResetPos(c.from, c.to), c.reset) << c.from << " -> " << c.to;

    // The flag works once: the next call answers false and clears it, so the same pair that was
    // refused is accepted again right after.
    maelis->forbiddenResetPos = true;
    EXPECT_FALSE(maelis->CheckResetPos(301, 161)) << "suppressed once";
    EXPECT_FALSE(maelis->forbiddenResetPos);
    EXPECT_TRUE(maelis->CheckResetPos(301, 161));
}

TEST_F(RoleCharacterTest, OnlyARoleAllowedToStopEndsItsWalkEarly) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        auto* maelis = Create<RoleCharacter>(2);
        ASSERT_NE(maelis, nullptr);
        maelis->allowStopWhenWalk = allowed;
        auto walk = Op(ECharacterOperation::走路, 2);
        walk->moveSpeed = 1;
        walk->RunTime = 1;
        maelis->StartMoving(*walk);
        // Ten steps are about a sixth of the one-second walk, so the stop request arrives well
        // before the walk would end by itself.
        engine->Step(10);
        maelis->StopMoving();
        engine->Step(2);
        // A role that may not stop keeps its walking speed of 1 despite the request.
        EXPECT_EQ(maelis->speedHorizontal, allowed ? 0 : 1);
        // Brings the total to 72 steps, past the full second, so the walk that ignored the request
        // has ended as well.
        engine->Step(60);
        EXPECT_EQ(maelis->speedHorizontal, 0) << "every walk ends after its time";
        // Removed at once so that the second pass creates role 2 afresh, without the first one's
        // walk or settings.
        engine->GetWorld().DestroyImmediate(maelis->GetSceneObject());
    }
}

TEST_F(RoleCharacterTest, ThePlayerReachesOutOnlyUnderControlAndInFront) {
    auto* player = Create<ControllableRole>(1);
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->clickBoxCollider && player->triggerBoxCollider);
    EXPECT_EQ(player->clickBoxCollider->GetSceneObject().Tag(), "DetectRangeClick");
    EXPECT_EQ(player->triggerBoxCollider->GetSceneObject().Tag(), "DetectRangeTrigger");
    EXPECT_FALSE(player->clickBoxCollider->GetSceneObject().ActiveSelf());

    // Taking control does two things: it makes this role the map's current player and switches on
    // both detection colliders, which stay off until then.
    player->SetControl(true);
    EXPECT_EQ(maps->nowPlayer.Get(), player);
    EXPECT_TRUE(player->clickBoxCollider->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(player->triggerBoxCollider->GetSceneObject().ActiveSelf());
    player->ChangeDirection(-1);
    // Facing -1 puts both boxes at positive x, the same side on which the camera frames the space
    // in front. The click box is centred twice as far out as the trigger box.
    EXPECT_EQ(player->clickBoxCollider->Center().x, 2);
    EXPECT_EQ(player->triggerBoxCollider->Center().x, 1);
    player->SetControl(false);
    EXPECT_FALSE(player->clickBoxCollider->GetSceneObject().ActiveSelf());
}

TEST_F(RoleCharacterTest, TheSilhouetteShowsThePostureOfTheDefaultIdle) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    // This child holds the silhouettes, with a child named after each idle posture it has a
    // picture for.
    Engine::Transform* paper = maelis->GetTransform().Find("剪纸背影");
    ASSERT_NE(paper, nullptr);
    EXPECT_FALSE(paper->GetSceneObject().ActiveSelf()) << "hidden at creation";
    // The result tells whether a silhouette is now showing, so it is false both when focus is
    // taken away and when there is no picture to show.
    EXPECT_TRUE(maelis->SetFocus(true));
    EXPECT_TRUE(paper->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(paper->Find("站姿45闲置")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(maelis->SetFocus(false));
    EXPECT_FALSE(paper->GetSceneObject().ActiveSelf());
    maelis->SetDefaultIdle(EIdleType::站姿180闲置);
    EXPECT_FALSE(maelis->SetFocus(true)) << "no sprite for that posture";

    // A passer-by has no silhouette to show, so focusing it answers false.
    auto* passerby = Create<RoleCharacter>(1006);
    ASSERT_NE(passerby, nullptr);
    EXPECT_FALSE(passerby->SetFocus(true));
}

TEST_F(RoleCharacterTest, ACardIsAnInteractiveEventOfItsMap) {
    // The map is chosen before the card is created, because the trigger on the card records the
    // map it belongs to.
    MapMgr::nowMapId = EGameMap::家;
    auto* card = Create<CardCharacter>(3951);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetCardId(), 1);
    const auto* trigger = card->GetSceneObject().GetComponent<SceneTriggerEvent>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->mapId, EGameMap::家);
    EXPECT_EQ(trigger->characterId, 3951);
}

// Its AI accepts the task as it leaves the stop.
TEST_F(RoleCharacterTest, TheBusCarriesTheTaskItWasCreatedWith) {
    auto op = Op(ECharacterOperation::创建角色, 1501);
    // The task is set on the operation before Create, which hands it on to the bus as nextTID.
    op->taskId = 200004;
    op->allowInteractive = false;
    // The cast gives null for anything that is not a Bus, and the next line then ends the test
    // before the pointer is used.
    auto* bus = dynamic_cast<Bus*>(op->Create());
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->nextTID, 200004);
    EXPECT_FLOAT_EQ(bus->characterScale, 2);
}

// The sweat drop pops in at once, lower than the others, in front of the role; 2 s later it goes.
TEST_F(RoleCharacterTest, AnEmoteShowsItsPictureOverTheHeadAndGoesTwoSecondsLater) {
    auto* maelis = Create<RoleCharacter>(2);
    ASSERT_NE(maelis, nullptr);
    maelis->ShowExpress(ECharacterExpress::流汗);
    // The component is created when the first emote is shown, so creating and showing are each
    // logged once here.
    EXPECT_EQ(Count("Maelis创建小表情组件"), 1);
    EXPECT_EQ(Count("Maelis显示小表情-流汗"), 1);
    ASSERT_TRUE(maelis->express && maelis->animatorExpress);
    Engine::Transform& emote = maelis->express->GetTransform();
    EXPECT_EQ(emote.Parent(), maelis->modelHead.Get());
    EXPECT_EQ(maelis->express->Name(), "小表情");
    EXPECT_EQ(maelis->animatorExpress->GetInteger("EExpress"), 21);
    EXPECT_FLOAT_EQ(emote.LocalScale().x, 0.075f);
    EXPECT_FLOAT_EQ(emote.LocalPosition().y, -0.5f);
    // The list must not be empty, or the loop over the pictures would pass without checking one.
    const auto pictures = maelis->express->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    ASSERT_FALSE(pictures.empty());
    for (const Engine::SpriteRenderer* picture : pictures) {
        EXPECT_TRUE(picture->sprite) << "the emote has a picture";
        EXPECT_EQ(picture->sortingLayerName, maelis->sortingLayer);
        // One above the role's root order plus its offset, on the same layer, which draws the
        // emote in front.
        EXPECT_EQ(picture->sortingOrder, maelis->rootSortingOrder + maelis->sortOrderOffset + 1);
    }
    // Two seconds are about 120 steps. After 118 the emote is still at full size, and the 5 that
    // follow carry it past the end.
    engine->Step(118);
    EXPECT_FLOAT_EQ(emote.LocalScale().x, 0.075f);
    engine->Step(5);
    // It goes by shrinking to scale 0; its object is still there, which is why the reference can
    // be read.
    EXPECT_FLOAT_EQ(emote.LocalScale().x, 0);
    EXPECT_EQ(Count("Maelis关闭小表情"), 1);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A role of a package without the emote's template: the emote is looked for once and reported once.
TEST(RoleEmoteWithoutTemplateTest, TheMissingTemplateIsReportedOnceAndNothingShows) {
    // Outlives the engine, which still logs as it shuts down.
    std::vector<Engine::LogEntry> log;
    EngineTest::GameEngine engine;
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { log.push_back(e); });
    // The role is put together by hand with the Model and Head children it needs to find its
    // modelHead; an emote hangs on that head.
    Engine::SceneObject& object = engine->GetWorld().CreateObject("Maelis");
    Engine::SceneObject& model = engine->GetWorld().CreateObject("Model", &object.GetTransform());
    engine->GetWorld().CreateObject("Head", &model.GetTransform());
    auto& role = object.AddComponent<RoleCharacter>();
    engine->Step();
    ASSERT_TRUE(role.modelHead);
    role.ShowExpress(ECharacterExpress::疑惑);
    // The second request is the point of the test: it must neither find the emote nor add another
    // warning.
    role.ShowExpress(ECharacterExpress::疑惑);
    EXPECT_FALSE(role.express);
    // Counts only warnings that name the template, so other messages logged during start-up do not
    // affect the result.
    const auto missing = std::count_if(log.begin(), log.end(), [](const Engine::LogEntry& e) {
        return e.type == Engine::LogType::Warning && e.text.find("puppet2d.template") != std::string::npos;
    });
    EXPECT_EQ(missing, 1);
}

}  // namespace
}  // namespace CharacterTest
