// The input service: the key-mapped functions once the saved maps are bound, the order in which the
// questions read the devices, the tab and alternate keys per device, the global panels, the move axes,
// vibration, the click position, and the save service handing over its maps.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/loop/GameComponents.h"
#include "data/saves/SaveFiles.h"
#include "data/saves/SaveService.h"
#include "ui/CachedPanel.h"
#include "ui/InputFixture.h"
#include "ui/UIBase.h"
#include "ui/UIService.h"

namespace Zeph {
namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::KeyCode;
using HandlerMap = Engine::Dictionary<EKeyMapFunction, EKeyMapHandler>;
using KBMap = Engine::Dictionary<EKeyMapFunction, EKeyMapKB>;
using TouchMap = Engine::Dictionary<EKeyMapFunction, EKeyMapTouch>;
// Scripts the devices and the touch HUD before a frame.
using Act = std::function<void(Engine::ScriptedInput&, Engine::VirtualControls&)>;

// The two functions stand for the two kinds of question: interact answers when its control goes
// down, accelerate for as long as its control is held.
constexpr EKeyMapFunction kInteract = EKeyMapFunction::交互;
constexpr EKeyMapFunction kAccelerate = EKeyMapFunction::加速;

// The binding type must be named at the call, as in Map<EKeyMapHandler>, because it cannot be
// deduced from a nested braced list. If a function is listed twice, the later entry wins.
template <class Binding>
Engine::Dictionary<EKeyMapFunction, Binding> Map(
    std::initializer_list<std::pair<EKeyMapFunction, Binding>> entries) {
    Engine::Dictionary<EKeyMapFunction, Binding> map;
    for (const auto& [function, binding] : entries) map[function] = binding;
    return map;
}

// Asks across the devices, as the game does, and not one device's table. Which device replied has
// to be arranged by what the test presses, or read from the active device afterwards.
bool Down(EKeyMapFunction function) {
    return InputService::GetKeyMapInputDown(function);
}
bool Keep(EKeyMapFunction function) {
    return InputService::GetKeyMapInputKeep(function);
}

class InputServiceTest : public InputFixture {
protected:
    // Scripts the gamepad, keyboard and HUD first and then steps once, so everything in one act
    // lands in the same frame. The act is called without a check for emptiness, so a case must
    // supply one. Declaring this overload hides the fixture's own Frame, which is why that one is
    // brought back below. The number of lambda parameters then picks between them.
    void Frame(const Act& act) {
        act(Devices(), Input().OnScreen());
        InputFixture::Frame();
    }
    using InputFixture::Frame;
};

// Interact and accelerate both bound to one control.
struct BindingCase {
    // Exactly one of the three bindings is set by the helpers below; the others stay None and are
    // left out of the maps, so no other device can supply the answer.
    std::string name;
    EKeyMapHandler handler = EKeyMapHandler::None;
    EKeyMapKB kb = EKeyMapKB::None;
    EKeyMapTouch touch = EKeyMapTouch::None;
    Act press;
};

BindingCase PadBinding(std::string name, EKeyMapHandler binding, GamepadButton button) {
    return {std::move(name), binding, EKeyMapKB::None, EKeyMapTouch::None,
            [button](Engine::ScriptedInput& d, Engine::VirtualControls&) { d.PressButton(button); }};
}
BindingCase KeyBinding(std::string name, EKeyMapKB binding, KeyCode key) {
    return {std::move(name), EKeyMapHandler::None, binding, EKeyMapTouch::None,
            [key](Engine::ScriptedInput& d, Engine::VirtualControls&) { d.PressKey(key); }};
}
// The name does double duty as the test's name and as the HUD button to press, so it must match
// the HUD's spelling. It is copied and not moved because the lambda needs it as well.
BindingCase TouchBinding(std::string name, EKeyMapTouch binding) {
    return {name, EKeyMapHandler::None, EKeyMapKB::None, binding,
            [name](Engine::ScriptedInput&, Engine::VirtualControls& hud) { hud.PressButton(name); }};
}

class KeyMapBindingTest : public InputServiceTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(KeyMapBindingTest, InteractIsPressedAndAccelerateHeldOnTheBoundControl) {
    const BindingCase& c = GetParam();
    HandlerMap pad;
    KBMap kb;
    TouchMap touch;
    // Both functions share one control, so a single press exercises the press question and the
    // held question together.
    for (EKeyMapFunction function : {kInteract, kAccelerate}) {
        if (c.handler != EKeyMapHandler::None) pad[function] = c.handler;
        if (c.kb != EKeyMapKB::None) kb[function] = c.kb;
        if (c.touch != EKeyMapTouch::None) touch[function] = c.touch;
    }
    // Touch bindings are only tried in mobile mode. The pad and keyboard cases must stay out of
    // it, because mobile mode ignores those devices.
    if (c.touch != EKeyMapTouch::None) Mobile();
    InputService::InitKeyMapInput(pad, kb, touch);

    // A frame with nothing pressed comes first, to show that the bindings alone do not answer.
    Frame();
    EXPECT_FALSE(Down(kInteract));
    EXPECT_FALSE(Keep(kAccelerate));
    Frame(c.press);
    EXPECT_TRUE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));
    // Each question answers for its own function only.
    EXPECT_FALSE(Down(kAccelerate));
    EXPECT_FALSE(Keep(kInteract));
    EXPECT_FALSE(Down(EKeyMapFunction::None));
    // Nothing is released, so the control is still down in this frame. The press has passed and
    // interact turns false, while accelerate goes on answering.
    Frame();
    EXPECT_FALSE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));
}

// Pairs each binding with the control expected to drive it, for example LB with the left shoulder
// button and 左键 with Mouse0. A new binding value needs a row here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Bindings, KeyMapBindingTest,
    ::testing::Values(PadBinding("PadX", EKeyMapHandler::X, GamepadButton::X),
                      PadBinding("PadY", EKeyMapHandler::Y, GamepadButton::Y),
                      PadBinding("PadA", EKeyMapHandler::A, GamepadButton::A),
                      PadBinding("PadB", EKeyMapHandler::B, GamepadButton::B),
                      PadBinding("PadLB", EKeyMapHandler::LB, GamepadButton::LeftShoulder),
                      PadBinding("PadRB", EKeyMapHandler::RB, GamepadButton::RightShoulder),
                      KeyBinding("MouseLeft", EKeyMapKB::左键, KeyCode::Mouse0),
                      KeyBinding("MouseRight", EKeyMapKB::右键, KeyCode::Mouse1),
                      KeyBinding("KeyE", EKeyMapKB::E, KeyCode::E),
                      KeyBinding("KeyShift", EKeyMapKB::shift, KeyCode::LeftShift),
                      KeyBinding("KeyF", EKeyMapKB::F, KeyCode::F),
                      KeyBinding("KeyQ", EKeyMapKB::Q, KeyCode::Q),
                      KeyBinding("KeyR", EKeyMapKB::R, KeyCode::R),
                      KeyBinding("KeyW", EKeyMapKB::W, KeyCode::W),
                      KeyBinding("KeyS", EKeyMapKB::S, KeyCode::S), TouchBinding("A", EKeyMapTouch::A),
                      TouchBinding("B", EKeyMapTouch::B)),
    [](const auto& info) { return info.param.name; });

// The numbers 7, 10, -1 and 3 lie outside the bindings each device knows, and None means unbound.
// Neither kind may leave an entry behind.
TEST_F(InputServiceTest, BindingsOutOfRangeAreSkipped) {
    InputService::InitKeyMapInput(
        Map<EKeyMapHandler>(
            {{kInteract, static_cast<EKeyMapHandler>(7)}, {kAccelerate, EKeyMapHandler::None}}),
        Map<EKeyMapKB>({{kInteract, static_cast<EKeyMapKB>(10)}, {kAccelerate, static_cast<EKeyMapKB>(-1)}}),
        Map<EKeyMapTouch>({{kInteract, static_cast<EKeyMapTouch>(3)}, {kAccelerate, EKeyMapTouch::None}}));
    // The tables are looked at directly, because a question that answers false would not tell a
    // skipped binding from one whose control is not pressed.
    for (const auto* table :
         {&InputService::keyMapHandlerInputDownDic, &InputService::keyMapHandlerInputKeepDic,
          &InputService::keyMapKBInputDownDic, &InputService::keyMapKBInputKeepDic,
          &InputService::keyMapTouchInputDownDic, &InputService::keyMapTouchInputKeepDic})
        EXPECT_TRUE(table->empty());
    // Asking for a function that has no entry must simply give false.
    EXPECT_FALSE(InputService::GetHandlerKeyMapInputDown(kInteract));
}

// Binding again merges into the tables and does not start them afresh. After the second call the
// pad has interact on A, because 7 was skipped, and accelerate on B. The keyboard has interact on
// W, which the second map does not mention, and accelerate on shift.
TEST_F(InputServiceTest, ALaterMapOnlyAddsOrReplacesBindings) {
    InputService::InitKeyMapInput(Map<EKeyMapHandler>({{kInteract, EKeyMapHandler::A}}),
                                  Map<EKeyMapKB>({{kInteract, EKeyMapKB::W}}), {});
    InputService::InitKeyMapInput(
        Map<EKeyMapHandler>({{kInteract, static_cast<EKeyMapHandler>(7)}, {kAccelerate, EKeyMapHandler::B}}),
        Map<EKeyMapKB>({{kAccelerate, EKeyMapKB::shift}}), {});
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.PressButton(GamepadButton::A);
        d.PressButton(GamepadButton::B);
    });
    EXPECT_TRUE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));
    // The pad buttons are let go in the same frame, so these answers can come only from the
    // keyboard bindings.
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseButton(GamepadButton::A);
        d.ReleaseButton(GamepadButton::B);
        d.PressKey(KeyCode::W);
        d.PressKey(KeyCode::LeftShift);
    });
    EXPECT_TRUE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));

    // Interact moves from A to X on the pad. The empty keyboard map leaves W bound, which is why W
    // is released before A is tried.
    InputService::InitKeyMapInput(Map<EKeyMapHandler>({{kInteract, EKeyMapHandler::X}}), {}, {});
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseKey(KeyCode::W);
        d.PressButton(GamepadButton::A);
    });
    // A is pressed but no longer bound to interact. Had the second binding been added beside the
    // first, this would still be true.
    EXPECT_FALSE(Down(kInteract));
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) { d.PressButton(GamepadButton::X); });
    EXPECT_TRUE(Down(kInteract));
}

TEST_F(InputServiceTest, TheGamepadIsAskedBeforeTheKeyboardAndTouchAloneInMobileMode) {
    InputService::InitKeyMapInput(Map<EKeyMapHandler>({{kInteract, EKeyMapHandler::A}}),
                                  Map<EKeyMapKB>({{kInteract, EKeyMapKB::W}}),
                                  Map<EKeyMapTouch>({{kInteract, EKeyMapTouch::A}}));
    // Both bound controls go down in one frame, so the answer alone cannot show which was read.
    // The active device does: it ends up the gamepad only if the pad answered and the keyboard was
    // not read after it.
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.PressButton(GamepadButton::A);
        d.PressKey(KeyCode::W);
    });
    EXPECT_TRUE(Down(kInteract));
    EXPECT_TRUE(ZephConfig::handlerActive) << "the keyboard was read after the gamepad answered";

    Mobile();
    // Both controls are released for a frame so that pressing them again is a fresh press.
    // Otherwise the false below could come from a button that was merely still held, and would
    // prove nothing about mobile mode.
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseButton(GamepadButton::A);
        d.ReleaseKey(KeyCode::W);
    });
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.PressButton(GamepadButton::A);
        d.PressKey(KeyCode::W);
    });
    EXPECT_FALSE(Down(kInteract));
    Frame([](Engine::ScriptedInput&, Engine::VirtualControls& hud) { hud.PressButton("A"); });
    EXPECT_TRUE(Down(kInteract));
}

// A question asked in a frame with some keys and pad buttons pressed, keyboard and mouse active before:
// its answer, and whether the gamepad ended up the active device.
struct OrderCase {
    // The pressed keys and buttons share one frame. Where both could answer, gamepadMarked tells
    // which was asked first.
    std::string name;
    EConfirmStyle style;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> buttons;
    bool (*question)();
    bool answer;
    bool gamepadMarked;
};

class QuestionOrderTest : public InputServiceTest, public ::testing::WithParamInterface<OrderCase> {};

// With Space and A both down, CheckUIOK is satisfied by Space, the pad is never read and the
// keyboard stays active. With a left click and A both down, CheckHandleKBMouseOK reaches A first
// and the gamepad becomes active. Reordering the operands would keep the answers but change the
// device, and with it the cursor.
TEST_P(QuestionOrderTest, OperandsAreReadLeftToRightUntilOneAnswers) {
    const OrderCase& c = GetParam();
    SaveService::SystemSave().confirmStyle = c.style;
    Frame([&](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        for (KeyCode key : c.keys) d.PressKey(key);
        for (GamepadButton button : c.buttons) d.PressButton(button);
    });
    EXPECT_EQ(c.question(), c.answer);
    EXPECT_EQ(ZephConfig::handlerActive, c.gamepadMarked);
}

constexpr EConfirmStyle kAConfirms = EConfirmStyle::A确认B取消;
constexpr EConfirmStyle kBConfirms = EConfirmStyle::B确认A取消;

// The confirm style swaps only the pad's A and B: under kBConfirms, Space still confirms and
// Escape still cancels. A left click alone does not satisfy CheckUIOK, nor a right click alone
// CheckHandleKBCancel. A pad button that does not answer, such as A under kBConfirms for
// CheckUIOK, leaves the keyboard active.
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionOrderTest,
    ::testing::Values(
        OrderCase{"SpaceBeforePadA",
                  kAConfirms,
                  {KeyCode::Space},
                  {GamepadButton::A},
                  &InputService::CheckUIOK,
                  true,
                  false},
        OrderCase{"ReturnBeforePadA",
                  kAConfirms,
                  {KeyCode::Return},
                  {GamepadButton::A},
                  &InputService::CheckHandleKBOK,
                  true,
                  false},
        OrderCase{"PadAConfirms", kAConfirms, {}, {GamepadButton::A}, &InputService::CheckUIOK, true, true},
        OrderCase{"PadABeforeLeftClick",
                  kAConfirms,
                  {KeyCode::Mouse0},
                  {GamepadButton::A},
                  &InputService::CheckHandleKBMouseOK,
                  true,
                  true},
        OrderCase{"LeftClickConfirmsWithTheMouseOnly",
                  kAConfirms,
                  {KeyCode::Mouse0},
                  {},
                  &InputService::CheckUIOK,
                  false,
                  false},
        OrderCase{"EscapeBeforePadB",
                  kAConfirms,
                  {KeyCode::Escape},
                  {GamepadButton::B},
                  &InputService::CheckUICancel,
                  true,
                  false},
        OrderCase{"PadBBeforeRightClick",
                  kAConfirms,
                  {KeyCode::Mouse1},
                  {GamepadButton::B},
                  &InputService::CheckUICancel,
                  true,
                  true},
        OrderCase{"RightClickCancelsWithTheMouseOnly",
                  kAConfirms,
                  {KeyCode::Mouse1},
                  {},
                  &InputService::CheckHandleKBCancel,
                  false,
                  false},
        OrderCase{"EscapeBeforeStart",
                  kAConfirms,
                  {KeyCode::Escape},
                  {GamepadButton::Start},
                  &InputService::CheckOptionDown,
                  true,
                  false},
        OrderCase{"StartIsTheMenuKey",
                  kAConfirms,
                  {},
                  {GamepadButton::Start},
                  &InputService::CheckOptionDown,
                  true,
                  true},
        OrderCase{"BConfirmsSpaceStillConfirms",
                  kBConfirms,
                  {KeyCode::Space},
                  {},
                  &InputService::CheckUIOK,
                  true,
                  false},
        OrderCase{"BConfirmsPadB", kBConfirms, {}, {GamepadButton::B}, &InputService::CheckUIOK, true, true},
        OrderCase{"BConfirmsPadANotConfirming",
                  kBConfirms,
                  {},
                  {GamepadButton::A},
                  &InputService::CheckUIOK,
                  false,
                  false},
        OrderCase{"BConfirmsPadACancels",
                  kBConfirms,
                  {},
                  {GamepadButton::A},
                  &InputService::CheckUICancel,
                  true,
                  true},
        OrderCase{"BConfirmsEscapeStillCancels",
                  kBConfirms,
                  {KeyCode::Escape},
                  {},
                  &InputService::CheckUICancel,
                  true,
                  false}),
    [](const auto& info) { return info.param.name; });

// A question that depends on the active device or on mobile mode.
struct DeviceCase {
    // The mobile flag and the active device are set separately, so a case can show which of them
    // decides.
    std::string name;
    bool mobile;
    bool gamepadActive;
    Act press;
    bool (*question)();
    bool answer;
};

class DeviceQuestionTest : public InputServiceTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceQuestionTest, AnswersFromTheActiveDevice) {
    const DeviceCase& c = GetParam();
    if (c.mobile) Mobile();
    // The device is chosen before the press and the question, since the answer depends on what is
    // active when the question is asked. Pressing a scripted control does not switch it; only
    // reading does.
    ZephConfig::ActiveHandler(c.gamepadActive);
    Frame(c.press);
    EXPECT_EQ(c.question(), c.answer);
}

Act Pad(GamepadButton button) {
    return [button](Engine::ScriptedInput& d, Engine::VirtualControls&) { d.PressButton(button); };
}
Act Key(KeyCode key) {
    return [key](Engine::ScriptedInput& d, Engine::VirtualControls&) { d.PressKey(key); };
}
// A full pull, well past the 0.3 at which the trigger edge fires.
Act PullRightTrigger() {
    return [](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.SetAxis(GamepadAxis::RightTrigger, 1.0f);
    };
}
Act TouchRT() {
    return [](Engine::ScriptedInput&, Engine::VirtualControls& hud) { hud.PressButton("RT"); };
}

// Pad X and Y answer even with the keyboard active, whereas the tab and alternate questions listen
// to the active device alone: T counts with the keyboard and is ignored with the pad. Mobile mode
// overrides both. The touch RT answers although the gamepad is marked active, and Alt is ignored
// although the keyboard is.
INSTANTIATE_TEST_SUITE_P(
    Questions, DeviceQuestionTest,
    ::testing::Values(
        DeviceCase{"PadX", false, false, Pad(GamepadButton::X), &InputService::CheckUIHandleXDown, true},
        DeviceCase{"PadY", false, false, Pad(GamepadButton::Y), &InputService::CheckUIHandleYDown, true},
        DeviceCase{"PadLBWithThePad", false, true, Pad(GamepadButton::LeftShoulder),
                   &InputService::CheckUILBTDown, true},
        DeviceCase{"TWithThePad", false, true, Key(KeyCode::T), &InputService::CheckUILBTDown, false},
        DeviceCase{"TWithTheKeyboard", false, false, Key(KeyCode::T), &InputService::CheckUILBTDown, true},
        DeviceCase{"PadLBWithTheKeyboard", false, false, Pad(GamepadButton::LeftShoulder),
                   &InputService::CheckUILBTDown, false},
        DeviceCase{"PadRBWithThePad", false, true, Pad(GamepadButton::RightShoulder),
                   &InputService::CheckUIRBFDown, true},
        DeviceCase{"FWithThePad", false, true, Key(KeyCode::F), &InputService::CheckUIRBFDown, false},
        DeviceCase{"FWithTheKeyboard", false, false, Key(KeyCode::F), &InputService::CheckUIRBFDown, true},
        DeviceCase{"PadRBWithTheKeyboard", false, false, Pad(GamepadButton::RightShoulder),
                   &InputService::CheckUIRBFDown, false},
        DeviceCase{"RightTriggerWithThePad", false, true, PullRightTrigger(), &InputService::CheckUILTAltDown,
                   true},
        DeviceCase{"AltWithThePad", false, true, Key(KeyCode::LeftAlt), &InputService::CheckUILTAltDown,
                   false},
        DeviceCase{"AltWithTheKeyboard", false, false, Key(KeyCode::LeftAlt), &InputService::CheckUILTAltDown,
                   true},
        DeviceCase{"RightTriggerWithTheKeyboard", false, false, PullRightTrigger(),
                   &InputService::CheckUILTAltDown, false},
        DeviceCase{"TouchRTInMobileMode", true, true, TouchRT(), &InputService::CheckUILTAltDown, true},
        DeviceCase{"AltInMobileMode", true, false, Key(KeyCode::LeftAlt), &InputService::CheckUILTAltDown,
                   false}),
    [](const auto& info) { return info.param.name; });

// A panel open from its template; the global tip and the guide silence the UI
// questions, other panels do not.
struct PanelCase {
    UIName panel;
    bool silences;
};

class GlobalPanelTest : public InputServiceTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    // The components must be registered and the panel's template cached before the test body opens
    // the panel by name. The parameter is already available in the constructor of a parameterized
    // test.
    GlobalPanelTest() {
        RegisterGameComponents(Engine::Runtime::Get().GetComponents());
        // The global tip and the guide are pop-ups; the dialogue screen is a fixed panel.
        UITest::CachePanel(GetParam().panel, GetParam().panel == UIName::UIDialog ? 1 : 2);
    }
};

TEST_P(GlobalPanelTest, TheUIQuestionsAreFalseWhileAGlobalPanelIsOpen) {
    UIBase* panel = UIService::Instance().OpenUI(GetParam().panel);
    ASSERT_NE(panel, nullptr);
    // Every control the questions below might need goes down in this one frame, so a false can
    // only be the panel's doing and not a missing press.
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        for (KeyCode key : {KeyCode::Space, KeyCode::Escape, KeyCode::T, KeyCode::F, KeyCode::LeftAlt})
            d.PressKey(key);
        for (GamepadButton button : {GamepadButton::X, GamepadButton::Y}) d.PressButton(button);
    });
    const bool answers = !GetParam().silences;
    EXPECT_EQ(UIService::IsGlobalOpen(), GetParam().silences);
    // The keyboard's tab and alternate keys first: the pad's X and Y make the gamepad active.
    EXPECT_EQ(InputService::CheckUILBTDown(), answers);
    // F must still be asked while the keyboard is active, as must Alt on the next line. With the
    // dialogue open, X and Y answer and switch to the gamepad, after which these two would be
    // ignored.
    EXPECT_EQ(InputService::CheckUIRBFDown(), answers);
    EXPECT_EQ(InputService::CheckUILTAltDown(), answers);
    EXPECT_EQ(InputService::CheckUIOK(), answers);
    EXPECT_EQ(InputService::CheckUICancel(), answers);
    EXPECT_EQ(InputService::CheckUIHandleXDown(), answers);
    EXPECT_EQ(InputService::CheckUIHandleYDown(), answers);
    // What the global tip itself asks.
    EXPECT_TRUE(InputService::CheckHandleKBOK());
    EXPECT_TRUE(InputService::CheckHandleKBCancel());
    EXPECT_TRUE(InputService::CheckOptionDown());

    // No frame is stepped after closing, so the presses from above are still current. That the
    // answers turn true at once shows that the panel is checked at each question. Unlike a trigger
    // edge, a key press is not used up by the first reader.
    UIService::Instance().CloseUI(*panel);
    EXPECT_TRUE(InputService::CheckUIOK());
    EXPECT_TRUE(InputService::CheckUICancel());
}

INSTANTIATE_TEST_SUITE_P(Panels, GlobalPanelTest,
                         ::testing::Values(PanelCase{UIName::UIGlobalTip, true},
                                           PanelCase{UIName::UIGuide, true},
                                           PanelCase{UIName::UIDialog, false}),
                         [](const auto& info) { return UINameText(info.param.panel); });

// The stick and the HUD joystick are separate inputs: stick feeds the gamepad's left stick,
// joystick the HUD's horizontal axis. The last two values are the expected results.
struct MoveCase {
    std::string name;
    bool mobile;
    std::vector<KeyCode> keys;
    Engine::Vector2 stick;
    float joystick;
    float h;
    float v;
};

class MoveAxisTest : public InputServiceTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveAxisTest, KeysFirstThenTheStickAndTheJoystickAloneInMobileMode) {
    const MoveCase& c = GetParam();
    if (c.mobile) Mobile();
    // Keys, stick and joystick are all set in the same frame, so the result shows which source
    // takes precedence.
    Frame([&](Engine::ScriptedInput& d, Engine::VirtualControls& hud) {
        for (KeyCode key : c.keys) d.PressKey(key);
        d.SetAxis(GamepadAxis::LeftStickX, c.stick.x);
        d.SetAxis(GamepadAxis::LeftStickY, c.stick.y);
        hud.SetAxis("Horizontal", c.joystick);
    });
    EXPECT_EQ(InputService::GetMoveH(), c.h);
    EXPECT_EQ(InputService::GetMoveV(), c.v);
    if (c.mobile) {
        // A stick away from rest marks the gamepad when it is read. With the stick at 0.9 in
        // MobileJoystickSign, a count of 0 therefore shows that it was not consulted.
        EXPECT_EQ(changes, 0) << "a device was read in mobile mode";
    }
}

// Each axis picks its source on its own: with A and D held, the horizontal axis is -1 from A,
// while the vertical one takes 0.5 from the stick. Opposite keys do not cancel out; A beats D and
// W beats S. In mobile mode only the joystick's sign counts, so 0.3 gives 1 and -0.01 gives -1.
// The vertical axis stays 0 there, even with W held.
INSTANTIATE_TEST_SUITE_P(
    Axes, MoveAxisTest,
    ::testing::Values(
        MoveCase{"AAndD", false, {KeyCode::A, KeyCode::D}, {0.5f, 0.5f}, 0.0f, -1.0f, 0.5f},
        MoveCase{"WAndS", false, {KeyCode::W, KeyCode::S}, {0.5f, -0.5f}, 0.0f, 0.5f, 1.0f},
        MoveCase{"StickWithoutKeys", false, {}, {0.25f, -0.75f}, 0.0f, 0.25f, -0.75f},
        MoveCase{"KeysOverTheStick", false, {KeyCode::D}, {-0.5f, 0.0f}, 0.0f, 1.0f, 0.0f},
        MoveCase{"MobileJoystickSign", true, {KeyCode::A, KeyCode::W}, {0.9f, 0.9f}, 0.3f, 1.0f, 0.0f},
        MoveCase{"MobileJoystickLeft", true, {}, {0.0f, 0.0f}, -0.01f, -1.0f, 0.0f},
        MoveCase{"MobileWithoutJoystick", true, {KeyCode::D}, {0.5f, 0.5f}, 0.0f, 0.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(InputServiceTest, ViberateBuzzesForAMomentOfGameTimeInMobileModeOnly) {
    InputService& service = InputService::Instance();
    service.Viberate();
    // Outside mobile mode the call must leave no request at all, not even one of zero strength.
    EXPECT_FALSE(Input().TakeRumbleRequest());

    Mobile();
    service.Viberate();
    // Taking the request also clears it, so a later request can only be a new one.
    std::optional<Engine::RumbleRequest> rumble = Input().TakeRumbleRequest();
    ASSERT_TRUE(rumble);
    EXPECT_EQ(rumble->low, 0.5f);
    EXPECT_EQ(rumble->high, 0.5f);
    // After two steps of 0.05 the buzz is still running and nothing new has been asked. Two more
    // bring the total to 0.2, and by then a request of zero strength has ended it. The end depends
    // on the steps, so without them the rumble would not be stopped.
    engine->Step(2, 0.05f);
    EXPECT_FALSE(Input().TakeRumbleRequest());
    engine->Step(2, 0.05f);
    rumble = Input().TakeRumbleRequest();
    ASSERT_TRUE(rumble);
    EXPECT_EQ(rumble->low, 0.0f);
    EXPECT_EQ(rumble->high, 0.0f);
}

// These two go by the active device and not by mobile mode. With the keyboard active, a start asks
// for nothing. With the gamepad active, the start asks for 0.5 and the end asks for 0, which
// replaces the running rumble.
TEST_F(InputServiceTest, RumbleStartsAndEndsWithTheGamepadActiveOnly) {
    InputService::ViberateStart();
    EXPECT_FALSE(Input().TakeRumbleRequest());
    ZephConfig::ActiveHandler(true);
    InputService::ViberateStart();
    EXPECT_EQ(Input().TakeRumbleRequest().value().low, 0.5f);
    InputService::ViberateEnd();
    EXPECT_EQ(Input().TakeRumbleRequest().value().high, 0.0f);
}

TEST_F(InputServiceTest, TheClickPositionIsTheMouseOrInMobileModeTheFirstFinger) {
    // The mouse and both fingers get different positions, so each answer can be traced to one
    // source: (10, 20) is the mouse and (5, 6) the finger that began first.
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.MoveMouse({10, 20});
        d.BeginTouch(1, {5, 6});
        d.BeginTouch(2, {7, 8});
    });
    EXPECT_EQ(InputService::GetScreenClickPosition(), Engine::Vector2(10, 20));
    // Switching the mode without a step changes the next answer, so the mode is looked up at each
    // call.
    Mobile();
    EXPECT_EQ(InputService::GetScreenClickPosition(), Engine::Vector2(5, 6));
    Frame([](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.EndTouch(1);
        d.EndTouch(2);
    });
    // One more frame passes after the touches end, so that none is left when the position is
    // asked. With no finger down the answer is zero, and the mouse's position is not used instead.
    Frame();
    EXPECT_EQ(InputService::GetScreenClickPosition(), Engine::Vector2::Zero());
}

// The settings file before the save service starts: none, or one with a confirm style.
struct SavedCase {
    // The two buttons are the pad controls expected for interact and accelerate once the service
    // has started.
    std::string name;
    std::optional<EConfirmStyle> stored;
    GamepadButton interact;
    GamepadButton accelerate;
};

class SavedKeyMapTest : public InputServiceTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedKeyMapTest, TheSaveServiceBindsTheSettingsMapsWhenItStarts) {
    const SavedCase& c = GetParam();
    // The file has to be written before the service is created, because the maps are bound at its
    // start. With no stored style the block is skipped and the service starts without a settings
    // file.
    if (c.stored) {
        SystemSave stored;
        stored.confirmStyle = *c.stored;
        ASSERT_TRUE(SaveFiles::ExportSaveData(stored, SaveFiles::GetSaveFileName(SaveFiles::kSystem)));
    }
    // The test never binds a map itself, so each answer below must come from the bindings made
    // here.
    SaveService::CreateInstance();
    Frame(Key(KeyCode::W));
    EXPECT_TRUE(Down(kInteract));
    // W is released as the pad button goes down, so this answer belongs to the pad. The later
    // frames hand over in the same way, letting go of one control while pressing the next.
    Frame([&](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseKey(KeyCode::W);
        d.PressButton(c.interact);
    });
    EXPECT_TRUE(Down(kInteract));
    Frame([&](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseButton(c.interact);
        d.PressButton(c.accelerate);
    });
    // Accelerate's button is down now and interact's is not, so a false here shows that the two
    // are bound to different buttons.
    EXPECT_FALSE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));
    Frame([&](Engine::ScriptedInput& d, Engine::VirtualControls&) {
        d.ReleaseButton(c.accelerate);
        d.PressKey(KeyCode::LeftShift);
    });
    EXPECT_TRUE(Keep(kAccelerate));

    Mobile();
    // The HUD's A and B are expected to keep their functions in all three cases, so the stored
    // confirm style moves the pad bindings but not the touch ones.
    Frame([](Engine::ScriptedInput&, Engine::VirtualControls& hud) {
        hud.PressButton("A");
        hud.PressButton("B");
    });
    EXPECT_TRUE(Down(kInteract));
    EXPECT_TRUE(Keep(kAccelerate));
}

// Starting without a file must behave like a stored kAConfirms: interact on A and accelerate on B.
// A stored kBConfirms swaps the two, so that interact stays on the confirming button.
INSTANTIATE_TEST_SUITE_P(
    Settings, SavedKeyMapTest,
    ::testing::Values(SavedCase{"NoFile", std::nullopt, GamepadButton::A, GamepadButton::B},
                      SavedCase{"AConfirms", kAConfirms, GamepadButton::A, GamepadButton::B},
                      SavedCase{"BConfirms", kBConfirms, GamepadButton::B, GamepadButton::A}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Zeph
