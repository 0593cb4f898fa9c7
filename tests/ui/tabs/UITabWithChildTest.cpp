// A panel with one page per tab, opened through the panel service with the sample's texture buttons as
// its tabs: pages keyed by their buttons (negative keys too), the last reachable page, the wrap of LB
// and RB, what a switch does to the focus grid, confirm on the focused cell, clicks and cancel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/focus/UIInteractive.h"
#include "ui/tabs/TabFixture.h"
#include "ui/tabs/UITabWithChild.h"

namespace UITest {
namespace {

using json = nlohmann::json;
using Engine::GamepadButton;
using Engine::KeyCode;

// Pages() writes one character per key in this order, so "..O." means that the page of key 1 is
// open.
constexpr int kKeys[] = {-1, 0, 1, 2};
// Differs from 1, so a tab that returns to the panel's tab scale can be told from one reset to its
// unscaled size.
constexpr float kTabScale = 0.75f;

// Keys -1, 0, 1 and 2 sit at x -450, -150, 150 and 450. The tests click at these same values, so
// the layout and the clicks have to share this function.
float ButtonX(int key) {
    return -150.0f + 300.0f * static_cast<float>(key);
}

class UITabWithChildTest : public TabFixture {
protected:
    UITabWithChildTest() {
        if (!booted) return;
        json buttons = json::array(), children = json::array();
        for (int key : kKeys) {
            const std::string name = "btn" + std::to_string(key);
            // The key goes in as btnIndex, and uiChilds is later looked up by that same number.
            // The path has to match the button's place under "tabs", because the button's own
            // references are rewritten to start at the panel's root.
            buttons.push_back(TextureButton("tabs/" + name, name, ButtonX(key), key));
            children.push_back(
                {{"name", "page" + std::to_string(key)},
                 {"active", false},
                 {"components",
                  {{{"class", "Zeph.UITabChild"}, {"fields", {{"btn", {{"ref", "tabs/" + name}}}}}}}},
                 {"children", {{{"name", "cell"}, {"components", {{{"class", "Zeph.UIInteractive"}}}}}}}});
        }
        // The buttons hang under their own object at y 300, which is why the clicks in the last
        // test pass 300 as y.
        children.push_back({{"name", "tabs"}, {"position", {0, 300, 0}}, {"children", buttons}});
        Cache(UIName::UISystem,
              {{"name", "Panel"},
               {"components",
                {{{"class", "Zeph.UITabWithChild"},
                  {"fields",
                   {{"FormMode", 1}, {"depth", 5}, {"useAlpha", false}, {"defaultTabScale", kTabScale}}}},
                 {{"class", "UIPanel"}}}},
               {"children", children}});
        engine->Step(30);
        panel = dynamic_cast<UITabWithChild*>(&Open(UIName::UISystem));
        engine->Step();
    }

    // at() throws for a key without a page, so a page filed under the wrong key fails the test
    // instead of adding an empty entry.
    Engine::SceneObject& Page(int key) const { return panel->uiChilds.at(key)->GetSceneObject(); }
    Engine::SceneObject& Button(int key) const { return panel->uiChilds.at(key)->btn->GetSceneObject(); }
    UIInteractive& Cell(int key) const {
        return *Page(key).GetTransform().Find("cell")->GetSceneObject().GetComponent<UIInteractive>();
    }
    // Per key: "O" the open page with its button picked and scaled up, "." a closed page whose button
    // is neither, "?" anything else.
    std::string Pages() const {
        std::string s;
        for (int key : kKeys) {
            const bool open = Page(key).ActiveSelf();
            const bool picked = Button(key).GetTransform().Find("pickOn")->GetSceneObject().ActiveSelf();
            // Only the exact product counts as big. A closed tab left at some other scale would
            // still read ".", so the first test also checks the scale of a left tab directly.
            const bool big =
                Button(key).GetTransform().LocalScale().x == kTabScale * ZephConfig::tabFocusScale;
            if (open && picked && big)
                s += "O";
            else
                s += !open && !picked && !big ? "." : "?";
        }
        return s;
    }

    // Stays null when the package did not boot or the opened panel has another class, so each test
    // asserts it before use.
    UITabWithChild* panel = nullptr;
};

TEST_F(UITabWithChildTest, PagesGoByTheirButtonsKeysAndTheShoulderButtonsWrapBelowTheLastReachableOne) {
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->uiChilds.size(), 4u);
    // With four pages the limit starts at 3, although the highest key is 2.
    EXPECT_EQ(panel->maxTabIndex, 3);
    panel->SetMaxTabIndex(1);
    EXPECT_FALSE(Button(2).ActiveSelf());
    for (int key : {-1, 0, 1}) EXPECT_TRUE(Button(key).ActiveSelf()) << key;

    // Starts on the last reachable page so that the first row already has to wrap.
    ASSERT_TRUE(panel->SwitchTab(1));
    EXPECT_EQ(Pages(), "..O.");
    struct Row {
        std::vector<GamepadButton> buttons;
        std::vector<KeyCode> keys;
        std::string pages;
        int sounds;
    };
    // Each row starts from the page the row before it left open. The last one starts and ends on
    // page 0, so only its two sounds show that both buttons were handled.
    const std::vector<Row> rows{
        {{GamepadButton::RightShoulder}, {}, ".O..", 1},  // from the last reachable page back to 0
        {{GamepadButton::LeftShoulder}, {}, "..O.", 1},   // and from 0 to the last reachable one
        {{}, {KeyCode::Tab}, ".O..", 1},
        {{GamepadButton::LeftShoulder, GamepadButton::RightShoulder},
         {},
         ".O..",
         2},  // LB to 1, then RB to 0
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int before = SwitchSounds();
        Press(rows[i].buttons, rows[i].keys);
        EXPECT_EQ(Pages(), rows[i].pages) << "row " << i;
        EXPECT_EQ(SwitchSounds() - before, rows[i].sounds) << "row " << i;
    }
    EXPECT_EQ(Button(1).GetTransform().LocalScale(), Engine::Vector3::One() * kTabScale)
        << "a tab left goes back to the tab scale";

    // Page 0 is open after the rows. The three refused switches must return false and also stay
    // silent, which the unchanged count proves.
    const int before = SwitchSounds();
    EXPECT_FALSE(panel->SwitchTab(0)) << "the open page";
    EXPECT_FALSE(panel->SwitchTab(2)) << "above the last reachable page";
    EXPECT_FALSE(panel->SwitchTab(-2)) << "no page";
    EXPECT_EQ(SwitchSounds(), before);
    // The shoulder buttons went only between 0 and 1 above, so page -1 is opened here by a direct
    // call.
    EXPECT_TRUE(panel->SwitchTab(-1)) << "a negative key is reached by code";
    EXPECT_EQ(Pages(), "O...");
}

TEST_F(UITabWithChildTest, ASwitchEndsTheOldPagesFocusAndConfirmUsesTheNewPagesCell) {
    ASSERT_TRUE(panel);
    int ended = 0, used = 0;
    // Every cell gets both counters, not just the two in use, so an event sent to the cell of a
    // wrong page would show in the totals.
    for (int key : kKeys) {
        Cell(key).endPitchOn.push_back(
            Engine::UIEventDelegate::Function([&](Engine::SceneObject&) { ++ended; }));
        Cell(key).use.push_back(Engine::UIEventDelegate::Function([&](Engine::SceneObject&) { ++used; }));
    }
    ASSERT_TRUE(panel->SwitchTab(0));
    // The test builds the focus grid by hand with the page's single cell, which then becomes the
    // focused one.
    panel->InteractiveUIInit({&Cell(0)}, true);
    ASSERT_EQ(panel->NowUIInteractive(), &Cell(0));

    // RB goes from page 0 to page 1. The switch has to end the focus of cell 0 exactly once, drop
    // the focused cell and empty the grid, or confirm would still reach a cell on the closed page.
    Press({GamepadButton::RightShoulder});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(panel->NowUIInteractive(), nullptr);
    EXPECT_TRUE(panel->interactives.empty());
    Press({}, {KeyCode::Return});
    EXPECT_EQ(used, 0) << "no cell until the new page builds its grid";

    // With a grid for page 1, confirm reaches its cell. The ended count stays at 1, so confirming
    // does not end the focus.
    panel->InteractiveUIInit({&Cell(1)}, true);
    Press({}, {KeyCode::Return});
    EXPECT_EQ(used, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(UITabWithChildTest, OnlyALeftClickOnATabSwitchesAndCancelClosesThePanel) {
    ASSERT_TRUE(panel);
    // The middle button (the right one is the cancel question).
    ClickAt(ButtonX(0), 300, 2);
    // Also shows that opening the panel selects no page by itself.
    EXPECT_EQ(panel->nowPanelIndex, UITabWithChild::kNoPanel);
    ClickAt(ButtonX(0), 300);
    EXPECT_EQ(Pages(), ".O..");
    const int sounds = SwitchSounds();
    // The second click lands on the tab that is already open, so neither the sound count nor the
    // look may change.
    ClickAt(ButtonX(0), 300);
    EXPECT_EQ(SwitchSounds(), sounds) << "the open page's tab";
    EXPECT_EQ(Pages(), ".O..") << "the pointer over the open page's tab leaves its look";

    Press({}, {KeyCode::Escape});
    // Gives the closing 30 frames before the service is asked.
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
}

}  // namespace
}  // namespace UITest
