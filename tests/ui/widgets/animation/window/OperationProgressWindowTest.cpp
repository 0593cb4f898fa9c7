// The pooled hold-to-operate indicator of the sample package shown over the booted game in a window
// under the virtual display CI starts (xvfb-run): its ring is drawn below the centre, filled clockwise
// from the top to the rate. The last frame is saved as OperationProgressWindow.png in the working folder.

#include <gtest/gtest.h>

#include <array>

#include "data/resources/GoCacheService.h"
#include "engine/scene/SceneObject.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"
#include "ui/widgets/animation/OperationProgress.h"

namespace {

using namespace Zeph;

class OperationProgressWindowTest : public EngineTest::SampleWindowTest {
protected:
    // Pixels of the kept frame in the ring's blue, within the rectangle of root units [left, right] x
    // [bottom, top].
    size_t Blue(std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), {2, 158, 244}, units);
    }
};

TEST_F(OperationProgressWindowTest, TheRingIsDrawnFilledClockwiseToTheRate) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    Engine::SceneObject* go = GoCacheService::Instance().OperationProgress();
    ASSERT_TRUE(go);
    auto* indicator = go->GetComponent<OperationProgress>();
    ASSERT_TRUE(indicator);
    indicator->DisplayOperationProgress(true, EOPType::长按关闭);
    runtime->RunFrame();
    indicator->RefreshOperationProgress(0.5f);
    runtime->RunFrame();
    runtime->RunFrame();

    // The ring is 88 units across around its object; half of it is some 1200 pixels at this size.
    const float y = go->GetTransform().LocalPosition().y;
    const std::array<float, 4> right{2, 46, y - 46, y + 46}, left{-46, -2, y - 46, y + 46};
    EXPECT_GT(Blue(right), 800u) << "half full: the right half is drawn";
    EXPECT_EQ(Blue(left), 0u);
    EXPECT_TRUE(platform->SaveLastFrame("OperationProgressWindow.png"));

    indicator->RefreshOperationProgress(1);
    runtime->RunFrame();
    EXPECT_GT(Blue(left), 800u) << "full";
    EXPECT_GT(Blue(right), 800u);

    indicator->DisplayOperationProgress(false, EOPType::长按关闭);
    runtime->RunFrame();
    EXPECT_EQ(Blue(left) + Blue(right), 0u) << "hidden";
}

}  // namespace
