// Keyed paths as files and the legacy animation component that plays them onto its object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using Engine::AnimationClip;
using Engine::Vector3;

struct BadPath {
    const char* name;
    const char* text;
    const char* why;
};

// Each case goes through a real file and the asset loader, so parsing, checking and logging are
// tested together.
class AnimationClipFileTest : public ::testing::TestWithParam<BadPath> {};

// A path nobody could follow is refused whole, with the reason in the log.
TEST_P(AnimationClipFileTest, AnUnusablePathIsRefusedWithItsReasonLogged) {
    // Declared before the engine, so it is destroyed after it and the asset folder exists for the
    // engine's whole life.
    Engine::TempFolder data;
    std::filesystem::create_directories(data.Path() / "assets" / "Camera");
    std::ofstream(data.Path() / "assets" / "Camera" / "bad.anim") << GetParam().text;
    Engine::RuntimeOptions options = EngineTest::Quiet();
    options.paths.applicationData = data.Path().string();
    Engine::HeadlessEngine engine(1.0f / 60, options);
    std::vector<std::string> errors;
    // Entries of every type are collected, so the comparison with a one-element list below also
    // fails if the load logs anything more.
    engine.GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { errors.push_back(e.text); });

    EXPECT_EQ(engine.GetRuntime().GetAssets().Load<AnimationClip>("Camera/bad.anim"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{std::string("Asset Camera/bad.anim could not be read: ") +
                                               GetParam().why});
}

// BeyondFloat is a valid JSON number, but 1e39 lies past the largest float, about 3.4e38, so it is
// refused by value, while TextNumber is refused by type.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationClipFileTest,
    ::testing::Values(BadPath{"NoKeys", R"({"keys": []})", "the path has no keys"},
                      BadPath{"NoKeyList", R"({"loop": true})", "no keys"},
                      BadPath{"BeyondFloat", R"({"keys": [{"time": 0, "position": [0, 1e39, 0]}]})",
                              "a key is not a number"},
                      BadPath{"TextNumber", R"({"keys": [{"time": 0, "rotation": [0, "NaN", 0]}]})",
                              "a key's rotation is not three numbers"},
                      BadPath{"TwoNumbers", R"({"keys": [{"time": 0, "position": [0, 1]}]})",
                              "a key's position is not three numbers"},
                      BadPath{"Backwards", R"({"keys": [{"time": 1}, {"time": 0.5}]})",
                              "the key times do not ascend from 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationClipTest, AClipMadeInCodeRefusesANotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The times 0 and 1 ascend properly, so the NaN position is the only thing to refuse here; the
    // next line covers the empty key list.
    EXPECT_FALSE(AnimationClip::Make("p", {{0, {0, 0, 0}, {0, 0, 0}}, {1, {nan, 0, 0}, {0, 0, 0}}}, false));
    EXPECT_FALSE(AnimationClip::Make("p", {}, false));
}

class AnimationTest : public ::testing::Test {
protected:
    // A step is a quarter second and the clip lasts one second, so four steps play it from end to
    // end.
    AnimationTest() : engine(0.25f, EngineTest::Quiet()) {
        auto clip = AnimationClip::Make("Camera/walk.anim",
                                        {{0, {0, 0, 0}, {0, 0, 0}}, {1, {4, 0, 0}, {0, 90, 0}}}, false);
        walk = *clip;
    }
    Engine::HeadlessEngine engine;
    std::shared_ptr<AnimationClip> walk;
};

TEST_F(AnimationTest, APlayingClipMovesItsObjectAndStopsOnItsLastKey) {
    Engine::SceneObject& o = engine.GetWorld().CreateObject("o");
    auto& animation = o.AddComponent<Engine::Animation>();
    animation.AddClip(walk, "walk");
    EXPECT_FALSE(animation.Play("run"));
    ASSERT_TRUE(animation.Play("walk"));
    engine.Step();
    // At 0.25 of the way between the keys, x is 0.25 * 4 = 1 and the turn is 0.25 * 90 = 22.5
    // degrees.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 1, 1e-5);
    EXPECT_NEAR(o.GetTransform().LocalEulerAngles().y, 22.5, 1e-3);
    // Playing it again carries on.
    EXPECT_TRUE(animation.Play("walk"));
    // With the first step this makes a full second, so x reaches 4. Had the second Play restarted
    // the clip, it would stand at 0.75 with x at 3 and still be playing.
    engine.Step(3);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 4, 1e-5);
    EXPECT_FALSE(animation.IsPlaying());
    // A step after the end shows that the object keeps the last pose instead of returning to the
    // first key.
    engine.Step();
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 4, 1e-5);
    // Stopped, it starts over.
    EXPECT_TRUE(animation.Play("walk"));
    engine.Step();
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, 1, 1e-5);
    animation.Stop("walk");
    EXPECT_FALSE(animation.IsPlaying("walk"));
}

}  // namespace
