// The sample's first day as a player plays it, then the characters page of the system menu: the people
// met (the shopkeeper, the heroine herself, the shop's cat) with red dots on what is new; looking at
// each clears them, and they stay cleared once the settings are written and read again as a restart
// does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/collections/UIRole.h"
#include "screens/system/UISystem.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

using StoryPlay::FirstDayPlay;

class FirstDayCharactersTest : public StoryFixture {
protected:
    FirstDayCharactersTest() : StoryFixture(ERunningMode::None, StoryBoot::Whole) {}

    UIRole& OpenCharacters() {
        auto* menu = dynamic_cast<UISystem*>(UIService::Instance().OpenUI(UIName::UISystem, {}));
        if (!menu) throw std::runtime_error("no system menu");
        engine->Step(30);
        auto* page = dynamic_cast<UIRole*>(menu->uiChilds.at(0).Get());
        if (!page || menu->nowPanelIndex != 0)
            throw std::runtime_error("the menu did not open on the characters");
        return *page;
    }
    // As its close button does, so game time goes on.
    void CloseMenu() {
        for (UISystem* menu : engine->GetWorld().FindObjectsOfType<UISystem>()) menu->ClickClose();
        engine->Step(30);
        ASSERT_FALSE(UIService::Instance().IsOpened(UIName::UISystem));
    }
    static std::vector<std::string> Labels(UIRole& page) {
        std::vector<std::string> names;
        const Engine::Transform& grid = page.labelGrid->GetTransform();
        for (size_t i = 0; i < grid.ChildCount(); ++i)
            names.push_back(grid.GetChild(i)->GetSceneObject().Name());
        return names;
    }
    // The labels and record slots whose red dot shows.
    static std::vector<std::string> Dotted(UIRole& page) {
        std::vector<std::string> dotted;
        for (const std::string& label : Labels(page))
            if (page.GetTransform()
                    .Find("labelRole/grid/" + label + "/redDot")
                    ->GetSceneObject()
                    .ActiveSelf())
                dotted.push_back("roleLabel" + label);
        for (const auto& record : page.interactiveRecordList)
            if (record->GetTransform().Find("redDot")->GetSceneObject().ActiveSelf())
                dotted.push_back("record" + std::to_string(record->id));
        return dotted;
    }
    static std::vector<std::string> SavedDots() {
        std::vector<std::string> keys;
        Saves().systemSave->RedDot.ForEach([&](const std::string& key, bool show) {
            if (show && (key.starts_with("roleLabel") || key.starts_with("record"))) keys.push_back(key);
        });
        return keys;
    }

    FirstDayPlay play{*engine};
};

TEST_F(FirstDayCharactersTest, ThePeopleMetShowTheirNewsUntilSeenAndStaySeenAfterARestart) {
    ASSERT_EQ(play.PlayThrough(), "");
    EXPECT_EQ(SavedDots(), (std::vector<std::string>{"record1", "roleLabel2", "record4", "roleLabel1",
                                                     "record5", "roleLabel11", "record2"}));

    UIRole& page = OpenCharacters();
    EXPECT_EQ(Labels(page), (std::vector<std::string>{"2", "1", "11"}));
    // The cat came last, so the page opens on it, and its one record is seen with it.
    EXPECT_EQ(page.currentCharacter, 11u);
    EXPECT_EQ(Dotted(page), (std::vector<std::string>{"roleLabel2", "roleLabel1", "roleLabel11", "record5"}))
        << "what is seen keeps its dot a moment";
    engine->Step(150, 1.0f / 60);
    EXPECT_EQ(Dotted(page), (std::vector<std::string>{"roleLabel2", "roleLabel1"}));

    for (const uint32_t group : {2u, 1u}) {
        for (const auto& label : page.interactiveLabelList)
            if (label->id == group) page.HandleUIInteractive(label.Get());
        for (size_t i = 1; i < page.interactiveRecordList.size(); ++i) page.SwitchRecord(1);
        engine->Step(150, 1.0f / 60);
    }
    EXPECT_TRUE(Dotted(page).empty());
    EXPECT_TRUE(SavedDots().empty());
    CloseMenu();

    // What a quit writes, and a new start reads.
    Saves().ExportSystemSave(false);
    Saves().LoadSave();
    EXPECT_TRUE(SavedDots().empty());
    EXPECT_EQ(Saves().systemSave->RecordCodeDic.Count(), 4u);
    UIRole& again = OpenCharacters();
    EXPECT_EQ(Labels(again), (std::vector<std::string>{"2", "1", "11"}));
    EXPECT_TRUE(Dotted(again).empty());
    CloseMenu();
}

}  // namespace
}  // namespace StoryTest
