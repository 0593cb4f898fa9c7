// The pooled hold-to-operate indicator of the sample package shown over the booted game in a window
// under the virtual display CI starts (xvfb-run): its ring is drawn below the centre, filled clockwise
// from the top to the rate. The last frame is saved as OperationProgressWindow.png in the working folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/resources/GoCacheService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"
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
        auto* root = UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
        const Engine::Vector2 from = root->UIToScreen({units[0], units[2]});
        const Engine::Vector2 to = root->UIToScreen({units[1], units[3]});
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        size_t n = 0;
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(size.height, static_cast<int>(to.y));
             ++y)
            for (int x = std::max(0, static_cast<int>(from.x));
                 x < std::min(size.width, static_cast<int>(to.x)); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += std::abs(frame[at] - 2) <= 8 && std::abs(frame[at + 1] - 158) <= 8 &&
                     std::abs(frame[at + 2] - 244) <= 8;
            }
        return n;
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
