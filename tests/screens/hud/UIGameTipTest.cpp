// The HUD's key-hint bar on the sample package: the movement hints follow whether the player walks, the
// continue hints whether a dialogue is open, and the bar goes while game time stands; every device has
// its row with the hints the HUD names.

#include <gtest/gtest.h>

#include <string>

#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "screens/hud/UIGame.h"
#include "story/maps/MapMgr.h"
#include "ui/PanelFixture.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace UITest {
namespace {

// Sets the conditions the key-hint bar depends on, runs a frame and reads which hints, which
// device row and which key icons are active. The conditions are whether the player can be
// controlled, whether game time is paused, whether a dialogue is open and which device is in use.
// Apart from the dialogue they are static flags, so the destructor puts them back for the tests
// that follow.
class UIGameTipTest : public PanelFixture {
protected:
    UIGameTipTest() { MapMgr::MapIsValid = true; }
    ~UIGameTipTest() override {
        MapMgr::MapIsValid = false;
        ZephConfig::IsPlayerControllable = false;
        TimerService::IsPause = false;
        ZephConfig::handlerActive = false;
    }
    UIGame& Hud() {
        auto& hud = dynamic_cast<UIGame&>(Open(UIName::UIGame));
        engine->Step();
        return hud;
    }
    // An empty reference counts as not shown. A hint missing from the template would therefore
    // pass wherever false is expected, which is why the first test asserts each one before its
    // cases.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& tip) { return tip && tip->ActiveSelf(); }
};

TEST_F(UIGameTipTest, TheHintsFollowTheRoleAndTheDialogueAndTheBarGoesWhileTimeStands) {
    UIGame& hud = Hud();
    ASSERT_TRUE(hud.adapterTip);
    for (const auto& tip :
         {hud.tipW, hud.tipShift, hud.tipA, hud.tipB, hud.tipCross, hud.tipContinueA, hud.tipContinueMouse})
        ASSERT_TRUE(tip);
    struct Case {
        const char* what;
        bool controllable;
        bool dialog;
        bool paused;
        bool movement;
        bool continues;
        bool bar;
    };
    // A bar without any active hint goes, as in "neither". In "time stands" the movement hints
    // keep their own active state and only the bar around them is switched off; ActiveSelf ignores
    // the parents, so both can be checked.
    const Case cases[] = {
        {"walking", true, false, false, true, false, true},
        {"in a dialogue", false, true, false, false, true, true},
        {"neither", false, false, false, false, false, false},
        {"time stands", true, false, true, true, false, false},
        {"walking again", true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZephConfig::IsPlayerControllable = c.controllable;
        TimerService::IsPause = c.paused;
        if (c.dialog)
            Open(UIName::UIDialog);
        else
            Service().CloseUI(UIName::UIDialog);
        // The hints are worked out anew during a frame, so the conditions have to be set before
        // it.
        engine->Step();
        for (const auto& tip : {hud.tipW, hud.tipShift, hud.tipA, hud.tipB, hud.tipCross})
            EXPECT_EQ(Shown(tip), c.movement) << tip->Name();
        // Both continue hints follow the dialogue whatever the device is.
        EXPECT_EQ(Shown(hud.tipContinueA), c.continues);
        EXPECT_EQ(Shown(hud.tipContinueMouse), c.continues);
        EXPECT_EQ(hud.adapterTip->GetSceneObject().ActiveSelf(), c.bar);
    }
}

// Each row's keys are icons of its own device's atlas, laid out right after the row shows.
TEST_F(UIGameTipTest, EachDeviceRowShowsItsOwnKeys) {
    // With control on and no dialogue open, the movement hints are the active ones and the
    // continue hints stay out of the lists below.
    ZephConfig::IsPlayerControllable = true;
    UIGame& hud = Hud();
    ASSERT_TRUE(hud.adapterTip);
    struct Case {
        bool gamepad;
        const char* row;
        std::vector<std::string> keys;
    };
    for (const Case& c :
         {Case{true, "手柄", {"LBRB", "LBRB", "十字键", "B", "A"}}, Case{false, "键鼠", {"W", "shift"}}}) {
        SCOPED_TRACE(c.row);
        ZephConfig::ActiveHandler(c.gamepad);
        // Switching the device changes the current row at once, before any frame has run.
        EXPECT_EQ(hud.adapterTip->tipGo.Get(), &hud.adapterTip->GetTransform().Find(c.row)->GetSceneObject());
        engine->Step();
        std::vector<std::string> shown;
        for (Engine::Transform* hint : hud.adapterTip->GetTransform().Find(c.row)->Children()) {
            auto* key = hint->GetSceneObject().GetComponent<Engine::UISprite>();
            // Children without a sprite and inactive hints are skipped. The rest are compared in
            // child order, so a hint in the wrong place fails as well as a missing one.
            if (!key || !hint->GetSceneObject().ActiveSelf()) continue;
            EXPECT_TRUE(key->GetSprite()) << key->SpriteName();
            shown.push_back(key->SpriteName());
        }
        EXPECT_EQ(shown, c.keys);
        EXPECT_LT(hud.adapterTip->tipGo->GetTransform().LocalPosition().x, -100) << "the row ends at the bar";
    }
}

}  // namespace
}  // namespace UITest
