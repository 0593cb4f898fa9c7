// Playing animations on a pose: linear and stepped keys, attachment switches, skins with the default
// to fall back on, events once per loop, completions, mixing, and the time scales.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonFixture.h"

namespace {

using namespace SkeletonTest;

// The skeleton and the state are built from the same data, so data has to be declared first. Tests
// change bones, slots and mixes freely because each makes its own instance.
struct Played {
    std::shared_ptr<Engine::SkeletonData> data = Load();
    Engine::Skeleton skeleton{data};
    Engine::AnimationState state{data};

    // Advances and poses.
    void Step(float seconds) {
        // The order matters: Update moves the track time and fires events, Apply writes the local
        // pose for that time, and the world transforms are then derived from that pose. Tests that
        // look just at events call Update alone.
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    Engine::Bone& Arm() { return *skeleton.FindBone("arm"); }
    std::string Eyes() {
        const Engine::Slot* eyes = skeleton.FindSlot("eyes");
        // An emptied slot has a null attachment, so it gets a name of its own that the
        // expectations can compare.
        return eyes->attachment ? eyes->attachment->region : "(none)";
    }
};

TEST(AnimationStateTest, TheSetupPosePlacesChildrenThroughTheirParents) {
    Played p;
    const Engine::Bone& arm = p.Arm();
    EXPECT_FLOAT_EQ(arm.worldX, 0.5f);
    EXPECT_FLOAT_EQ(arm.worldY, 1);
    // The hip sits at (0, 1) and the arm half a unit along its x axis. A quarter turn swings that
    // offset from (0.5, 0) to (0, 0.5), so the arm lands at (0, 1.5). The new rotation shows in
    // the world values after UpdateWorldTransform.
    p.skeleton.FindBone("hip")->rotation = 90;
    p.skeleton.UpdateWorldTransform();
    EXPECT_NEAR(arm.worldX, 0, 1e-5f) << "the hip's turn carries the arm round";
    EXPECT_NEAR(arm.worldY, 1.5f, 1e-5f);
    // The arm's picture is centred half a unit further along its bone.
    const Engine::Vector2 tip = arm.LocalToWorld(p.skeleton.FindSlot("arm")->attachment->corners[2]);
    // Corner 2 is at (1, 0.125) in the arm bone's space. Turned by 90 degrees that is (-0.125, 1),
    // and added to the bone's (0, 1.5) it gives (-0.125, 2.5).
    EXPECT_NEAR(tip.x, -0.125f, 1e-5f);
    EXPECT_NEAR(tip.y, 2.5f, 1e-5f);
}

TEST(AnimationStateTest, LinearKeysBlendAndSteppedKeysHold) {
    Played p;
    ASSERT_TRUE(p.state.SetAnimation(0, "swing", false));
    p.Step(0.25f);
    // The swing turns the arm from 0 to 90 degrees over one second, so a quarter second gives
    // 22.5.
    EXPECT_FLOAT_EQ(p.Arm().rotation, 22.5f);
    p.Step(5);
    EXPECT_FLOAT_EQ(p.Arm().rotation, 90) << "the last key holds after the end";

    Played stepped;
    stepped.state.defaultMix = 0;
    ASSERT_TRUE(stepped.state.SetAnimation(0, "raise", false));
    stepped.Step(0.75f);
    EXPECT_FLOAT_EQ(stepped.Arm().rotation, 0) << "a stepped key holds until the next";
    const Engine::Bone& hip = *stepped.skeleton.FindBone("hip");
    EXPECT_FLOAT_EQ(hip.x, 1.5f) << "translation adds to the setup position";
    EXPECT_FLOAT_EQ(hip.y, 1);
    EXPECT_FLOAT_EQ(hip.scaleX, 2.5f) << "scale multiplies the setup scale";
    EXPECT_FLOAT_EQ(hip.scaleY, 1.75f);
    // The total is now exactly 1, so this also checks that a key counts as reached when the time
    // lands on it.
    stepped.Step(0.25f);
    EXPECT_FLOAT_EQ(stepped.Arm().rotation, 90);
}

TEST(AnimationStateTest, AttachmentKeysSwitchAndEmptyTheSlot) {
    Played p;
    p.state.SetAnimation(0, "blink", true);
    // The steps add up to 0.25, 0.6, 0.85, 1.1 and 1.7 seconds. The fourth has wrapped into the
    // second loop, so the picture returns after the slot was emptied.
    const std::vector<std::pair<float, std::string>> expected = {
        {0.25f, "eyes"}, {0.35f, "eyes_shut"}, {0.25f, "(none)"}, {0.25f, "eyes"}, {0.6f, "eyes_shut"}};
    for (const auto& [step, eyes] : expected) {
        p.Step(step);
        EXPECT_EQ(p.Eyes(), eyes) << "at " << p.state.GetCurrent(0)->trackTime;
    }
}

TEST(AnimationStateTest, ASkinSwapsWhatItHasAndFallsBackToTheDefault) {
    Played p;
    EXPECT_EQ(p.Eyes(), "eyes");
    // The new skin shows at once, with no Apply in between.
    ASSERT_TRUE(p.skeleton.SetSkin("side"));
    EXPECT_EQ(p.Eyes(), "eyes_side") << "the current attachment looked up again";
    EXPECT_EQ(p.skeleton.FindSlot("arm")->attachment->region, "arm") << "what the skin lacks comes from the default";
    p.state.SetAnimation(0, "blink", true);
    p.Step(0.1f);
    EXPECT_EQ(p.Eyes(), "eyes_side") << "the setup attachment in the skin";
    p.Step(0.5f);
    EXPECT_EQ(p.Eyes(), "eyes_shut") << "a key the skin lacks from the default";
    // An unknown skin is refused and the one in use stays.
    EXPECT_FALSE(p.skeleton.SetSkin("winter"));
    EXPECT_EQ(p.skeleton.SkinName(), "side");
}

TEST(AnimationStateTest, EventsFireOncePerLoopAndCompletionsAtEveryLoopEnd) {
    // Steps that land on, before and past the key times, one of them over two loops at once.
    for (const float step : {0.1f, 0.25f, 0.5f, 0.3f, 2.0f}) {
        Played p;
        // The counters start at zero because map equality compares the keys too: an event not yet
        // fired must still be present to match a wanted count of 0.
        std::map<std::string, int> seen = {{"start", 0}, {"step", 0}, {"end", 0}, {"complete", 0}};
        p.state.AddEvent([&](Engine::TrackEntry&, const Engine::SkeletonEvent& e) { ++seen[e.name]; });
        p.state.AddComplete([&](Engine::TrackEntry&) { ++seen["complete"]; });
        const Engine::TrackEntry* walk = p.state.SetAnimation(0, "walk", true);
        // With steps of 2 the first update reaches 2 and must give three starts, two steps, two
        // ends and two completions. The third start counts because the time has already landed on
        // the beginning of the next loop.
        for (int i = 0; i * step < 4.1f; ++i) {
            p.state.Update(step);
            // Each event once for every time the track has reached it: 0, 0.5 and 1 in every loop.
            const float t = walk->trackTime;
            const int loops = static_cast<int>(std::floor(t));
            const int halves = static_cast<int>(std::floor(t + 0.5f));
            const std::map<std::string, int> want = {
                {"start", loops + 1}, {"step", halves}, {"end", loops}, {"complete", loops}};
            ASSERT_EQ(seen, want) << "step " << step << " at " << t;
        }
    }
}

TEST(AnimationStateTest, AnEventCarriesItsValuesAndANonLoopingAnimationCompletesOnce) {
    Played p;
    std::vector<Engine::SkeletonEvent> events;
    int completes = 0;
    p.state.AddEvent([&](Engine::TrackEntry&, const Engine::SkeletonEvent& e) { events.push_back(e); });
    p.state.AddComplete([&](Engine::TrackEntry&) { ++completes; });
    p.state.SetAnimation(0, "walk", false);
    // Three seconds pass on a one-second animation, so an event or completion repeated after the
    // end would show in the counts.
    for (int i = 0; i < 30; ++i) p.state.Update(0.1f);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].name, "step");
    EXPECT_EQ(events[1].intValue, 7);
    EXPECT_FLOAT_EQ(events[1].floatValue, 0.5f);
    EXPECT_EQ(events[1].stringValue, "left");
    EXPECT_EQ(events[2].name, "end");
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(p.state.GetCurrent(0)->IsComplete());
}

TEST(AnimationStateTest, AHandlerMayStartAnotherAnimationOnCompletion) {
    Played p;
    std::vector<std::string> completed;
    p.state.AddComplete([&](Engine::TrackEntry& t) {
        completed.push_back(t.AnimationName());
        // The handler replaces the current entry while Update is still running. The step reaches
        // 1.5, half a second past the walk's end, yet the list must hold just the walk: the new
        // swing may not complete within the same step.
        if (t.AnimationName() == "walk") p.state.SetAnimation(0, "swing", true);
    });
    p.state.SetAnimation(0, "walk", false);
    p.Step(1.5f);
    ASSERT_EQ(p.state.GetCurrent(0)->AnimationName(), "swing");
    EXPECT_EQ(completed, std::vector<std::string>{"walk"});
}

TEST(AnimationStateTest, AMixBlendsFromTheOldPoseThenEnds) {
    Played p;
    // Without a default mix the first animation stands at full strength, which gives the blend
    // below a known start.
    p.state.defaultMix = 0;
    p.state.SetAnimation(0, "raise", false);
    p.Step(1);  // the arm up at 90 and the hip moved right
    ASSERT_FLOAT_EQ(p.Arm().rotation, 90);
    p.state.SetMix("raise", "blink", 0.5f);
    ASSERT_TRUE(p.state.SetAnimation(0, "blink", true));
    EXPECT_FLOAT_EQ(p.state.GetCurrent(0)->mixDuration, 0.5f);
    // A quarter second is half of the 0.5 second mix: the arm goes from 90 to 45 and the hip's x
    // from 2 to 1. The next step brings the mix to 0.55, past its end.
    p.Step(0.25f);
    EXPECT_NEAR(p.Arm().rotation, 45, 1e-3f) << "half way back to the setup pose the new one keeps";
    EXPECT_NEAR(p.skeleton.FindBone("hip")->x, 1, 1e-3f);
    p.Step(0.3f);
    EXPECT_FLOAT_EQ(p.Arm().rotation, 0) << "the mix is over";
    EXPECT_FLOAT_EQ(p.skeleton.FindBone("hip")->x, 0);

    EXPECT_FLOAT_EQ(p.state.GetMix("blink", "swing"), 0) << "unset pairs take the default";
    // The default mix belongs to the state, not to the shared data, so the 0 set above does not
    // reach a second state.
    Engine::AnimationState fresh{p.data};
    EXPECT_FLOAT_EQ(fresh.defaultMix, 0.2f);
}

TEST(AnimationStateTest, AMissingAnimationChangesNothing) {
    Played p;
    Engine::TrackEntry* walk = p.state.SetAnimation(0, "walk", true);
    EXPECT_EQ(p.state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(p.state.GetCurrent(0), walk);
    // Valid tracks run from 0 to kMaxTracks - 1, and both neighbours of that range are refused
    // with null.
    EXPECT_EQ(p.state.SetAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(p.state.SetAnimation(Engine::AnimationState::kMaxTracks, "walk", true), nullptr);
}

TEST(AnimationStateTest, TheStateAndTheEntryTimeScalesMultiply) {
    Played p;
    Engine::TrackEntry* swing = p.state.SetAnimation(0, "swing", true);
    p.state.timeScale = 1.2f;
    swing->timeScale = 1.5f;
    p.Step(0.2f);
    // 0.2 seconds times 1.2 times 1.5 is 0.36, and at 90 degrees a second the arm stands at 32.4.
    EXPECT_NEAR(swing->trackTime, 0.36f, 1e-6f);
    EXPECT_NEAR(p.Arm().rotation, 32.4f, 1e-3f);
}

}  // namespace
