// The system menu: which tabs the save unlocks and which page it opens on, game time while it is open,
// the menu's own keys, the red dots of the collection tabs and going back to the title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/system/SystemFixture.h"
#include "screens/system/UISystemChild.h"

namespace SystemTest {
namespace {

using Engine::GamepadButton;
using Engine::KeyCode;

class UISystemTest : public SystemFixture {
protected:
    // "S" settings, "R" characters, "C" cards, "I" illustrations, for each tab button shown.
    std::string ShownTabs(UISystem& menu) const {
        std::string s;
        // The letters come out in this fixed order, not in screen order, so a result compares
        // directly with a row's string. A tab that is missing from the template counts as not
        // shown.
        for (const auto& [name, letter] : std::vector<std::pair<std::string, char>>{
                 {"tabSetUp", 'S'}, {"tabRole", 'R'}, {"tabCard", 'C'}, {"tabIllustration", 'I'}})
            if (Engine::SceneObject* tab = Tab(menu, name); tab && tab->ActiveSelf()) s += letter;
        return s;
    }
};

TEST_F(UISystemTest, TheSaveUnlocksTabsUpToTheHighestAndTheGameOpensOnTheCharacters) {
    CacheWithCollectionPages();
    struct Row {
        bool role, card, illustration, atTitle;
        std::string tabs;
        int openPage;
    };
    // The flags are role, card and illustration, then whether the title is open. An openPage of -1
    // is the settings page, 0 the characters.
    const std::vector<Row> rows{
        {false, false, false, false, "S", -1},  {false, false, false, true, "S", -1},
        {false, true, false, false, "SRC", 0},  // a later tab opens the earlier ones with it
        {true, false, false, false, "SR", 0},   {false, false, true, false, "SRCI", 0},
        {false, false, true, true, "SRCI", -1},  // at the title always the settings
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // The title has to be open before the menu is, since it decides which page the menu starts
        // on.
        if (row.atTitle) Open(UIName::UIMain);
        Unlock(row.role, row.card, row.illustration);
        UISystem& menu = OpenMenu();
        EXPECT_EQ(ShownTabs(menu), row.tabs) << "row " << i;
        EXPECT_EQ(menu.nowPanelIndex, row.openPage) << "row " << i;
        // The settings tab has a letter but sits at index -1, so the highest index is the letter
        // count less two: "SRC" gives 1, and "S" alone gives -1.
        EXPECT_EQ(menu.maxTabIndex, static_cast<int>(row.tabs.size()) - 2) << "row " << i;
        Service().CloseUI(UIName::UISystem);
        Service().CloseUI(UIName::UIMain);
        // Lets the closing panels finish, so the next row opens the menu afresh under its own
        // flags.
        engine->Step(30);
    }
}

TEST_F(UISystemTest, WithOnlyTheSettingsTheBumpersDoNothingAndTheMenuKeyClosesAndResumesTime) {
    CacheWithCollectionPages();
    Unlock(false, false, false);
    UISystem& menu = OpenMenu();
    EXPECT_EQ(Engine::Time::TimeScale(), 0) << "game time stands while the menu is open";
    EXPECT_TRUE(TimerService::IsPause);
    // Counted after opening, so only a sound made by the three presses below could change it.
    const int sounds = SwitchSounds();
    Press({GamepadButton::LeftShoulder});
    Press({GamepadButton::RightShoulder});
    Press({}, {KeyCode::Tab});
    EXPECT_EQ(menu.nowPanelIndex, UISystem::kSetUpTab);
    EXPECT_EQ(SwitchSounds(), sounds);

    Press({GamepadButton::Start});
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
    EXPECT_FALSE(TimerService::IsPause);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(UISystemTest, TabsSwitchWithTheirLooksAndTheXButtonGoesToTheSettings) {
    CacheWithCollectionPages();
    Unlock(false, true, false);
    UISystem& menu = OpenMenu();
    ASSERT_EQ(menu.nowPanelIndex, 0);
    Engine::SceneObject* role = Tab(menu, "tabRole");
    Engine::SceneObject* card = Tab(menu, "tabCard");
    Engine::SceneObject* setUp = Tab(menu, "tabSetUp");
    ASSERT_TRUE(role && card && setUp);
    // The chosen tab stands 8 units higher than its neighbour and is enlarged by the focus scale.
    EXPECT_EQ(role->GetTransform().LocalPosition().y, 375);
    EXPECT_EQ(card->GetTransform().LocalPosition().y, 367);
    EXPECT_FLOAT_EQ(role->GetTransform().LocalScale().x, UISystem::kTabScale * ZephConfig::tabFocusScale);
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, UISystem::kTabScale);

    struct Row {
        std::vector<GamepadButton> buttons;
        int page;
    };
    // The rows run on from each other: starting at page 0 with 1 as the highest, the pages go 1,
    // 0, 1, -1, 1.
    const std::vector<Row> rows{
        {{GamepadButton::RightShoulder}, 1},
        {{GamepadButton::RightShoulder}, 0},  // past the highest back to the first
        {{GamepadButton::LeftShoulder}, 1},   // from the first to the highest
        {{GamepadButton::X}, -1},
        {{GamepadButton::LeftShoulder}, 1},  // from the settings to the highest
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        Press(rows[i].buttons);
        EXPECT_EQ(menu.nowPanelIndex, rows[i].page) << "row " << i;
        // Exactly the page whose key is current may be active, so a switch must also hide the page
        // it leaves.
        for (const auto& [key, page] : menu.uiChilds)
            EXPECT_EQ(page->GetSceneObject().ActiveSelf(), key == rows[i].page)
                << "row " << i << " page " << key;
    }
    // The settings tab marks its choice sideways, x 595 against 585, while the card tab drops back
    // to its resting height.
    Press({GamepadButton::X});
    EXPECT_EQ(setUp->GetTransform().LocalPosition().x, 595);
    EXPECT_EQ(card->GetTransform().LocalPosition().y, 367);
    Press({GamepadButton::RightShoulder});
    EXPECT_EQ(setUp->GetTransform().LocalPosition().x, 585);
}

TEST_F(UISystemTest, AChosenTabClearsItsRedDotAndTheFirstKeepsShowingItForTwoSeconds) {
    CacheWithCollectionPages();
    Unlock(false, true, false);
    SaveService& saves = SaveService::Instance();
    saves.SetRedDot("tabRole", true);
    saves.SetRedDot("tabCard", true);
    UISystem& menu = OpenMenu();
    Engine::SceneObject* roleDot = &Tab(menu, "tabRole")->GetTransform().Find("redDot")->GetSceneObject();
    Engine::SceneObject* cardDot = &Tab(menu, "tabCard")->GetTransform().Find("redDot")->GetSceneObject();
    EXPECT_FALSE(saves.GetRedDot("tabRole")) << "the characters page is open, so its news are seen";
    EXPECT_TRUE(roleDot->ActiveSelf()) << "but the dot stays a moment";
    EXPECT_TRUE(cardDot->ActiveSelf());
    // 60 steps of 1/30 s make the 2 s. Game time stands still while the menu is open, so a delay
    // counted in scaled time would never run out.
    engine->Step(60, 1.0f / 30);
    EXPECT_FALSE(roleDot->ActiveSelf()) << "after 2 s of real time";
    EXPECT_TRUE(cardDot->ActiveSelf());

    Press({GamepadButton::RightShoulder});
    EXPECT_FALSE(saves.GetRedDot("tabCard"));
    EXPECT_FALSE(cardDot->ActiveSelf()) << "later changes refresh at once";
}

TEST_F(UISystemTest, BackHomeAtTheTitleClosesAndInTheGameAsksFirst) {
    Open(UIName::UIMain);
    UISystem& atTitle = OpenMenu();
    atTitle.BackHome();
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
    EXPECT_FALSE(UIService::IsGlobalOpen()) << "no question at the title";
    // With the title gone, the same call now counts as leaving a running game.
    Service().CloseUI(UIName::UIMain);
    engine->Step(30);

    UISystem& inGame = OpenMenu();
    inGame.BackHome();
    engine->Step(30);
    // The question opens over the menu, which stays open with the timers still paused.
    ASSERT_TRUE(UIService::IsGlobalOpen());
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem));
    EXPECT_TRUE(TimerService::IsPause);
}

TEST_F(UISystemTest, ThePagesKnowTheirMenu) {
    CacheWithCollectionPages();
    Unlock(false, false, true);
    UISystem& menu = OpenMenu();
    ASSERT_EQ(menu.uiChilds.size(), 4u);
    for (const auto& [key, page] : menu.uiChilds) {
        auto* child = dynamic_cast<UISystemChild*>(page.Get());
        ASSERT_TRUE(child) << key;
        EXPECT_EQ(child->ParentSystem(), &menu) << key;
    }
}

}  // namespace
}  // namespace SystemTest
