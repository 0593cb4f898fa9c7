// The HUD's touch controls and its switch labels and handheld layout on the sample package: the
// joystick's arrows by direction, when the controls show in the touch layout, the interact button's
// cooldown, fingers on the controls and their answers to the input questions, the "(On)/(Off)" state of
// the skip and auto hints in each language, and where the menu and the head icons go on a handheld.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/loop/Game.h"
#include "core/startup/SetupConfig.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/canvas/Canvas.h"
#include "screens/hud/UIGame.h"
#include "screens/hud/UIGameTouch.h"
#include "story/maps/MapMgr.h"
#include "ui/InputService.h"
#include "ui/PanelFixture.h"
#include "ui/TouchInput.h"
#include "ui/widgets/UIHandheldScale.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace UITest {
namespace {

// Checks the HUD's touch controls from two sides: by calling the touch panel's methods directly,
// and by playing scripted fingers through the engine and asking the input services what they read.
// Tests that need a layout set it with Layout, open the panel with Hud, step the engine and then
// look at active flags, scales, positions and label texts. What they change is global: the map
// flag, the player's permission to move, the setup pointer and the system save. The fixture's
// destructor therefore puts these back, so that one test's layout or language does not reach the
// next.
class UIGameTouchTest : public PanelFixture {
protected:
    UIGameTouchTest() {
        if (!booted) return;
        MapMgr::MapIsValid = true;
        // Keeps the pointer and not a copy. Layout swaps in a new object instead of editing this
        // one, so handing the pointer back brings back the old settings unchanged.
        saved = ZephConfig::setupConfig;
    }
    ~UIGameTouchTest() override {
        MapMgr::MapIsValid = false;
        ZephConfig::IsPlayerControllable = false;
        ZephConfig::setupConfig = saved;
        SystemSave& save = SaveService::SystemSave();
        // The hint test expects both switches to start at "(关)", which holds only if skip and auto
        // are off and the language is Chinese again.
        save.skipDialog = save.autoDialog = false;
        save.language = ELanguageName::简体中文;
    }
    // Copies the current settings so that the fields it does not name keep their values, or starts
    // from defaults when there are none. Each test that picks a layout calls it before Hud().
    static void Layout(bool mobile, bool handheld) {
        auto setup = ZephConfig::setupConfig ? std::make_shared<SetupConfig>(*ZephConfig::setupConfig)
                                             : std::make_shared<SetupConfig>();
        setup->mobileMode = mobile;
        setup->handheldMode = handheld;
        ZephConfig::setupConfig = setup;
    }
    // The cast to a reference throws when the panel is of another type, so a test never goes on
    // with a wrong one. The step gives the opened panel a frame before anything is read.
    UIGame& Hud() {
        auto& hud = dynamic_cast<UIGame&>(Open(UIName::UIGame));
        engine->Step();
        return hud;
    }
    // Reads the switch of the image's own object and says nothing of scale: an image can be on
    // while the controls as a whole are shrunk to zero.
    static bool On(const Engine::Ref<Engine::RawImage>& image) {
        return image->GetSceneObject().ActiveSelf();
    }
    // A path that is not found gives "none", so a moved or renamed node shows up as a readable
    // mismatch instead of a null dereference.
    static std::string State(UIGame& hud, const std::string& path) {
        Engine::Transform* found = hud.adapterTip->GetTransform().Find(path);
        return found ? found->GetSceneObject().GetComponent<Engine::UILabel>()->Text() : "none";
    }

    std::shared_ptr<SetupConfig> saved;
};

TEST_F(UIGameTouchTest, TheJoysticksArrowsLightOnTheSideItIsPushedTo) {
    Layout(true, false);
    UIGameTouch& touch = *Hud().uiTouch;
    EXPECT_FALSE(On(touch.joystickLeftOn) || On(touch.joystickRightOn)) << "both off at the start";
    struct Case {
        float x, y;
        bool left, right;
    };
    // The side follows the sign of x however strong y is: (0.5, -1) still lights the right arrow,
    // while (0, 1) lights neither. The cases run in order on one joystick, so (0, 1) after (1,
    // 0.9) also shows that a lit arrow goes out.
    const Case cases[] = {
        {1, 0, false, true},  {1, 0.9f, false, true}, {0, 1, false, false},    {-1, 0.1f, true, false},
        {-1, 0, true, false}, {0, -1, false, false},  {0.5f, -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        touch.TouchJoystickSpeed(c.x, c.y);
        EXPECT_EQ(On(touch.joystickLeftOn), c.left);
        EXPECT_EQ(On(touch.joystickLeftOff), !c.left);
        EXPECT_EQ(On(touch.joystickRightOn), c.right);
        EXPECT_EQ(On(touch.joystickRightOff), !c.right);
    }
    // The last case left the right arrow lit, so there is something for the end of the touch to
    // put out.
    touch.TouchJoystickEnd();
    EXPECT_FALSE(On(touch.joystickLeftOn) || On(touch.joystickRightOn));
}

TEST_F(UIGameTouchTest, TheControlsShowInTheTouchLayoutWhileTheMenuAndTheHeadIconsDo) {
    Layout(true, false);
    UIGame& hud = Hud();
    UIGameTouch& touch = *hud.uiTouch;
    const auto shown = [&] { return touch.GetTransform().LocalScale() == Engine::Vector3::One(); };
    ZephConfig::IsPlayerControllable = true;
    engine->Step();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(On(touch.interactiveDisable)) << "nothing to interact with";
    ZephConfig::IsPlayerControllable = false;
    engine->Step();
    EXPECT_FALSE(shown()) << "the head icons went";

    // No engine step comes between these calls and their checks, so what is seen is the work of
    // the call itself. Half a fill keeps the grey picture on; zero switches it off.
    touch.SetInteractiveFill(0.5f);
    EXPECT_FLOAT_EQ(touch.interactiveDisable->FillAmount(), 0.5f);
    EXPECT_TRUE(On(touch.interactiveDisable));
    touch.SetInteractiveFill(0);
    EXPECT_FALSE(On(touch.interactiveDisable)) << "the cooldown is over";
}

// The headless screen is 1920 x 1080 pixels; the touch canvas's units are pixels from its centre.
Engine::Vector2 Pixel(float x, float y) {
    // Half of 1920 and half of 1080 move the origin from the corner to the centre: Pixel(-460,
    // -140) is the screen point (500, 400).
    return {960 + x, 540 + y};
}

TEST_F(UIGameTouchTest, TheStickComesUnderTheFingerAndTheButtonsAnswerTheirFunctions) {
    Layout(true, false);
    UIGame& hud = Hud();
    UIGameTouch& touch = *hud.uiTouch;
    ZephConfig::IsPlayerControllable = true;
    engine->Step();
    Engine::ScriptedInput& fingers = engine->Platform().Script();
    const Engine::Transform& stick = touch.touchJoystick->GetTransform();
    const auto stickAt = [&] {
        // The stick's own origin carried into canvas units, the same units Pixel takes, so a
        // finger's place and the stick's can be compared directly.
        const Engine::Vector3 at =
            touch.GetSceneObject().GetComponentInParent<Engine::Canvas>()->PoseOf(stick).MultiplyPoint3x4({});
        return Engine::Vector2{at.x, at.y};
    };
    EXPECT_EQ(touch.GetSceneObject().GetComponentInParent<Engine::Canvas>()->EventCamera(),
              UIService::uiCamera.Get());
    const Engine::Vector2 rest = stickAt();

    fingers.BeginTouch(0, Pixel(-460, -140));
    engine->Step();
    EXPECT_EQ(stickAt(), Engine::Vector2(-460, -140)) << "the stick under the finger";
    // 100 to the right and 10 down from where the finger landed. The answers are whole steps, so
    // the small slip downwards reads as 0 and not as a move.
    fingers.MoveTouch(0, Pixel(-360, -150));
    engine->Step(2);
    EXPECT_EQ(InputService::GetMoveH(), 1);
    EXPECT_EQ(InputService::GetMoveV(), 0);
    EXPECT_TRUE(On(touch.joystickRightOn));
    // Now 60 to the left of the landing point. The finger was not lifted, so the direction must
    // turn over within one touch.
    fingers.MoveTouch(0, Pixel(-520, -140));
    engine->Step(2);
    EXPECT_EQ(InputService::GetMoveH(), -1);
    EXPECT_TRUE(On(touch.joystickLeftOn));
    fingers.EndTouch(0);
    engine->Step(2);
    EXPECT_EQ(stickAt(), rest) << "back in its place";
    EXPECT_EQ(InputService::GetMoveH(), 0);
    EXPECT_FALSE(On(touch.joystickLeftOn) || On(touch.joystickRightOn));

    // With nothing to interact with the interact button takes no press; speed-up is held while pressed.
    fingers.BeginTouch(1, Pixel(740, -300));
    fingers.BeginTouch(2, Pixel(540, -380));
    engine->Step(2);
    EXPECT_FALSE(TouchInput::GetA());
    EXPECT_TRUE(TouchInput::GetB());
    EXPECT_EQ(stickAt(), rest) << "the buttons are not the stick's area";
    fingers.EndTouch(1);
    fingers.EndTouch(2);
    engine->Step(2);
    EXPECT_FALSE(TouchInput::GetB());

    Kestrel::Game::Notify(ZephEventType::CV_TOUCH_ENABLE, false);
    fingers.BeginTouch(2, Pixel(540, -380));
    engine->Step(2);
    EXPECT_FALSE(TouchInput::GetB()) << "pointer input off";
    // Lifted before pointer input comes back, so that the press answered below is a new one and
    // not this one carried over.
    fingers.EndTouch(2);
    engine->Step();
    Kestrel::Game::Notify(ZephEventType::CV_TOUCH_ENABLE, true);
    fingers.BeginTouch(2, Pixel(540, -380));
    engine->Step(2);
    EXPECT_TRUE(TouchInput::GetB()) << "and on again";
    fingers.EndTouch(2);
    engine->Step();
}

TEST_F(UIGameTouchTest, TheControlsStayHiddenOffTouchDevices) {
    Layout(false, false);
    UIGame& hud = Hud();
    // The player may move, so it is the layout alone that keeps the controls away here.
    ZephConfig::IsPlayerControllable = true;
    engine->Step();
    EXPECT_EQ(hud.uiTouch->GetTransform().LocalScale(), Engine::Vector3::Zero());
    EXPECT_FALSE(hud.uiTouch->GetSceneObject().ActiveSelf());
}

TEST_F(UIGameTouchTest, TheSkipAndAutoHintsSayTheirStateInTheCurrentLanguage) {
    UIGame& hud = Hud();
    EXPECT_EQ(State(hud, "手柄/Skip/state"), "(关)");
    EXPECT_EQ(State(hud, "手柄/Auto/state"), "(关)");
    hud.SetSkipDialog();
    EXPECT_EQ(State(hud, "手柄/Skip/state"), "(开)");
    EXPECT_EQ(State(hud, "手柄/Auto/state"), "(关)");
    // The call flips the state: this one turns auto on, and the second one, after the change of
    // language, turns it off again.
    hud.SetAutoDialog();
    EXPECT_EQ(State(hud, "手柄/Auto/state"), "(开)");

    SaveService::SystemSave().language = ELanguageName::英语;
    // Skip is not touched after the change, so its "(On)" shows that the panel wrote the label
    // anew from the state it already had.
    hud.OnLanguageChanged();
    EXPECT_EQ(State(hud, "手柄/Skip/state"), "(On)");
    hud.SetAutoDialog();
    EXPECT_EQ(State(hud, "手柄/Auto/state"), "(Off)");
}

TEST_F(UIGameTouchTest, OnAHandheldTheMenuAndTheHeadIconsMoveInAndGrow) {
    struct Case {
        bool mobile;
        Engine::Vector3 menu, roles;
        float cellWidth;
    };
    const Case cases[] = {
        {true, {120, -100, 0}, {-65, -85, 0}, 130},
        {false, {100, -54, 0}, {-50, -63, 0}, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobile ? "mobile" : "handheld");
        // Handheld mode is on in both cases and only the mobile flag differs, so mobile placement
        // wins where both are set.
        Layout(c.mobile, true);
        UIGame& hud = Hud();
        EXPECT_EQ(hud.menuGrid->GetTransform().LocalPosition(), c.menu);
        EXPECT_EQ(hud.roleGrid->GetTransform().LocalPosition(), c.roles);
        EXPECT_FLOAT_EQ(hud.menuGrid->CellWidth(), c.cellWidth);
        for (Engine::UIGrid* grid : {hud.menuGrid.Get(), hud.roleGrid.Get()}) {
            // The two layouts grow by different means: mobile scales the grids themselves, the
            // other gives them a scaling component, of which only the presence is checked.
            if (c.mobile)
                EXPECT_EQ(grid->GetTransform().LocalScale(), Engine::Vector3::One() * 1.4f);
            else
                EXPECT_NE(grid->GetSceneObject().GetComponent<UIHandheldScale>(), nullptr);
        }
        // Closed on each pass so that the next one opens the panel under its own layout.
        Service().CloseUI(UIName::UIGame);
        engine->Step();
    }
}

}  // namespace
}  // namespace UITest
