// The logo panel of the sample package: its pictures one after another, then the white fade into the
// title scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/BootObjects.h"
#include "core/startup/UIAnimationLogo.h"
#include "core/startup/ZephConfig.h"
#include "data/resources/FlipService.h"
#include "data/tables/TableFixture.h"
#include "engine/time/Time.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class UIAnimationLogoTest : public DataTest::TableFixture {
protected:
    UIAnimationLogoTest() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        CreateBootObjects(engine->GetWorld());
        engine->StepUntil([&] { return Logo(); }, 120);
    }
    ~UIAnimationLogoTest() override {
        Engine::Time::SetTimeScale(1);
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }
    UIAnimationLogo* Logo() const {
        return UIService::sInstance ? dynamic_cast<UIAnimationLogo*>(UIService::sInstance->GetUIBaseByName(UIName::UIAnimationLogo))
                                    : nullptr;
    }

    // One frame's look of the logo: its picture and alpha; "" once the panel is gone.
    struct Look {
        std::string picture;
        float alpha = 0;
        bool flipping = false;
    };
    Look Frame() {
        engine->Step();
        Look look;
        look.flipping = FlipService::IsFlipping;
        if (const UIAnimationLogo* logo = Logo(); logo && logo->uiLogo && logo->uiLogo->GetTexture()) {
            look.picture = std::string(logo->uiLogo->GetTexture()->Name());
            look.alpha = logo->uiLogo->Alpha();
        }
        return look;
    }
};

TEST_F(UIAnimationLogoTest, EachLogoFadesInHoldsAndFadesOutWithOneGapThenTheWhiteFadeLeadsToTheTitle) {
    ASSERT_TRUE(Logo());
    ASSERT_EQ(Logo()->logoArr.size(), 2u);
    EXPECT_TRUE(Logo()->showFinished || !Logo()->useAlpha);
    std::vector<Look> looks;
    while (looks.size() < 1200 && (looks.empty() || !looks.back().flipping)) looks.push_back(Frame());
    ASSERT_TRUE(looks.back().flipping) << "the white fade never started";

    auto count = [&](const std::string& picture, auto pred) {
        int n = 0;
        for (const Look& l : looks) n += l.picture == picture && pred(l.alpha);
        return n;
    };
    auto fading = [](float a) { return a > 0 && a < 1; };
    auto full = [](float a) { return a == 1; };
    auto clear = [](float a) { return a == 0; };
    for (const char* picture : {"logo_1", "logo_2"}) {
        SCOPED_TRACE(picture);
        // Each fade is 0.5 s of 0.02 s steps, one per frame; the hold is 1.5 s of game time.
        EXPECT_NEAR(count(picture, fading), 2 * 24, 2);
        EXPECT_NEAR(count(picture, full), 90, 2);
    }
    EXPECT_NEAR(count("logo_1", clear), 30, 2) << "the gap between the two logos";
    EXPECT_LE(count("logo_2", clear), 2) << "no gap after the last one";

    // The fade covers the screen, the panel has closed, and the title scene opens its menu.
    EXPECT_FALSE(UIService::sInstance->IsOpened(UIName::UIAnimationLogo));
    ASSERT_TRUE(engine->StepUntil([&] { return Logged("OpenUI:UIMain", Engine::LogType::Log) > 0; }, 300));
}

TEST_F(UIAnimationLogoTest, PausedGameTimeStopsTheHoldButTheFadesGoOnByFrames) {
    ASSERT_TRUE(Logo());
    Engine::Time::SetTimeScale(0);
    std::vector<Look> looks;
    for (int i = 0; i < 200; ++i) looks.push_back(Frame());
    EXPECT_EQ(looks.back().picture, "logo_1");
    EXPECT_FLOAT_EQ(looks.back().alpha, 1) << "faded in by frames, then held while paused";
    EXPECT_TRUE(Logo()) << "still showing its first logo";
    Engine::Time::SetTimeScale(1);
    for (int i = 0; i < 120; ++i) looks.push_back(Frame());
    EXPECT_LT(looks.back().alpha, 1) << "the hold ends once game time runs again";
}

}  // namespace
