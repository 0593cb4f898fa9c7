// Day three's morning on the main street drawn in a window. It opens on black with a line of narration,
// which must be drawn, in each language, well inside the window. The movie is then read through to the
// shopkeeper's speech bubble by the bookshop, which must show whole, paper and all, inside the window. The
// camera follows the heroine, so where she comes onto the street decides how far right he stands. The
// frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "data/localisation/LocalizationService.h"
#include "data/resources/GoCacheService.h"
#include "engine/input/KeyScript.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RawImage.h"
#include "screens/text/UIText.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "support/ScreenBox.h"
#include "ui/UIService.h"
#include "ui/text/WordBase.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int32_t kShopkeeper = 2;

class DayThreeMorningWindowTest : public EngineTest::SampleWindowTest {
protected:
    void PressReturn() {
        auto keys = Engine::KeyScript::Parse(std::to_string(platform->FrameNumber() + 1) + " press Return\n");
        ASSERT_TRUE(keys) << keys.error();
        platform->Play(std::move(*keys));
    }

    static BubbleDialog* Showing() {
        for (const auto& entry : GoCacheService::Instance().bubbleDialog.list)
            if (Engine::SceneObject* go = entry.Get(); go && go->ActiveInHierarchy())
                return go->GetComponent<BubbleDialog>();
        return nullptr;
    }
    static UIText* Narration() {
        for (const auto& pop : UIService::Instance().PopUIList)
            if (auto* text = dynamic_cast<UIText*>(pop.Get())) return text;
        return nullptr;
    }
    size_t White(std::array<float, 4> units) {
        return EngineTest::PixelsNear(*platform, EngineTest::ScreenBox::Root(), {255, 255, 255}, units);
    }
};

TEST_F(DayThreeMorningWindowTest, TheMorningOpensOnBlackWithItsNarrationInsideTheWindowInEachLanguage) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    struct Case {
        ELanguageName language;
        std::string frame;
    };
    for (const Case& c : {Case{ELanguageName::简体中文, "day-three-narration-zh.png"},
                          Case{ELanguageName::英语, "day-three-narration-en.png"}}) {
        SCOPED_TRACE(c.frame);
        LocalizationService::Instance().ChangeLanguage(c.language);
        EventMgr* events = GameFacade::GetEventMgr();
        ASSERT_TRUE(events && events->PlayMovie("3-雨停清晨", true));
        UIText* narration = nullptr;
        for (int i = 0; i < 60 * 10 && !(narration && narration->textBox && narration->textBox->showFinished); ++i) {
            runtime->RunFrame();
            narration = Narration();
        }
        ASSERT_TRUE(narration && narration->textBox && narration->textBox->showFinished)
            << "the narration is typed out";
        // Shown whole, it fades in.
        for (int i = 0; i < 90; ++i) runtime->RunFrame();
        EngineTest::KeepFrame(*platform, c.frame);
        EXPECT_GT(White({-900, 900, -480, 480}), 1500u) << "its letters are drawn";
        EXPECT_GT(White({-900, -100, -480, 480}), 500u) << "centred: as much on the left of the middle";
        EXPECT_GT(White({100, 900, -480, 480}), 500u) << "as on its right";
        EXPECT_EQ(White({-960, -900, -540, 540}) + White({900, 960, -540, 540}) +
                      White({-960, 960, -540, -480}) + White({-960, 960, 480, 540}),
                  0u)
            << "and none reach the window's edges";
        // Read on to the end of the movie, so the next language starts it afresh.
        for (int i = 0; i < 60 * 60 && events->IsRun(); ++i) {
            if (i % 20 == 0) PressReturn();
            runtime->RunFrame();
        }
        ASSERT_FALSE(events->IsRun());
    }
    LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
}

TEST_F(DayThreeMorningWindowTest, TheShopkeepersBubbleShowsWholeInTheWindow) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    EventMgr* events = GameFacade::GetEventMgr();
    ASSERT_TRUE(events && events->PlayMovie("3-雨停清晨", true));
    // Her line is read on with Return, as a player does, until his bubble comes up.
    BubbleDialog* bubble = nullptr;
    for (int i = 0; i < 60 * 60 && !bubble; ++i) {
        if (i % 20 == 0) PressReturn();
        runtime->RunFrame();
        bubble = Showing();
    }
    ASSERT_TRUE(bubble && bubble->text);
    ASSERT_TRUE(bubble->roleCharacter.Get());
    EXPECT_EQ(bubble->roleCharacter->CharacterId(), kShopkeeper);
    // Past its opening animation.
    for (int i = 0; i < 40; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "day-three-bubble.png");

    const Engine::Transform& frame = *bubble->text->GetTransform().Parent()->Find("frame");
    const Engine::Vector2 half = frame.GetSceneObject().GetComponent<Engine::RawImage>()->Size() * 0.5f;
    const Engine::Vector3 a =
        Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({-half.x, -half.y, 0}));
    const Engine::Vector3 b =
        Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({half.x, half.y, 0}));
    const int left = static_cast<int>(std::min(a.x, b.x)), right = static_cast<int>(std::max(a.x, b.x));
    const int bottom = static_cast<int>(std::min(a.y, b.y)), top = static_cast<int>(std::max(a.y, b.y));
    const Engine::Resolution size = platform->LastFrameSize();
    EXPECT_GE(left, 0);
    EXPECT_LE(right, size.width) << "not cut at the window's right edge";
    EXPECT_GE(bottom, 0);
    EXPECT_LE(top, size.height);
    ASSERT_GT(right - left, 100);

    // The paper is drawn right up to the frame's far edge.
    const auto& pixels = platform->LastFrame();
    int paper = 0;
    for (int y = std::max(bottom, 0); y < std::min(top, size.height); ++y)
        for (int x = std::max(right - 40, 0); x < std::min(right, size.width); ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
            paper += pixels[at] > 235 && pixels[at + 1] > 235 && pixels[at + 2] > 220;
        }
    EXPECT_GT(paper, (top - bottom) * 40 / 3) << "the bubble's paper at its right end";
}

}  // namespace
