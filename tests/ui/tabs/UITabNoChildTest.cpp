// A panel whose tabs are only buttons, opened through the panel service: the greyed tabs past the last
// reachable one, the wrap of LB, RB and Tab, the look of the current tab, clicks and their sound, and
// cancel closing the panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"
#include "ui/tabs/TabFixture.h"
#include "ui/tabs/UITabNoChild.h"

namespace UITest {
namespace {

using json = nlohmann::json;
using Engine::GamepadButton;
using Engine::KeyCode;

// Tabs are the objects of tabArr, by their place in it.
class CountingTabs final : public UITabNoChild {
public:
    static const Engine::ClassInfo& StaticClass() {
        static const auto info =
            Engine::ComponentClass<CountingTabs>("Test.CountingTabs").Base<UITabNoChild>().Build();
        return *info;
    }
    int32_t GetTabIndex(Engine::SceneObject* obj) override {
        for (size_t i = 0; i < tabArr.size(); ++i)
            if (obj && tabArr[i].Get() == obj) return static_cast<int32_t>(i);
        return kNoTab;
    }
};

constexpr float kTabX[] = {-450, -150, 150, 450};

class UITabNoChildTest : public TabFixture {
protected:
    UITabNoChildTest() {
        if (!booted) return;
        Engine::Runtime::Get().GetComponents().Register<CountingTabs>();
        // Four plain tabs, each with a caption and a "PickOn" highlight; only 0..2 are reachable.
        json tabs = json::array(), refs = json::array();
        for (int i = 0; i < 4; ++i) {
            const std::string name = "tab" + std::to_string(i);
            tabs.push_back({{"name", name},
                            {"position", {kTabX[i], 0, 0}},
                            {"components",
                             {{{"class", "UIWidget"}, {"fields", {{"width", 200}, {"height", 80}}}},
                              {{"class", "UIBoxCollider"}}}},
                            {"children",
                             {{{"name", "caption"}, {"components", {{{"class", "UILabel"}}}}},
                              {{"name", "PickOn"}, {"active", false}}}}});
            refs.push_back({{"ref", name}});
        }
        Cache(
            UIName::UIPlotTree,
            {{"name", "Panel"},
             {"components",
              {{{"class", "Test.CountingTabs"},
                {"fields",
                 {{"FormMode", 1}, {"depth", 5}, {"useAlpha", false}, {"tabArr", refs}, {"maxTabIndex", 2}}}},
               {{"class", "UIPanel"}}}},
             {"children", tabs}});
        engine->Step(30);
        panel = dynamic_cast<CountingTabs*>(&Open(UIName::UIPlotTree));
        engine->Step();
    }

    Engine::SceneObject& Tab(int i) const { return *panel->tabArr[static_cast<size_t>(i)].Get(); }
    // Which tabs wear the current-tab look: scaled up with their highlight shown.
    std::string Looks() const {
        std::string s;
        for (int i = 0; i < 4; ++i) {
            const bool big = Tab(i).GetTransform().LocalScale().x == ZephConfig::tabFocusScale;
            const bool lit = Tab(i).GetTransform().Find("PickOn")->GetSceneObject().ActiveSelf();
            s += big && lit ? "*" : big || lit ? "?" : ".";
        }
        return s;
    }

    CountingTabs* panel = nullptr;
};

TEST_F(UITabNoChildTest, TheKeysWrapOverTheReachableTabsAndOnlyTheCurrentOneWearsItsLook) {
    ASSERT_TRUE(panel);
    EXPECT_EQ(
        Tab(3).GetTransform().Find("caption")->GetSceneObject().GetComponent<Engine::UILabel>()->GetColor(),
        ZephConfig::uiDisableColor);
    struct Row {
        std::vector<GamepadButton> buttons;
        std::vector<KeyCode> keys;
        int32_t now;
        std::string looks;
        int sounds;  // switches in that frame
    };
    const std::vector<Row> rows{
        {{GamepadButton::LeftShoulder}, {}, 2, "..*.", 1},  // before any switch LB goes to the last tab
        {{GamepadButton::RightShoulder}, {}, 0, "*...", 1},
        {{GamepadButton::LeftShoulder}, {}, 2, "..*.", 1},
        {{}, {KeyCode::Tab}, 0, "*...", 1},
        {{GamepadButton::RightShoulder}, {KeyCode::Tab}, 1, ".*..", 1},  // Tab adds nothing to RB
        {{GamepadButton::LeftShoulder, GamepadButton::RightShoulder}, {}, 1, ".*..", 2},  // both, LB first
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int before = SwitchSounds();
        Press(row.buttons, row.keys);
        EXPECT_EQ(panel->nowTabIndex, row.now) << "row " << i;
        EXPECT_EQ(Looks(), row.looks) << "row " << i;
        EXPECT_EQ(SwitchSounds() - before, row.sounds) << "row " << i;
    }
}

TEST_F(UITabNoChildTest, AClickSwitchesToAReachableTabOnceAndCancelCloses) {
    ASSERT_TRUE(panel);
    ZephConfig::ActiveHandler(false);
    ClickAt(kTabX[3]);
    EXPECT_EQ(panel->nowTabIndex, -1) << "the greyed tab takes no click";
    ClickAt(kTabX[1]);
    EXPECT_EQ(panel->nowTabIndex, 1);
    const int sounds = SwitchSounds();
    EXPECT_EQ(sounds, 1);
    ClickAt(kTabX[1]);
    EXPECT_EQ(panel->nowTabIndex, 1);
    EXPECT_EQ(SwitchSounds(), sounds) << "the current tab is no switch";
    EXPECT_EQ(Looks(), ".*..") << "the pointer over the current tab leaves its look";

    Press({}, {KeyCode::Escape});
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UIPlotTree));
}

}  // namespace
}  // namespace UITest
