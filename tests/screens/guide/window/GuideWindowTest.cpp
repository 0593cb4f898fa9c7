// The tutorial guide drawn in a window under the virtual display CI starts (xvfb-run): its first page with
// the picture, the explanation and the gamepad's key icons (the D-pad on the page, the round A of the
// hold-to-close hint in the header), in Chinese and in English. With keyboard and mouse the header shows
// the mouse's back hint instead. The pages of the topics, the plot tree's and the notebook's, keep their
// explanations inside the text box. The frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "screens/ScreenEnums.h"
#include "screens/guide/UIGuide.h"
#include "screens/guide/UIGuideItem.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class GuideWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~GuideWindowTest() override { ZephConfig::handlerActive = false; }

    size_t Near(EngineTest::Rgb colour, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour, units);
    }
    // Pixels within the rectangle of root units [left, right] x [bottom, top] that pass the test.
    template <class Test>
    size_t Count(std::array<float, 4> units, Test test) const {
        const auto& root = *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
        const Engine::Vector2 from = root.UIToScreen({units[0], units[2]});
        const Engine::Vector2 to = root.UIToScreen({units[1], units[3]});
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        size_t n = 0;
        for (int y = std::max(0, static_cast<int>(from.y)); y < std::min(size.height, static_cast<int>(to.y));
             ++y)
            for (int x = std::max(0, static_cast<int>(from.x));
                 x < std::min(size.width, static_cast<int>(to.x)); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += test(frame[at], frame[at + 1], frame[at + 2]);
            }
        return n;
    }
    static bool Dark(int r, int g, int b) { return r < 70 && g < 80 && b < 110; }
    static bool Green(int r, int g, int b) { return g > 140 && r < 100 && b < 110; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
};

// Root units of the parts: the picture above the centre, the explanation below it, the page's key icon
// and the header's hold hint.
constexpr std::array<float, 4> kPicture{-470, 470, -170, 350};
constexpr std::array<float, 4> kText{-580, 580, -285, -215};
constexpr std::array<float, 4> kPageKey{-86, -34, -356, -304};
constexpr std::array<float, 4> kHoldHint{268, 312, 368, 412};

TEST_F(GuideWindowTest, TheFirstPageShowsThePictureTheTextAndTheGamepadsIcons) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    for (const auto language : {ELanguageName::简体中文, ELanguageName::英语}) {
        SCOPED_TRACE(static_cast<int>(language));
        LocalizationService::Instance().ChangeLanguage(language);
        ZephConfig::ActiveHandler(true);
        ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIGuide, {EGameGuide::互动提示}));
        Frames(30);  // past the fade-in
        EngineTest::KeepFrame(*platform, std::string("guide-gamepad-") +
                                             (language == ELanguageName::英语 ? "en" : "zh") + ".png");
        EXPECT_GT(Near({196, 170, 140}, kPicture), 20000u) << "the street's walls";
        EXPECT_GT(Count(kText, Dark), 400u) << "the explanation";
        EXPECT_GT(Count(kPageKey, Dark), 300u) << "the D-pad";
        EXPECT_GT(Count(kHoldHint, Green), 200u) << "the round A of the hold hint";

        ZephConfig::ActiveHandler(false);
        Frames(2);
        EXPECT_EQ(Count(kHoldHint, Green), 0u) << "keyboard and mouse: the mouse's back hint";
        UIService::Instance().CloseAllPop();
        Frames(2);
    }
}

// Each page of the topics' and the plot tree's guides: its picture, its explanation within the text box
// (nothing spills into the band above the key row or past the box's ends) and its keyboard keys.
TEST_F(GuideWindowTest, EveryPageKeepsItsTextInsideItsBox) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    constexpr std::array<float, 4> kBelowText{-580, 580, -305, -290};
    constexpr std::array<float, 4> kPastLeft{-670, -585, -290, -210};
    constexpr std::array<float, 4> kPastRight{585, 670, -290, -210};
    constexpr std::array<float, 4> kKeyRow{-240, 200, -356, -304};
    for (const auto language : {ELanguageName::简体中文, ELanguageName::英语}) {
        LocalizationService::Instance().ChangeLanguage(language);
        for (const auto topic : {EGameGuide::话题提示, EGameGuide::剧情树提示}) {
            auto* guide = dynamic_cast<UIGuide*>(UIService::Instance().OpenUI(UIName::UIGuide, {topic}));
            ASSERT_TRUE(guide);
            Frames(30);
            ASSERT_TRUE(guide->guideItem);
            ASSERT_GE(guide->guideItem->guideCount, 1) << "the pictures are in the package";
            for (int page = 0; page < guide->guideItem->guideCount; ++page) {
                const std::string name = guide->guideItem->fileNameArr[static_cast<size_t>(page)] +
                                         (language == ELanguageName::英语 ? "-en" : "-zh");
                SCOPED_TRACE(name);
                if (page > 0) guide->SwitchRight();
                Frames(2);
                EngineTest::KeepFrame(*platform, "guide-" + name + ".png");
                EXPECT_GT(Count(kPicture, [](int r, int g, int b) { return r + g + b > 60; }), 100000u)
                    << "the picture";
                EXPECT_GT(Count(kText, Dark), 400u) << "the explanation";
                EXPECT_EQ(Count(kBelowText, Dark), 0u) << "the explanation runs out of its box";
                EXPECT_EQ(Count(kPastLeft, Dark) + Count(kPastRight, Dark), 0u);
                EXPECT_GT(Count(kKeyRow, Dark), 200u) << "the keys";
            }
            UIService::Instance().CloseAllPop();
            Frames(2);
        }
    }
}

}  // namespace
