// A story illustration in a window under the virtual display CI starts (xvfb-run): its animator plays the
// picture in over half a second and, on the closing motion, out again, as drawn. The picture's blue sky
// tells how much of it shows. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "engine/ui/UIRoot.h"
#include "screens/save/UIIllustration.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class IllustrationWindowTest : public EngineTest::SampleWindowTest {
protected:
    // The mean blue of the frame's middle, where the picture's sky is.
    double SkyBlue() const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        double sum = 0;
        size_t n = 0;
        for (int y = size.height / 4; y < size.height / 2; y += 4)
            for (int x = size.width / 4; x < size.width * 3 / 4; x += 4) {
                sum += frame[(static_cast<size_t>(y) * static_cast<size_t>(size.width) +
                              static_cast<size_t>(x)) *
                                 4 +
                             2];
                ++n;
            }
        return sum / static_cast<double>(n);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
};

TEST_F(IllustrationWindowTest, TheOpeningAndClosingAnimationsFadeThePictureAsDrawn) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    Frames(3);
    const double without = SkyBlue();
    ASSERT_TRUE(
        UIService::Instance().OpenUI(UIName::UIIllustration, {MotionPicture::CG02, 1.0f, 0.0f, 0.0f, true}));
    Frames(2);
    const double opening = SkyBlue();
    Frames(14);
    const double halfway = SkyBlue();
    EXPECT_TRUE(platform->SaveLastFrame("illustration-opening.png").ok());
    Frames(30);
    const double shown = SkyBlue();
    EXPECT_TRUE(platform->SaveLastFrame("illustration-shown.png").ok());
    EXPECT_NEAR(opening, without, 12) << "the opening starts from nothing";
    EXPECT_GT(halfway, opening + 15);
    EXPECT_GT(shown, halfway + 15);

    Kestrel::Game::Notify(ZephEventType::CV_UI_MOTION, std::vector<std::any>{MotionUI::插画关闭, false});
    Frames(16);
    const double closing = SkyBlue();
    Frames(30);
    EXPECT_LT(closing, shown - 15);
    EXPECT_NEAR(SkyBlue(), without, 12) << "closed, the picture is gone though the panel stays";
    EXPECT_TRUE(UIService::Instance().IsPopOpened(UIName::UIIllustration));
}

}  // namespace
