// The panel service's TV filter drawn in the window over a white screen: lamps of three pixels, each
// with a dark line along its last row and a fainter gap in its last column while the filter is on, an
// even white once it is closed.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/ScreenFade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/SampleWindow.h"
#include "ui/UITVEffect.h"

namespace {

class TVFilterWindowTest : public EngineTest::SampleWindowTest {
protected:
    int Red(int x, int y) const {
        const auto& frame = platform->LastFrame();
        const size_t at = (static_cast<size_t>(y) * platform->LastFrameSize().width + static_cast<size_t>(x)) * 4;
        return at < frame.size() ? frame[at] : -1;
    }
};

TEST_F(TVFilterWindowTest, TheFilterDrawsScanLinesUntilItIsClosed) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    auto& white = runtime->GetWorld().CreateObject("White").AddComponent<Engine::ScreenFade>();
    white.cover.color = Engine::Color::White();
    white.PrepareReveal();
    Zeph::UIService& ui = Zeph::UIService::Instance();
    ui.ShowTVEffect();
    runtime->RunFrame();
    ASSERT_TRUE(ui.tvEffect);

    struct Case {
        int x, y, low, high;
        const char* what;
    };
    // Lamps start at the bottom-left pixel: the third row and column of every lamp is its gap.
    const Case on[] = {
        {960, 540, 250, 255, "a lamp's lit pixel"},
        {960, 542, 80, 100, "the scan line under a row of lamps"},
        {962, 540, 170, 185, "the gap between columns"},
        {962, 542, 55, 70, "where line and gap cross"},
        {30, 1040, 80, 100, "the scan line near the top-left corner"},
    };
    for (const Case& c : on) {
        const int got = Red(c.x, c.y);
        EXPECT_TRUE(got >= c.low && got <= c.high) << c.what << ": " << got;
    }

    ui.CloseTVEffect();
    runtime->RunFrame();
    for (const Case& c : on) EXPECT_GE(Red(c.x, c.y), 250) << c.what << " once closed";
}

}  // namespace
