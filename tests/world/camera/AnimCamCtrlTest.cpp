// Camera paths: the animation camera's queue, playing clips by path on objects, and timed actions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/scene/Transform.h"
#include "world/camera/CamHubFixture.h"
#include "world/camera/CameraAnimationAction.h"
#include "world/camera/KSObjectAnimation.h"

namespace CamTest {
namespace {

using Engine::AnimationClip;
using Kestrel::AnimCamCtrl;
using Kestrel::KSObjectAnimation;

// Plays short two-key paths through the animation camera and through KSObjectAnimation, and checks
// the poses frame by frame. The fixture puts the clips on the camera rig; Play fills the queue and
// makes the animation camera current, and Frame moves clips and hub on together. A queued path
// starts on a hub tick, not when it is queued, so the tests tick once before they expect one to
// play. The last test stands apart and drives a timed action by setting its local time by hand.
std::shared_ptr<AnimationClip> Path(Vector3 from, Vector3 to, float seconds) {
    return *AnimationClip::Make("path", {{0, from, {}}, {seconds, to, {}}}, false);
}

class AnimCamCtrlTest : public CamHubFixture {
protected:
    AnimCamCtrlTest() {
        // The clips are on the rig already, so playing them by path loads nothing.
        auto& animation = Rig().AddComponent<Engine::Animation>();
        // The clip's name is the path's file name without folder and extension, so
        // "Camera/first.anim" finds "first". At 0.1 s it lasts six frames.
        animation.AddClip(Path({0, 0, 0}, {1, 0, 0}, 0.1f), "first");
        animation.AddClip(Path({5, 0, 0}, {5, 0, 1}, 0.1f), "second");
    }
    // The state behind KSObjectAnimation's static calls outlives a fixture, so it is dropped here
    // before the next test.
    ~AnimCamCtrlTest() override { KSObjectAnimation::Destroy(); }

    Engine::SceneObject& Rig() { return *hub->GetCamera()->CameraMain(); }
    AnimCamCtrl& Anim() { return *hub->GetAnimCamCtrl(); }
    void Play(std::vector<std::string> paths, bool reset = false) {
        // Queue first, then switch without the switch's own reset: resetting the animation camera
        // there would empty the queue just filled. The reset passed here concerns the paths queued
        // earlier.
        Anim().PlayCamAnimation(&paths, nullptr, reset, false, false);
        hub->SetCurCamCtrl(CtrlType::ANIM, false);
    }
    // One frame: the clips advance, then the hub ticks.
    void Frame() {
        // The order matters to the expected poses: the tick must see the clip as this step left
        // it. Ticking first, the camera would lag a frame and show 0.333 instead of 0.5 after
        // three frames.
        engine->Step();
        hub->update(1.0f / 60);
    }
    std::string Current() const {
        const Kestrel::CamAnimPlay* c = hub->GetAnimCamCtrl()->Current();
        return c ? c->AnimPathName : "";
    }
};

TEST_F(AnimCamCtrlTest, AQueueOfTwoPathsPlaysThemInTurnThenHandsOverToTheGameCamera) {
    Play({"Camera/first.anim", "Camera/second.anim"});
    hub->update(1.0f / 60);
    EXPECT_EQ(Current(), "Camera/first.anim");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_NEAR(Anim().Pos.x, 0.5f, 1e-4);
    // The tick that sees the first one stopped starts the second; the pose holds during it.
    Vector3 held;
    // The pose is saved before each frame, so when the loop ends it is the last one taken from the
    // first path, which the switching tick must leave unchanged.
    while (Current() == "Camera/first.anim") {
        held = Anim().Pos;
        Frame();
    }
    EXPECT_EQ(Current(), "Camera/second.anim");
    EXPECT_GT(held.x, 0.5f);
    EXPECT_NEAR((Anim().Pos - held).Magnitude(), 0, 1e-6);
    Frame();
    // The second path keeps x at 5 and only z grows, so a single frame tells it apart from the
    // first.
    EXPECT_NEAR(Anim().Pos.x, 5, 1e-4);
    EXPECT_GT(Anim().Pos.z, 0);

    while (Current() == "Camera/second.anim") Frame();
    ASSERT_NE(hub->GetCurCameraCtrl(), nullptr);
    EXPECT_EQ(hub->GetCurCameraCtrl()->CtrlType(), CtrlType::GAME);
}

TEST_F(AnimCamCtrlTest, PlayingWithResetStopsThePathThatPlaysAndKeepsOnlyTheNewList) {
    Play({"Camera/first.anim", "Camera/first.anim"});
    hub->update(1.0f / 60);
    ASSERT_TRUE(KSObjectAnimation::IsAnimationPlay(&Rig(), "Camera/first.anim"));
    Play({"Camera/second.anim"}, true);
    // Asked without a path, the check covers whatever plays on the rig. The new path has not begun
    // either, as no tick has followed.
    EXPECT_FALSE(KSObjectAnimation::IsAnimationPlay(&Rig(), {}));
    EXPECT_EQ(Current(), "");
    // The second entry of the old list, still waiting, is gone as well; otherwise two would be
    // queued.
    EXPECT_EQ(Anim().Queued(), 1u);
}

// A path that cannot be had (missing, no keys, not numbers) plays nothing: the camera stays put and the
// game camera takes over.
TEST_F(AnimCamCtrlTest, APathThatCannotBeLoadedLeavesTheCameraWhereItIs) {
    // Without a target the game camera has nothing to follow, so the rig can still be expected at
    // its place after the handover.
    hub->setCamTarget(nullptr);
    Rig().GetTransform().SetPosition({3, 4, 5});
    Play({"Camera/missing.anim"});
    hub->update(1.0f / 60);
    EXPECT_FALSE(Anim().CheckEndCamAni());
    Frame();
    EXPECT_EQ(hub->GetCurCameraCtrl()->CtrlType(), CtrlType::GAME);
    EXPECT_NEAR((Rig().GetTransform().Position() - Vector3{3, 4, 5}).Magnitude(), 0, 1e-5);
    EXPECT_TRUE(KSObjectAnimation::PlayList().empty());
}

TEST_F(AnimCamCtrlTest, PlayingByPathContinuesOrRestartsWithoutLoading) {
    ASSERT_TRUE(KSObjectAnimation::PlayAnimByPathName("Camera/first.anim", &Rig(), false));
    for (int i = 0; i < 3; ++i) engine->Step();
    const float halfway = Rig().GetTransform().Position().x;
    EXPECT_NEAR(halfway, 0.5f, 1e-4);
    // Passing false lets the running clip go on, from 0.5 to about 0.667 after one more step; true
    // starts it over, and one step brings it only to about 0.167.
    ASSERT_TRUE(KSObjectAnimation::PlayAnimByPathName("Camera/first.anim", &Rig(), false));
    engine->Step();
    EXPECT_GT(Rig().GetTransform().Position().x, halfway);
    ASSERT_TRUE(KSObjectAnimation::PlayAnimByPathName("Camera/first.anim", &Rig(), true));
    engine->Step();
    EXPECT_LT(Rig().GetTransform().Position().x, halfway);
    EXPECT_TRUE(KSObjectAnimation::IsAnimationPlay(&Rig(), {}));
    EXPECT_FALSE(KSObjectAnimation::IsAnimationPlay(&Rig(), "Camera/second.anim"));
    EXPECT_TRUE(KSObjectAnimation::PlayList().empty());

    Engine::SceneObject& bare = engine->GetWorld().CreateObject("bare");
    // Stopping and asking must not add an Animation component to an object that has none.
    EXPECT_FALSE(KSObjectAnimation::StopAnimByPathName("Camera/first.anim", &bare));
    EXPECT_EQ(bare.GetComponent<Engine::Animation>(), nullptr);
    EXPECT_FALSE(KSObjectAnimation::IsAnimationPlay(&bare, {}));
}

TEST_F(AnimCamCtrlTest, APathRelativeToAnObjectIsCarriedToItAndTurnedWithItsHeading) {
    Kestrel::KSObject hero;
    hero.ObjTransform()->SetPosition({10, 0, 0});
    hero.ObjTransform()->SetEulerAngles({0, 90, 0});
    auto& anchor = hub->GetCamera()->GetEntityRelativeObj()->AddComponent<Engine::Animation>();
    // Both keys are the same, so the expected pose does not depend on how far the clip has run.
    anchor.AddClip(Path({0, 0, -2}, {0, 0, -2}, 1), "orbit");
    const std::vector<std::string> paths{"Camera/orbit.anim"};
    Anim().PlayCamAnimation(&paths, &hero, false, false, false);
    hub->SetCurCamCtrl(CtrlType::ANIM, false);
    hub->update(1.0f / 60);
    Frame();
    // Two behind the origin, turned a quarter to the right: two to the left of the hero.
    EXPECT_NEAR((Anim().Pos - Vector3{8, 0, 0}).Magnitude(), 0, 1e-4);
    // A quarter turn to the right takes forward from +z to +x, so the camera at x = 8 looks
    // towards the hero at 10.
    EXPECT_NEAR((Anim().Dir() - Vector3{1, 0, 0}).Magnitude(), 0, 1e-4);
}

TEST(ActionBaseTest, AnActionTriggersOnceWhenItsTimeComes) {
    struct Counted final : Kestrel::ActionBase {
        bool BeginAction() override { return ++begun > 0; }
        int begun = 0;
    } action;
    action.PlayTriggerTime = 2;
    action.SetLocalTime(1.5f);
    action.CheckTrigger();
    EXPECT_EQ(action.begun, 0);
    action.SetLocalTime(2);
    // Reaching the trigger time exactly is enough, and the second check at the same time must not
    // begin the action again.
    action.CheckTrigger();
    action.CheckTrigger();
    EXPECT_EQ(action.begun, 1);
    EXPECT_TRUE(action.Triggered());
}

}  // namespace
}  // namespace CamTest
