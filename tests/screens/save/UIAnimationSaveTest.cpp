// The saving banner of the sample package: its width follows the label with a floor, it slides in to
// the left by half its width and out by as much, and closes itself; a story save of a played game opens it.

#include <memory>
#include <string>

#include <unistd.h>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "screens/save/UIAnimationSave.h"
#include "story/tasks/StoryFixture.h"
#include "ui/PanelFixture.h"
#include "ui/UIGlobalTip.h"

namespace UITest {
namespace {

struct WidthCase {
    const char* name;
    int labelWidth;
    int bannerWidth;
};

class UIAnimationSaveTest : public PanelFixture, public ::testing::WithParamInterface<WidthCase> {
protected:
    // Opened with a label of that width; the show takes it on the next frame.
    UIAnimationSave& OpenWithLabel(int width) {
        auto& banner = dynamic_cast<UIAnimationSave&>(Open(UIName::UIAnimationSave));
        Engine::UILabel* label = banner.saveLabel.Get();
        if (!label) throw std::runtime_error("the banner has no label");
        label->SetOverflow(Engine::UILabelOverflow::ShrinkContent);
        label->SetWidth(width);
        return banner;
    }
    static float X(const UIAnimationSave& banner) { return banner.Save->GetTransform().LocalPosition().x; }
};

TEST_P(UIAnimationSaveTest, TheBannerSlidesInAndOutByHalfItsWidthAndClosesAfterThreeAndAHalfSeconds) {
    const WidthCase& c = GetParam();
    UIAnimationSave& banner = OpenWithLabel(c.labelWidth);
    ASSERT_TRUE(banner.Save && banner.saveBg);
    engine->Step();
    EXPECT_EQ(banner.bgWidth, c.bannerWidth);
    EXPECT_EQ(banner.saveBg->Width(), c.bannerWidth);
    const float half = static_cast<float>(c.bannerWidth / 2);
    engine->Step(66);  // 1.1 s: in
    EXPECT_FLOAT_EQ(X(banner), -half);
    engine->Step(60);  // 2.1 s: on its way out
    EXPECT_GT(X(banner), -half);
    EXPECT_LT(X(banner), half);
    engine->Step(60);  // 3.1 s: out
    EXPECT_FLOAT_EQ(X(banner), half);
    EXPECT_TRUE(Service().IsOpened(UIName::UIAnimationSave));
    engine->Step(30);  // 3.6 s
    EXPECT_FALSE(Service().IsOpened(UIName::UIAnimationSave));
    engine->Step();
    EXPECT_EQ(Copies("UIAnimationSave"), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, UIAnimationSaveTest,
                         ::testing::Values(WidthCase{"NarrowLabelKeepsTheMinimum", 100, 262},
                                           WidthCase{"WideLabelWidensTheBackground", 300, 420}),
                         [](const auto& info) { return std::string(info.param.name); });

// Settings are saved from the paused menu, where game time stands still.
TEST_F(PanelFixture, TheBannerRunsWhileGameTimeIsPaused) {
    Engine::Time::SetTimeScale(0);
    auto& banner = dynamic_cast<UIAnimationSave&>(Open(UIName::UIAnimationSave));
    engine->Step(66);
    EXPECT_FLOAT_EQ(banner.Save->GetTransform().LocalPosition().x, static_cast<float>(-banner.bgWidth / 2));
    engine->Step(150);
    EXPECT_FALSE(Service().IsOpened(UIName::UIAnimationSave));
}

}  // namespace
}  // namespace UITest

namespace StoryTest {
namespace {

// The banner says the game was saved, so it waits for the file.
TEST_F(StoryFixture, AStorySaveOfAPlayedGameShowsTheSavingBannerOnceWritten) {
    StartGame();
    Saves().SaveFixed(std::make_shared<SaveData>(EDay::第一天));
    engine->Step();
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIAnimationSave));
    engine->Step(10);
    EXPECT_EQ(Count("游戏剧情存档成功"), 1);
    EXPECT_TRUE(UIService::Instance().IsOpened(UIName::UIAnimationSave));
    EXPECT_FALSE(UIService::IsGlobalOpen());
    EXPECT_EQ(Count("~~don't find uiTemplates UIAnimationSave"), 0);
}

// A write that fails keeps the file as it was and tells the player instead of showing the banner.
TEST_F(StoryFixture, AFailedStorySaveKeepsTheFileAndTellsThePlayer) {
    StartGame();
    Saves().SaveFixed(std::make_shared<SaveData>(EDay::第一天));
    engine->Step(300);  // the first save's banner is gone
    const std::string file = SaveFiles::SaveFolder() + SaveFiles::GetSaveFileName(SaveFiles::kManual);
    const auto before = Engine::FileSystem::ReadBytes(file).value();
    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(Engine::FileSystem::CreateFolders(SaveFiles::SaveFolder() + "." +
                                                  SaveFiles::GetSaveFileName(SaveFiles::kManual) + "." +
                                                  std::to_string(::gettid()) + ".tmp"));
    ASSERT_FALSE(UIService::Instance().IsOpened(UIName::UIAnimationSave));
    Saves().SaveFixed(std::make_shared<SaveData>(EDay::第二天));
    engine->Step(10);
    EXPECT_EQ(Count("游戏剧情存档失败"), 1);
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UIAnimationSave));
    ASSERT_TRUE(UIService::IsGlobalOpen());
    int tips = 0;
    for (const auto& entry : UIService::Instance().PopUIList)
        if (auto* tip = dynamic_cast<UIGlobalTip*>(entry.Get()); tip && tip->uiDescribe) {
            ++tips;
            EXPECT_EQ(tip->uiDescribe->describeLabel->label->Text(), LocalizationService::GetUIText(8110));
        }
    EXPECT_EQ(tips, 1);
    EXPECT_FALSE(LocalizationService::GetUIText(8110).empty());
    EXPECT_EQ(Engine::FileSystem::ReadBytes(file).value(), before);
}

}  // namespace
}  // namespace StoryTest
