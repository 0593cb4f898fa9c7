// The hold-to-operate indicator of the sample package, taken from its pool under the UI root: the parts
// each type shows, the ring filled to a rate, its return to the pool, and a ring whose template names
// pictures the package lacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/bundles/ResourceMgr.h"
#include "data/resources/GoCacheService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Templates.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/animation/OperationProgress.h"

namespace WidgetTest {
namespace {

using namespace Zeph;

// Drives the hold indicator by its two calls, one to show or hide it for a type and one to set the
// rate, and reads the result from the path of the picture on its ring. Two tests take the
// indicator from the pool, and one of them checks that hiding puts it back. The third builds its
// own from an edited copy of the template, to see a ring with frames missing. A frame is stepped
// after the first showing, before the rate is set, because the ring takes hold of its widget on
// its first frame.
constexpr const char* kTemplate = "Templates/UI/UIOperationProgress.template";

class OperationProgressTest : public UITest::PanelFixture {
protected:
    // Throws instead of asserting, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns a reference.
    OperationProgress& Take() {
        Engine::SceneObject* go = GoCacheService::Instance().OperationProgress();
        if (!go || !go->GetComponent<OperationProgress>()) throw std::runtime_error("no indicator");
        return *go->GetComponent<OperationProgress>();
    }
    // A missing part counts as hidden, so a test that expects a part to be hidden first has to
    // assert that it exists.
    static bool Shown(Engine::Component* part) { return part && part->GetSceneObject().ActiveSelf(); }
    static std::string Frame(const TextureArrayAnimation& circle) {
        const Engine::UITexture* widget = circle.GetSceneObject().GetComponent<Engine::UITexture>();
        const auto& picture = widget ? widget->GetTexture() : nullptr;
        return picture ? picture->Path() : "-";
    }
    // Pads to two digits, as in circle_09.png and circle_14.png, which holds for frames 0 to 99.
    static std::string Circle(int frame) {
        const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
        return "Templates/UI/OperationProgress/circle_" + number + ".png";
    }
};

TEST_F(OperationProgressTest, HoldToCloseShowsOnlyTheRingFilledToTheRate) {
    OperationProgress& indicator = Take();
    indicator.DisplayOperationProgress(true, EOPType::长按关闭);
    engine->Step();
    ASSERT_TRUE(indicator.opCircle && indicator.opBar && indicator.opDescribe && indicator.bgTexture &&
                indicator.opTip);
    EXPECT_TRUE(Shown(indicator.opCircle.Get()));
    EXPECT_FALSE(Shown(indicator.opBar.Get()));
    EXPECT_FALSE(Shown(indicator.opDescribe.Get()));
    EXPECT_EQ(indicator.opCircle->textureArr.size(), 30u);
    EXPECT_EQ(Frame(*indicator.opCircle), Circle(0));

    // The rate is clamped to 0 to 1, multiplied by the last index, 29, and cut to a whole number:
    // 0.5 gives 14.5 and so 14, and 0.99 gives 28.71 and so 28, where rounding would give 29.
    for (const auto& [rate, frame] :
         std::vector<std::pair<float, int>>{{0.5f, 14}, {1, 29}, {0.99f, 28}, {3, 29}, {-1, 0}}) {
        indicator.RefreshOperationProgress(rate);
        EXPECT_EQ(Frame(*indicator.opCircle), Circle(frame)) << rate;
    }
    // The ring is stepped by hand only: frames pass and it stays where the rate put it.
    indicator.RefreshOperationProgress(0.5f);
    engine->Step(30);
    EXPECT_EQ(Frame(*indicator.opCircle), Circle(14));
}

TEST_F(OperationProgressTest, OtherTypesShowNoRingAndIgnoreTheRateAndHidingGivesItBackToThePool) {
    OperationProgress& indicator = Take();
    indicator.DisplayOperationProgress(true, EOPType::长按关闭);
    engine->Step();
    // Moves the ring off its first frame, so that finding frame 0 after the next showing proves a
    // reset.
    indicator.RefreshOperationProgress(0.5f);
    indicator.DisplayOperationProgress(true, EOPType::None);
    EXPECT_FALSE(Shown(indicator.opCircle.Get()));
    indicator.RefreshOperationProgress(1);
    indicator.DisplayOperationProgress(true, EOPType::长按关闭);
    EXPECT_EQ(Frame(*indicator.opCircle), Circle(0)) << "shown again, the ring starts empty";

    indicator.DisplayOperationProgress(false, EOPType::长按关闭);
    indicator.RefreshOperationProgress(1);
    EXPECT_EQ(Frame(*indicator.opCircle), Circle(0)) << "a hidden indicator takes no rate";
    EXPECT_EQ(&Take(), &indicator) << "hidden, it is the pool's next take";
}

TEST_F(OperationProgressTest, ARingWithPicturesMissingFromThePackagePlaysTheFramesItHas) {
    auto bundle = ResourceMgr::LoadSync(kTemplate);
    ASSERT_TRUE(bundle);
    auto asset = std::dynamic_pointer_cast<Engine::TemplateAsset>(bundle->mainObject());
    ASSERT_TRUE(asset);
    // A copy of the tree, so the edits below do not reach the loaded asset.
    nlohmann::json tree = asset->Root();
    nlohmann::json* circle = nullptr;
    for (auto& child : tree["children"])
        if (child["name"] == "Circle") circle = &child;
    ASSERT_TRUE(circle);
    auto& frames = (*circle)["components"][1]["fields"]["textureArr"];
    // Takes out the first frame and two neighbours in the middle. The 27 left are 1 to 9 at
    // indices 0 to 8 and 12 to 29 at indices 9 to 26.
    for (int i : {0, 10, 11})
        frames[static_cast<size_t>(i)]["asset"] = "Templates/UI/OperationProgress/gone.png";
    (*circle)["components"][1]["fields"]["Loop"] = true;
    (*circle)["components"][1]["fields"]["delay"] = 0;

    Engine::SceneObject* made = Engine::Runtime::Get().GetTemplates().Instantiate(
        tree, Service().UiRoot() ? &Service().UiRoot()->GetTransform() : nullptr, "test");
    ASSERT_TRUE(made);
    auto& indicator = *made->GetComponent<OperationProgress>();
    indicator.DisplayOperationProgress(true, EOPType::长按关闭);
    TextureArrayAnimation& ring = *indicator.opCircle;
    ASSERT_EQ(ring.textureArr.size(), 27u);
    EXPECT_EQ(std::count_if(
                  log.begin(), log.end(),
                  [](const auto& e) { return e.text.find("skips 3 missing frames") != std::string::npos; }),
              1);

    // At 24 frames a second, a looping run goes through the 27 frames there are and starts again.
    std::vector<std::string> shown;
    // Each step is slightly longer than 1/24 s, so it moves the ring by one frame; over 29 steps
    // the excess is about 0.01 s, too little to skip one. Index 27 is the first step after the
    // wrap.
    for (int i = 0; i < 29; ++i) {
        engine->Step(1, 0.042f);
        shown.push_back(Frame(ring));
    }
    EXPECT_EQ(shown.front(), Circle(1));
    EXPECT_EQ(shown[9], Circle(12)) << "past the gap";
    EXPECT_EQ(shown[26], Circle(29));
    EXPECT_EQ(shown[27], Circle(1));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "-"), 0);
    // The rate is spread over the frames that were kept, so 1 means index 26, not 29.
    indicator.RefreshOperationProgress(1);
    EXPECT_EQ(Frame(ring), Circle(29)) << "the full rate shows the last frame there is";
}

}  // namespace
}  // namespace WidgetTest
