// The topic progress animation: one pass lasts the duration it is given, read from the skeleton its
// animator drives on the stepped clock.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonFixture.h"
#include "support/ConsoleCapture.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"
#include "world/props/TopicProgress.h"

namespace PropsTest {
namespace {

using nlohmann::json;

constexpr float kFrame = 0.1f;

class TopicProgressTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder exists and the runtime can be
    // asked for its assets.
    TopicProgressTest() {
        std::ofstream(art.Path() / "rig.png", std::ios::binary) << EngineTest::PngHeader(64, 64);
        std::ofstream(art.Path() / "rig.skel") << SkeletonTest::Rig().dump();
        Engine::Runtime::Get().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(art.Path()));
    }

    // Declared before the engine and so destroyed after it: the folder outlasts the runtime that
    // reads from it.
    Engine::TempFolder art;
    EngineTest::GameEngine engine{kFrame};
};

TEST_F(TopicProgressTest, ThePassLastsTheDurationGiven) {
    // The rate is one over the duration, as the swing counts for one second: spread over 2 s it
    // runs at 0.5, squeezed into 0.5 s at 2. A duration of zero or less leaves the normal rate of
    // 1.
    const struct {
        float duration;
        float rate;  // animation seconds per second
    } cases[] = {{2, 0.5f}, {0.5f, 2}, {0, 1}, {-1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        const json tree = {
            {"name", "progress"},
            {"components",
             {{{"class", "Animator"},
               {"fields", {{"states", {{{"parameter", "state"}, {"value", 1}, {"animation", "swing"}, {"loop", true}}}}}}}}},
            {"children",
             {{{"name", "art"},
               {"components", {{{"class", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", {{"asset", "rig.skel"}}}}}}}}}}}};
        Engine::SceneObject* progress = Engine::Runtime::Get().GetTemplates().Instantiate(tree, nullptr, "test");
        ASSERT_NE(progress, nullptr);
        // Matches the value in the template's only state, so swing is the animation being timed.
        progress->GetComponent<Engine::Animator>()->SetInteger("state", 1);
        progress->AddComponent<Zeph::TopicProgress>().Into(c.duration);
        auto* skeleton = progress->GetTransform().Find("art")->GetSceneObject().GetComponent<Engine::SkeletonAnimation>();
        ASSERT_TRUE(skeleton && skeleton->State() && skeleton->State()->GetCurrent(0));
        // Measured as a difference, so any time the track already has does not matter.
        const float start = skeleton->State()->GetCurrent(0)->trackTime;
        engine->Step(4, kFrame);
        // Four steps of 0.1 s are 0.4 s of clock, so the track moves by 0.2 for a duration of 2,
        // by 0.8 for 0.5, and by 0.4 for the last two cases.
        EXPECT_NEAR(skeleton->State()->GetCurrent(0)->trackTime - start, c.rate * 4 * kFrame, 1e-4f);
        engine->GetWorld().DestroyImmediate(*progress);
    }
}

}  // namespace
}  // namespace PropsTest
