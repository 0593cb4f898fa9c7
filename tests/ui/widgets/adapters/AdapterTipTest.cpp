// Key-hint bars on the sample package: how a row is laid out and anchored, its background, the confirm
// letters under either confirm style, what Init decides by panel, which bar a panel takes as its own,
// the row of the device in use, and a hint naming a key its device has no icon for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/PanelFixture.h"
#include "ui/UICommon.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace UITest {
namespace {

using nlohmann::json;

// A hint: its key sprite and a label of a fixed width under it.
struct Hint {
    std::string name;
    std::string sprite;
    // Zero leaves out the label child altogether, giving a hint that is a bare key.
    int labelWidth;
};

// Builds the hint as template JSON. The key sprite starts at 7 x 7, unlike the 25 the tests pass
// to Init, so a test can tell whether the bar resized it.
json HintTree(const Hint& hint) {
    json children = json::array();
    if (hint.labelWidth > 0)
        children.push_back({{"name", "label"},
                            {"components",
                             {{{"class", "UILabel"},
                               {"fields", {{"text", "x"}, {"width", hint.labelWidth}, {"height", 20}, {"pivot", 3}}}}}}});
    return {{"name", hint.name},
            {"components", {{{"class", "UISprite"}, {"fields", {{"spriteName", hint.sprite}, {"width", 7}, {"height", 7}}}}}},
            {"children", children}};
}

// The hints become children in the order given, which is also the order in which a bar lines them
// up.
json RowTree(const std::string& row, const std::vector<Hint>& hints) {
    json children = json::array();
    for (const Hint& hint : hints) children.push_back(HintTree(hint));
    return {{"name", row}, {"children", children}};
}

// The fields object is handed to the AdapterTip component as its template fields, and each entry
// of rows becomes a child of the bar.
json BarTree(json fields, json rows) {
    return {{"name", "bar"}, {"components", {{{"class", "Zeph.AdapterTip"}, {"fields", std::move(fields)}}}},
            {"children", std::move(rows)}};
}

class AdapterTipTest : public PanelFixture {
protected:
    // Puts back the global input and confirm settings that tests change, so they do not leak into
    // the next one. The checks cover a start-up that never created the config or the save service.
    ~AdapterTipTest() override {
        ZephConfig::handlerActive = false;
        if (ZephConfig::setupConfig) ZephConfig::setupConfig->mobileMode = false;
        if (SaveService::sInstance) SaveService::SystemSave().confirmStyle = EConfirmStyle::A确认B取消;
    }
    // Throws on failure, because GoogleTest's ASSERT macros work only in functions returning void.
    // The exception ends the test before a null reference is used.
    Engine::SceneObject& Build(const json& tree) {
        Engine::SceneObject* built =
            engine->GetRuntime().GetTemplates().Instantiate(tree, &Service().UiRoot()->GetTransform(), "bar.template");
        if (!built) throw std::runtime_error("no bar");
        return *built;
    }
    AdapterTip& Bar(const json& tree) { return *Build(tree).GetComponent<AdapterTip>(); }
    // The path is relative to the bar, with slashes between levels. Rows that are switched off
    // must be found too, since the device test reads their active state.
    static Engine::Transform& Child(AdapterTip& bar, const std::string& path) {
        Engine::Transform* found = bar.GetTransform().Find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    static Engine::UISprite& Sprite(AdapterTip& bar, const std::string& path) {
        return *Child(bar, path).GetSceneObject().GetComponent<Engine::UISprite>();
    }
};

TEST_F(AdapterTipTest, ARowIsLaidOutFromItsHintsAndEndsAtOrCentresOnTheBar) {
    struct Case {
        const char* what;
        ETipSort sort;
        bool hasBg;
        std::vector<Hint> hints;
        // The row's own x relative to the bar, which is where its left end lies.
        float rowX;
        // Zero skips the check, for rows with one hint or without layout.
        float secondHintX;  // where the second hint's key stands in the row
        int maskWidth;      // 0: no background
        float maskX;
    };
    // The first key is 25 wide, its label runs from 25 to 85, and a gap of 30 puts the second
    // key's left edge at 115 and its centre at 127.5. That key ends at 140 and its label at 180,
    // the row's length. Ending on the bar therefore means x = -180, centring means -90. With the
    // first hint alone the length is 85, hence -85.
    const Case cases[] = {
        {"right", ETipSort::Right, false, {{"E", "E", 60}, {"Esc", "Esc", 40}}, -180, 127.5f, 0, 0},
        {"centre", ETipSort::Center, false, {{"E", "E", 60}, {"Esc", "Esc", 40}}, -90, 127.5f, 0, 0},
        {"no layout", ETipSort::Forbidden, false, {{"E", "E", 60}, {"Esc", "Esc", 40}}, 0, 0, 0, 0},
        {"with background", ETipSort::Right, true, {{"E", "E", 60}, {"Esc", "Esc", 40}}, -180, 127.5f, 255, 200},
        {"only the back key", ETipSort::Right, true, {{"返回", "Esc", 0}}, 30, 0, 45, -10},
        {"hidden and keyless hints are skipped", ETipSort::Right, false, {{"E", "E", 60}}, -85, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json row = RowTree("键鼠", c.hints);
        if (std::string(c.what).starts_with("hidden")) {
            json hidden = HintTree({"Shift", "shift", 50});
            // An inactive hint and an object without a key sprite join the row. If either were
            // counted, the row would be longer than 85 and start further left.
            hidden["active"] = false;
            row["children"].push_back(hidden);
            row["children"].push_back({{"name", "loose"}});
        }
        AdapterTip& bar = Bar(BarTree({{"tipSort", static_cast<int>(c.sort)}, {"hasBg", c.hasBg}, {"forbiddenScale", true}},
                                      json::array({row})));
        bar.Init("UIGame", 25, 25);
        // Init prepares the bar; positions and sizes are settled in the following frame.
        engine->Step();
        Engine::Transform& laid = Child(bar, "键鼠");
        EXPECT_FLOAT_EQ(laid.LocalPosition().x, c.rowX);
        // The row without layout keeps its template values, and the back-key row has no hint named
        // E to look up.
        if (c.sort != ETipSort::Forbidden && c.hints.front().name != "返回") {
            EXPECT_FLOAT_EQ(Child(bar, "键鼠/E").LocalPosition().x, 12.5f);
            // Positions are relative to the key's centre, so 12.5 is its right edge, where the
            // label begins.
            EXPECT_EQ(Child(bar, "键鼠/E/label").LocalPosition(), Engine::Vector3(12.5f, 2, 0));
            EXPECT_EQ(Sprite(bar, "键鼠/E").Width(), 25);
        }
        if (c.secondHintX != 0) {
            EXPECT_FLOAT_EQ(Child(bar, "键鼠/Esc").LocalPosition().x, c.secondHintX);
        }
        if (c.sort == ETipSort::Forbidden) {
            EXPECT_EQ(Sprite(bar, "键鼠/E").Width(), 7) << "nothing is resized";
        }
        Engine::Transform* mask = laid.Find("TipBg/mask");
        // Checked in both directions: a background must exist where one is asked for and must be
        // absent elsewhere.
        ASSERT_EQ(mask != nullptr, c.maskWidth > 0);
        if (!mask) continue;
        EXPECT_EQ(mask->GetSceneObject().GetComponent<Engine::UITexture>()->Width(), c.maskWidth);
        EXPECT_EQ(mask->GetSceneObject().GetComponent<Engine::UITexture>()->Height(), 80);
        EXPECT_FLOAT_EQ(mask->LocalPosition().x, c.maskX);
    }
}

// The template's letter is kept in the object's name, so switching the style back shows it again.
TEST_F(AdapterTipTest, ConfirmLettersFollowTheConfirmStyleAndComeBack) {
    // Set before Init, so that the bar starts with the gamepad row.
    ZephConfig::handlerActive = true;
    AdapterTip& bar = Bar(BarTree({{"forbiddenScale", true}},
                                  json::array({RowTree("手柄", {{"Interact", "A", 40}, {"B", "B", 40}, {"LBRB", "LBRB", 40}})})));
    bar.Init("UIGame", 25, 25);
    struct Step {
        EConfirmStyle style;
        const char* interact;
        const char* back;
    };
    // Going back to the first style matters: a bar that swapped whatever letter it shows, or lost
    // the designed one, would be caught in the second or third step.
    for (const Step& s : {Step{EConfirmStyle::A确认B取消, "A", "B"}, Step{EConfirmStyle::B确认A取消, "B", "A"},
                          Step{EConfirmStyle::A确认B取消, "A", "B"}}) {
        SaveService::SystemSave().confirmStyle = s.style;
        ZephConfig::onHandlerChanged.Invoke();  // as the settings page raises it
        engine->Step();
        // This hint was built under the name "Interact" but is found as "A", because its object
        // now carries the letter from the template. The path stays the same while the sprite
        // changes.
        EXPECT_EQ(Sprite(bar, "手柄/A").SpriteName(), s.interact) << "the hint designed as A";
        EXPECT_EQ(Sprite(bar, "手柄/B").SpriteName(), s.back);
        EXPECT_EQ(Sprite(bar, "手柄/LBRB").SpriteName(), "LBRB");
        // The double key is drawn at twice the 25 of a single one.
        EXPECT_EQ(Sprite(bar, "手柄/LBRB").Width(), 50);
    }
}

TEST_F(AdapterTipTest, InitDecidesSizingColourAndAnchorByPanel) {
    struct Case {
        const char* uiName;
        bool setSizeAndColor;
        Engine::Vector2 anchorOffset;
    };
    const Engine::Color red{1, 0, 0, 1};
    // A new bar for each panel name, because a bar keeps the decisions of its first Init. Two of
    // the names switch off sizing, colouring and placing together, and UIPlotTree changes just the
    // height of the anchor, from 30 to 16.
    for (const Case& c : {Case{"UIGame", true, {-15, 30}}, Case{"OperationProgress", false, {-15, 30}},
                          Case{"InteractiveOk", false, {-15, 30}}, Case{"UIPlotTree", true, {-15, 16}}}) {
        SCOPED_TRACE(c.uiName);
        AdapterTip& bar = Bar(BarTree({{"forbiddenScale", true}}, json::array({RowTree("键鼠", {{"E", "E", 60}})})));
        // A colour the bar would not choose itself, set before Init, so that an untouched sprite
        // can be recognised afterwards.
        Sprite(bar, "键鼠/E").SetColor(red);
        bar.Init(c.uiName, 25, 25);
        engine->Step();
        EXPECT_TRUE(bar.inited);
        EXPECT_EQ(bar.setSizeAndColor, c.setSizeAndColor);
        EXPECT_EQ(bar.setPos, c.setSizeAndColor);
        EXPECT_EQ(bar.anchorOffset, c.anchorOffset);
        EXPECT_EQ(Sprite(bar, "键鼠/E").GetColor(), c.setSizeAndColor ? ZephConfig::uiTipColor : red);
        // 25 is the size passed to Init, 7 the width from the template.
        EXPECT_EQ(Sprite(bar, "键鼠/E").Width(), c.setSizeAndColor ? 25 : 7);
    }
}

// A panel's main bar is the last one not marked as another; each bar is set up once however often asked.
TEST_F(AdapterTipTest, APanelTakesItsLastMainBarAndSetsEachUpOnce) {
    // "extra" stands last among the children but is marked as another bar, so the position alone
    // must not decide. Of the two main bars the later one wins.
    json bars = json::array();
    for (const auto& [name, other] : {std::pair{"first", false}, std::pair{"last", false}, std::pair{"extra", true}}) {
        json bar = BarTree({{"hasBg", true}, {"notDefaultUITip", other}}, json::array({RowTree("键鼠", {{"E", "E", 60}})}));
        bar["name"] = name;
        bars.push_back(bar);
    }
    Engine::SceneObject& panel = Build({{"name", "panel"}, {"components", {{{"class", "Zeph.UIBase"}}}}, {"children", bars}});
    auto& common = *panel.GetComponent<UICommon>();
    // The second round repeats the request to show that it changes neither the answer nor the
    // bars.
    for (int ask = 0; ask < 2; ++ask) {
        AdapterTip* main = common.InitAdapterTip(panel, "UIGame");
        ASSERT_TRUE(main);
        EXPECT_EQ(main->GetSceneObject().Name(), "last");
        for (AdapterTip* bar : panel.GetComponentsInChildren<AdapterTip>(true)) {
            EXPECT_TRUE(bar->inited);
            // One hint plus one background make two children. Setting a bar up again would add a
            // second background and give three.
            EXPECT_EQ(bar->GetTransform().Find("键鼠")->ChildCount(), 2u) << "one background";
        }
    }
    Engine::SceneObject& bare = Build({{"name", "bare"}, {"components", {{{"class", "Zeph.UIBase"}}}}});
    // A panel without a bar yields null, not an error, so callers have to expect it.
    EXPECT_EQ(bare.GetComponent<UICommon>()->InitAdapterTip(bare, "UIGame"), nullptr);
}

// Every bar shows the row of the new device at once; the layout follows on the next frame.
TEST_F(AdapterTipTest, EveryBarSwapsToTheRowOfTheDeviceInUseAtOnce) {
    // The same three rows go into both bars, one for each device, and Init has to pick the one in
    // use.
    const json rows = json::array({RowTree("键鼠", {{"E", "E", 60}}), RowTree("手柄", {{"A", "A", 60}}),
                                   RowTree("触控", {{"互动", "互动", 60}})});
    std::vector<AdapterTip*> bars{&Bar(BarTree(json::object(), rows)), &Bar(BarTree(json::object(), rows))};
    for (AdapterTip* bar : bars) bar->Init("UIGame", 25, 25);
    engine->Step();
    struct Switch {
        bool mobile;
        bool gamepad;
        const char* row;
        const char* atlas;
    };
    ASSERT_TRUE(ZephConfig::setupConfig);
    // Touch is the build's layout, not a reading: a run leaves it only for a device that answers.
    for (const Switch& s : {Switch{false, true, "手柄", "手柄按键"}, Switch{true, false, "触控", "触控按键"},
                            Switch{false, true, "手柄", "手柄按键"}, Switch{false, false, "键鼠", "键鼠按键"}}) {
        SCOPED_TRACE(s.row);
        // Set before ActiveHandler, since touch and keyboard both pass false there and differ only
        // in this flag. The rows are compared directly after that call.
        ZephConfig::setupConfig->mobileMode = s.mobile;
        ZephConfig::ActiveHandler(s.gamepad);
        for (AdapterTip* bar : bars) {
            // Checks the rows that should be hidden as well, so two rows showing together would
            // fail.
            for (const char* row : {"键鼠", "手柄", "触控"})
                EXPECT_EQ(Child(*bar, row).GetSceneObject().ActiveSelf(), std::string(row) == s.row) << row;
            // The bar's reference must move along with the visible row, as it would otherwise
            // point to a hidden one.
            EXPECT_EQ(bar->tipGo.Get(), &Child(*bar, s.row).GetSceneObject());
        }
        // The atlas and icons are checked after a frame, unlike the row switch above, which needed
        // none.
        engine->Step();
        for (AdapterTip* bar : bars) {
            // Taken by position, because the hint has a different name in each row.
            Engine::UISprite& key = *Child(*bar, s.row).GetChild(0)->GetSceneObject().GetComponent<Engine::UISprite>();
            ASSERT_TRUE(key.Atlas());
            EXPECT_NE(key.Atlas()->Name().find(s.atlas), std::string::npos) << key.Atlas()->Name();
            EXPECT_TRUE(key.GetSprite());
        }
    }
}

TEST_F(AdapterTipTest, AHintNamingAKeyTheDeviceLacksShowsNoIconAndSaysWhy) {
    AdapterTip& bar = Bar(BarTree(json::object(), json::array({RowTree("键鼠", {{"Jump", "跳跃", 60}, {"E", "E", 40}})})));
    bar.Init("UIGame", 25, 25);
    engine->Step();
    // The icon stays empty instead of showing some other key.
    EXPECT_FALSE(Sprite(bar, "键鼠/Jump").GetSprite());
    EXPECT_TRUE(LoggedContaining("跳跃"));
    // The message names both the missing icon and the atlas searched, which is what someone
    // correcting a template needs to know.
    EXPECT_TRUE(LoggedContaining("键鼠按键"));
    EXPECT_TRUE(Sprite(bar, "键鼠/E").GetSprite()) << "the rest of the row is dressed";
}

}  // namespace
}  // namespace UITest
