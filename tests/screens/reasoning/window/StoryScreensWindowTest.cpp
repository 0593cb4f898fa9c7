// The story screens of the sample's day two drawn in a window under the virtual display CI starts
// (xvfb-run): the reasoning with its Chinese question typed out and its candidates, the refining trial
// with its floating Chinese words over the chains, and the notebook's Chinese page. Each check counts the
// pixels of a colour that only the drawn text or words have, inside the screen area where they stand.
// The frames are saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/saves/SystemSave.h"
#include "engine/scene/World.h"
#include "screens/notebook/UINoteBookGirl.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/refining/UIRefining.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;

class StoryScreensWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~StoryScreensWindowTest() override { ZephConfig::IsNoteBookMovieRun = false; }

    // Pixels in the rectangle (in pixels of a 1920 x 1080 frame, from the top left, as in the saved
    // picture) whose colour passes. The frame is kept bottom row first.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(y1, size.height); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, size.width); ++x) {
                const auto row = static_cast<size_t>(size.height - 1 - y);
                const size_t at = (row * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += test(frame[at], frame[at + 1], frame[at + 2]);
            }
        return n;
    }
    template <class Panel>
    Panel* Find() {
        const auto panels = runtime->GetWorld().FindObjectsOfType<Panel>();
        return panels.size() == 1 ? panels.front() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) runtime->RunFrame();
        return done();
    }
    bool StartDayTwo(ELanguageName language = ELanguageName::简体中文) {
        if (!StartGame()) return false;
        SaveService::Instance().CurrentDay(EDay::第二天);
        LocalizationService::Instance().ChangeLanguage(language);
        ZephConfig::ActiveHandler(false);
        return true;
    }
};

// In English the blank is longer and the trial's words take the alphabet layout and their English
// pictures; the frames are kept to be looked at, and the text must be there.
class StoryScreensInEnglishTest : public StoryScreensWindowTest {
protected:
    ~StoryScreensInEnglishTest() override {
        if (runtime) LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
    }
};

TEST_F(StoryScreensInEnglishTest, TheReasoningAndTheTrialShowTheirEnglishTexts) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartDayTwo(ELanguageName::英语));
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIReasoning, {0, 0, false}));
    ASSERT_TRUE(RunUntil([&] { return Find<UIReasoning>() && Find<UIReasoning>()->allowInteractive; }, 600));
    runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "reasoning-en.png");
    const auto ink = [](int r, int g, int b) { return r < 60 && g < 80 && b > 50 && b < 130 && b > r + 25; };
    EXPECT_GT(Count(330, 250, 950, 400, ink), 600) << "the question";
    EXPECT_GT(Count(1030, 460, 1620, 570, ink), 600) << "the candidates";
    UIService::Instance().CloseUI(UIName::UIReasoning);

    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIRefining, {2u, 0, false}));
    ASSERT_TRUE(RunUntil(
        [&] { return Find<UIRefining>() && !Find<UIRefining>()->topicInteractiveList.empty(); }, 600));
    for (int i = 0; i < 10; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "refining-en.png");
    const auto key = [](int r, int g, int b) { return r > 200 && g > 60 && g < 150 && b > 110 && b < 190; };
    EXPECT_GT(Count(0, 0, 1920, 1080, key), 300) << "the target word";
}

// One window for the three screens, opened in turn: every window and GL context a test process opens
// risks the GL driver's allocation left behind at exit.
TEST_F(StoryScreensWindowTest, TheThreeScreensDrawTheirChineseTexts) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartDayTwo());
    // The question, typed out, heads the light box left of the middle; the candidates stand in light
    // buttons to its right. Both are in the label colour, which the panel's navy backdrop lacks.
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIReasoning, {0, 0, false}));
    ASSERT_TRUE(RunUntil([&] { return Find<UIReasoning>() && Find<UIReasoning>()->allowInteractive; }, 600));
    runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "reasoning.png");
    const auto ink = [](int r, int g, int b) { return r < 60 && g < 80 && b > 50 && b < 130 && b > r + 25; };
    EXPECT_GT(Count(400, 260, 950, 330, ink), 600) << "the question's characters";
    EXPECT_GT(Count(1030, 460, 1620, 570, ink), 900) << "the candidates' names";
    EXPECT_EQ(Count(400, 340, 900, 800, ink), 0) << "nothing below the one question";
    UIService::Instance().CloseUI(UIName::UIReasoning);

    // The trial's target, 候车棚, floats in the key colour right of the middle, its decoy, 老板娘, near
    // black, and the chains run down the left and right.
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UIRefining, {2u, 0, false}));
    ASSERT_TRUE(RunUntil(
        [&] { return Find<UIRefining>() && !Find<UIRefining>()->topicInteractiveList.empty(); }, 600));
    for (int i = 0; i < 10; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "refining.png");
    const auto key = [](int r, int g, int b) { return r > 200 && g > 60 && g < 150 && b > 110 && b < 190; };
    EXPECT_GT(Count(1200, 300, 1800, 700, key), 300) << "the target word";
    const auto dark = [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; };
    EXPECT_GT(Count(1200, 300, 1800, 700, dark), 100) << "the decoy word";
    const auto steel = [](int r, int g, int b) {
        return r > 150 && std::abs(r - g) < 15 && b > r && b < r + 30;
    };
    EXPECT_GT(Count(100, 0, 300, 1080, steel), 2000) << "the left chains";
    UIService::Instance().CloseUI(UIName::UIRefining);

    // The notebook's page: brown ink on paper.
    SaveService::Instance().AddNoteBookDay(ENoteBookDay::D4);
    SaveService::SystemSave().AddNoteBookReaded(ENoteBookDay::D4);
    ASSERT_TRUE(UIService::Instance().OpenUI(UIName::UINoteBookGirl));
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "notebook.png");
    const auto brown = [](int r, int g, int b) { return r < 140 && r > g && g > b && r - b > 20; };
    EXPECT_GT(Count(560, 250, 1360, 700, brown), 1500) << "the journal's characters";
    const auto paper = [](int r, int g, int b) { return r > 225 && g > 215 && b > 190 && b < 230; };
    EXPECT_GT(Count(560, 250, 1360, 700, paper), 100000) << "the page";
}

}  // namespace
