// Scene triggers: the player's contacts and the pointer on a thing become player events and icons.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "story/maps/InteractiveEntrance.h"
#include "story/maps/InteractiveRoleObject.h"
#include "story/movies/EventMgr.h"
#include "story/interact/InteractFixture.h"

namespace StoryTest {
namespace {

using SceneTriggerTest = InteractFixture;

// Two things are used in turn: the shelf has only a contact task, the desk only a click task, so
// each range is seen both with and without a task that it serves.
TEST_F(SceneTriggerTest, TheClickRangeShowsAnIconOnlyForARunnableTaskAndTheTriggerRangeRaisesContact) {
    SceneTriggerEvent& shelf = Thing(3202);
    Waiting(200401, 3202, EPlayerEvent::碰撞开始);
    WalkIn(clickRange);
    EXPECT_EQ(shelf.IconEvent(), nullptr) << "no task waits on the click";
    EXPECT_FALSE(Achieved(200401)) << "the click range raises no contact";
    WalkIn(triggerRange);
    EXPECT_TRUE(Achieved(200401));

    SceneTriggerEvent& desk = Thing(3854, 30);
    Waiting(200402, 3854);
    // Switched off before the detector moves on, so that only the click range reaches the desk.
    WalkOut(triggerRange);
    WalkIn(clickRange, 30);
    RoleObjectEvent* icon = dynamic_cast<RoleObjectEvent*>(desk.IconEvent());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSceneObject().Name(), "InteractiveObjNormal");
    EXPECT_EQ(&icon->GetTransform().Parent()->GetSceneObject(), &desk.GetSceneObject());
    EXPECT_EQ(PlayerEventListener::GetCurrentEvent(), icon) << "the first icon takes the focus";
    EXPECT_TRUE(icon->isExecutable);
    EXPECT_TRUE(PlayerEventListener::CheckEventValid(*icon));
    WalkOut(clickRange);
    // The icon must be the very same object, not a new one made in its place.
    EXPECT_EQ(desk.IconEvent(), icon) << "leaving the click range keeps the icon";
}

// Checks two separate blocks: first a running movie stops both the icon and the contact, then an
// icon marked as executing on one thing keeps another thing from showing its own.
TEST_F(SceneTriggerTest, ContactStartsNothingWhileAMovieRunsOrAnIconIsUnderWay) {
    SceneTriggerEvent& shelf = Thing(3202);
    Waiting(200403, 3202);
    Waiting(200404, 3202, EPlayerEvent::碰撞开始);
    HoldMovie();
    WalkIn(clickRange);
    WalkIn(triggerRange);
    EXPECT_EQ(shelf.IconEvent(), nullptr);
    EXPECT_FALSE(Achieved(200404));

    SceneTriggerEvent& lamp = Thing(3213, 40);
    // Emptying the list ends the held movie long before its minute is over; the step lets the
    // running flag follow.
    GameFacade::GetEventMgr()->runningList.clear();
    engine->Step();
    ASSERT_FALSE(ZephConfig::IsMovieRunning);
    Waiting(200405, 3213);
    // Both ranges go off before the move, so the lamp is reached by the click range alone.
    WalkOut(clickRange);
    WalkOut(triggerRange);
    WalkIn(clickRange, 40);
    ASSERT_NE(lamp.IconEvent(), nullptr);
    // Set by hand in place of a real interaction, so that the busy state lasts exactly as long as
    // the test needs it.
    lamp.IconEvent()->isExecuting = true;
    WalkOut(clickRange);
    WalkIn(clickRange, 0);
    EXPECT_EQ(shelf.IconEvent(), nullptr) << "the player is busy with the lamp";
    lamp.IconEvent()->isExecuting = false;
}

TEST_F(SceneTriggerTest, AnNpcAndTheTriggerRangeOnlyObjectsAnswerContactFromTheTriggerRangeAlone) {
    for (const int32_t entity : {1201, 3005, 3302, 3851}) {
        SCOPED_TRACE(entity);
        PlayerEventListener::Clear();
        // The entity number serves as the position too, which keeps the things far apart: the
        // closest two, 3005 and 3302, are 297 units from each other, while the widest range is 1.
        Thing(entity, static_cast<float>(entity));
        const int32_t tid = 200000 + entity;
        Waiting(tid, entity, EPlayerEvent::碰撞开始);
        WalkIn(body, static_cast<float>(entity));
        WalkIn(clickRange, static_cast<float>(entity));
        EXPECT_FALSE(Achieved(tid)) << "neither the body nor the click range";
        WalkIn(triggerRange, static_cast<float>(entity));
        // Both sides are true for 3005 when its task is not achieved, and both are false for the
        // others when theirs is; a border door that answered directly would fail here, as would an
        // NPC that did not answer.
        EXPECT_EQ(entity == 3005, !Achieved(tid)) << "a border door answers contact through its icon only";
        // All colliders share the detector, so one left on would travel to the next thing with the
        // body and raise the contact too early.
        for (Engine::SceneObject* range : {body, clickRange, triggerRange}) range->SetActive(false);
    }
    Thing(3202, -30);
    Waiting(200406, 3202, EPlayerEvent::碰撞开始);
    WalkIn(body, -30);
    EXPECT_TRUE(Achieved(200406)) << "other things answer any collider that is not the click range";
}

// The same thing is left three times, by the click range, the trigger range and the body, and only
// the last may achieve the task.
TEST_F(SceneTriggerTest, OnlyACollidersOtherThanThePlayersRangesRaiseContactEnd) {
    Thing(3202);
    Waiting(200407, 3202, EPlayerEvent::碰撞离开);
    WalkIn(clickRange);
    WalkIn(triggerRange);
    WalkOut(clickRange);
    WalkOut(triggerRange);
    EXPECT_FALSE(Achieved(200407));
    WalkIn(body);
    WalkOut(body);
    EXPECT_TRUE(Achieved(200407));
}

TEST_F(SceneTriggerTest, ThePlayersOwnRangesAreNoContactWithThePlayersOwnTrigger) {
    // The player is an interactive role too: a trigger of its own beside its detection ranges.
    constexpr int32_t kPlayer = 1;
    // The box sits on the detector itself, the parent of the ranges, so they overlap it wherever
    // it goes.
    detector->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto& own = detector->AddComponent<SceneTriggerEvent>();
    own.LoadEvent(EGameMap::书店, kPlayer);
    Waiting(200408, kPlayer, EPlayerEvent::碰撞开始);
    Waiting(200409, kPlayer, EPlayerEvent::碰撞离开);
    Waiting(200410, kPlayer);
    // The colliders are switched on one after another and stay on, then leave in the same order,
    // so entering and leaving are both tried for each of them.
    for (Engine::SceneObject* range : {clickRange, triggerRange, body}) WalkIn(range);
    for (Engine::SceneObject* range : {clickRange, triggerRange, body}) WalkOut(range);
    EXPECT_EQ(own.IconEvent(), nullptr);
    for (const int32_t tid : {200408, 200409, 200410}) EXPECT_FALSE(Achieved(tid)) << tid;

    Thing(3202);
    Waiting(200411, 3202, EPlayerEvent::碰撞开始);
    WalkIn(triggerRange);
    EXPECT_TRUE(Achieved(200411)) << "the ranges still touch everything else";
}

// The cases cover a door with both tasks, with the click task only and with the contact task only;
// x is the middle of the arrow's sway and mirrored tells whether the arrow is flipped.
TEST_F(SceneTriggerTest, ABorderDoorGetsOneDoorIconForItsContactOrItsClickTask) {
    const struct {
        int32_t door;
        EGameMap map;
        float x;
        bool mirrored;
        bool contactTask, clickTask;
    } cases[] = {{3214, EGameMap::家, -1, false, true, true},
                 {3402, EGameMap::纯黑家, -2, true, false, true},
                 {3000, EGameMap::书店, 1, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        PlayerEventListener::Clear();
        PlayerEventListener::ClearEvent();
        // The current map has to match the map of the door and its tasks before the player comes
        // near.
        MapMgr::nowMapId = c.map;
        const float at = static_cast<float>(c.door);
        SceneTriggerEvent& door = Thing(c.door, at, c.map);
        if (c.contactTask) Waiting(300000 + c.door, c.door, EPlayerEvent::碰撞开始, c.map);
        if (c.clickTask) Waiting(310000 + c.door, c.door, EPlayerEvent::鼠标点击, c.map);
        WalkIn(triggerRange, at);
        auto* icon = dynamic_cast<EntranceEvent*>(door.IconEvent());
        ASSERT_NE(icon, nullptr);
        // Contact goes first when both tasks wait: door 3214 has 303214 for contact and 313214 for
        // the click, and its one icon carries the contact event.
        EXPECT_EQ(icon->pe->playerEvent, c.contactTask ? EPlayerEvent::碰撞开始 : EPlayerEvent::鼠标点击);
        EXPECT_EQ(PlayerEventListener::allEvent.size(), 1u) << "one icon per door";
        EXPECT_FALSE(Achieved(300000 + c.door)) << "the door's contact runs through its icon";
        const Engine::SpriteRenderer* arrow = icon->icon.Get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->flipX, c.mirrored);
        const auto* sway = arrow->GetSceneObject().GetComponent<Engine::TweenPosition>();
        ASSERT_NE(sway, nullptr);
        // The arrow sways a quarter unit to either side: for x = -1 it runs from -1.25 to -0.75.
        EXPECT_FLOAT_EQ(sway->from.x, c.x - 0.25f);
        EXPECT_FLOAT_EQ(sway->to.x, c.x + 0.25f);
        EXPECT_TRUE(sway->Enabled()) << "a focused door icon sways";
        EXPECT_EQ(icon->bg->sprite, icon->bgArr[1]) << "focused";
        // Switched off so that the next door is met by a fresh contact.
        triggerRange->SetActive(false);
    }
}

TEST_F(SceneTriggerTest, ClicksOnAThingAreTakenAtMostOncePerSecondOfGameTime) {
    SceneTriggerEvent& shelf = Thing(3202);
    Waiting(200408, 3202);
    engine->Step(60);  // past the first second of the game
    Pointer().MoveMouse(kOverMiddle);
    // No range is walked in here; the pointer alone brings up the icon.
    engine->Step();
    ASSERT_NE(shelf.IconEvent(), nullptr) << "the pointer coming over it shows and focuses its icon";
    EXPECT_EQ(PlayerEventListener::GetCurrentEvent(), shelf.IconEvent());

    // A click during the pause does nothing to the icon, but its time still counts for the limit,
    // which is why the next click is refused as well.
    TimerService::Instance().GamePause(true);
    ClickMiddle();
    EXPECT_FALSE(shelf.IconEvent()->isExecuting) << "paused: refused, and the second starts anew";
    TimerService::Instance().GamePause(false);
    ClickMiddle();
    EXPECT_FALSE(shelf.IconEvent()->isExecuting) << "not yet a second since the refused click";
    // Sixty steps make up the full second, so the third click is far enough from both refused
    // ones.
    engine->Step(60);
    ClickMiddle();
    EXPECT_TRUE(shelf.IconEvent()->isExecuting);
}

}  // namespace
}  // namespace StoryTest
