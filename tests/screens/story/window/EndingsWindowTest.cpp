// The two endings' last screens drawn in a window under the virtual display CI starts (xvfb-run): the
// game-over screen with its words, in Chinese and in English, inside their boxes on the black ground; the
// same screen as day three's story opens it over the street, black until a key fades it to white for the
// title; and the good ending's picture at full size, the heroine, the shopkeeper and the cat on the sill in
// view. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/localisation/LocalizationService.h"
#include "engine/input/KeyScript.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/ScreenEnums.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIBase.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using EngineTest::Rgb;

constexpr Rgb kBlack{0, 0, 0};
// The labels as the panel draws them: the template's colours under the panel's own tint.
constexpr Rgb kTitleRed{163, 38, 38};
constexpr Rgb kHintGrey{153, 153, 153};
constexpr Rgb kShopWall{128, 84, 58};
constexpr Rgb kHeroineCoat{196, 64, 58};
constexpr Rgb kShopkeeperVest{120, 96, 70};
constexpr Rgb kCatEyes{150, 220, 90};

class EndingsWindowTest : public EngineTest::SampleWindowTest {
protected:
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour, units);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    void PressReturn() {
        auto keys = Engine::KeyScript::Parse(std::to_string(platform->FrameNumber() + 1) + " press Return\n");
        ASSERT_TRUE(keys) << keys.error();
        platform->Play(std::move(*keys));
    }
    // The middle of the window's left edge, where neither the title nor the hint reaches.
    Rgb Ground() const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        const size_t at = (static_cast<size_t>(size.height / 2) * static_cast<size_t>(size.width) + 40) * 4;
        return {frame[at], frame[at + 1], frame[at + 2]};
    }
    static Engine::UILabel* Label(UIBase& panel, const std::string& name) {
        const Engine::Transform* child = panel.GetTransform().Find(name);
        return child ? child->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
    }
};

TEST_F(EndingsWindowTest, TheGameOverScreenSaysSoInEachLanguageInsideItsBoxes) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    struct Case {
        ELanguageName language;
        std::string title, hint, frame;
    };
    for (const Case& c :
         {Case{ELanguageName::简体中文, "游戏结束", "按任意键或按钮回到标题", "game-over-zh.png"},
          Case{ELanguageName::英语, "Game over", "Press any key or button for the title",
               "game-over-en.png"}}) {
        SCOPED_TRACE(c.frame);
        LocalizationService::Instance().ChangeLanguage(c.language);
        UIBase* over = UIService::Instance().OpenUI(UIName::UIGameOver);
        ASSERT_TRUE(over);
        Frames(10);
        Engine::UILabel* title = Label(*over, "title");
        Engine::UILabel* hint = Label(*over, "hint");
        ASSERT_TRUE(title && hint);
        EXPECT_EQ(title->Text(), c.title);
        EXPECT_EQ(hint->Text(), c.hint);
        EXPECT_LT(title->PrintedSize().x, 1000);
        EXPECT_LT(hint->PrintedSize().x, 1000);
        EXPECT_GT(Near(kBlack, {-960, -600, -540, 540}), 300000u) << "the black ground covers the screen";
        EXPECT_GT(Near(kTitleRed, {-500, 500, -20, 140}), 2000u) << "the red title is drawn";
        EXPECT_EQ(Near(kTitleRed, {-960, -520, -540, 540}), 0u) << "and keeps inside its box";
        EXPECT_GT(Near(kHintGrey, {-500, 500, -150, -90}), 1000u) << "the hint is drawn under it";
        EngineTest::KeepFrame(*platform, c.frame);
        UIService::Instance().CloseUI(UIName::UIGameOver);
        Frames(5);
    }
}

TEST_F(EndingsWindowTest, TheGoodEndingsPictureShowsTheThreeOfThemAtFullSize) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    // As the ending's movie opens it: fitted to the screen, centred, already shown.
    UIBase* picture = UIService::Instance().OpenUI(UIName::UIIllustration,
                                                   {MotionPicture::CG05_1, 1.0f, 0.0f, 0.0f, false});
    ASSERT_TRUE(picture);
    Frames(10);
    EXPECT_GT(Near(kShopWall, {-600, -520, -60, 140}), 14000u) << "the bookshop fills the picture";
    EXPECT_GT(Near(kHeroineCoat, {-304, -208, -236, -100}), 9000u) << "the heroine's red coat";
    EXPECT_GT(Near(kShopkeeperVest, {-80, 0, -236, -120}), 8000u) << "the shopkeeper beside her";
    EXPECT_GT(Near(kCatEyes, {140, 200, -52, -32}), 150u) << "the cat's green eyes on the sill";
    EngineTest::KeepFrame(*platform, "good-ending.png");
}

TEST_F(EndingsWindowTest, DayThreesGameOverIsBlackOverTheStreetUntilAKeyFadesItToWhiteForTheTitle) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    EventMgr* events = GameFacade::GetEventMgr();
    ASSERT_TRUE(events && events->PlayMovie("3-雨停清晨", true));
    for (int i = 0; i < 60 * 60 && events->IsRun(); ++i) {
        if (i % 20 == 0) PressReturn();
        runtime->RunFrame();
    }
    ASSERT_FALSE(events->IsRun());
    Frames(30);
    EXPECT_GT(Ground().r + Ground().g + Ground().b, 150) << "the street is drawn behind";

    ASSERT_TRUE(events->PlayMovie("3-游戏结束", true));
    // Waiting for the player: nothing of the street shows through.
    Frames(60);
    ASSERT_TRUE(UIService::Instance().IsOpened(UIName::UIGameOver));
    EngineTest::KeepFrame(*platform, "game-over-street.png");
    EXPECT_GT(Near(kBlack, {-960, 960, -540, 540}), 1900000u) << "black all over but its words";
    EXPECT_EQ(Ground().r + Ground().g + Ground().b, 0);

    // A key goes back to the title through a fade to white: a grey ground is that fade under way.
    PressReturn();
    Frames(14);
    EngineTest::KeepFrame(*platform, "game-over-fading.png");
    const Rgb fading = Ground();
    EXPECT_GT(fading.r, 40) << fading.r;
    EXPECT_LT(fading.r, 215);
    EXPECT_EQ(fading.r, fading.g);
    EXPECT_EQ(fading.g, fading.b);
    Frames(20);
    EXPECT_GT(Ground().r, 245) << "white at the fade's end";
    for (int i = 0; i < 10 * 60 && !UIService::Instance().IsOpened(UIName::UIMain); ++i) runtime->RunFrame();
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIMain)) << "the title";
}

}  // namespace
